#include "table/review_menu.h"

#include <QAction>
#include <QMenu>

#include "bidding/explanations.h"
#include "core/saved_game.h"
#include "core/wait.h"
#include "table/bid_entry.h"
#include "table/bids_review.h"
#include "table/card_table.h"
#include "table/explanations.h"
#include "table/hands_played.h"
#include "table/help_viewer.h"
#include "table/replay.h"
#include "table/save_dialog.h"
#include "table/score_table.h"

namespace table {

namespace {

QAction* row(QMenu* menu, const char* caption, const char* name, QAction* before) {
    auto* a = new QAction(QString::fromLatin1(caption), menu);
    a->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, a);
    return a;
}

void clearRequests(core::GameState& g) { g.loadRequested = g.abortRequested = g.menuRequested = 0; }

bool lastChance(core::GameState& g, const char* question) {
    return core::messageBox(g, question, "last chance here!", core::Icon::Question, core::Buttons::YesNo) ==
           core::Answer::Yes;
}

void hideScoreCard(core::GameState& g) {
    if (g.frontend.hideScoreCard) g.frontend.hideScoreCard();
}

}  // namespace

void loadNewHand(core::GameState& g) {
    clearRequests(g);
    g.loadRequested = core::YES;
    bidding::writeBiddingLogic(g, "clear");
}

void replayThisHand(core::GameState& g) {
    if (!lastChance(g, "Are you sure that you want to replay this hand?")) return;
    hideScoreCard(g);
    // Without a whole deal there is nothing to replay, and no file should be asked for instead.
    if (!core::saveHand(g, core::SaveMode::Replay)) return;
    clearRequests(g);
    g.loadRequested = core::YES;
    bidding::writeBiddingLogic(g, "clear");
}

void abortThisHand(core::GameState& g) {
    if (!lastChance(g, "Are you sure that you want to deal again?")) return;
    hideScoreCard(g);
    bidding::writeBiddingLogic(g, "clear");
    clearRequests(g);
    g.abortRequested = core::YES;
}

void openHelpFromTable(CardTable& t, BidEntry* entry) {
    if (entry && entry->scoreTable() && entry->scoreTable()->isVisible()) {
        entry->scoreTable()->hide();
        if (entry->onScoreTableShown) entry->onScoreTableShown(false);
    }
    setBidExplanationCheck(t.g, &t, false);
    showHelp(t.g, &t);
}

void installReviewMenu(CardTable& t, BidEntry* entry) {
    core::GameState& g = t.g;
    QMenu* menu = t.mnuReview;
    QAction* middle = t.arrangementStart;
    QAction* bids = row(menu, "Review BIDS made", "mnuBids", middle);
    QAction* cards = row(menu, "Review CARDS played", "mnuCards", middle);
    QAction* lastTrick = row(menu, "Review LAST TRICK played", "mnuLastTrick", middle);
    QAction* summary = row(menu, "Review CARD SUMMARY", "mnuCardSummary", middle);
    menu->insertSeparator(middle);
    QAction* scoreTable = row(menu, "Show the Score Table", "mnuScoreTable", middle);
    scoreTable->setCheckable(true);

    // The hand commands follow the hand-arrangement block.
    QAction* save = row(menu, "Save This Hand", "mnuSave", nullptr);
    QAction* load = row(menu, "Load A New Hand", "mnuLoad", nullptr);
    QAction* replay = row(menu, "Replay This Hand", "mnuReplay", nullptr);
    QAction* abort = row(menu, "Abort This Hand", "mnuAbort", nullptr);
    menu->addSeparator();
    QAction* help = row(menu, "Help", "mnuHelp", nullptr);

    CardTable* table = &t;
    QObject::connect(bids, &QAction::triggered, &t, [table, entry] { reviewBids(*table, entry); });
    QObject::connect(cards, &QAction::triggered, &t, [table] { replayTricks(*table, false); });
    QObject::connect(lastTrick, &QAction::triggered, &t, [table] { replayTricks(*table, true); });
    QObject::connect(summary, &QAction::triggered, &t, [table, &g] {
        if (noCardPlayedYet(g)) core::showMessage(g, NO_CARDS_PLAYED);
        else showHandsPlayed(g, table);
    });
    QObject::connect(save, &QAction::triggered, &t, [&g] { core::saveHand(g, core::SaveMode::Named); });
    QObject::connect(load, &QAction::triggered, &t, [&g] { loadNewHand(g); });
    QObject::connect(replay, &QAction::triggered, &t, [&g] { replayThisHand(g); });
    QObject::connect(abort, &QAction::triggered, &t, [&g] { abortThisHand(g); });
    QObject::connect(help, &QAction::triggered, &t, [table, entry] { openHelpFromTable(*table, entry); });

    // The Score Table window's check mark follows the window, whoever shows or hides it.
    if (entry) {
        QObject::connect(scoreTable, &QAction::triggered, &t, [entry, scoreTable](bool nowChecked) {
            entry->scoreTableMenuItem(!nowChecked);
            scoreTable->setChecked(entry->scoreTable() && entry->scoreTable()->isVisible());
        });
        entry->onScoreTableShown = [before = entry->onScoreTableShown, scoreTable](bool shown) {
            if (before) before(shown);
            scoreTable->setChecked(shown);
        };
        QObject::connect(menu, &QMenu::aboutToShow, scoreTable, [entry, scoreTable] {
            scoreTable->setChecked(entry->scoreTable() && entry->scoreTable()->isVisible());
        });
    }
    // On a small screen the menu's rows are drawn closer together, so that they stay in one column.
    if (screenPixelsHigh(g) < 600)
        menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 2px 16px 2px 22px; } QMenu::separator { height: 5px; }"));
    wireReplayPanel(t);
    installSaveDialog(g, &t);
}

}  // namespace table
