// Likely layouts: what the seat knows stays, the rest is dealt anew within the shown-out suits and
// the calls actually made.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "expert/layouts.h"
#include "game/game_loop.h"
#include "game/headless.h"

using namespace core;
using namespace game;

namespace {

int count(const expert::Holdings& h, int seat, int suit) { return __builtin_popcount(h[seat][suit]); }

// A game whose deal has just been bid: the first one from the seed in which West opens one spade.
struct AfterWestOpensOneSpade {
    GameState g;
    Headless h;
    std::size_t westsCall = 0;  // index of West's opening among the calls

    AfterWestOpensOneSpade() {
        h.keepMessages = false;
        attachHeadless(g, h);
        g.rng.seed(21);
        g.scoreCard[3] = g.scoreCard[4] = 999;
        for (int deal = 0; deal < 500; ++deal) {
            runHands(g, LoopLimits{1, true});
            const auto calls = expert::callsOf(g);
            const auto first = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.second != PASS; });
            if (first != calls.end() && first->first == WEST && first->second == bidCode(1, SPADES) && g.contractBid != 0) {
                westsCall = static_cast<std::size_t>(first - calls.begin());
                return;
            }
        }
        ADD_FAILURE() << "no deal from the seed where West opens one spade";
    }
};

TEST(Layouts, KeepWhatTheSeatKnowsAndDealTheRestWithinTheCalls) {
    AfterWestOpensOneSpade game;
    GameState& g = game.g;
    // North's view before the opening lead; where East holds no card of a suit, North is told so,
    // as if East had shown out.
    const int viewer = NORTH;
    const expert::Holdings real = expert::holdingsOf(g);
    int eastVoid = 0;
    for (int suit = 1; suit <= 4; ++suit)
        if (count(real, EAST, suit) == 0) eastVoid = suit;
    if (eastVoid) g.knownVoid[eastVoid][EAST][viewer] = 1;
    const expert::Sample s = expert::sampleLayouts(g, {viewer, 24, 0, 7});
    ASSERT_EQ(s.layouts.size(), 24u) << s.draws;
    EXPECT_EQ(s.callsMade, expert::callsOf(g).size());
    for (const expert::Holdings& l : s.layouts) {
        std::uint16_t seen[5] = {};
        for (int seat = 1; seat <= 4; ++seat) {
            int cards = 0;
            for (int suit = 1; suit <= 4; ++suit) {
                cards += count(l, seat, suit);
                EXPECT_EQ(seen[suit] & l[seat][suit], 0) << "a card dealt twice";
                seen[suit] |= l[seat][suit];
            }
            EXPECT_EQ(cards, 13) << seat;
            if (seat == viewer || seesHand(g, viewer, seat)) {
                EXPECT_EQ(l[seat], real[seat]) << seat;
            }
        }
        if (eastVoid) {
            EXPECT_EQ(count(l, EAST, eastVoid), 0);
        }
        // West's one spade opening promises five spades: every layout that holds it gives them.
        if (s.callsHeld > game.westsCall) {
            EXPECT_GE(count(l, WEST, SPADES), 5);
        }
    }
}

TEST(Layouts, TheSameSeedGivesTheSameLayoutsAndATinyBudgetFallsBack) {
    AfterWestOpensOneSpade game;
    const expert::Sample a = expert::sampleLayouts(game.g, {NORTH, 16, 0, 3});
    const expert::Sample b = expert::sampleLayouts(game.g, {NORTH, 16, 0, 3});
    const expert::Sample c = expert::sampleLayouts(game.g, {NORTH, 16, 0, 4});
    EXPECT_EQ(a.layouts, b.layouts);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_NE(a.layouts, c.layouts);
    // Sixteen layouts from sixteen draws: the auction can be held only as far as they agree.
    const expert::Sample tiny = expert::sampleLayouts(game.g, {NORTH, 16, 16, 3});
    EXPECT_EQ(tiny.draws, 16);
    EXPECT_LE(tiny.layouts.size(), 16u);
    EXPECT_TRUE(tiny.callsHeld % 4 == 0 || tiny.callsHeld == tiny.callsMade);
    if (tiny.layouts.size() == 16u && tiny.fellBack()) {
        EXPECT_LT(tiny.callsHeld, tiny.callsMade);
    }
}

}  // namespace
