// The opener from round 2 on, and the slam, game and one-more steps it shares with the side that
// did not open.
#include <gtest/gtest.h>

#include "bidding/later_rounds.h"
#include "bidding/rules.h"
#include "tests/bidding/round_fixture.h"

using namespace roundfixture;
using core::NORTH;

namespace {

const Settings STD{};
const Settings CONSERVATIVE{0, 0, 0};
const Settings COWBOY{0, 2, 0};

int opener(GameState& g, int seat) { return bidding::openerLaterRounds(g, seat); }

// North deals and opens; the calls come round to North again.
const Case openerRounds[] = {
    {"after a three-level pre-empt the opener passes even with support", STD, NORTH, {"3H", "Pass", "4H", "Pass"},
     "2.KQJT742.853.62", "Pass", "Pass after the opening pre-empt"},

    {"jump raise, TP 15: game threshold 18 - 1 - 2", STD, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.KQJ74.K53.J62",
     "4H", "Enough points to bid for game"},
    {"jump raise, TP 14: one more instead", STD, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.KQT74.K53.J62", "4H",
     "With a fit, raise one more"},
    {"jump raise, TP 13: pass", STD, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.KQT74.K53.962", "Pass",
     "fit, but not enough points for game, so pass"},
    {"a conservative opener needs TP 16 for the game step", CONSERVATIVE, NORTH, {"1H", "Pass", "3H", "Pass"},
     "A2.KQJ74.K53.J62", "4H", "With a fit, raise one more"},
    {"jump raise, TP 23: slam", STD, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.AKQJ74.AK3.62", "6H",
     "With a fit & considering partner's raise, bid to 6"},
    {"jump raise, TP 21: one short of the slam", STD, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.AKQJ74.KQ3.62", "4H",
     "Enough points to bid for game"},
    {"a cowboy reaches slam with TP 21", COWBOY, NORTH, {"1H", "Pass", "3H", "Pass"}, "A2.AKQJ74.KQ3.62", "6H",
     "With a fit & considering partner's raise, bid to 6"},

    {"2NT raise, TP 17: the no-trump game step is above game already", STD, NORTH, {"1NT", "Pass", "2NT", "Pass"},
     "AK2.KQ3.KJ54.J62", "Pass", "fit, but score is already above game bid, so pass"},
    {"2NT raise, TP 16: not enough for game", STD, NORTH, {"1NT", "Pass", "2NT", "Pass"}, "AK2.KQ3.QJ54.J62", "Pass",
     "fit, but not enough points for game, so pass"},

    {"single raise, TP 17: one more", STD, NORTH, {"1S", "Pass", "2S", "Pass"}, "AKJ742.KQ32.8.65", "3S",
     "With a fit, raise one more"},
    {"single raise contested, TP 17: still one more", STD, NORTH, {"1S", "Pass", "2S", "3H"}, "AKJ742.KQ32.8.65",
     "3S", "With a fit, raise one more"},
    {"single raise, TP 26: slam", STD, NORTH, {"1S", "Pass", "2S", "Pass"}, "AKQJ74.AKJ2.A.65", "6S",
     "With a fit & considering partner's raise, bid to 6"},
    {"single raise, TP 25: game", STD, NORTH, {"1S", "Pass", "2S", "Pass"}, "AKQJ74.AQJ2.A.65", "4S",
     "Enough points to bid for game"},
    {"single raise, TP 16: pass", STD, NORTH, {"1S", "Pass", "2S", "Pass"}, "AKJ742.KQ3.8.652", "Pass",
     "fit, but not enough points for game, so pass"},

    {"game raise, TP 19: slam", STD, NORTH, {"1H", "Pass", "4H", "Pass"}, "A2.AKQ74.KQ3.962", "6H",
     "With a fit & considering partner's raise, bid to 6"},
    {"game raise, TP 14: already in game", STD, NORTH, {"1H", "Pass", "4H", "Pass"}, "A2.KQT74.K53.J62", "Pass",
     "fit, but score is already above game bid, so pass"},

    {"partner's new suit: the general rules keep the bidding alive", STD, NORTH, {"1H", "Pass", "1S", "Pass"},
     "82.AKJ74.K53.962", "1NT",
     "Partner bid a new suit, with no suit to bid, bid the lowest possible bid to keep the bidding alive"},
    {"partner's redouble is no club raise", STD, NORTH, {"1C", "X", "XX", "Pass"}, "K2.K83.Q53.AQ742", "1NT",
     "bid 1NT 2nd round with 13-15 HCP & a balanced hand"},
};

class OpenerRounds : public ::testing::TestWithParam<Case> {};
TEST_P(OpenerRounds, CallAndSentence) { expectCall(GetParam(), opener); }
INSTANTIATE_TEST_SUITE_P(Opener, OpenerRounds, ::testing::ValuesIn(openerRounds));

// The steps alone, with the highest bid and the round set by hand.
struct StepCase {
    int strain, partnerCall, round, high;
    int expected;
    const char* sentence;
};

TEST(RaiseSteps, GameStepBidsGameOrPasses) {
    const StepCase cases[] = {
        {1, 0, 2, 34, 51, "Enough points to bid for game"},
        {1, 0, 2, 51, core::PASS, "fit, but score is already above game bid, so pass"},
        {5, 0, 2, 35, core::PASS, "fit, but score is already above game bid, so pass"},
        {5, 0, 2, 36, 45, "Would prefer 3NT, but must bid 4NT to win bid"},
        {5, 0, 2, 44, 45, "Would prefer 3NT, but must bid 4NT to win bid"},
        {5, 0, 2, 45, core::PASS, "fit, but score is already above game bid, so pass"},
        {3, 0, 2, 42, 43, "Enough points to bid for game"},
        {3, 0, 2, 43, core::PASS, "fit, but score is already above game bid, so pass"},
    };
    for (const StepCase& c : cases) {
        GameState g;
        g.contractBid = static_cast<core::i16>(c.high);
        EXPECT_EQ(bidding::gameStep(g, c.strain), c.expected) << "strain " << c.strain << " over " << c.high;
        EXPECT_EQ(g.bidSentence, c.sentence) << "strain " << c.strain << " over " << c.high;
    }
}

TEST(RaiseSteps, RaiseOneMoreStopsAtTheThreeLevelFromRoundFour) {
    const StepCase cases[] = {
        {4, 24, 5, 24, 34, "With a fit, raise one more"},
        {3, 33, 3, 33, 43, "With a fit, raise one more"},
        {3, 33, 4, 33, 0, ""},
        {4, 40, 1, 40, 0, ""},
        {4, 24, 2, 34, 0, ""},  // one more is no longer legal
    };
    for (const StepCase& c : cases) {
        GameState g;
        g.contractBid = static_cast<core::i16>(c.high);
        g.auctionRound = static_cast<core::i16>(c.round);
        EXPECT_EQ(bidding::raiseOneMore(g, c.partnerCall), c.expected)
            << "partner " << c.partnerCall << " round " << c.round << " over " << c.high;
        EXPECT_EQ(g.bidSentence, c.sentence);
    }
}

TEST(RaiseSteps, SlamStepPassesWithTheGroupsSentenceWhenSixIsTooLow) {
    GameState g;
    g.aceConvention = 0;
    g.contractBid = 64;
    EXPECT_EQ(bidding::slamStep(g, NORTH, core::HEARTS, "the group's own pass"), core::PASS);
    EXPECT_EQ(g.bidSentence, "the group's own pass");
    g.contractBid = 62;
    EXPECT_EQ(bidding::slamStep(g, NORTH, core::HEARTS, "the group's own pass"), 63);
}

TEST(RaiseSteps, SlamStepAsksForAcesFirstWhenBlackwoodIsPlayed) {
    GameState g;
    apply(g, STD);
    const int seat = playCalls(g, NORTH, {"1H", "Pass", "3H", "Pass"});
    giveHand(g, seat, "A2.AKQJ74.K53.62");
    g.aceConvention = 1;
    EXPECT_EQ(bidding::slamStep(g, seat, core::HEARTS, "the group's own pass"), 45);
    EXPECT_EQ(g.blackwoodStrain, core::HEARTS);
}

}  // namespace
