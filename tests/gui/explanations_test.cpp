// The explanations on the table: the Bidding Logic book's page flow, the message scroll (with a
// bidding hint shown through it), the two hint items' refusals, the score card's text and picture,
// and the end-of-hand window's looks and buttons.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bidding/explanations.h"
#include "bidding/hand_fixture.h"
#include "core/encodings.h"
#include "core/scoring.h"
#include "core/screen.h"
#include "table/bidding_book.h"
#include "table/end_of_hand.h"
#include "table/explanations.h"
#include "table/hints.h"
#include "table/message_scroll.h"
#include "table/score_card.h"

using namespace core;

namespace {

// A table window of the 640 x 480 design with the review menu, and the explanations installed.
// Message boxes are recorded and answered at once.
struct Table {
    GameState g;
    std::unique_ptr<QWidget> window;
    QMenu* menu = nullptr;
    std::vector<std::string> boxes;

    Table() {
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.screenWidth = 640 * 15;
        g.screenHeight = 480 * 15;
        computeScale(g);
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, QColor(0x7F, 0xFF, 0x82));
        window->setPalette(pal);
        window->setAutoFillBackground(true);
        auto* south = new QLabel(window.get());
        south->setObjectName("messagelabel3");
        south->move(314, 344);
        menu = new QMenu(window.get());
        menu->addAction("Review CARD SUMMARY");
        menu->addAction("Show the Score Table");
        menu->addAction("Sort Cards Left to Right");
        g.frontend.messageBox = [this](const std::string& text, const std::string&, Icon, Buttons) {
            boxes.push_back(text);
            return Answer::Ok;
        };
        table::installExplanations(g, window.get(), menu);
        window->show();
    }
    QAction* item(const char* name) { return menu->findChild<QAction*>(name); }
};

// Runs `inspect` on the modal window once it is up and has settled, then closes it with Enter.
void whenModal(std::function<void(QWidget*)> inspect) {
    QTimer::singleShot(250, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
        if (auto* ok = modal->findChild<QPushButton*>("OKButton")) ok->click();
        else modal->close();
    });
}

// One character one unit: the flow can be followed by hand.
table::BookFlow fixedFlow(int width, int lines) {
    table::BookFlow f;
    f.lineWidth = [](const QString& s) { return static_cast<int>(s.size()); };
    f.pageWidth = width;
    f.linesPerPage = lines;
    return f;
}

}  // namespace

// ---------------------------------------------------------------- the Bidding Logic book

