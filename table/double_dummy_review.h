// The double-dummy review: once a hand has been played to its end, the item "Review DOUBLE DUMMY"
// of the "Review Options" menu opens a window with what the solver says of it: the tricks each
// seat could make in each strain, the par, and the play trick by trick, every card with the
// tricks it cost its side beside the sentence the engine gave for it (for the user's own cards,
// the card the rules would have played and why). During the auction and the play the item stays
// greyed: the verdict would show the hidden hands.
//
// The analysis runs on a worker thread over a copy of the finished deal and play; the game's
// record stays with the game's thread. The window shows "analysing…" until the verdict is in.
#pragma once

#include <QDialog>

#include <map>
#include <memory>
#include <string>

#include "analysis/double_dummy.h"
#include "core/game_state.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QThread;

namespace table {

// What the engine said of each card of the hand in play, by CardNumber: kept as the cards are
// chosen, emptied at each new deal.
struct CardSentences {
    std::map<int, std::string> text;  // CardNumber -> the sentence, its lines joined by spaces
    std::map<int, bool> byUser;       // CardNumber -> the user played it
};

class DoubleDummyReview : public QDialog {
    Q_OBJECT
public:
    // A window over `table` for the hand now in the record (copied here, with the sentences).
    DoubleDummyReview(core::GameState& g, QWidget* table, const CardSentences& sentences);
    ~DoubleDummyReview() override;

    // Starts the analysis on its worker thread (the window says "analysing…" meanwhile).
    void start();
    bool ready() const { return ready_; }

private:
    void showVerdict(const analysis::HandAnalysis& a);

    core::GameState& g_;
    analysis::PlayedHand hand_;
    CardSentences sentences_;
    QThread* worker_ = nullptr;
    std::shared_ptr<analysis::HandAnalysis> result_;
    bool ready_ = false;
    QLabel* status_;
    QTableWidget* table_;
    QLabel* par_;
    QTableWidget* play_;
    QLabel* summary_;
};

// Appends "Review DOUBLE DUMMY" (objectName "mnuDoubleDummy") to the menu, keeps the sentences
// of the cards as they are chosen (chained behind the slots cardChosen and dealDone), enables
// the item only while the record's hand is played out, and opens the window modally when chosen.
QAction* addDoubleDummyReview(core::GameState& g, QWidget* table, QMenu* menu);

}  // namespace table
