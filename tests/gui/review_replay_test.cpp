// The replay of the tricks with its panel, and the Hands Played window.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "game/program_error.h"
#include "review_fixture.h"
#include "table/card_images.h"
#include "table/hands_played.h"
#include "table/masked_picture.h"
#include "table/replay.h"

using namespace core;
using review_test::ReviewTable;

// ---------------------------------------------------------------- the panel's arithmetic

TEST(Replay, SliderAndSecondsMeetAtBothEnds) {
    struct Case {
        int slider;
        double seconds;
    } cases[] = {{-20, 12.1}, {100, 0.1}, {80, 2.1}, {0, 10.1}, {51, 5.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(table::replaySpeedOf(c.slider), c.seconds) << c.slider;
        EXPECT_EQ(table::replaySliderValue(c.seconds), c.slider) << c.seconds;
    }
    EXPECT_EQ(table::replaySliderValue(20), -20);  // beyond the slider: its end
    GameState g;
    g.replaySpeed = 2.1;
    table::stopReplay(g);
    table::stopReplay(g);  // stopping twice stops once
    EXPECT_DOUBLE_EQ(g.replaySpeed, 10002.1);
    table::reverseOneTrick(g);
    table::reverseOneTrick(g);
    EXPECT_EQ(g.replayBackSteps, -2);
    table::forwardReplay(g);
    EXPECT_NEAR(g.replaySpeed, 2.1, 1e-9);
    EXPECT_EQ(g.replayBackSteps, 0);
    EXPECT_EQ(table::trickAfter(4, 0), 5);
    EXPECT_EQ(table::trickAfter(4, -2), 2);
    EXPECT_EQ(table::trickAfter(2, -3), 1);  // never before trick 1
}

namespace {

// A table on a clock of its own: every 10 ms sleep of the replay moves it on, and every pump
// records the trick the panel shows and runs the test's script.
struct ReplayTable : ReviewTable {
    double clock = 1000;
    std::vector<std::pair<int, double>> shown;  // trick, time it came on the panel
    std::function<void()> script;

    ReplayTable() {
        g.frontend.secondsSinceMidnight = [this] { return clock; };
        g.frontend.sleepMs = [this](int ms) { clock += ms / 1000.0; };
        f.afterPump = [this] {
            const QString label = t().ReplayTrickLabel->text();
            const int trick = label.mid(QStringLiteral("Trick No. ").size()).toInt();
            if (t().ReplayFrame3D->isVisible() && (shown.empty() || shown.back().first != trick))
                shown.emplace_back(trick, clock);
            if (clock > 5000) throw game::EndProgram{};  // a replay that never ends
            if (script) script();
        };
    }
    std::vector<int> tricks() const {
        std::vector<int> list;
        for (const auto& s : shown) list.push_back(s.first);
        return list;
    }
    bool onTrickPlace(const char* card, int seat) {
        table::MaskedPicture* f = t().vcCard[face(card)];
        return f->isVisibleTo(&t()) && f->pos() == table::trickPlace(g, seat);
    }
};

}  // namespace

TEST(Replay, DuringTheAuctionOnlyTheMessageIsShown) {
    ReplayTable x;
    x.g.gameState = 2;
    x.row("mnuCards")->trigger();
    x.row("mnuLastTrick")->trigger();
    x.row("mnuCardSummary")->trigger();
    const std::string text = "No cards have\r\n   been played in\r\n      this hand yet !!";
    EXPECT_EQ(x.messages, std::vector<std::string>(3, text));
    EXPECT_TRUE(x.shown.empty());
    EXPECT_FALSE(x.t().ReplayFrame3D->isVisible());
}

TEST(Replay, EachTrickStaysAsLongAsTheSliderSays) {
    for (const double seconds : {12.1, 0.1}) {
        ReplayTable x;
        x.fiveTricks(3);
        x.g.replaySpeed = seconds;
        x.row("mnuCards")->trigger();
        ASSERT_EQ(x.tricks(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(x.t().ReplayScroll->value(), seconds > 1 ? -20 : 100);
        // From one trick to the next: the slider's time, but never less than the 0.2 s between the cards.
        const double expected = std::max(seconds, 0.6);
        for (int i = 1; i < 3; ++i) EXPECT_NEAR(x.shown[i].second - x.shown[i - 1].second, expected, 0.035) << seconds;
    }
}

TEST(Replay, StopAndReverseTwiceShowTheTrickTwoBeforeUntilForward) {
    ReplayTable x;
    x.fiveTricks(5);
    // Trick 6 is under way: West and North have played to it.
    x.played(WEST, "D6", 6);
    x.played(NORTH, "D3", 6);
    x.g.trickLeader[6] = WEST;
    x.t().setMessage(3, "it is your turn");
    x.g.replaySpeed = 0.1;
    int step = 0;
    double heldSince = 0;
    bool trickTwoOnTable = false;
    x.script = [&] {
        const int now = x.shown.empty() ? 0 : x.shown.back().first;
        if (step == 0 && now == 4) {
            QTest::mouseClick(x.t().StopCommand3D, Qt::LeftButton);
            ++step;
        } else if (step == 1 && x.clock > x.shown.back().second + 30) {  // stopped: trick 4 stays
            QTest::mouseClick(x.t().BackCommand3D, Qt::LeftButton);
            ++step;
        } else if (step == 2 && now == 3) {
            QTest::mouseClick(x.t().BackCommand3D, Qt::LeftButton);
            ++step;
        } else if (step == 3 && now == 2) {
            heldSince = x.clock;
            ++step;
        } else if (step == 4 && x.clock > heldSince + 60) {
            trickTwoOnTable = x.onTrickPlace("S3", WEST) && x.onTrickPlace("SK", NORTH) && x.onTrickPlace("ST", EAST) &&
                              x.onTrickPlace("S7", SOUTH);
            QTest::mouseClick(x.t().ForwardCommand3D, Qt::LeftButton);
            ++step;
        }
    };
    x.row("mnuCards")->trigger();
    EXPECT_EQ(x.tricks(), (std::vector<int>{1, 2, 3, 4, 3, 2, 3, 4, 5, 6}));
    EXPECT_EQ(step, 5);
    EXPECT_TRUE(trickTwoOnTable);
    // Trick 2 held for the whole wait, and the stop ended with Forward.
    EXPECT_GT(x.shown[6].second - x.shown[5].second, 60);
    EXPECT_FALSE(table::replayStopped(x.g));

    // Afterwards: the trick under way back on its places, the earlier tricks gone, South's message back.
    EXPECT_FALSE(x.t().ReplayFrame3D->isVisible());
    EXPECT_TRUE(x.onTrickPlace("D6", WEST));
    EXPECT_TRUE(x.onTrickPlace("D3", NORTH));
    EXPECT_FALSE(x.t().vcCard[x.face("S4")]->isVisibleTo(&x.t()));
    EXPECT_FALSE(x.t().vcCard[x.face("S8")]->isVisibleTo(&x.t()));  // South's played card left the fan again
    EXPECT_TRUE(x.t().displayshape[2]->isVisibleTo(&x.t()));         // East has not played yet
    EXPECT_FALSE(x.t().displayshape[0]->isVisibleTo(&x.t()));
    EXPECT_EQ(x.t().messagelabel[3]->text(), "it is your turn");
    EXPECT_EQ(x.g.pickLocked, 0);
}

TEST(Replay, AtTheEndOfTheHandEveryHandLiesFaceUpAsDealtButTrickOne) {
    ReplayTable x;
    x.fiveTricks(5);
    x.g.gameState = 3;
    x.g.replaySpeed = 2.1;
    bool checked = false;
    x.script = [&] {
        if (checked || x.shown.empty() || x.clock < x.shown[0].second + 1) return;  // all four laid
        checked = true;
        // Trick 1 lies in the middle; the cards of later tricks, low ones too, are back in their hands.
        EXPECT_TRUE(x.onTrickPlace("S4", WEST));
        EXPECT_TRUE(x.onTrickPlace("S8", SOUTH));
        for (const char* card : {"S3", "H4", "S2", "HJ", "S9", "HK"}) {
            table::MaskedPicture* f = x.t().vcCard[x.face(card)];
            EXPECT_TRUE(f->isVisibleTo(&x.t())) << card;
            for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(f->pos(), table::trickPlace(x.g, seat)) << card;
        }
        // South's fan as dealt: a card played in trick 2 is in its slot.
        EXPECT_TRUE(x.t().vcCard[x.face("S7")]->isVisibleTo(&x.t()));
    };
    x.row("mnuCards")->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(x.tricks(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Replay, TheLastTrickReviewShowsTheTrickBeforeAndTheCurrentOne) {
    ReplayTable x;
    x.fiveTricks(4);
    x.g.trickNumber = 4;  // trick 4 complete, not yet gathered
    x.g.replaySpeed = 0.1;
    x.row("mnuLastTrick")->trigger();
    EXPECT_EQ(x.tricks(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(x.onTrickPlace("S2", NORTH));
}

TEST(Replay, ARequestEndsTheReplay) {
    ReplayTable x;
    x.fiveTricks(5);
    x.g.replaySpeed = 12.1;
    x.script = [&] {
        if (!x.shown.empty() && x.shown.back().first == 2) x.g.menuRequested = YES;
    };
    x.row("mnuCards")->trigger();
    EXPECT_EQ(x.tricks(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(x.t().ReplayFrame3D->isVisible());
}

// ---------------------------------------------------------------- Hands Played

TEST(HandsPlayed, AfterThreeTricksThreeLinesWithBlanksForWhoHasNotPlayed) {
    ReviewTable x;
    x.fiveTricks(2, {WEST, NORTH});
    x.played(WEST, "H7", 3);
    x.played(NORTH, "HJ", 3);
    x.g.trickLeader[3] = WEST;
    x.g.trickNumber = 3;
    x.g.playerNames[NORTH] = "Nobody";
    EXPECT_EQ(table::handsPlayedHeader(x.g), "WEST Nobo EAST  You");
    const std::vector<std::string> lines = table::handsPlayedLines(x.g);
    EXPECT_EQ(lines, (std::vector<std::string>{"  4    A    J    8", "  3    K   10    7", "  7    J          "}));

    table::HandsPlayed window(x.g, &x.t());
    EXPECT_EQ(window.objectName(), "Formbrgl");
    EXPECT_EQ(window.windowTitle(), "Hands Played");
    auto* body = window.findChild<QLabel*>("LabelHand");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text().split('\n').size(), 3);
    EXPECT_EQ(window.findChild<QLabel*>("LabelPlayer")->text(), "WEST Nobo EAST  You");
    EXPECT_EQ(window.symbolSize(), QSize(9, 9));  // the 640-class symbols
    // Each symbol just after its rank, the leader's ringed in cyan, nobody else's.
    const QImage shot = window.grab().toImage();
    auto cyanAround = [&](int trick, int seat) {
        const QRect r = QRect(window.symbolPlace(trick, seat), window.symbolSize())
                            .adjusted(-2 * window.circleUnit() - 1, -2 * window.circleUnit() - 1, 2, 2);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int xx = r.left(); xx <= r.right(); ++xx)
                if (shot.pixelColor(xx, y) == QColor(0x00, 0xFF, 0xFF)) ++n;
        return n;
    };
    EXPECT_GT(cyanAround(1, WEST), 0);
    EXPECT_EQ(cyanAround(1, NORTH), 0);
    EXPECT_GT(cyanAround(2, NORTH), 0);
    EXPECT_EQ(cyanAround(2, SOUTH), 0);
    EXPECT_GT(cyanAround(3, WEST), 0);
    EXPECT_TRUE(window.symbolPlace(3, EAST).isNull());
    // Symbols of one seat stand in one column, one line apart; seats' columns left to right.
    EXPECT_EQ(window.symbolPlace(1, EAST).x(), window.symbolPlace(2, EAST).x());
    EXPECT_GT(window.symbolPlace(2, EAST).y(), window.symbolPlace(1, EAST).y());
    EXPECT_LT(window.symbolPlace(1, NORTH).x(), window.symbolPlace(1, EAST).x());
    // The window holds its body and its button.
    const QRect inside = window.rect();
    EXPECT_TRUE(inside.contains(body->geometry()));
    EXPECT_TRUE(inside.contains(window.findChild<QPushButton*>()->geometry()));
}

TEST(HandsPlayed, SuitSymbolsFollowTheScreenWidth) {
    struct Case {
        int width, classWidth;
    } cases[] = {{640, 640}, {700, 640}, {701, 800}, {1024, 1024}, {1100, 1024}, {1280, 1280}, {1401, 1600}};
    for (const Case& c : cases) EXPECT_EQ(table::symbolClassForWidth(c.width), c.classWidth) << c.width;
}