TEST(BookFlow, WrapsAtTheLastBlankThatFitsAndMovesToNewLineWhenNoneDoes) {
    const table::BookFlow f = fixedFlow(10, 5);
    struct Case {
        const char* current;
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"", "one two three four", "one two\nthree four"},
        {"WEST -  ", "HCP 11+", "\nHCP 11+"},           // no blank of the text fits after the heading
        {"WEST -  ", "a bc", "a\nbc"},                  // "WEST -  a" fits, the rest goes below
        {"", "abcdefghijklmn", "abcdefghij\nklmn"},      // a word wider than the page is cut
        {"x", "\n\nNORTH -  ", "\n\nNORTH -  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.wrap(c.current, c.text).toStdString(), c.wrapped) << c.current << "|" << c.text;
}

TEST(BookFlow, LeftPageThenRightPageThenTheRightPageMovesLeft) {
    table::BookFlow f = fixedFlow(10, 3);
    f.write("aa\nbb");
    EXPECT_EQ(f.left, "aa\nbb");
    EXPECT_FALSE(f.onRight);
    // Two lines more: the left page takes one, line breaks after it are skipped, the right the rest.
    f.write("\ncc\n\ndd");
    EXPECT_EQ(f.left, "aa\nbb\ncc");
    EXPECT_EQ(f.right, "dd");
    EXPECT_TRUE(f.onRight);
    f.write(" ee\nff");
    EXPECT_EQ(f.right, "dd ee\nff");
    // The right page is full: its text and the head that fits move left, the rest stays right.
    f.write("\ngg\nhh");
    EXPECT_EQ(f.left, "dd ee\nff\ngg");
    EXPECT_EQ(f.right, "hh");
    f.write("clear");
    EXPECT_EQ(f.left, "");
    EXPECT_EQ(f.right, "");
    EXPECT_FALSE(f.onRight);
}

TEST(BiddingBook, LongAuctionKeepsTheLatestTurnsOnTheRightPage) {
    Table t;
    auto* left = t.window->findChild<QWidget*>("PictureBidLeft");
    auto* right = t.window->findChild<QWidget*>("PictureBidRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    auto* book = t.window->findChild<table::BiddingBook*>("BiddingBook");
    ASSERT_NE(book, nullptr);

    bidding::writeBiddingLogic(t.g, "clear");
    const char* names[] = {"WEST", "NORTH", "EAST", "You"};
    for (int turn = 0; turn < 24; ++turn) {
        bidding::writeBiddingLogic(t.g, std::string(turn ? "\r\n\r\n" : "") + names[turn % 4] + " -  ");
        bidding::writeBiddingLogic(t.g, "turn " + std::to_string(turn) +
                                            ": HCP 11+, Bid 5+ long suit, and partner has shown support");
    }
    const QString l = book->leftText(), r = book->rightText();
    // The right page moved left at least once: the first turn is gone from both pages.
    EXPECT_FALSE(l.contains("turn 0:"));
    EXPECT_FALSE(r.contains("turn 0:"));
    EXPECT_TRUE(r.contains("turn 23:"));
    EXPECT_FALSE(r.startsWith('\n'));
    // Every line fits its page and the pages hold no more lines than they have room for.
    const table::BookFlow& f = book->flow();
    for (const QString& page : {l, r}) {
        EXPECT_LE(page.count('\n') + 1, f.linesPerPage);
        for (const QString& line : page.split('\n')) EXPECT_LE(f.lineWidth(line), f.pageWidth) << line.toStdString();
    }
    // The engine's own log keeps everything.
    EXPECT_NE(t.g.bookLog.find("turn 0:"), std::string::npos);
}

TEST(BiddingBook, TheCheckMarkTellsWhetherTheBookIsShowing) {
    Table t;
    auto* board = t.window->findChild<QWidget*>("vcBid");
    auto* book = t.window->findChild<table::BiddingBook*>("BiddingBook");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(board->isVisible());
    QAction* item = t.item("mnuBidExplanation");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(t.g.showBidExplanation, YES);
    bidding::writeBiddingLogic(t.g, "NORTH -  ");
    bidding::writeBiddingLogic(t.g, "Pass with low HCP");

    // The end of the auction puts the book away and takes the mark with it.
    t.g.frontend.auctionDone();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(t.g.showBidExplanation, NO);

    // During the play the item brings the book back with the last auction's explanations.
    item->trigger();
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(book->leftText().contains("Pass with low HCP"));
    item->trigger();
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(t.g.showBidExplanation, NO);
}

TEST(ReviewMenu, ItemsSitInTheirPlaces) {
    Table t;
    QStringList captions;
    for (QAction* a : t.menu->actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"Review CARD SUMMARY", "Review SCORE CARD", "Show the Bid Explanation",
                                     "Show the Score Table", "Give me a Bidding Hint", "Give me a Carding Playing Hint",
                                     "Sort Cards Left to Right"}));
}

// ---------------------------------------------------------------- the message scroll

TEST(MessageScroll, OutlineFileEndsAtTheFirstZeroCorner) {
    QTemporaryDir dir;
    const QString path = dir.filePath("7.crd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("10 0\nnot a corner\n20 5\n0 0\n30 30\n");
    file.close();
    EXPECT_EQ(table::readScrollOutline(path), (std::vector<QPoint>{{10, 0}, {20, 5}, {0, 0}}));
    EXPECT_TRUE(table::readScrollOutline(dir.filePath("missing")).empty());
}

TEST(MessageScroll, OutlineFollowsTheWidthAndTheSheetsHeight) {
    // Pictures 100 wide: top roll 20 high, sheet 50, bottom roll 30. A text 80 wide, 120 high.
    const table::ScrollSizes sizes{100, 20, 50, 30};
    const QPolygon p = table::convertScrollOutline({{0, 10}, {50, 20}, {100, 45}, {25, 70}, {100, 100}}, sizes, 80, 120, 1.5);
    EXPECT_EQ(p, QPolygon({QPoint(0, 15),      // on the top roll: y x scaleY
                           QPoint(80, 30),     // the sheet's top
                           QPoint(160, 90),    // on the sheet: 30 + 25 x 120 / 50
                           QPoint(40, 150),    // the sheet's bottom: 30 + 120
                           QPoint(160, 195)}));  // on the bottom roll: 150 + 30 x 1.5
}

TEST(MessageScroll, TheTextLiesOnTheSheetClearOfBothRolls) {
    const QString text = "No cards have\n   been played in\n      this hand yet !!";
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1600, 1200}}) {
        GameState g;
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        computeScale(g);
        QWidget window;
        window.resize(w, h);
        table::MessageScroll scroll(g, &window);
        scroll.prepare(text.toStdString());
        const QImage roll(QString::fromStdString(g.appFolder + "scrolltop.png"));
        ASSERT_FALSE(roll.isNull());
        const int sheetTop = static_cast<int>(std::lround(roll.height() * g.scaleY));
        const int sheetBottom = sheetTop + scroll.textHeight();
        // Where the label draws its lines (top-aligned in its contents).
        const QLabel* label = scroll.findChild<QLabel*>("Label1");
        const int textTop = label->y() + label->contentsRect().top();
        const int textBottom = textTop + QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 10000),
                                                                                   Qt::AlignLeft | Qt::AlignTop, text).height();
        EXPECT_GT(textTop, sheetTop) << w << ": the first line touches the top roll";
        EXPECT_LE(textBottom, sheetBottom) << w << ": the last line runs onto the bottom roll";
    }
}

