#include <gtest/gtest.h>

#include "core/deal_text.h"
#include "core/encodings.h"

using namespace core;

TEST(Encodings, SeatsWrapAndPartnersFaceEachOther) {
    EXPECT_EQ(nextSeat(4), 1);
    EXPECT_EQ(previousSeat(1), 4);
    const int partner[] = {0, 3, 4, 1, 2}, team[] = {0, 1, 2, 1, 2};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(partnerOf(s), partner[s]);
        EXPECT_EQ(teamOf(s), team[s]);
    }
}

TEST(Encodings, CardNumbersRunClubsToSpades) {
    EXPECT_EQ(cardNumberOf(2, 1), 1);
    EXPECT_EQ(cardNumberOf(14, 1), 13);
    EXPECT_EQ(cardNumberOf(14, 4), 52);
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(cardNumberOf(rankOfCardNumber(n), suitOfCardNumber(n)), n);
}

TEST(Encodings, RedoubleIsNotAClubBid) {
    EXPECT_EQ(strainOf(1001), 1);  // the trap the callers must avoid
    EXPECT_FALSE(isBid(1001));
    EXPECT_FALSE(isBid(PASS));
    EXPECT_TRUE(isBid(75));
    EXPECT_EQ(levelOf(75), 7);
}

TEST(DealText, RoundTripsAndNamesFaults) {
    GameState g;
    const std::string deal =
        "N:AKQ2.J5.T83.9742 JT98.AKQ.AKQ.AKQ 7654.T9876.J9.J3 3.432.76542.T865";
    ASSERT_FALSE(dealFromText(g, deal));
    EXPECT_EQ(dealToText(g), deal);
    struct Case { std::string text, fault; } cases[] = {
        {"N:AKQ2.J5.T83.9742 JT98.AKQ.AKQ.AKQ 7654.T9876.J9.J3", "four hands"},
        {"N:AKQ2.J5.T83.9742 JT98.AKQ.AKQ.AKQ 7654.T9876.J9.J3 3.432.76542.T86", "12 cards"},
        {"N:AKQ2.J5.T83.9742 JT98.AKQ.AKQ.AKQ 7654.T9876.J9.J3 2.432.76542.T865", "SA"},
        {"X:AKQ2.J5.T83.9742 JT98.AKQ.AKQ.AKQ 7654.T9876.J9.J3 3.432.76542.T865", "first seat"},
    };
    cases[2].fault = "S2 appears twice";
    for (const auto& c : cases) {
        auto fault = dealFromText(g, c.text);
        ASSERT_TRUE(fault) << c.text;
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
    EXPECT_EQ(dealToText(g), deal);  // a refused deal changes nothing
}

TEST(DealText, CallsAndCards) {
    for (int code : {11, 15, 21, 75, PASS, DOUBLE, REDOUBLE}) EXPECT_EQ(parseCall(callText(code)), code);
    EXPECT_EQ(parseCall("3nt"), 35);
    EXPECT_EQ(parseCall("8C"), 0);
    int r = 0, s = 0;
    ASSERT_TRUE(parseCard("HT", r, s));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(s, HEARTS);
    EXPECT_FALSE(parseCard("Z2", r, s));
}
