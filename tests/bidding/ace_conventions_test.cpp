// The four-no-trump conventions: the ask in an agreed strain, the answers by aces (and kings),
// and the asker's placing of the contract.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "bidding/rules.h"
#include "core/deal_text.h"
#include "round_fixture.h"

namespace {

using core::CLUBS;
using core::GameState;
using core::HEARTS;
using core::NORTH;
using core::NOTRUMPS;
using core::SOUTH;
using roundfixture::giveHand;
using roundfixture::playCalls;

constexpr int OFF = 0, BLACKWOOD = 1, CULBERTSON = 2;

struct Position {
    const char* name;
    int convention;
    int dealer;
    std::vector<std::string> calls;  // from the dealer on; the next seat is the one to call
    const char* hand;                // that seat's hand, spades first
    const char* call;                // "" for no call
    const char* sentence;
    int strain = 0;                  // the ask's agreed strain; for a continuation the one remembered
};

std::ostream& operator<<(std::ostream& os, const Position& p) { return os << p.name; }

int setUp(GameState& g, const Position& p) {
    roundfixture::apply(g, {});
    g.aceConvention = static_cast<core::i16>(p.convention);
    const int seat = playCalls(g, p.dealer, p.calls);
    giveHand(g, seat, p.hand);
    return seat;
}

void expectCall(const GameState& g, int got, const Position& p) {
    EXPECT_EQ(core::callText(got), core::callText(core::parseCall(p.call)));
    EXPECT_EQ(g.bidSentence, p.sentence);
}

// The remembered strain of the convention in force.
int remembered(const GameState& g) {
    return g.aceConvention == CULBERTSON ? g.culbertsonStrain : g.blackwoodStrain;
}

// ---------------------------------------------------------------- the ask

class AceAsk : public ::testing::TestWithParam<Position> {};

TEST_P(AceAsk, AsksWithFourNoTrumpsOrDeclines) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    const int got = bidding::aceConventionAsk(g, seat, p.strain);
    expectCall(g, got, p);
    EXPECT_EQ(remembered(g), got == 0 ? 0 : p.strain) << "the agreed strain is kept only by an ask";
}

const std::vector<std::string> HEARTS_RAISED = {"1H", "P", "3H", "P"};

const Position ASKS[] = {
    {"Blackwood with two aces asks", BLACKWOOD, NORTH, HEARTS_RAISED, "A32.AKQ32.K32.32", "4NT",
     "Make a Blackwood bid.", HEARTS},
    {"Blackwood in no trumps is ambiguous", BLACKWOOD, NORTH, HEARTS_RAISED, "A32.AKQ32.K32.32", "",
     "Cannot unambiguously make a Blackwood bid here.", NOTRUMPS},
    {"Blackwood over five clubs is too high", BLACKWOOD, NORTH, {"1H", "P", "3H", "5C"}, "A32.AKQ32.K32.32", "",
     "Cannot unambiguously make a Blackwood bid here.", HEARTS},
    {"Blackwood after the seat's own 1NT", BLACKWOOD, NORTH, {"1NT", "P", "3H", "P"}, "A32.AKQ32.K32.32", "",
     "I bid NT previous so had better not make a Blackwood bid.", HEARTS},
    {"Blackwood with all four aces", BLACKWOOD, NORTH, HEARTS_RAISED, "A32.AKQ32.A2.A32", "",
     "I have 4 Aces in my hand, so will not make a Blackwood bid.", HEARTS},
    {"Culbertson with two aces and the king of our hearts asks", CULBERTSON, NORTH, HEARTS_RAISED, "A32.AKQ32.K32.32",
     "4NT", "Make a Culbertson bid.", HEARTS},
    {"Culbertson with two aces and only an unbid king", CULBERTSON, NORTH, HEARTS_RAISED, "A32.AQJ32.K32.32", "",
     "I have 2 Aces but no King in a bid suit, so will not make a Culbertson bid.", HEARTS},
    {"Culbertson with three aces asks", CULBERTSON, NORTH, HEARTS_RAISED, "A32.AQJ32.A32.32", "4NT",
     "Make a Culbertson bid.", HEARTS},
    {"Culbertson with one ace", CULBERTSON, NORTH, HEARTS_RAISED, "K32.AQJ32.K32.32", "",
     "I do not have enough Aces in my hand to make a Culbertson bid.", HEARTS},
    {"Culbertson with all four aces", CULBERTSON, NORTH, HEARTS_RAISED, "A32.AKQ32.A2.A32", "",
     "I have 4 Aces in my hand, so will not make a Culbertson bid.", HEARTS},
    {"Culbertson after the seat's own 1NT", CULBERTSON, NORTH, {"1NT", "P", "3H", "P"}, "A32.AKQ32.K32.32", "",
     "I bid NT previous so had better not make a Culbertson bid.", HEARTS},
    {"Culbertson in no trumps is ambiguous", CULBERTSON, NORTH, HEARTS_RAISED, "A32.AKQ32.K32.32", "",
     "Cannot unambiguously make a Culbertson bid here.", NOTRUMPS},
    {"no convention, no ask", OFF, NORTH, HEARTS_RAISED, "A32.AKQ32.K32.32", "", "", HEARTS},
};