TEST(MessageScroll, BiddingHintShowsItsLinesOnAScrollTwiceAsWideAsTheText) {
    Table t;
    bidding_fixture::dealHands(t.g, {{SOUTH, "AKJ32.K54.Q65.43"}});
    t.g.dealer = SOUTH;
    t.g.auctionRound = 1;
    t.g.callPosition = 1;
    QString shown;
    int width = 0, textWidth = 0;
    bool okVisible = false;
    QRect geometry;
    whenModal([&](QWidget* w) {
        auto* scroll = qobject_cast<table::MessageScroll*>(w);
        ASSERT_NE(scroll, nullptr);
        shown = scroll->findChild<QLabel*>("Label1")->text();
        width = scroll->width();
        textWidth = scroll->textWidth();
        okVisible = scroll->findChild<QPushButton*>("OKButton")->isVisible();
        geometry = scroll->geometry();
    });
    EXPECT_EQ(bidding::biddingHint(t.g), 14);
    EXPECT_EQ(shown, "My suggestion is bidding\n\n 1 spades\n - \nHCP 11+, Bid\n5+ long suit\n");
    EXPECT_EQ(width, 2 * textWidth);
    EXPECT_TRUE(okVisible);
    // Above South's message, centred on the screen.
    const QWidget* south = t.window->findChild<QWidget*>("messagelabel3");
    EXPECT_EQ(geometry.bottom() + 1, south->mapToGlobal(QPoint(0, 0)).y());
}

TEST(MessageScroll, LongerTextWiderScrollAndADraggedScrollStaysWhereItWasLeft) {
    Table t;
    auto* scroll = t.window->findChild<table::MessageScroll*>("FormScroll");
    ASSERT_NE(scroll, nullptr);
    scroll->prepare("I will\r\nre-start the\r\n     bidding now");
    const int shortWidth = scroll->width(), shortHeight = scroll->height();
    scroll->prepare("Team WEST and EAST\r\n\r\nTotal wins = 3\r\n\r\n\r\n       Team NORTH and yourself \r\n\r\n"
                    "                Total wins = 4");
    EXPECT_GT(scroll->width(), shortWidth);
    EXPECT_GT(scroll->height(), shortHeight);

    whenModal([](QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(w, QPoint(60, 40));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(60, 40));
    });
    const QPoint before = scroll->pos();
    t.g.frontend.showMessage("first");
    EXPECT_NE(t.g.scrollLeft, 0);
    const QPoint left(t.g.scrollLeft / 15, t.g.scrollTop / 15);
    EXPECT_NE(left, before);
    QPoint second;
    whenModal([&](QWidget* w) { second = w->pos(); });
    t.g.frontend.showMessage("second message");
    EXPECT_EQ(second, left);
}

// ---------------------------------------------------------------- the hint items

