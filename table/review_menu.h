// The rows of "Review Options" that look back at the hand and act on it: the bids, the replay of
// the cards, the card summary, the Score Table window, saving, loading, replaying and aborting the
// hand, and help. Each command only shows a review or sets the game loop's request fields.
//
// Rows in their order (objectName in brackets); the explanation windows add theirs among them:
//   "Review BIDS made" (mnuBids), "Review CARDS played" (mnuCards), "Review LAST TRICK played"
//   (mnuLastTrick), "Review CARD SUMMARY" (mnuCardSummary), "-", "Show the Score Table" (check
//   item, mnuScoreTable) -- all before the hand-arrangement block -- and after it
//   "Save This Hand" (mnuSave), "Load A New Hand" (mnuLoad), "Replay This Hand" (mnuReplay),
//   "Abort This Hand" (mnuAbort), "-", "Help" (mnuHelp).
#pragma once

#include "core/game_state.h"

namespace table {

class BidEntry;
class CardTable;

// Adds the rows to the table's menu and wires them; also makes the Save / Load dialog and wires
// the replay panel. Called once, before the explanation windows add their rows.
void installReviewMenu(CardTable& t, BidEntry* entry);

// ---- The commands, as the rows run them ----
void loadNewHand(core::GameState& g);
void replayThisHand(core::GameState& g);
void abortThisHand(core::GameState& g);
// "Help": the Score Table window and the Bidding Logic book put away, their check marks removed,
// the help opened at its index.
void openHelpFromTable(CardTable& t, BidEntry* entry);

}  // namespace table