INSTANTIATE_TEST_SUITE_P(Positions, AceAsk, ::testing::ValuesIn(ASKS));

// ---------------------------------------------------------------- the answer to partner's ask

class AceAnswer : public ::testing::TestWithParam<Position> {};

TEST_P(AceAnswer, AnswersPartnersAsk) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    expectCall(g, bidding::aceConventionRules(g, seat, 2), p);
}

// North asks after South's raise; South answers.
const std::vector<std::string> ASKED = {"1H", "P", "3H", "P", "4NT", "P"};

const Position ANSWERS[] = {
    {"no ace: five clubs", BLACKWOOD, NORTH, ASKED, "KQ2.KQ32.KQ32.32", "5C", "Bid  0 Ace to the Blackwood bid."},
    {"one ace: five diamonds", BLACKWOOD, NORTH, ASKED, "A32.KQ32.KQ32.32", "5D", "Bid  1 Ace to the Blackwood bid."},
    {"two aces: five hearts", BLACKWOOD, NORTH, ASKED, "A32.AQ32.KQ32.32", "5H", "Bid  2 Ace to the Blackwood bid."},
    {"three aces: five spades", BLACKWOOD, NORTH, ASKED, "A32.AQ32.AQ32.32", "5S", "Bid  3 Ace to the Blackwood bid."},
    {"four aces: five clubs", BLACKWOOD, NORTH, ASKED, "A32.AQ32.AQ32.A2", "5C", "Bid  4 Ace to the Blackwood bid."},
    {"one ace under an opponent's five diamonds: pass", BLACKWOOD, NORTH, {"1H", "P", "3H", "P", "4NT", "5D"},
     "A32.KQ32.KQ32.32", "Pass",
     "Would like to bid Aces to the Blackwood bid, but the current bid is higher than that, so pass."},
    {"two aces over an opponent's five diamonds: five hearts", BLACKWOOD, NORTH, {"1H", "P", "3H", "P", "4NT", "5D"},
     "A32.AQ32.KQ32.32", "5H", "Bid  2 Ace to the Blackwood bid."},
    {"partner opened 1NT: no Blackwood answer", BLACKWOOD, NORTH, {"1NT", "P", "3H", "P", "4NT", "P"},
     "A32.AQ32.KQ32.32", "", "This is not part of a Blackwood bid as NT was bid previously."},
    {"two kings after 4NT then 5NT: six hearts", BLACKWOOD, NORTH,
     {"1H", "P", "3H", "P", "4NT", "P", "5D", "P", "5NT", "P"}, "K32.KQ32.Q432.32", "6H",
     "Bid  2 King to the Blackwood bid."},
    {"5NT without an earlier 4NT is no ask", BLACKWOOD, NORTH, {"1H", "P", "3H", "P", "5NT", "P"},
     "K32.KQ32.Q432.32", "", "This is not part of a Blackwood bid, as there was no 4NT call."},
    {"no convention, no answer", OFF, NORTH, ASKED, "A32.AQ32.KQ32.32", "", ""},

    // Culbertson: South opened clubs, North bid hearts and asks.
    {"Culbertson, no ace: five of our lowest suit", CULBERTSON, SOUTH, {"1C", "P", "1H", "P", "2H", "P", "4NT", "P"},
     "KQ2.KQ32.K2.KQ32", "5C", "Bid lowest suit that we previously bid, as I have no Aces to the Culbertson bid."},
    {"Culbertson, two aces: 5NT", CULBERTSON, SOUTH, {"1C", "P", "1H", "P", "2H", "P", "4NT", "P"},
     "A2.AQ32.K2.KQ432", "5NT", "Bid 2 Aces to the Culbertson bid."},
    {"Culbertson, the ace of our hearts: six hearts", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "P"}, "KQ2.AQ32.K2.KQ32", "6H",
     "Bid 1 Ace in a suit we bid to the Culbertson bid."},
    {"Culbertson, the ace of unbid diamonds: five diamonds", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "P"}, "KQ2.KQ32.A2.KQ32", "5D",
     "Bid 1 Ace in a suit we have not bid to the Culbertson bid by bidding 5 of that suit."},
    {"Culbertson, two aces over five spades: 5NT still", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "5S"}, "A2.AQ32.K2.KQ432", "5NT", "Bid 2 Aces to the Culbertson bid."},
    {"Culbertson, two aces over 5NT: pass", CULBERTSON, SOUTH, {"1C", "P", "1H", "P", "2H", "P", "4NT", "5NT"},
     "A2.AQ32.K2.KQ432", "Pass",
     "Would like to bid Aces to the Culbertson bid, but the current bid is higher than that, so pass."},
    {"Culbertson, the ace of our hearts over six spades: pass", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "6S"}, "KQ2.AQ32.K2.KQ32", "Pass",
     "Would like to show 1 Ace in a bid suit to the Culbertson bid, but the current bid is higher than that, so pass."},
    {"Culbertson, the ace of unbid diamonds over five spades: pass", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "5S"}, "KQ2.KQ32.A2.KQ32", "Pass",
     "Would like to show 1 Ace in a suit we have not bid to the Culbertson bid, but the current bid is higher than "
     "that, so pass."},
    {"Culbertson, no ace over five spades: pass in six lines", CULBERTSON, SOUTH,
     {"1C", "P", "1H", "P", "2H", "P", "4NT", "5S"}, "KQ2.KQ32.K2.KQ32", "Pass",
     "Would like to show\r\nno Aces to the\r\nCulbertson bid, but the\r\ncurrent bid is higher\r\n"
     "than the lowest suit that\r\n we bid, so pass."},
    {"Culbertson after partner's 1NT: no answer", CULBERTSON, SOUTH, {"1C", "P", "1NT", "P", "2H", "P", "4NT", "P"},
     "KQ2.KQ32.K2.KQ32", "", "This is not part of a Culbertson bid as NT was bid previously."},
};