TEST(HintItems, PlayingHintRefusedOutOfTurn) {
    struct Case {
        const char* what;
        int trumps, declarer, playOptions, southPlayed, northPlayed;
        const char* refusal;  // empty: the item is checked
    } cases[] = {
        {"no contract yet", 0, 0, 0, 0, 0, "I can only give you a hint of which card to play if the play is in progress"},
        {"South is dummy", 4, NORTH, 0, 0, 0, "Wait until it is your turn to play a card"},
        {"South is dummy, playing for partner", 4, NORTH, 1, 0, 0, ""},
        {"South and North have played", 4, SOUTH, 0, 1, 1, "Wait until it is your turn to play a card"},
        {"South has played, East-West declare", 4, WEST, 0, 1, 0, "Wait until it is your turn to play a card"},
        {"South has played, dummy North still to play", 4, SOUTH, 0, 1, 0, ""},
        {"South to play", 4, EAST, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Table t;
        t.g.trumps = static_cast<i16>(c.trumps);
        t.g.declarer = static_cast<i16>(c.declarer);
        t.g.declaringTeam = static_cast<i16>(c.declarer ? teamOf(c.declarer) : 0);
        t.g.playOptions = static_cast<i16>(c.playOptions);
        t.g.trickNumber = 5;
        t.g.trickRank[5][SOUTH] = static_cast<i16>(c.southPlayed ? 9 : 0);
        t.g.trickRank[5][NORTH] = static_cast<i16>(c.northPlayed ? 12 : 0);
        QAction* item = t.item("mnuPlayHint");
        ASSERT_NE(item, nullptr);
        item->trigger();
        if (*c.refusal) {
            ASSERT_EQ(t.boxes.size(), 1u) << c.what;
            EXPECT_EQ(t.boxes[0], c.refusal) << c.what;
            EXPECT_FALSE(item->isChecked()) << c.what;
            EXPECT_EQ(t.g.playHintChecked, 0) << c.what;
        } else {
            EXPECT_TRUE(t.boxes.empty()) << c.what;
            EXPECT_TRUE(item->isChecked()) << c.what;
            EXPECT_EQ(t.g.playHintChecked, 1) << c.what;
            t.g.frontend.uncheckPlayHint();  // what the play engine does when it gives the hint
            EXPECT_FALSE(item->isChecked()) << c.what;
        }
    }
}

TEST(HintItems, BiddingHintOnlyWhileBidding) {
    Table t;
    QAction* item = t.item("mnuBidHint");
    t.g.trumps = 3;
    item->trigger();
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0], "I can only give you a bidding tip if bidding is in progress");
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(t.g.bidHintChecked, 0);
    t.g.trumps = 0;
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(t.g.bidHintChecked, YES);
    t.g.frontend.setHintCheck(false);  // the auction driver gives the hint
    EXPECT_FALSE(item->isChecked());
}

TEST(HintItems, EnabledByTheTutorialSettings) {
    Table t;
    t.g.allowBidHint = 0;
    t.g.allowPlayHint = 1;
    table::resetHintItems(t.g, t.window.get());
    EXPECT_FALSE(t.item("mnuBidHint")->isEnabled());
    EXPECT_TRUE(t.item("mnuPlayHint")->isEnabled());
}

// ---------------------------------------------------------------- the score card

TEST(ScoreCard, RubberCardWithAGame) {
    GameState g;
    g.rubberScoring = 1;
    g.playerNames[1] = "Al";
    clearScoreCard(g);
    // North-South make four spades with an overtrick: 120 below, 30 above, and the game.
    g.declaringTeam = 2;
    writeHandOnCard(g, {120, 30}, {0, 0});
    findGameAndRubber(g);
    // East-West make two hearts: 60 below, no game.
    g.declaringTeam = 1;
    writeHandOnCard(g, {60, 0}, {0, 0});
    findGameAndRubber(g);
    EXPECT_EQ(table::scoreCardLines(g), (std::vector<std::string>{
                                            "       Score Card",
                                            "   Al & EAS   NOR & You",
                                            "                30",
                                            "=========================",
                                            "                120",
                                            "-------------------------",
                                            "    60",
                                        }));
}

TEST(ScoreCard, ChicagoCardShowsTotalsAndOnlyDashedRules) {
    GameState g;
    g.rubberScoring = 0;
    clearScoreCard(g);
    g.declaringTeam = 2;
    writeHandOnCard(g, {420, 0}, {0, 0});
    g.declaringTeam = 1;
    writeHandOnCard(g, {600, 0}, {0, 0});
    // The end of the set rules a line under its last totals.
    g.scoreCard[1] = g.scoreCard[2] = 999;
    pushCardUp(g);
    EXPECT_EQ(table::scoreCardLines(g), (std::vector<std::string>{
                                            "       Score Card",
                                            "  WES & EAS   NOR & You",
                                            "                420",
                                            "    600         420",
                                            "-------------------------",
                                        }));
}

