// "Review BIDS made": every seat's calls of the auction in its red bid panel, shown until the
// user clicks; the Score Table window and the Bidding Logic book step aside meanwhile.
#pragma once

#include <string>

#include "core/game_state.h"

namespace table {

class BidEntry;
class CardTable;

// A seat's calls, one line each ending in "\r\n", from auction rows 1 to 6: a call is listed when
// it is not 0 and differs from the seat's call in the row before (10, no bid yet, always counts).
// "pass" for a pass or 10, "double", "redouble", or " 2 hearts" (" 1 club" at level 1).
std::string bidReviewText(const core::GameState& g, int seat);

// Fills the four panels, shows them in front, waits for "click to continue" and hides them again.
// A finished hand's review (gameState 3) is over afterwards (4).
void reviewBids(CardTable& t, BidEntry* entry);

}  // namespace table
