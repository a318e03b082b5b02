// The card-play engine's entry: the card a computer seat plays, or the hint for the user.
#pragma once

#include <string>

#include "core/game_state.h"
#include "play/rules.h"

namespace play {

// Chooses the card the seat t.seat plays now and returns its slot (1..13), or 0 when a load, abort
// or main-menu request is pending after the choice. With t.hint the choice is shown to the user
// through core::showMessage and remembered in g.playHintSlot.
int chooseCard(core::GameState& g, const play::Turn& t);

// The card actually played for a rule's choice: the choice itself when the seat holds it and it
// follows suit; otherwise the lowest card of the led suit (or the lowest card when the seat has
// none), counted in illegalChoiceFallbacks or emptyChoiceFallbacks with the rule's explanation
// kept in illegalChoiceRule.
int legalChoice(core::GameState& g, const Turn& t, int slot);

// The hint for the card in the seat's slot, with the explanation the choice left in g.explanation.
std::string hintText(const core::GameState& g, int seat, int slot);

}  // namespace play