TEST(ScoreCard, PanelShowsTheTableAroundTheCardAndBlackTextOnIt) {
    Table t;
    t.g.rubberScoring = 1;
    clearScoreCard(t.g);
    t.g.declaringTeam = 2;
    writeHandOnCard(t.g, {120, 30}, {0, 0});
    t.g.frontend.showScoreCard(false);
    auto* panel = t.window->findChild<QLabel*>("ScoreCardPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* card = t.window->findChild<table::ScoreCard*>("ScoreCard");
    const QImage picture = card->picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), panel->size());
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x7FFF82u);  // the table shows in the corner
    int black = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 20; x < picture.width() - 20; ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0) ++black;
    EXPECT_GT(black, 20);  // the heading is printed in black
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 60) & 0xFFFFFF, 0xFFFFFFu);  // blank card stays white
    t.g.frontend.hideScoreCard();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(card->picture().isNull());
}

TEST(ScoreCard, FromTheMenuItWaitsForAClick) {
    Table t;
    auto* panel = t.window->findChild<QLabel*>("ScoreCardPanel");
    bool shownWhileWaiting = false;
    t.g.frontend.messageBox = [&](const std::string& text, const std::string& title, Icon, Buttons) {
        t.boxes.push_back(title + ": " + text);
        shownWhileWaiting = panel->isVisible();
        return Answer::Ok;
    };
    t.item("mnuScoreCard")->trigger();
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0], "score card review:       click to continue");
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(panel->isVisible());
}

// ---------------------------------------------------------------- the end-of-hand window

TEST(EndOfHandWindow, LooksChosenByTheTwoNumbers) {
    using E = table::EndWindowEffect;
    using O = table::EndWindowOpening;
    struct Case {
        int style, opening;
        bool rounded, label, title;
        E effect;
        O open;
    } cases[] = {
        {650, 0, false, true, false, E::None, O::AtOnce},
        {651, 1, true, true, true, E::None, O::UnrollWidth},
        {770, 50, true, true, true, E::None, O::UnrollWidth},
        {771, 51, true, true, false, E::SpacingFrom128, O::UnrollHeight},
        {883, 100, true, true, false, E::SpacingFromMinus28, O::UnrollHeight},
        {884, 101, true, false, false, E::CircleTrail, O::AtOnce},
        {989, 1000, true, false, false, E::CircleRandom, O::AtOnce},
        {999, 0, true, false, false, E::CircleClear, O::AtOnce},
        {1000, 0, true, true, true, E::None, O::AtOnce},
        {90, 0, false, true, false, E::None, O::AtOnce},  // the picture window has no effect
    };
    for (const Case& c : cases) {
        const table::EndWindowLook look = table::endWindowLook(c.style, c.opening);
        EXPECT_EQ(look.rounded, c.rounded) << c.style;
        EXPECT_EQ(look.labelShown, c.label) << c.style;
        EXPECT_EQ(look.titleShown, c.title) << c.style;
        EXPECT_EQ(look.effect, c.effect) << c.style;
        EXPECT_EQ(look.opening, c.open) << c.opening;
    }
}

TEST(EndOfHandWindow, OkGoesOnAndEscapeToo) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        Table t;
        t.g.endWindowStyle = 700;
        t.g.endWindowOpening = 20;  // unrolls across in half a second
        t.g.gameState = 0;
        QSize atEnd;
        QTimer::singleShot(800, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            atEnd = w->size();
            QTest::keyClick(w, static_cast<Qt::Key>(key));
        });
        t.g.gameState = 7;
        t.g.frontend.endOfHandWindow();
        EXPECT_EQ(t.g.gameState, 0);
        EXPECT_EQ(atEnd, QSize(177, 97));
    }
}

TEST(EndOfHandWindow, ReviewOpensTheMenuThenAsksToGoOn) {
    Table t;
    t.g.endWindowStyle = 300;
    t.g.endWindowOpening = 500;
    bool menuOpened = false;
    QTimer::singleShot(200, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>("ReviewButton")->click();
    });
    t.g.frontend.endOfHandWindow();
    EXPECT_EQ(t.g.gameState, 3);
    EXPECT_EQ(t.window->findChild<QLabel*>("messagelabel3")->text(), "Choose a menu item to continue");
    // The review menu opens while the loop waits; the book is showing, so a box asks to go on.
    t.g.frontend.showBook(true);
    QTimer::singleShot(200, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = popup == t.menu;
            popup->close();
        }
    });
    for (int i = 0; i < 100 && t.g.gameState == 3; ++i) QTest::qWait(10);
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(t.g.gameState, 4);
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0], "Click here when you are ready.");
    EXPECT_EQ(t.window->findChild<QLabel*>("messagelabel3")->text(), "");
}
