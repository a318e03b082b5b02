#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "hand_fixture.h"

using namespace core;
using bidding_fixture::dealHand;

namespace {

// Puts cards into the seat's slots in the order given, so a test can choose the slot order.
void setSlots(GameState& g, int seat, const std::vector<std::pair<int, int>>& cards) {
    for (int slot = 1; slot <= 13; ++slot) {
        g.handRank[slot][seat] = static_cast<i16>(cards[slot - 1].first);
        g.handSuit[slot][seat] = static_cast<i16>(cards[slot - 1].second);
    }
}

TEST(HandEvaluation, ThirteenCardsOfOneSuit) {
    GameState g;
    dealHand(g, SOUTH, "AKQJT98765432...");
    EXPECT_EQ(core::highCardPoints(g, SOUTH), 10);
    EXPECT_EQ(core::totalPoints(g, SOUTH), 25);
    const auto longest = core::longestSuit(g, SOUTH);
    EXPECT_EQ(longest.length, 13);
    EXPECT_EQ(longest.suit, SPADES);
    EXPECT_FALSE(core::isBalanced(g, SOUTH));
}

TEST(HandEvaluation, PointsCountHonoursAndShortSuits) {
    GameState g;
    // A K Q J of four suits less a few: 4+3 + 2 + 4+1 + 3, singleton heart, doubleton spade.
    dealHand(g, NORTH, "AK.Q.AJ965.K7432");
    EXPECT_EQ(core::highCardPoints(g, NORTH), 17);
    EXPECT_EQ(core::totalPoints(g, NORTH), 17 + 1 + 3);
    EXPECT_EQ(core::acesHeld(g, NORTH), 2);
    EXPECT_EQ(core::kingsHeld(g, NORTH), 2);
}

TEST(HandEvaluation, LongestSuitPrefersTheHigherSuitOnTies) {
    struct Case { const char* hand; int length; int suit; };
    const Case cases[] = {
        {"2.AKJ32.32.KQJ32", 5, HEARTS},   // 5 hearts and 5 clubs
        {"AK.Q52.J652.9843", 4, DIAMONDS},   // 4-4 in the minors
        {"AK32.Q532.J65.98", 4, SPADES},  // 4 spades and 4 hearts
        {"A.K2.QJ98765.432", 7, DIAMONDS},
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, WEST, c.hand);
        const auto longest = core::longestSuit(g, WEST);
        EXPECT_EQ(longest.length, c.length) << c.hand;
        EXPECT_EQ(longest.suit, c.suit) << c.hand;
    }
}

TEST(HandEvaluation, BalancedShapesAreExactly4333_4432_5332) {
    struct Case { const char* hand; bool balanced; };
    const Case cases[] = {
        {"AK32.Q54.J65.984", true},    // 4-3-3-3
        {"AK32.Q543.J65.98", true},    // 4-4-3-2
        {"AK432.Q54.J65.98", true},    // 5-3-3-2
        {"AK32.Q543.J652.9", false},   // 4-4-4-1
        {"AK432.Q543.J6.98", false},   // 5-4-2-2
        {"AK5432.Q54.J6.98", false},   // 6-3-2-2
        {"AK32.Q5432.J652.", false},   // a void
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, EAST, c.hand);
        EXPECT_EQ(core::isBalanced(g, EAST), c.balanced) << c.hand;
    }
}

TEST(HandEvaluation, StopperNeedsLengthBelowEachMissingHonour) {
    struct Case { const char* hand; int suit; bool stopper; };
    const Case cases[] = {
        {"A.KQJ32.Q654.432", SPADES, true},    // the ace alone
        {"K.AQJ32.Q654.432", SPADES, false},   // singleton king
        {"K2.AQJ3.Q654.432", SPADES, true},    // K-x
        {"Q2.AKJ3.Q654.432", SPADES, false},   // Q-x
        {"Q32.AKJ3.Q654.43", SPADES, true},    // Q-x-x
        {"J432.AKJ.Q654.43", SPADES, true},    // J-x-x-x
        {"J43.AKJ2.Q654.43", SPADES, false},   // J-x-x
        {".AKJ32.Q6543.432", SPADES, false},   // a void
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, SOUTH, c.hand);
        EXPECT_EQ(core::hasStopper(g, SOUTH, c.suit), c.stopper) << c.hand;
    }
}

