#include <gtest/gtest.h>

#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/hand_sort.h"

using namespace core;

namespace {

const char* DEAL = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53";

// The seat's slots 1..13 as cards ("D3 D8 ..."), a played slot as "--".
std::string slots(const GameState& g, int seat) {
    std::string out;
    for (int slot = 1; slot <= 13; ++slot) {
        if (slot > 1) out += ' ';
        out += g.handRank[slot][seat] == 0 ? "--" : cardText(g.handRank[slot][seat], g.handSuit[slot][seat]);
    }
    return out;
}

// North's cards in the given suit order, each suit low to high or high to low.
std::string northInOrder(const std::string& suits, bool lowFirst) {
    const std::string byS = "AKQ2", byH = "J5", byD = "T83", byC = "9742";  // high to low
    std::string out;
    for (char s : suits) {
        std::string ranks = s == 'S' ? byS : s == 'H' ? byH : s == 'D' ? byD : byC;
        if (lowFirst) ranks = std::string(ranks.rbegin(), ranks.rend());
        for (char r : ranks) out += (out.empty() ? "" : " ") + std::string{s, r};
    }
    return out;
}

}  // namespace

TEST(HandSort, SuitOrderFollowsTrumpPositionAndContract) {
    struct Case {
        int handLayout, trumps;
        const char* order;
    } cases[] = {
        {1, 0, "DCHS"},  {0, 5, "DCHS"},  {0, 4, "DCHS"},  // standard, or no trump suit
        {2, 1, "CDSH"},  {3, 2, "DCHS"},  {2, 3, "HCDS"}, {3, 4, "SDCH"},  // trumps on the left
        {4, 1, "DSHC"},  {5, 2, "CHSD"},  {4, 3, "CDSH"}, {4, 4, "DCHS"},  // trumps on the right
        {2, 5, "DCHS"},  {4, 0, "DCHS"},                                  // on a side, no trump suit
        {18, 4, "SDCH"}, {21, 2, "CHSD"},                                 // bit 16 changes nothing
    };
    for (const Case& c : cases) {
        GameState g;
        ASSERT_FALSE(dealFromText(g, DEAL));
        g.handLayout = static_cast<i16>(c.handLayout);
        g.trumps = static_cast<i16>(c.trumps);
        sortHand(g, NORTH);
        EXPECT_EQ(slots(g, NORTH), northInOrder(c.order, c.handLayout & 1))
            << "handLayout " << c.handLayout << " trumps " << c.trumps;
    }
}

TEST(HandSort, PlayedCardsAndEmptySuitsAreLeftOut) {
    GameState g;
    ASSERT_FALSE(dealFromText(g, DEAL));
    const std::string before = dealToText(g);
    // Play both hearts and the three of diamonds from North.
    for (int slot = 1; slot <= 13; ++slot) {
        const int r = g.handRank[slot][NORTH], s = g.handSuit[slot][NORTH];
        if (s == HEARTS || (s == DIAMONDS && r == 3)) {
            g.handSuit[slot][NORTH] = static_cast<i16>(playedCardCode(r, s));
            g.handRank[slot][NORTH] = 0;
        }
    }
    g.handLayout = 1;
    sortHand(g, NORTH);
    EXPECT_EQ(slots(g, NORTH), "D8 DT C2 C4 C7 C9 S2 SQ SK SA -- -- --");
    EXPECT_EQ(dealToText(g), before);  // the deal as dealt is still there
}

TEST(HandSort, LoadedDealIsLaidOutAsADealtOne) {
    GameState g;
    g.handLayout = 1;
    ASSERT_FALSE(dealFromText(g, DEAL));
    EXPECT_EQ(slots(g, NORTH), "D3 D8 DT C2 C4 C7 C9 H5 HJ S2 SQ SK SA");
    EXPECT_EQ(slots(g, SOUTH), "D9 DJ C6 C8 CT H6 H7 H8 H9 HT S6 S7 S8");
    EXPECT_EQ(dealToText(g), DEAL);
}
