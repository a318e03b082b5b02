// The display order of a hand: suits in a cycle chosen by the trump position of handLayout and the
// contract strain, each suit low to high or high to low. Sorting only moves cards between slots.
#pragma once

#include "core/game_state.h"

namespace core {

// Arranges the seat's held cards into slots 1, 2, ... by handLayout and trumps. The loop calls it
// after each deal (through dealHands) and, through sortAllHands, once the contract is known.
void sortHand(GameState& g, int seat);

// sortHand for the four seats.
void sortAllHands(GameState& g);

}  // namespace core