TEST(HandEvaluation, StyleOfOpponentsOnlyWhenSetApart) {
    struct Case { int opposition; int partner; int seat; int style; };
    const Case cases[] = {
        {1 | (0 << 1), 2, WEST, 0},   // bit set: the opposition's own style
        {1 | (2 << 1), 0, EAST, 2},
        {1 | (0 << 1), 2, NORTH, 2},  // partner always bids in partner's style
        {1 | (0 << 1), 1, SOUTH, 1},  // and so does South, for the hint
        {0 | (0 << 1), 2, WEST, 2},   // bit clear: everybody in partner's style
    };
    for (const Case& c : cases) {
        GameState g;
        g.oppositionStyle = static_cast<i16>(c.opposition);
        g.partnerStyle = static_cast<i16>(c.partner);
        EXPECT_EQ(core::biddingStyleOf(g, c.seat), c.style) << c.opposition << " seat " << c.seat;
    }
}

TEST(HandEvaluation, VulnerabilityUnderRubberAndChicago) {
    struct Case { int rubber; int mask; int deal; int dealerVulnerable; int dealer; int seat; bool vulnerable; };
    const Case cases[] = {
        {1, 2, 0, 1, 1, NORTH, true},
        {1, 2, 0, 1, 1, WEST, false},
        {1, 1, 0, 1, 1, EAST, true},
        {1, 0, 0, 1, 1, SOUTH, false},
        {0, 3, 1, 1, 1, SOUTH, false},   // Chicago deal 1: nobody, whatever the rubber mask says
        {0, 0, 4, 1, 1, WEST, true},     // deal 4: everybody
        {0, 0, 2, 1, NORTH, SOUTH, true},  // deal 2, dealer's side vulnerable
        {0, 0, 2, 1, NORTH, EAST, false},
        {0, 0, 3, 0, NORTH, SOUTH, false}, // deal 3, the other side vulnerable
        {0, 0, 3, 0, NORTH, WEST, true},
    };
    for (const Case& c : cases) {
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        g.vulnerableTeams = static_cast<i16>(c.mask);
        g.chicagoDeal = static_cast<i16>(c.deal);
        g.chicagoDealerVulnerable = static_cast<i16>(c.dealerVulnerable);
        g.dealer = static_cast<i16>(c.dealer);
        EXPECT_EQ(core::mySideVulnerable(g, c.seat), c.vulnerable)
            << "rubber " << c.rubber << " mask " << c.mask << " deal " << c.deal << " seat " << c.seat;
    }
}

TEST(HandEvaluation, PreemptTricks) {
    struct Case { const char* hand; bool vulnerable; int tricks; };
    const Case cases[] = {
        {"AKQJ432.5.64.432", false, 7},
        {"AKQJ432.5.64.432", true, 6},
        {"AK65432.5.64.432", false, 7},
        {"AK65432.5.64.432", true, 6},
        {"KQJ6543.5.64.432", false, 6},   // the ace missing
        {"KQJ6543.5.64.432", true, 5},
        {"QJT9876.5.64.432", false, core::NOT_SUITABLE},  // ace and king missing
        {"AT98765.5.64.432", false, core::NOT_SUITABLE},  // second card a ten
        // Outside: the ace counts always, a king with two cards, a queen only with three.
        {"AK65432.A.K6.Q32", false, 7 + 1 + 1 + 1},
        {"AK65432.A.K.Q432", false, 7 + 1 + 0 + 1},
        {"AK65432.Q2.K6.A2", false, 7 + 0 + 1 + 1},
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, WEST, c.hand);
        g.rubberScoring = 1;
        g.vulnerableTeams = c.vulnerable ? 1 : 0;
        EXPECT_EQ(core::preemptTricks(g, WEST, SPADES), c.tricks) << c.hand << (c.vulnerable ? " vul" : "");
    }
}

