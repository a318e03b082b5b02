// The two hint items of the "Review Options" menu. Each only puts its check mark (and the flag
// the auction driver or the game loop watches) or refuses with a message when no hint can be
// given now; the hint itself is given by the engine at the user's turn.
#pragma once

#include <string>

#include "core/game_state.h"

namespace table {

// Why a bidding hint cannot be asked for now, or empty when it can.
std::string bidHintRefusal(const core::GameState& g);
// Why a card-playing hint cannot be asked for now, or empty when it can.
std::string playHintRefusal(const core::GameState& g);

// The handlers of "Give me a Bidding Hint" and "Give me a Carding Playing Hint": show the refusal
// in a message box and return false, or set bidHintChecked / playHintChecked and return true (the
// item is then checked).
bool askBiddingHint(core::GameState& g);
bool askPlayingHint(core::GameState& g);

}  // namespace table
