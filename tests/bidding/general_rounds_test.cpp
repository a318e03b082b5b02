// The general later-round rules: partner's new suit, no-trump rebids, rebids of a long first suit,
// a second suit, keeping the bidding alive, and the final pass.
#include <gtest/gtest.h>

#include "bidding/round_helpers.h"
#include "bidding/rules.h"
#include "tests/bidding/round_fixture.h"

using namespace roundfixture;
using core::NORTH;

namespace {

const Settings STD{};
const Settings COWBOY{0, 2, 0};
const Settings STAYMAN{0, 1, 1};

int general(GameState& g, int seat) { return bidding::generalRounds(g, seat); }

// North deals; the seat to call is North in round 2 unless the calls say otherwise.
const Case generalCases[] = {
    {"Stayman answer with both majors shows spades", STAYMAN, NORTH, {"1NT", "Pass", "2C", "Pass"},
     "AK42.KQ73.K5.862", "2S", "partner bid Stayman, bid 2 Spades to show Spade and maybe Heart 4 card suit"},
    {"Stayman answer with four hearts only", STAYMAN, NORTH, {"1NT", "Pass", "2C", "Pass"}, "AK2.KQ73.K54.862", "2H",
     "partner bid Stayman, bid 2 Hearts to show Heart (& not Spade) 4 card major suit"},
    {"Stayman answer without a major", STAYMAN, NORTH, {"1NT", "Pass", "2C", "Pass"}, "AK2.KQ3.K542.862", "2D",
     "partner bid Stayman, bid 2 Diamonds to show no 4 card major suit"},
    {"1NT doubled: two clubs is no ask, hearts come as a second suit", STAYMAN, NORTH,
     {"1NT", "X", "2C", "Pass"}, "AK42.KQ73.K5.862", "2H", "No fit, so offer a 2nd 4 card suit"},
    {"without Stayman two clubs is a new suit: diamonds come as a second suit", STD, NORTH,
     {"1NT", "Pass", "2C", "Pass"}, "AK2.KQ3.K542.862", "2D", "No fit, so offer a 2nd 4 card suit"},

    {"four clubs and TP 14 raise partner's two clubs once", STD, NORTH, {"1H", "Pass", "2C", "Pass"},
     "82.AKJ74.83.KJ52", "3C", "TP 13-15 and fit in partner's suit, so support 1"},
    {"four clubs and TP 13 still raise once", STD, NORTH, {"1H", "Pass", "2C", "Pass"}, "82.AKJ74.83.QJ52", "3C",
     "TP 13-15 and fit in partner's suit, so support 1"},
    {"TP 18 and a fit for partner's two-level minor: game", STD, NORTH, {"1H", "Pass", "2C", "Pass"},
     "82.AKJ74.8.KQJ52", "5C", "TP 16+ and fit in partner's 2 suit, so bid for game"},
    {"TP 20 and three of partner's major: game", STD, NORTH, {"1S", "Pass", "2H", "Pass"}, "AKQ74.KJ5.A3.Q62", "4H",
     "TP 20+ and fit in partner's suit, so bid for game"},
    {"TP 19 and four of partner's one-level major: two more", STD, NORTH, {"1C", "Pass", "1H", "Pass"},
     "A2.KQ74.K3.AJ752", "3H", "TP 16+ and fit in partner's suit, so support 2"},

    {"eight tricks counted opposite 1NT: 3NT", STD, NORTH, {"1D", "Pass", "1NT", "Pass"}, "AKQ.A32.AKQJ.432", "3NT",
     "bid NT with partner indicating a balanced hand & you having a hand skewed towards notrumps."},
    {"seven tricks counted opposite 1NT: 2NT", STD, NORTH, {"1D", "Pass", "1NT", "Pass"}, "AKQ.432.AKQJ.432", "2NT",
     "bid NT with partner indicating a balanced hand & you having a hand skewed towards notrumps."},

    {"six clubs rebid one level higher", STD, NORTH, {"1C", "Pass", "1H", "Pass"}, "K8.82.A53.AQ7432", "2C",
     "No fit, so rebid the first 6 card suit"},
    {"five clubs and a balanced minimum: 1NT", STD, NORTH, {"1C", "Pass", "1H", "Pass"}, "K82.82.AQ3.AQ742", "1NT",
     "bid 1NT 2nd round with 13-15 HCP & a balanced hand"},
    {"a cowboy rebids five clubs", COWBOY, NORTH, {"1C", "Pass", "1H", "Pass"}, "K82.82.AQ3.AQ742", "2C",
     "No fit, so rebid the first 6 card suit"},

    {"five hearts four spades over two clubs: spades at the two level", STD, NORTH, {"1H", "Pass", "2C", "Pass"},
     "KQ74.AJ742.83.82", "2S", "No fit, so offer a 2nd 4 card suit"},
    {"a cowboy rebids the five hearts first", COWBOY, NORTH, {"1H", "Pass", "2C", "Pass"}, "KQ74.AJ742.83.82", "2H",
     "No fit, so rebid the first 6 card suit"},

    {"nothing to say over partner's new suit: the next strain up", STD, NORTH, {"1C", "Pass", "1D", "Pass"},
     "82.K83.Q53.AKT74", "1H",
     "Partner bid a new suit, with no suit to bid, bid the lowest possible bid to keep the bidding alive"},
    {"partner's new suit overcalled: nothing forces a bid", STD, NORTH, {"1C", "Pass", "1D", "1S"},
     "82.K83.Q53.AKT74", "Pass", "No fit, nothing to offer, so pass"},

    {"18 HCP over partner's 2NT: 3NT", STD, NORTH, {"1NT", "Pass", "2NT", "Pass"}, "AK2.KQ3.KJ54.Q62", "3NT",
     "With 18+ HCP, & partner bid 2NT over my 1NT, go for game with 3NT"},
    {"17 HCP over partner's 2NT passes", STD, NORTH, {"1NT", "Pass", "2NT", "Pass"}, "AK2.KQ3.KJ54.J62", "Pass",
     "No fit, nothing to offer, so pass"},
    {"18 HCP over partner's 4NT: 6NT", STD, NORTH, {"1NT", "Pass", "4NT", "Pass"}, "AK2.KQ3.KJ54.Q62", "6NT",
     "With 18+ HCP, & partner bid 4NT over my 1NT, go for slam with 6NT"},
    {"17 HCP over partner's 4NT passes", STD, NORTH, {"1NT", "Pass", "4NT", "Pass"}, "AK2.KQ3.KJ54.J62", "Pass",
     "No fit, nothing to offer, so pass"},

    // East, whose side has only passed, in round 2.
    {"silent side risks a four-card suit", STD, NORTH, {"1C", "Pass", "1D", "Pass", "1H"}, "KQ74.832.9532.J2", "1S",
     "Risk offering a 4 card suit at this level"},
    {"silent side with 3 HCP does not", STD, NORTH, {"1C", "Pass", "1D", "Pass", "1H"}, "QJ74.832.9532.82", "Pass",
     "No fit, nothing to offer, so pass"},
    {"the opponents' diamonds are passed over below 15 HCP", STD, NORTH, {"1C", "Pass", "1D", "Pass", "1H"},
     "KQ74..QJ8532.982", "1S", "Risk offering a 4 card suit at this level"},
    {"the opponents' diamonds are bid with 15 HCP", STD, NORTH, {"1C", "Pass", "1D", "Pass", "1H"},
     "AKQ4..KQJ853.982", "2D", "Risk offering a 4 card suit at this level"},
};

class GeneralRounds : public ::testing::TestWithParam<Case> {};
TEST_P(GeneralRounds, CallAndSentence) { expectCall(GetParam(), general); }
INSTANTIATE_TEST_SUITE_P(General, GeneralRounds, ::testing::ValuesIn(generalCases));

TEST(GeneralRoundsHint, GivesTheStaymanAnswerOverADouble) {
    GameState g;
    apply(g, STAYMAN);
    const int seat = playCalls(g, NORTH, {"1NT", "X", "2C", "Pass"});
    giveHand(g, seat, "AK2.KQ73.K54.862");
    g.hintRun = true;
    EXPECT_EQ(bidding::generalRounds(g, seat), 23);
    EXPECT_EQ(g.bidSentence, "partner bid Stayman, bid 2 Hearts to show Heart (& not Spade) 4 card major suit");
}

// The length test that looks at the auction only when the count falls in between must agree with
// the plain count >= need + extra * opp, for suits the opponents bid (a Stayman two clubs is none)
// and suits they did not, from either side of the table.
TEST(RoundHelpers, EnoughCardsIsTheCountAgainstNeedPlusTheExtraCard) {
    GameState g;
    apply(g, STAYMAN);
    playCalls(g, NORTH, {"1NT", "Pass", "2C", "2H", "Pass", "3D"});  // South's Stayman, West's hearts, East's diamonds
    for (int seat = 1; seat <= 4; ++seat)
        for (int suit = core::CLUBS; suit <= core::SPADES; ++suit)
            for (int count = 0; count <= 13; ++count)
                for (int need = 3; need <= 6; ++need)
                    for (int extra = 0; extra <= 2; ++extra)
                        EXPECT_EQ(bidding::enoughCards(g, seat, suit, count, need, extra),
                                  count >= need + extra * bidding::opp(g, seat, suit))
                            << seat << " " << suit << " " << count << " " << need << " " << extra;
    EXPECT_EQ(bidding::opp(g, NORTH, core::HEARTS), 1);
    EXPECT_EQ(bidding::opp(g, NORTH, core::DIAMONDS), 1);
    EXPECT_EQ(bidding::opp(g, core::EAST, core::CLUBS), 0);
    EXPECT_EQ(bidding::opp(g, core::WEST, core::HEARTS), 0);
}

}  // namespace