TEST(HandEvaluation, PreemptSupportTricksByStyleAndVulnerability) {
    // One ace; kings of hearts (4 cards) and diamonds (3); the diamond queen under its king; three
    // spades of support: 1 + 2 + 1 + 1 = 5 before style and vulnerability.
    const char* hand = "J32.AK54.KQ5.Q32";
    struct Case { int style; bool vulnerable; int tricks; };
    const Case cases[] = {
        {0, false, 4}, {1, false, 5}, {2, false, 5},
        {0, true, 5},  {1, true, 5},  {2, true, 6},
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, NORTH, hand);
        g.partnerStyle = static_cast<i16>(c.style);
        g.rubberScoring = 1;
        g.vulnerableTeams = c.vulnerable ? 2 : 0;
        EXPECT_EQ(core::preemptSupportTricks(g, NORTH, SPADES), c.tricks)
            << "style " << c.style << (c.vulnerable ? " vul" : "");
    }
    GameState g;
    dealHand(g, NORTH, "A5432.AK.AK.AK32");  // many tricks: capped at 6
    g.partnerStyle = 2;
    EXPECT_EQ(core::preemptSupportTricks(g, NORTH, SPADES), 6);
}

TEST(HandEvaluation, LongSuitLevel) {
    struct Case { const char* hand; int style; int level; };
    const Case cases[] = {
        // A K Q of hearts 3, ace of diamonds 1, six spades 2; capped at 6 with A K of spades.
        {"AKQ654.AKQ.A2.32", 1, 6},
        {"AK6543.AKQ.A2.32", 1, 6},
        {"AK6543.32.A2.432", 1, 3},
        // Q J of spades: standard and cowboy accept the jack second, a conservative wants three.
        {"QJ6543.AKQ.AK.A2", 1, 5},   // 3 + 2 + 1 + 2 = 8, capped at 5 without the king second
        {"QJ6543.AKQ.AK.A2", 0, core::NOT_SUITABLE},
        {"KQJ543.AKQ.AK.A2", 0, 5},   // three to the jack: suitable for all; no ace, so 5
        {"Q86543.AKQ.AK.A2", 2, core::NOT_SUITABLE},
    };
    for (const Case& c : cases) {
        GameState g;
        dealHand(g, SOUTH, c.hand);
        g.partnerStyle = static_cast<i16>(c.style);
        EXPECT_EQ(core::longSuitLevel(g, SOUTH, SPADES, 6), c.level) << c.hand << " style " << c.style;
    }
}

TEST(HandEvaluation, NotrumpTricksFollowTheSlotOrder) {
    GameState g;
    dealHand(g, EAST, "AKQ32.432.432.32");
    // Ascending inside each suit: the two small spades come before the honours and count nothing.
    setSlots(g, EAST, {{2, 4}, {3, 4}, {12, 4}, {13, 4}, {14, 4}, {2, 3}, {3, 3}, {4, 3},
                       {2, 2}, {3, 2}, {4, 2}, {2, 1}, {3, 1}});
    EXPECT_EQ(core::notrumpTricks(g, EAST), 3);
    // Descending: after three top cards the run carries the small ones.
    setSlots(g, EAST, {{14, 4}, {13, 4}, {12, 4}, {3, 4}, {2, 4}, {4, 3}, {3, 3}, {2, 3},
                       {4, 2}, {3, 2}, {2, 2}, {3, 1}, {2, 1}});
    EXPECT_EQ(core::notrumpTricks(g, EAST), 5);
    // Twelve running cards are capped at 11.
    setSlots(g, EAST, {{14, 4}, {13, 4}, {12, 4}, {11, 4}, {10, 4}, {9, 4}, {8, 4}, {7, 4},
                       {6, 4}, {5, 4}, {4, 4}, {3, 4}, {2, 3}});
    EXPECT_EQ(core::notrumpTricks(g, EAST), 11);
}

}  // namespace
