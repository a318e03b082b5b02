// The computer bidders' rule cascade: the top-level order over the rule groups.
#pragma once

#include "core/game_state.h"

namespace bidding {

// Chooses the seat's call with the cascade, writes it into auction[auctionRound][seat] and its
// sentence into the Bidding Logic book. Returns the call.
int chooseComputerCall(core::GameState& g, int seat);

// The cascade alone: returns the call and leaves its sentence in bidSentence (and a rule's own
// line form in bidLines) without recording anything. The bidding hint runs it for South.
int cascadeCall(core::GameState& g, int seat);

}  // namespace bidding
