// The review menu's rows: their order, the review of the bids, the hand commands (replay, abort,
// load) and help.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "bidding/explanations.h"
#include "core/saved_game.h"
#include "review_fixture.h"
#include "table/bids_review.h"
#include "table/help_viewer.h"
#include "table/score_table.h"

using namespace core;
using review_test::ReviewTable;

namespace {

QStringList captions(QMenu* menu) {
    QStringList list;
    for (QAction* a : menu->actions()) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

}  // namespace

TEST(ReviewMenu, ThePartsRowsStandInTheirGroupsInOrder) {
    ReviewTable x;
    const QStringList all = captions(x.t().mnuReview);
    const std::vector<QStringList> groups = {
        {"Review BIDS made", "Review CARDS played", "Review LAST TRICK played", "Review CARD SUMMARY", "Review SCORE CARD"},
        {"Show the Bid Explanation", "Show the Score Table", "Give me a Bidding Hint", "Give me a Carding Playing Hint"},
        {"Sort Cards Left to Right", "Trumps in Standard Position", "Trumps on Left", "Trumps on Right"},
        {"Save This Hand", "Load A New Hand", "Replay This Hand", "Abort This Hand"},
        {"Help"}};
    qsizetype previous = -1, groupEnd = -1;
    for (const QStringList& group : groups) {
        for (const QString& caption : group) {
            const qsizetype at = all.indexOf(caption);
            ASSERT_GE(at, 0) << caption.toStdString() << " missing";
            EXPECT_GT(at, previous) << caption.toStdString() << " out of order";
            if (&caption == &group.front() && groupEnd >= 0) {
                EXPECT_TRUE(all.mid(groupEnd + 1, at - groupEnd - 1).contains("-"))
                    << "no separator before " << caption.toStdString();
            }
            previous = at;
        }
        groupEnd = previous;
    }
    EXPECT_TRUE(x.row("mnuScoreTable")->isCheckable());
    // The double-dummy review stands with the reviews, right after the score card's.
    EXPECT_EQ(all.indexOf("Review DOUBLE DUMMY"), all.indexOf("Review SCORE CARD") + 1);
    for (const char* name : {"mnuSortLeftToRight", "mnuTrumpsStandard", "mnuTrumpsLeft", "mnuTrumpsRight"})
        EXPECT_NE(x.row(name), nullptr) << name;
}

// ---------------------------------------------------------------- Review BIDS made

TEST(BidsReview, EachSeatListsItsCallsOnceEach) {
    GameState g;
    // West 1 club, North doubles, East redoubles, South passes; North 2 hearts; then passes out.
    const int rows[4][5] = {{}, {0, 11, 1000, 1001, 999}, {0, 999, 23, 999, 999}, {0, 999, 999, 999, 999}};
    for (int row = 1; row <= 3; ++row)
        for (int seat = 1; seat <= 4; ++seat) g.auction[row][seat] = static_cast<i16>(rows[row][seat]);
    EXPECT_EQ(table::bidReviewText(g, WEST), " 1 club\r\npass\r\n");
    EXPECT_EQ(table::bidReviewText(g, NORTH), "double\r\n 2 hearts\r\npass\r\n");
    EXPECT_EQ(table::bidReviewText(g, EAST), "redouble\r\npass\r\n");
    EXPECT_EQ(table::bidReviewText(g, SOUTH), "pass\r\n");  // the same call twice is listed once
    // No trumps in both forms; 10 (no bid yet) reads as a pass every time it stands.
    g.auction = {};
    g.auction[1][WEST] = 15;
    g.auction[2][WEST] = 35;
    g.auction[1][EAST] = 10;
    g.auction[2][EAST] = 10;
    EXPECT_EQ(table::bidReviewText(g, WEST), " 1 no trump\r\n 3 no trumps\r\n");
    EXPECT_EQ(table::bidReviewText(g, EAST), "pass\r\npass\r\n");
}

TEST(BidsReview, PanelsShowUntilTheClickAndTheFrontWindowsComeBack) {
    ReviewTable x;
    x.g.auction[1][WEST] = 11;
    x.g.auction[1][NORTH] = 1000;
    x.g.auction[1][EAST] = 1001;
    x.g.auction[1][SOUTH] = 999;
    x.g.gameState = 3;
    QWidget* book = x.child<QWidget>("vcBid");
    ASSERT_NE(book, nullptr);
    x.row("mnuBidExplanation")->trigger();
    ASSERT_TRUE(book->isVisible());
    bool panelsShown = false, bookAway = false;
    QString westText;
    x.onBox = [&](const std::string&) {
        panelsShown = true;
        for (QFrame* p : x.t().bidPanel) panelsShown = panelsShown && p->isVisible();
        bookAway = !book->isVisible();
        westText = x.t().bidbox[0]->toPlainText();
    };
    x.row("mnuBids")->trigger();
    EXPECT_EQ(x.boxes.back(), "bid review: click to continue");
    EXPECT_TRUE(panelsShown);
    EXPECT_TRUE(bookAway);
    EXPECT_EQ(westText, " 1 club");
    EXPECT_EQ(x.t().bidbox[2]->toPlainText(), "redouble");
    for (QFrame* p : x.t().bidPanel) EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(book->isVisible());
    EXPECT_EQ(x.g.gameState, 4);  // the end-of-hand review is over
}

// ---------------------------------------------------------------- replay, abort, load

TEST(HandCommands, AbortAndReplayAnsweredNoChangeNothingAndYesRaiseTheirRequest) {
    struct Case {
        const char* row;
        Answer answer;
        i16 load, abort;
        const char* question;
    } cases[] = {
        {"mnuAbort", Answer::No, 0, 0, "Are you sure that you want to deal again?"},
        {"mnuAbort", Answer::Yes, YES, 0, "Are you sure that you want to deal again?"},
        {"mnuReplay", Answer::No, 0, 0, "Are you sure that you want to replay this hand?"},
        {"mnuReplay", Answer::Yes, YES, 0, "Are you sure that you want to replay this hand?"},
    };
    for (const Case& c : cases) {
        ReviewTable x;
        x.answer = [&](const std::string&) { return c.answer; };
        x.g.menuRequested = YES;
        bidding::writeBiddingLogic(x.g, "WEST -  opened");
        const std::optional<std::string> record = savedGameRecord(x.g);
        x.row(c.row)->trigger();
        SCOPED_TRACE(std::string(c.row) + (c.answer == Answer::Yes ? " yes" : " no"));
        ASSERT_EQ(x.boxes.size(), 1u);
        EXPECT_EQ(x.boxes[0], std::string("last chance here!: ") + c.question);
        const bool yes = c.answer == Answer::Yes;
        const bool abort = std::string(c.row) == "mnuAbort";
        EXPECT_EQ(x.g.loadRequested, abort ? 0 : c.load);
        EXPECT_EQ(x.g.abortRequested, abort && yes ? YES : 0);
        EXPECT_EQ(x.g.menuRequested, yes ? 0 : YES);  // the other requests are cleared on Yes only
        EXPECT_EQ(x.g.bookLog.empty(), yes);
        EXPECT_EQ(x.scoreCardHidden, yes ? 1 : 0);
        // Replay holds the hand in memory, so no file is asked for.
        EXPECT_EQ(x.g.savedGameImage, !abort && yes ? *record : std::string());
    }
}

TEST(HandCommands, ReplayWithoutADealAsksNoFile) {
    ReviewTable x;
    x.g.handRank = {};
    x.g.handSuit = {};
    x.row("mnuReplay")->trigger();
    EXPECT_EQ(x.boxes.back(), "patience is a virtue: The cards have not been dealt yet, so I cannot save them");
    EXPECT_EQ(x.g.loadRequested, 0);
}

TEST(HandCommands, LoadRaisesTheRequestAndClearsTheBook) {
    ReviewTable x;
    x.g.abortRequested = YES;
    bidding::writeBiddingLogic(x.g, "NORTH -  pass");
    x.row("mnuLoad")->trigger();
    EXPECT_EQ(x.g.loadRequested, YES);
    EXPECT_EQ(x.g.abortRequested, 0);
    EXPECT_TRUE(x.g.bookLog.empty());
    EXPECT_TRUE(x.boxes.empty());
}

// ---------------------------------------------------------------- help

TEST(Help, TheRowPutsTheFrontWindowsAwayAndOpensTheIndex) {
    ReviewTable x;
    x.row("mnuBidExplanation")->trigger();
    x.row("mnuScoreTable")->trigger();
    auto* scoreTable = x.t().findChild<table::ScoreTable*>();
    ASSERT_NE(scoreTable, nullptr);
    ASSERT_TRUE(scoreTable->isVisible());
    EXPECT_TRUE(x.row("mnuScoreTable")->isChecked());

    x.row("mnuHelp")->trigger();
    EXPECT_FALSE(scoreTable->isVisible());
    EXPECT_FALSE(x.row("mnuScoreTable")->isChecked());
    EXPECT_FALSE(x.row("mnuBidExplanation")->isChecked());
    EXPECT_FALSE(x.child<QWidget>("vcBid")->isVisible());
    EXPECT_EQ(table::openHelpWindows(), 1);
    auto* browser = x.child<QTextBrowser>("helpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->documentTitle(), "Dududu - Help");
    // The main menu's Help opens the same viewer; the end of the program closes them all.
    ASSERT_TRUE(x.f.openHelp);
    QWidget menu;
    x.f.openHelp(&menu);
    EXPECT_EQ(table::openHelpWindows(), 2);
    ASSERT_TRUE(x.f.closeHelp);
    x.f.closeHelp();
    EXPECT_EQ(table::openHelpWindows(), 0);
}

// Help chosen from the review at the end of a hand: the end-of-hand window then opens again, modal,
// and the help must stay in front of it and answer its buttons.
TEST(Help, AModalWindowOverTheTableLeavesTheHelpInFrontAndAnswering) {
    ReviewTable x;
    x.row("mnuHelp")->trigger();
    auto* help = x.child<QWidget>("helpWindow");
    ASSERT_NE(help, nullptr);
    QDialog endOfHand(&x.t());
    endOfHand.setWindowModality(Qt::ApplicationModal);
    endOfHand.show();
    QApplication::processEvents();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), &endOfHand);

