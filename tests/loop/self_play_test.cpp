// Thousands of hands of the whole game, every seat played by the engines: what must always hold.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <cstdlib>

#include "core/encodings.h"
#include "core/wait.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "game/program_error.h"

using namespace core;
using namespace game;

namespace {

struct Setting {
    const char* name;
    int rubber, system, stayman, aces, partnerStyle, oppositionStyle, playForPartner;
};

const Setting SETTINGS[] = {
    {"rubber, standard", 1, 0, 0, 0, 1, 2, 0},
    {"rubber, acol, conventions, play for partner", 1, 1, 1, 1, 2, 1, 1},
    {"chicago, standard, culbertson, conservative", 0, 0, 1, 2, 0, 5, 0},
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class SelfPlay : public ::testing::TestWithParam<Setting> {};

TEST_P(SelfPlay, EveryCallIsLegalEveryCardFollowsAndTheCardStaysSane) {
    const Setting& s = GetParam();
    GameState g;
    Headless h;
    h.keepMessages = false;
    attachHeadless(g, h);
    g.rng.seed(2024);
    g.rubberScoring = static_cast<i16>(s.rubber);
    g.biddingSystem = static_cast<i16>(s.system);
    g.stayman = static_cast<i16>(s.stayman);
    g.aceConvention = static_cast<i16>(s.aces);
    g.partnerStyle = static_cast<i16>(s.partnerStyle);
    g.oppositionStyle = static_cast<i16>(s.oppositionStyle);
    g.playOptions = static_cast<i16>(s.playForPartner);
    if (s.rubber) g.scoreCard[3] = g.scoreCard[4] = 999;

    long tricksSeen = 0, handsPlayed = 0;
    g.frontend.handScored = [&] {
        ++handsPlayed;
        if (g.declarerTricks >= levelOf(g.contractBid) + 6) ++h.made;
        tricksSeen += g.trickNumber;
        for (int cell = 1; cell <= 40; ++cell) {
            const int v = g.scoreCard[cell];
            ASSERT_TRUE(v == 999 || (v >= 0 && v < 30000)) << "cell " << cell << " holds " << v;
        }
        // Each trump lead adds one, also after the rules have set 4 or 5, so only the floor holds.
        ASSERT_GE(g.trumpStage, 0);
    };
    // Every trick goes to the highest trump, or else to the highest card of the suit led.
    long wrongWinners = 0, tricksGathered = 0;
    g.frontend.gatherTrick = [&](int winner) {
        ++tricksGathered;
        const int trick = g.trickNumber - 1, led = g.trickSuit[trick][g.trickLeader[trick]];
        int best = 0, bestScore = -1;
        for (int seat = 1; seat <= 4; ++seat) {
            const int suit = g.trickSuit[trick][seat], rank = g.trickRank[trick][seat];
            const int score = suit == g.trumps ? 200 + rank : suit == led ? 100 + rank : 0;
            if (score > bestScore) best = seat, bestScore = score;
        }
        if (winner != best) ++wrongWinners;
    };
    const long hands = 1500;
    runHands(g, LoopLimits{hands, false});

    EXPECT_EQ(h.deals, hands);
    EXPECT_EQ(h.illegalCalls, 0);
    EXPECT_EQ(h.illegalCards, 0);
    EXPECT_EQ(wrongWinners, 0);
    EXPECT_EQ(tricksGathered, 12 * handsPlayed);  // the thirteenth is not gathered
    EXPECT_EQ(g.illegalChoiceFallbacks, 0) << "last replaced choice: " << g.illegalChoiceRule;
    EXPECT_EQ(h.cards, 52 * handsPlayed);
    EXPECT_EQ(tricksSeen, 13 * handsPlayed);
    EXPECT_EQ(handsPlayed + h.passedOut, hands);
    EXPECT_GT(handsPlayed, hands * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Settings, SelfPlay, ::testing::ValuesIn(SETTINGS),
                         [](const auto& info) {
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// The program's end and its unexpected errors, through runGame.
struct ProgramEnd : ::testing::Test {
    GameState g;
    Headless h;
    std::string folder;

    void SetUp() override {
        attachHeadless(g, h);
        // A folder of each test's own: two copies of the game never share a user folder.
        folder = uniqueTestFolder("program_end_").string() + "/";
        setenv("APPDATA", folder.c_str(), 1);
        g.appFolder = folder;
    }
    void TearDown() override {
        unsetenv("APPDATA");
        std::filesystem::remove_all(folder);
    }
};

TEST_F(ProgramEnd, AnUnexpectedErrorIsReportedWithItsPlaceAndEndsTheProgram) {
    g.frontend.refreshTable = [](int mode, int) {
        if (mode == 2) throw std::out_of_range("index");
    };
    std::vector<std::string> boxes;
    g.frontend.messageBox = [&](const std::string& text, const std::string& title, Icon icon, Buttons) {
        if (icon == Icon::Error) boxes.push_back(title + "|" + text);
        return Answer::Ok;
    };
    EXPECT_EQ(runGame(g, {}), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Nobody's Perfect|error 9 (Subscript out of range) at line 105 of main module");
}

TEST_F(ProgramEnd, ClosingTheTableUnwindsCleanly) {
    long pumps = 0;
    auto pump = g.frontend.pumpEvents;
    g.frontend.pumpEvents = [&] {
        if (++pumps == 500) throw EndProgram{};
        pump();
    };
    EXPECT_EQ(runGame(g, {}), 0);
    EXPECT_EQ(pumps, 500);
    for (const std::string& m : h.messages) EXPECT_EQ(m.find("Nobody's Perfect"), std::string::npos) << m;
}

}  // namespace