INSTANTIATE_TEST_SUITE_P(Positions, AceAnswer, ::testing::ValuesIn(ANSWERS));

TEST(AceAnswerLines, SixLinePassIsItsOwnLineForm) {
    GameState g;
    const int seat = setUp(g, ANSWERS[std::size(ANSWERS) - 2]);
    ASSERT_EQ(bidding::aceConventionRules(g, seat, 2), core::PASS);
    EXPECT_EQ(g.bidLines, g.bidSentence);
}

// ---------------------------------------------------------------- the asker's continuation

class AceContinuation : public ::testing::TestWithParam<Position> {};

TEST_P(AceContinuation, AskerPlacesTheContractAndForgetsTheAsk) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    if (p.convention == CULBERTSON) g.culbertsonStrain = static_cast<core::i16>(p.strain);
    else g.blackwoodStrain = static_cast<core::i16>(p.strain);
    expectCall(g, bidding::aceConventionRules(g, seat, 1), p);
    EXPECT_EQ(g.blackwoodStrain, 0);
    EXPECT_EQ(g.culbertsonStrain, 0);
}

std::vector<std::string> answeredWith(const char* agreed, std::vector<std::string> tail) {
    std::vector<std::string> calls = {std::string("1") + agreed, "P", std::string("3") + agreed, "P", "4NT"};
    calls.insert(calls.end(), tail.begin(), tail.end());
    return calls;
}