    // When the modal window goes the help is the table's again, where it was.
    const QRect place = help->geometry();
    endOfHand.hide();
    QApplication::processEvents();
    EXPECT_EQ(help->parentWidget(), x.t().window());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->geometry(), place);
    x.row("mnuHelp")->trigger();
    EXPECT_EQ(table::openHelpWindows(), 1);

    endOfHand.show();
    QApplication::processEvents();
    QTest::mouseClick(help->findChild<QPushButton*>("helpClose"), Qt::LeftButton);
    EXPECT_EQ(table::openHelpWindows(), 0);
}

// The getting-started page says to press Start Game; the main menu it was opened from then closes,
// and the help must stay open where it was, in front of the table.
TEST(Help, TheHelpOutlivesTheWindowItWasOpenedFrom) {
    ReviewTable x;
    auto* menu = new QWidget;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    ASSERT_TRUE(x.f.openHelp);
    x.f.openHelp(menu);
    ASSERT_EQ(table::openHelpWindows(), 1);
    QPointer<QWidget> help = menu->findChild<QWidget*>("helpWindow");
    ASSERT_FALSE(help.isNull());
    const QRect place = help->geometry();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->geometry(), place);
    // It is the table's help now: the table's Help row brings the same window back.
    EXPECT_EQ(help->parentWidget(), x.t().window());
    x.row("mnuHelp")->trigger();
    EXPECT_EQ(table::openHelpWindows(), 1);
    help->close();
}

