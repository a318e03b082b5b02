// The opener's partner: first responses and later rounds, checked by call and sentence in positions
// that sit on the thresholds and on the legality tests.
#include <gtest/gtest.h>

#include "bidding/rules.h"
#include "tests/bidding/round_fixture.h"

using namespace roundfixture;
using core::NORTH;

namespace {

const Settings STD{};
const Settings ACOL{1, 1, 0};
const Settings ACOL_CONSERVATIVE{1, 0, 0};
const Settings STAYMAN{0, 1, 1};
const Settings COWBOY{0, 2, 0};

int responder(GameState& g, int seat) { return bidding::responderRules(g, seat); }

// North deals and opens; East calls; South responds for the first time.
const Case firstResponses[] = {
    {"pre-empt support bids the counted tricks", STD, NORTH, {"3H", "Pass"}, "AK2.8742.A53.962", "5H",
     "Counting my tricks & opener's pre-empt bid, I will bid on"},
    {"pre-empt support without tricks passes", STD, NORTH, {"3H", "Pass"}, "8532.2.8743.9652", "Pass",
     "Counting my tricks & opener's pre-empt bid, I cannot bid on"},

    {"three-card major raise with TP 7", STD, NORTH, {"1H", "Pass"}, "K82.Q73.Q954.862", "2H",
     "TP 6-9, so support with a 2 bid"},
    {"ACOL does not make the weak raise of a major", ACOL, NORTH, {"1H", "Pass"}, "K82.Q73.Q954.862", "1NT",
     "no fit, but HCP 6-10 balanced, so indicate with 1NT"},
    {"TP 9 is still the single raise", STD, NORTH, {"1H", "Pass"}, "K82.Q73.KJ54.862", "2H",
     "TP 6-9, so support with a 2 bid"},
    {"TP 10 raises to three", STD, NORTH, {"1H", "Pass"}, "K82.Q73.KQ54.862", "3H",
     "TP 10-12, so support with a 3 bid"},
    {"TP 12 still raises to three", STD, NORTH, {"1H", "Pass"}, "A82.Q73.KQ54.J62", "3H",
     "TP 10-12, so support with a 3 bid"},
    {"TP 13 raises a major to game", STD, NORTH, {"1H", "Pass"}, "A82.Q73.KQ54.K62", "4H",
     "TP 13+, so support with a 4 bid"},
    {"TP 15 raises a minor to five", STD, NORTH, {"1D", "Pass"}, "A82.K3.KQ54.K862", "5D",
     "TP 15+, so support with a minor 5 bid"},
    {"ACOL raises one club with TP 8", ACOL, NORTH, {"1C", "Pass"}, "K82.Q73.J54.Q862", "2C",
     "TP 8-9, so support 1C bid with a 2 bid"},
    {"raise made illegal by the overcall falls through", STD, NORTH, {"1H", "2S"}, "K82.Q73.Q954.862", "Pass",
     "no fit, nothing to offer, so pass"},

    {"balanced 10 HCP with a doubleton: game by combined points", STD, NORTH, {"1NT", "Pass"}, "K82.Q7.KJ54.J632",
     "3NT", "bid to game in 3NT as there is no fit & we have the points"},
    {"balanced 8 HCP: combined points short, the 1NT table bids 2NT", STD, NORTH, {"1NT", "Pass"},
     "K82.Q73.QJ54.862", "2NT", "HCP 8-9 to opener's 1NT bid, so bid 2NT"},
    {"Standard counts 17 for 1NT", STD, NORTH, {"1NT", "Pass"}, "K82.Q73.KQ54.862", "3NT",
     "bid to game in 3NT as there is no fit & we have the points"},
    {"ACOL conservative counts 15 for 1NT", ACOL_CONSERVATIVE, NORTH, {"1NT", "Pass"}, "K82.Q73.KQ54.862", "3NT",
     "HCP 10-14 to opener's 1NT bid, so bid 3NT"},
    {"33 combined points go to 6NT", STD, NORTH, {"1NT", "Pass"}, "AK2.Q73.KQ54.Q62", "6NT",
     "bid to game in 6NT as there is no fit & we have the points to go for slam"},
    {"3NT out of reach after 4S: the 1NT table bids 4NT", STD, NORTH, {"1NT", "4S"}, "AK2.Q73.KQ54.J62", "4NT",
     "HCP 15-16 to opener's 1NT bid, so bid 4NT"},
    {"3 HCP over 2NT passes", STD, NORTH, {"2NT", "Pass"}, "J82.Q73.8543.962", "Pass",
     "HCP <=4 on opener's 2NT bid, so pass"},
    {"6 HCP over 3NT passes", STD, NORTH, {"3NT", "Pass"}, "K82.Q73.J543.962", "Pass",
     "HCP <=6 on opener's 3NT bid, so pass"},
    {"7 HCP over 3NT bids 4NT", STD, NORTH, {"3NT", "Pass"}, "K82.Q73.Q543.962", "4NT",
     "HCP 7 to opener's 3NT bid, so bid 4NT"},
    {"8 HCP over 3NT bids 6NT", STD, NORTH, {"3NT", "Pass"}, "K82.Q73.K543.962", "6NT",
     "HCP 8-11 to opener's 3NT bid, so bid 6NT slam"},
    {"11 HCP over 3NT still bids 6NT", STD, NORTH, {"3NT", "Pass"}, "K82.KQ3.K543.962", "6NT",
     "HCP 8-11 to opener's 3NT bid, so bid 6NT slam"},
    {"12 HCP over 3NT bids 7NT", STD, NORTH, {"3NT", "Pass"}, "K82.KQ3.K543.J62", "7NT",
     "HCP 12+ to opener's 3NT bid, so bid 7NT slam"},

    {"7 HCP and five hearts over 1NT: weak two", STD, NORTH, {"1NT", "Pass"}, "8.KJ742.K953.962", "2H",
     "HCP <=7 with 5+ length suit, on opener's 1NT bid, so make weak suit bid"},
    {"8 HCP and five hearts over 1NT: the five-card suit at two", STD, NORTH, {"1NT", "Pass"}, "8.KJ742.K953.J62",
     "2H", "no fit, so bid 5+ card suit"},

    {"3 HCP over a forcing two diamonds bids 2NT", STD, NORTH, {"2D", "Pass"}, "Q852.J742.8.9632", "2NT",
     "HCP<6, but partner's jump bid is forcing, so bid No Trumps"},
    {"3 HCP after an overcall of the two bid passes", STD, NORTH, {"2D", "2S"}, "Q852.J742.8.9632", "Pass",
     "HCP <6, so pass"},
    {"6 HCP with nothing to bid over two diamonds bids 2NT", STD, NORTH, {"2D", "Pass"}, "Q852.K742.8.J962", "2NT",
     "no fit, nothing to offer, but have to bid No Trumps as partner jump bid"},

    {"six spades and TP 11 over 1NT: game", STD, NORTH, {"1NT", "Pass"}, "KQJ742.82.K53.62", "4S",
     "Enough points to bid for game & cards to make a fit, with opener bidding NT"},
    {"six hearts and TP 8 over 2NT: game", STD, NORTH, {"2NT", "Pass"}, "82.QJ8742.K53.62", "4H",
     "Enough points to bid for game & cards to make a fit, with opener bidding NT"},
    {"hearts overcalled: seven of them still reach game", STD, NORTH, {"1NT", "2H"}, "82.KQJ7432.K53.2", "4H",
     "Enough points to bid for game & cards to make a fit, with opener bidding NT"},

    {"five hearts at the one level", STD, NORTH, {"1C", "Pass"}, "KQ74.AJ742.83.52", "1H",
     "no fit, HCP 6+, so bid 1 of 5+ long suit"},
    {"hearts overcalled: the four spades instead", STD, NORTH, {"1C", "1H"}, "KQ74.AJ742.83.52", "1S",
     "no fit, HCP 6+, so bid 1 of lowest 4 card suit"},
    {"one level shut out by 1S: five hearts at the two level", STD, NORTH, {"1C", "1S"}, "8.KJ742.K953.962", "2H",
     "no fit, so bid 5+ card suit"},
    {"bare four clubs at the two level with 9 HCP", STD, NORTH, {"1S", "Pass"}, "8.K742.Q953.KJ62", "2C",
     "no fit, so bid lowest 4 card suit"},
    {"bare four clubs with 8 HCP is not enough", STD, NORTH, {"1S", "Pass"}, "8.K742.Q953.K962", "Pass",
     "no fit, nothing to offer, so pass"},
    {"16 HCP with every suit shut out at the two level: 2NT", STD, NORTH, {"1S", "2H"}, "8.AK42.KQ53.KJ62", "2NT",
     "no fit or long suit, but HCP >15, so indicate with 2NT"},
};

class FirstResponse : public ::testing::TestWithParam<Case> {};
TEST_P(FirstResponse, CallAndSentence) { expectCall(GetParam(), responder); }
INSTANTIATE_TEST_SUITE_P(Responder, FirstResponse, ::testing::ValuesIn(firstResponses));

// North deals and opens, South has responded, North has rebid: South's later rounds.
const Case laterResponses[] = {
    {"two-card support of the rebid suit with TP 11", STD, NORTH, {"1H", "Pass", "1S", "Pass", "2H", "Pass"},
     "KQ742.82.K53.Q62", "3H", "TP 10-12 to opener's rebid, so support with a 3 bid"},
    {"two-card support of the rebid suit with TP 14", STD, NORTH, {"1H", "Pass", "1S", "Pass", "2H", "Pass"},
     "KQ742.82.K53.AJ2", "4H", "TP 13+ to opener's rebid, so support with a 4 game bid"},
    {"TP 9 opposite the rebid passes", STD, NORTH, {"1H", "Pass", "1S", "Pass", "2H", "Pass"}, "KJ742.82.Q53.Q62",
     "Pass", "cannot bid higher, so pass"},
    {"four cards of partner's new suit with TP 7", STD, NORTH, {"1C", "Pass", "1H", "Pass", "1S", "Pass"},
     "K742.QJ72.853.62", "2S", "TP 6-9, so support with a 2 bid"},
    {"four cards of partner's new suit with TP 11", STD, NORTH, {"1C", "Pass", "1H", "Pass", "1S", "Pass"},
     "K742.KQ72.853.Q2", "3S", "TP 10-12, so support with a 3 bid"},
    {"more clubs than spades: back to partner's first suit", STD, NORTH, {"1C", "Pass", "1H", "Pass", "1S", "Pass"},
     "82.KQ742.853.Q62", "2C", "show a preference for your partner's first suit bid"},
    {"balanced 13 opposite a one-level opening: 3NT", STD, NORTH, {"1H", "Pass", "1S", "Pass", "2C", "Pass"},
     "KQ74.862.AJ5.K62", "3NT", "bid to game in 3NT as there is no fit & we have the points"},
    {"balanced 12 is one point short", STD, NORTH, {"1H", "Pass", "1S", "Pass", "2C", "Pass"}, "KQ74.862.AT5.K62",
     "Pass", "cannot bid higher, so pass"},
    {"later rounds count 17 for 1NT whatever the system", ACOL_CONSERVATIVE, NORTH,
     {"1NT", "2C", "Pass", "Pass", "2D", "Pass"}, "K82.Q73.KJ5.8632", "3NT",
     "bid to game in 3NT as there is no fit & we have the points"},
    {"Stayman answered two diamonds: 2NT", STAYMAN, NORTH, {"1NT", "Pass", "2C", "Pass", "2D", "Pass"},
     "K842.Q732.K5.862", "2NT",
     "Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump"},
    {"Stayman answered in our four-card major: three of it", STAYMAN, NORTH,
     {"1NT", "Pass", "2C", "Pass", "2H", "Pass"}, "K842.Q732.K5.862", "3H",
     "Opener's response to my Stayman bid, showed a compatible suit, offer a 3 bid"},
    {"Stayman answered in a major we hold three of: 2NT", STAYMAN, NORTH,
     {"1NT", "Pass", "2C", "Pass", "2S", "Pass"}, "K84.Q732.K52.862", "2NT",
     "Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump"},
    {"single raise of our suit, TP 13: one more as an offer", STD, NORTH,
     {"1D", "Pass", "1H", "Pass", "2H", "Pass", "2S", "Pass", "Pass", "Pass"}, "A.KQ742.8532.J62", "3H",
     "fit & may be game so offer a bid of one - partner should bid to game if possible"},
    {"single raise of our suit, TP 15: game", STD, NORTH,
     {"1D", "Pass", "1H", "Pass", "2H", "Pass", "2S", "Pass", "Pass", "Pass"}, "A.KQ742.8532.K62", "4H",
     "fit, so bid to game with a major 4 bid"},
    {"partner's 3NT over our 1NT is game already: no 4NT", STD, NORTH, {"1H", "Pass", "1NT", "Pass", "3NT", "Pass"},
     "K82.Q73.KJ5.J632", "Pass", "cannot bid higher, so pass"},
    {"six hearts opposite partner's 1NT rebid", STD, NORTH, {"1C", "Pass", "1H", "Pass", "1NT", "Pass"},
     "A2.KQJ742.853.62", "3H", "partner bid NT, so bid potential tricks in your long suit"},
    {"long diamonds at two lifted past the Stayman answer", STAYMAN, NORTH,
     {"1NT", "2C", "X", "Pass", "2NT", "Pass"}, "82.853.QJ8742.62", "3D",
     "partner bid NT, so bid potential tricks in your long suit"},
    {"long diamonds at two no longer legal: pass", STD, NORTH, {"1NT", "2C", "X", "Pass", "2NT", "Pass"},
     "82.853.QJ8742.62", "Pass", "cannot bid higher, so pass"},
    {"a cowboy bids the long diamonds one level higher", COWBOY, NORTH, {"1NT", "2C", "X", "Pass", "2NT", "Pass"},
     "82.853.QJ8742.62", "3D", "partner bid NT, so bid aggressively potential tricks in your long suit"},
};

class LaterResponse : public ::testing::TestWithParam<Case> {};
TEST_P(LaterResponse, CallAndSentence) { expectCall(GetParam(), responder); }
INSTANTIATE_TEST_SUITE_P(Responder, LaterResponse, ::testing::ValuesIn(laterResponses));

TEST(ResponderHint, AsksStaymanWithAFourCardMajorOverOneNoTrump) {
    GameState g;
    apply(g, STAYMAN);
    const int seat = playCalls(g, NORTH, {"1NT", "Pass"});
    giveHand(g, seat, "K842.Q73.QJ5.862");
    g.hintRun = true;
    EXPECT_EQ(bidding::responderRules(g, seat), 21);
    EXPECT_EQ(g.bidLines, "make Stayman 2 Clubs\r\nbid to learn about\r\nthe opener's major\r\n 4 card suits");
    g.hintRun = false;  // the computer player answers the same hand from the 1NT table
    EXPECT_EQ(bidding::responderRules(g, seat), 25);
    EXPECT_EQ(g.bidSentence, "HCP 8-9 to opener's 1NT bid, so bid 2NT");
}

TEST(ResponderHint, LeavesOutTheLongSuitOppositeNoTrumps) {
    GameState g;
    apply(g, STD);
    const int seat = playCalls(g, NORTH, {"1C", "Pass", "1H", "Pass", "1NT", "Pass"});
    giveHand(g, seat, "A2.KQJ742.853.62");
    g.hintRun = true;
    EXPECT_EQ(bidding::responderRules(g, seat), core::PASS);
    EXPECT_EQ(g.bidSentence, "cannot bid higher, so pass");
}

}  // namespace
