// The side that did not open: overcalls, no-trump bids, the take-out double and its answer, support
// for partner's suit and the raises of our own suit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/rules.h"
#include "core/deal_text.h"
#include "round_fixture.h"

namespace {

using core::GameState;
using roundfixture::giveHand;
using roundfixture::playCalls;

struct Position {
    const char* name;
    int dealer;
    std::vector<std::string> calls;  // from the dealer on; the next seat is the one to call
    const char* hand;                // that seat's hand, spades first
    const char* call;
    const char* sentence;
    const char* book = "";           // the Bidding Logic book so far, for the once-only overcalls
    int aceConvention = 0;
};

std::ostream& operator<<(std::ostream& os, const Position& p) { return os << p.name; }

int run(GameState& g, const Position& p) {
    roundfixture::apply(g, {});
    g.aceConvention = static_cast<core::i16>(p.aceConvention);
    const int seat = playCalls(g, p.dealer, p.calls);
    giveHand(g, seat, p.hand);
    g.bookLog = p.book;
    return bidding::competitiveRules(g, seat);
}

class CompetitiveCall : public ::testing::TestWithParam<Position> {};

TEST_P(CompetitiveCall, MakesTheRulesCallWithItsSentence) {
    const Position& p = GetParam();
    GameState g;
    const int got = run(g, p);
    EXPECT_EQ(core::callText(got), core::callText(core::parseCall(p.call)));
    EXPECT_EQ(g.bidSentence, p.sentence);
}

const Position POSITIONS[] = {
    // Light overcalls: 10-13 HCP; a suit the opponents bid needs a card and a point more.
    {"six spades over one heart overcall at the one level", 1, {"1H"}, "KQJ986.32.A2.J32", "1S",
     "HCP 10-13, 6+ card suit, overcall 1"},
    {"six spades over two hearts overcall at the two level", 1, {"2H"}, "KQJ986.32.A2.J32", "2S",
     "HCP 10-13, 6+ card suit, overcall 1"},
    {"six hearts with 11 HCP over one heart count as five: two hearts", 1, {"1H"}, "J2.AQJ986.K2.432", "2H",
     "HCP 10-13, 5 card suit with Q+, overcall 1"},
    {"six hearts with 10 HCP over one heart are too weak", 1, {"1H"}, "32.AQJ986.K2.432", "Pass",
     "No first opposition bid, so pass"},
    {"five spades headed by the queen overcall one spade", 1, {"1D"}, "QT986.K32.A2.J32", "1S",
     "HCP 10-13, 5 card suit with Q+, overcall 1"},
    {"five spades headed by the jack do not overcall", 1, {"1D"}, "JT986.K2.A32.K32", "Pass",
     "No first opposition bid, so pass"},

    // Jump overcalls: one level above the cheapest bid, the cheapest one in the opened suit.
    {"six spades and 15 HCP over one diamond jump to two spades", 1, {"1D"}, "AKJ986.K2.Q2.Q32", "2S",
     "HCP 14-25, 6+ card suit, overcall 2"},
    {"six hearts and 15 HCP over one spade jump to three hearts", 1, {"1S"}, "K2.AKJ986.Q2.Q32", "3H",
     "HCP 14-25, 6+ card suit, overcall 2"},
    {"six hearts over one heart bid two hearts as a five-card suit", 1, {"1H"}, "K2.AKJ986.Q2.Q32", "2H",
     "HCP 14-25, 5 card suit with Q+, overcall 2"},

    // Game and slam overcalls.
    {"26 HCP with six spades overcall four spades", 1, {"1C"}, "AKQJ98.AKQ.AK.32", "4S",
     "HCP 26-32, 6+ card suit, overcall to game"},
    {"26 HCP with six clubs overcall five clubs", 1, {"1D"}, "AK.AKQ.32.AKQJ98", "5C",
     "HCP 26-32, 6+ card suit, overcall to game"},
    {"33 HCP with five spades overcall six spades", 1, {"1C"}, "AKQJ9.AKQJ.AKQ.A", "6S",
     "HCP 33+, 5 card suit with Q+, overcall to 6"},

    // 1NT straight over the dealer's opening, with the opened suit stopped.
    {"17 HCP balanced with K-x-x of diamonds overcall 1NT", 1, {"1D"}, "AQ2.KQ32.K32.QJ2", "1NT",
     "HCP 16-18 with stopper, overcall 1NT"},
    {"a singleton king is no stopper: take-out double instead", 1, {"1D"}, "AQ32.KQ32.K.QJ32", "X",
     "HCP 10+, 3+ cards in unbid suits, take-out double"},
    {"fourth in the round no 1NT overcall", 3, {"P", "P", "1D"}, "AQ2.KQ32.K32.QJ2", "X",
     "HCP 10+, 3+ cards in unbid suits, take-out double"},
    {"23 HCP balanced bid 2NT", 1, {"1C"}, "AKQ2.KQ2.AQ2.K32", "2NT", "bid 2NT with 21-24 HCP & a balanced hand"},

    // The take-out double of a one-level bid and partner's answer.
    {"12 HCP short in the opened clubs double", 1, {"1C"}, "AQ32.QJ32.K432.2", "X",
     "HCP 10+, 3+ cards in unbid suits, take-out double"},
    {"the same hand over a two-club opening passes", 1, {"2C"}, "AQ32.QJ32.K432.2", "Pass",
     "No first opposition bid, so pass"},
    {"answer with clubs longest passes the doubled clubs", 1, {"1C", "X", "P"}, "432.432.32.J5432", "Pass",
     "partner made takeout double, so I should bid, but my longest suit is the doubled suit, so I will pass"},
    {"answer with hearts longest bids one heart", 1, {"1C", "X", "P"}, "432.J5432.32.432", "1H",
     "partner made takeout double, so I must bid my longest suit as a last resort"},
    {"answer in a suit below the doubled hearts goes to the two level", 1, {"1H", "X", "P"}, "432.432.J5432.32", "2D",
     "partner made takeout double, so I must bid my longest suit as a last resort"},

    // Support for partner's new suit, raised further after a jump.
    {"three hearts and TP 9 raise partner's overcall to two", 3, {"1C", "1H", "P"}, "K32.Q32.QJ432.32", "2H",
     "TP 8-11, so support with a 2 bid"},
    {"TP 14 with four hearts raise to three", 3, {"1C", "1H", "P"}, "K32.KQ32.AJ43.32", "3H",
     "TP 11-14, so support with a 3 bid"},
    {"two hearts and TP 9 raise a jump overcall one more", 3, {"1C", "2H", "P"}, "K32.Q2.QJ432.432", "3H",
     "TP 8-9, partner jump bid, so support with a 1 raise"},
    {"TP 23 with support bid six with no ace convention", 3, {"1C", "1H", "P"}, "AK32.AQ32.AKQ2.2", "6H",
     "TP 23+, so support with a 6 slam bid"},
    {"TP 23 with support ask with Blackwood", 3, {"1C", "1H", "P"}, "AK32.AQ32.AKQ2.2", "4NT", "Make a Blackwood bid.",
     "", 1},
    {"TP 23, two aces but no king in a bid suit: six with Culbertson", 3, {"1C", "1H", "P"}, "AK32.AQJ2.KQJ2.2", "6H",
     "TP 23+, so support with a 6 slam bid", "", 2},
    {"TP 24, two aces and partner's king: ask with Culbertson", 3, {"1C", "1H", "P"}, "AK32.AKQ2.KQ32.2", "4NT",
     "Make a Culbertson bid.", "", 2},

    // Partner raised our suit one level: game, one more over an opponent's bid, or pass.
    {"TP 16 with partner's raise still highest pass", 1, {"1C", "1S", "P", "2S", "P"}, "AQJ98.K32.J5432.", "Pass",
     "fit, but not enough points to continue, so pass"},
    {"TP 16 with an opponent's bid over the raise raise one more", 1, {"1C", "1S", "P", "2S", "3C"},
     "AQJ98.K32.J5432.", "3S", "With a fit, raise one more"},
    {"TP 17 with partner's raise bid game", 1, {"1C", "1S", "P", "2S", "P"}, "AQJ98.K32.Q5432.", "4S",
     "Enough points to bid for game"},

    // Nothing on our side.
    {"both silent throughout pass", 1, {"1C", "P", "1H", "P", "2C", "P", "P"}, "432.432.432.5432", "Pass",
     "No opposition bids and no strength, so pass"},
};

INSTANTIATE_TEST_SUITE_P(Positions, CompetitiveCall, ::testing::ValuesIn(POSITIONS));

// The once-only two-level overcall: North overcalled one spade, partner East raised hearts over it.
TEST(CompetitiveOnce, TwoLevelOvercallIsNotRepeatedOnceTheBookHoldsIt) {
    const std::vector<std::string> calls = {"1H", "1S", "2H", "P", "P"};
    const char* hand = "KQJ986.32.A2.J32";
    // The book was cleared with the deal: the earlier one-spade bid alone does not stop it.
    GameState fresh;
    EXPECT_EQ(run(fresh, {"", 1, calls, hand, "", ""}), 24);
    EXPECT_EQ(fresh.bidSentence, "HCP 10-13, 6+ card suit, overcall 1");

    GameState again;
    const int got = run(again, {"", 1, calls, hand, "", "",
                                "WEST -  HCP 11+, Bid 5+ long suit - Opening Bid\r\n\r\n"
                                "NORTH -  HCP 10-13, 6+ card suit, overcall 1"});
    EXPECT_NE(again.bidSentence, "HCP 10-13, 6+ card suit, overcall 1");
    EXPECT_NE(got, 0);
}

TEST(CompetitiveDouble, TakeOutDoubleSetsTheDoublingStateAtOnce) {
    GameState g;
    const int got = run(g, {"", 1, {"1C"}, "AQ32.QJ32.K432.2", "", ""});
    EXPECT_EQ(got, core::DOUBLE);
    EXPECT_EQ(g.doubleState, 1);
}

}  // namespace
