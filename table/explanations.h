// The explanations on the card table: the message scroll, the end-of-hand window, the Bidding
// Logic book, the score card panel and the two hint items of the "Review Options" menu.
//
// The table window calls installExplanations once, after it has built its own controls and its
// review menu. The call creates the windows (children of the table, found by objectName:
// "FormScroll", "formbrgg", "vcBid", "PictureBidLeft", "PictureBidRight", "ScoreCardPanel"),
// fills the Frontend slots showMessage, endOfHandWindow, writeBook, showBook,
// showScoreCard, hideScoreCard, setHintCheck and uncheckPlayHint, hides the book when the auction
// ends (chained behind whatever auctionDone already does), and adds four items to the menu:
//   "Review SCORE CARD"               (objectName "mnuScoreCard"), after "Review CARD SUMMARY";
//   "Show the Bid Explanation"        (check item, "mnuBidExplanation"), before "Show the Score Table";
//   "Give me a Bidding Hint"          (check item, "mnuBidHint"), after "Show the Score Table";
//   "Give me a Carding Playing Hint"  (check item, "mnuPlayHint"), after the bidding hint.
// Items the menu does not hold yet are appended at its end, in that order.
#pragma once

#include "core/game_state.h"

class QMenu;
class QWidget;

namespace table {

// Creates the windows, fills the slots and adds the menu items (see above). `reviewMenu` may be
// null (then no items are added; the windows and slots still work).
void installExplanations(core::GameState& g, QWidget* table, QMenu* reviewMenu);

// ---- For the table's own menu handlers (review of the bids, help, return from the main menu) ----

// Whether the Bidding Logic book is showing now.
bool bookShowing(QWidget* table);
// Shows or hides the book without touching its check mark (the same as g.frontend.showBook).
void setBookShowing(QWidget* table, bool visible);
// Puts or removes the check mark of "Show the Bid Explanation" (and g.showBidExplanation) and
// shows or hides the book with it.
void setBidExplanationCheck(core::GameState& g, QWidget* table, bool checked);
// Enables the two hint items from allowBidHint / allowPlayHint and removes their check marks
// (the start of each game). The menu also re-reads the settings each time it opens.
void resetHintItems(core::GameState& g, QWidget* table);

}  // namespace table