const Position CONTINUATIONS[] = {
    {"hearts, two aces and two shown: six hearts", BLACKWOOD, NORTH, answeredWith("H", {"P", "5H", "P"}),
     "A32.AKQ32.K32.32", "6H", "Blackwood response shows we have 4 Aces, bid 6.", HEARTS},
    {"hearts, two aces and one shown: five hearts", BLACKWOOD, NORTH, answeredWith("H", {"P", "5D", "P"}),
     "A32.AKQ32.K32.32", "5H", "Blackwood response shows we don't have 4 Aces, bid 5.", HEARTS},
    {"clubs, one ace and one shown above five clubs: six clubs", BLACKWOOD, NORTH, answeredWith("C", {"P", "5D", "P"}),
     "K32.KQ2.K32.AQ32", "6C",
     "I do not like my partner's Blackwood bid response but I have to bid 6 anyway so bid our best suit.", CLUBS},
    {"clubs, one ace and none shown: settle in five clubs", BLACKWOOD, NORTH, answeredWith("C", {"P", "5C", "P"}),
     "K32.KQ2.K32.AQ32", "Pass", "After the Blackwood bid, settle for partner's 5 bid.", CLUBS},
    {"an opponent bid over the answer", BLACKWOOD, NORTH, answeredWith("C", {"P", "5D", "5S"}), "K32.KQ2.K32.AQ32",
     "Pass", "After the Blackwood bid, leave it to the opposition to go down.", CLUBS},
    {"answer at the six level is too high", BLACKWOOD, NORTH, answeredWith("C", {"P", "6D", "P"}),
     "K32.KQ2.K32.AQ32", "Pass", "The bidding is too high to continue after the Blackwood manoeuvring.", CLUBS},
    {"partner passed the doubled ask", BLACKWOOD, NORTH, answeredWith("H", {"X", "P", "P"}), "A32.AKQ32.K32.32", "",
     "My Partner passed to my Blackwood Bid.", HEARTS},

    {"Culbertson, two aces and 5NT: six hearts", CULBERTSON, NORTH, answeredWith("H", {"P", "5NT", "P"}),
     "A32.AKQ32.K32.32", "6H", "Culbertson response shows we have 4 Aces, bid 6.", HEARTS},
    {"Culbertson, three aces and five of our lowest suit: settle", CULBERTSON, NORTH,
     answeredWith("H", {"P", "5H", "P"}), "A32.AKQ32.A32.32", "Pass",
     "After the Culbertson bid, settle for partner's 5 bid.", HEARTS},
    {"Culbertson, three aces and the unbid club ace shown: six hearts", CULBERTSON, NORTH,
     answeredWith("H", {"P", "5C", "P"}), "A32.AKQ32.A32.32", "6H", "Culbertson response shows we have 4 Aces, bid 6.",
     HEARTS},
    {"Culbertson, two aces and one shown: five hearts", CULBERTSON, NORTH, answeredWith("H", {"P", "5D", "P"}),
     "A32.AKQ32.K32.32", "5H", "Culbertson response shows we don't have 4 Aces, bid 5.", HEARTS},
    {"Culbertson, clubs, one shown above five clubs: six clubs", CULBERTSON, NORTH,
     answeredWith("C", {"P", "5D", "P"}), "A32.KQ2.K32.AQ32", "6C",
     "I do not like my partner's Culbertson bid response, but I have to bid 6 anyway to bid our best suit.", CLUBS},
    {"Culbertson, an opponent bid over the answer", CULBERTSON, NORTH, answeredWith("H", {"P", "5C", "5S"}),
     "A32.AKQ32.K32.32", "Pass", "After the Culbertson bid, leave it to the opposition to go down.", HEARTS},
    {"Culbertson, partner passed the doubled ask", CULBERTSON, NORTH, answeredWith("H", {"X", "P", "P"}),
     "A32.AKQ32.K32.32", "", "My Partner passed to my Culbertson Bid.", HEARTS},
};

INSTANTIATE_TEST_SUITE_P(Positions, AceContinuation, ::testing::ValuesIn(CONTINUATIONS));

// A 4NT made without an ask (no strain remembered) is no Blackwood asker's continuation.
TEST(AceContinuationState, NoRememberedStrainMeansNoContinuation) {
    GameState g;
    const int seat = setUp(g, {"", BLACKWOOD, NORTH, answeredWith("H", {"P", "5H", "P"}), "A32.AKQ32.K32.32", "", ""});
    EXPECT_EQ(bidding::aceConventionRules(g, seat, 1), 0);
}

}  // namespace