// At the first start the table is made only after the main menu has closed.
TEST(Help, HelpFromTheFirstMainMenuWaitsForTheTableAndJoinsIt) {
    GameState g;
    g.appFolder = std::string(DUDUDU_DATA) + "/";
    auto* menu = new QWidget;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QPointer<QWidget> help = table::showHelp(g, menu);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    QWidget cardTable;
    cardTable.setObjectName("formbrg");
    cardTable.show();
    EXPECT_EQ(help->parentWidget(), &cardTable);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

TEST(Help, EveryLinkOfThePagesLeadsToAPageAndPlaceThatExist) {
    const QDir folder(QStringLiteral(DUDUDU_DATA "/help"));
    const QStringList pages = folder.entryList({"*.html"});
    ASSERT_GE(pages.size(), 5);
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    int links = 0;
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
            ASSERT_TRUE(folder.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            ++links;
            if (match.captured(2).isEmpty()) continue;
            QFile other(folder.filePath(target));
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(other.readAll()).contains("id=\"" + match.captured(2) + "\""))
                << page.toStdString() << " -> " << target.toStdString() << "#" << match.captured(2).toStdString();
        }
    }
    EXPECT_GT(links, 20);
}

// ---------------------------------------------------------------- the Score Table row

TEST(ScoreTableRow, WhileTheBlackboardIsTheEntryTheRowAsksBeforeTurningItOff) {
    ReviewTable x;
    x.g.playOptions = 1 | 4;  // playing for partner, bidding on the blackboard
    QAction* row = x.row("mnuScoreTable");
    auto* window = x.t().findChild<table::ScoreTable*>();
    ASSERT_NE(window, nullptr);
    row->trigger();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(row->isChecked());
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        x.answer = [&](const std::string&) { return answer; };
        row->trigger();
        EXPECT_EQ(x.boxes.back(),
                  "Choose know to keep this bidding method: You chose to bid via the Score Table.   Do you want me to turn "
                  "this off, and you can bid by the standard display?");
        const bool kept = answer == Answer::No;
        EXPECT_EQ(window->isVisible(), kept);
        EXPECT_EQ(row->isChecked(), kept);
        EXPECT_EQ(x.g.playOptions, kept ? 1 | 4 : 1);  // Yes: the standard buttons, still playing for partner
    }
    // With another entry style the row only shows and hides the window.
    row->trigger();
    EXPECT_TRUE(window->isVisible());
    row->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(row->isChecked());
    EXPECT_EQ(x.boxes.size(), 2u);
}
