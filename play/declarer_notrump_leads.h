// The declaring side's leads in no trumps, and the two long suits of the declaring side that the
// game loop records once per hand.
#pragma once

#include "core/game_state.h"
#include "play/rules.h"

namespace play {

// Records the declaring side's two long suits in longSuit1 / longSuit2 (0 = none). The game loop
// calls it once per hand in a no-trump contract, in trick 1 just before dummy chooses its first
// card, after suitCounts has been run for dummy (seat = dummy: "my" counts are dummy's, "partner"
// counts are declarer's).
void recordLongSuits(core::GameState& g, int seat);

// Declarer or dummy on lead whose expected tricks make the contract: draw the remaining trumps,
// then lead the winners (declarer_suit_leads.cpp; the no-trump leads use it too). 0 = no lead.
int enoughWinnersLead(GameState& g, const Turn& t);

}  // namespace play
