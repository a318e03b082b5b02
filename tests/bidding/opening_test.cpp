#include <gtest/gtest.h>

#include "bidding/cascade.h"
#include "core/deal_text.h"
#include "hand_fixture.h"

using namespace core;

namespace {

constexpr int STD = 0, ACOL = 1;

struct Opening {
    const char* hand;
    int system;
    bool vulnerable;
    const char* call;
    const char* sentence;
};

// West deals and is first to call: the opening rules decide (after the all-trumps rule).
void expectOpening(const Opening& c) {
    GameState g;
    bidding_fixture::dealHand(g, WEST, c.hand);
    g.biddingSystem = static_cast<i16>(c.system);
    g.rubberScoring = 1;
    g.vulnerableTeams = c.vulnerable ? 1 : 0;
    g.dealer = WEST;
    g.auctionRound = 1;
    g.callPosition = 1;
    const int code = bidding::chooseComputerCall(g, WEST);
    const std::string label = std::string(c.hand) + (c.system == ACOL ? " ACOL" : " Std") + (c.vulnerable ? " vul" : "");
    EXPECT_EQ(callText(code), c.call) << label;
    EXPECT_EQ(g.auction[1][WEST], code) << label;
    EXPECT_EQ(g.bidSentence, c.sentence) << label;
    EXPECT_EQ(g.bookLog, c.sentence) << label;
}

TEST(OpeningRules, NoTrumpOpeningsWithABalancedHand) {
    const Opening cases[] = {
        {"AK32.KQ4.K65.J43", STD, false, "1NT", "bid 1NT with 16-18 HCP & a balanced hand"},
        {"AK432.Q54.K65.43", ACOL, false, "1NT", "bid 1NT weak with 12 HCP, a 5 card suit & a balanced hand"},
        {"AK32.Q543.K65.Q3", ACOL, false, "1NT", "bid 1NT weak with 12-14 HCP & a balanced hand"},
        {"AK32.KQ4.K65.J43", ACOL, false, "1NT", "bid 1NT strong with 15-19 HCP & a balanced hand"},
        {"AKQ2.AKJ3.KQ2.32", STD, false, "2NT", "bid 2NT with 21-22 HCP & a balanced hand"},
        {"AKQ2.AKJ3.K32.32", ACOL, false, "2NT", "bid 2NT with 20-22 HCP & a balanced hand"},
        {"AKQ2.AKQ3.AK2.32", STD, false, "3NT", "bid 3NT with 25-32 HCP & a balanced hand"},
        {"AKQJ.AKQ.AKQJ.KQ", ACOL, false, "6NT", "bid 6NT slam with 33-35 HCP & a balanced hand"},
        {"AKQJ.AKQ.AKQ.AKQ", STD, false, "7NT", "bid 7NT with 37+ HCP & a balanced hand"},
    };
    for (const Opening& c : cases) expectOpening(c);
}

TEST(OpeningRules, DefensivePreemptNeedsSixTricks) {
    const char* preempt = "Bid defensive pre-empt 3 bid with a strong 7+ card suit & 6-10 HCP & 6 or 7 tricks";
    const Opening cases[] = {
        {"AKQJ432.5.64.432", STD, false, "3S", preempt},   // 10 HCP, 7 tricks
        {"AKQJ432.5.64.432", STD, true, "3S", preempt},    // 6 tricks vulnerable
        {"AK65432.5.64.432", STD, true, "3S", preempt},    // 7 HCP, 6 tricks vulnerable
        {"KQJ6543.5.64.432", STD, false, "3S", preempt},   // 6 HCP, 6 tricks
        {"KQJ6543.5.64.432", STD, true, "Pass", "Pass with low HCP"},  // 5 tricks
        {"KQJ6543.5.64.432", ACOL, true, "Pass", "Pass with low HCP"},
        {"5.KQJ6543.64.432", ACOL, false, "3H", preempt},
    };
    for (const Opening& c : cases) expectOpening(c);
}

TEST(OpeningRules, PassesWithTooLittle) {
    const Opening cases[] = {
        {"AK32.Q54.J65.432", STD, false, "Pass", "Pass with low HCP"},       // 10 HCP
        {"AKJ43.J542.Q6.43", STD, false, "Pass", "Pass with HCP 11, no 6 card suit"},
        {"AK32.Q543.J65.43", ACOL, false, "Pass", "Pass with HCP <12, without 2 5 card suits"},
        {"AKJ32.Q54.J54.43", ACOL, false, "Pass", "Pass with HCP <12, only 1 5 card suit"},
        {"AK32.Q543.K65.43", ACOL, false, "Pass", "Pass with HCP 12 & no 5 card suit"},
        {"AK32.Q543.K65.43", STD, false, "Pass", "Pass with HCP 12 & no 5 card suit"},
    };
    for (const Opening& c : cases) expectOpening(c);
}

TEST(OpeningRules, SuitOpenings) {
    const Opening cases[] = {
        // 15 HCP 4-3-3-3 in Standard: no rule before the minors; three clubs and three diamonds open a club.
        {"AK32.KQ4.Q65.J43", STD, false, "1C", "No 5 card suits, bid longest minor suit"},
        {"AK3.KQ4.Q652.J43", STD, false, "1D", "No 5 card suits, bid longest minor suit"},
        // Standard 20 HCP balanced: no no-trump range, so the longer minor.
        {"AKQ2.AKJ3.K32.32", STD, false, "1D", "No 5 card suits, bid longest minor suit"},
        {"AKQ2.AKJ3.KQ2.J2", STD, false, "2D", "HCP 22+, no 5 card suits, jump bid longest minor suit"},
        {"AKQ2.AKJ3.KQ.J32", STD, false, "2C", "HCP 22+, no 5 card suits, jump bid longest minor suit"},
        {"AKJ432.J54.Q6.43", STD, false, "1S", "HCP 11+, Bid 5+ long suit"},  // 11 HCP, six spades
        {"AK432.Q54.K65.43", STD, false, "1S", "HCP 11+, Bid 5+ long suit"},  // 12 HCP 5-3-3-2 in Standard
        {"2.AKJ32.32.KQJ32", STD, false, "1H", "HCP 11+, Bid 5+ long suit"},   // 5-5: the higher suit
        {"AKJ32.Q5432.54.4", ACOL, false, "1S", "HCP 11+, Bid 5+ long suit"}, // ACOL 10 HCP, two five-card suits
        {"AKQJ2.AKQ32.A2.A", STD, false, "2S", "HCP 22+, jump bid 5+ long suit"},
    };
    for (const Opening& c : cases) expectOpening(c);
}

TEST(Cascade, AllTrumpsBidsSevenBeforeAnything) {
    const Opening cases[] = {
        {"AKQJT98765432...", STD, false, "7S", "You have all the trumps - don't muck around, just bid out"},
        {"...AKQJT98765432", ACOL, false, "7C", "You have all the trumps - don't muck around, just bid out"},
        {".AKQJT98765432..", STD, false, "7H", "You have all the trumps - don't muck around, just bid out"},
        // Twelve of one suit are not all the trumps.
        {"AKQJT9876543.2..", STD, false, "3S",
         "Bid defensive pre-empt 3 bid with a strong 7+ card suit & 6-10 HCP & 6 or 7 tricks"},
    };
    for (const Opening& c : cases) expectOpening(c);
}

}  // namespace
