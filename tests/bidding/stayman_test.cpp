// Stayman two clubs over partner's 1NT: the ask, the opener's answers, the asker's continuation and
// the correction of a two-club bid that was not an ask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction.h"
#include "bidding/cascade.h"
#include "bidding/rules.h"
#include "core/deal_text.h"
#include "game/headless.h"
#include "round_fixture.h"

namespace {

using core::GameState;
using core::NORTH;
using core::SOUTH;
using roundfixture::giveHand;
using roundfixture::playCalls;

struct Position {
    const char* name;
    int dealer;
    std::vector<std::string> calls;  // from the dealer on; the next seat is the one to call
    const char* hand;                // that seat's hand, spades first
    const char* call;                // "" for no call
    const char* sentence;
    int stayman = 1;
    int style = 1;
};

std::ostream& operator<<(std::ostream& os, const Position& p) { return os << p.name; }

// Sets the position up and returns the seat to call.
int setUp(GameState& g, const Position& p) {
    roundfixture::Settings settings;
    settings.stayman = p.stayman;
    settings.style = p.style;
    roundfixture::apply(g, settings);
    const int seat = playCalls(g, p.dealer, p.calls);
    giveHand(g, seat, p.hand);
    return seat;
}

void expectCall(const GameState& g, int got, const Position& p) {
    EXPECT_EQ(core::callText(got), core::callText(core::parseCall(p.call)));
    EXPECT_EQ(g.bidSentence, p.sentence);
}

// ---------------------------------------------------------------- the ask

class StaymanAsk : public ::testing::TestWithParam<Position> {};

TEST_P(StaymanAsk, AsksOnlyOverAnUndoubledOneNoTrumpWithAFourCardMajor) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    const int got = bidding::staymanRules(g, seat, 0);
    EXPECT_EQ(core::callText(got), core::callText(core::parseCall(p.call)));
    if (got != 0) {
        EXPECT_EQ(g.bidSentence, p.sentence);
        EXPECT_EQ(g.staymanAsker, seat);
        EXPECT_EQ(g.staymanSeat, seat);
    } else {
        EXPECT_EQ(g.staymanAsker, 0);
    }
}

const char* const ASK = "Make a Stayman 2 Clubs bid, following 1 No Trumps.";

const Position ASKS[] = {
    {"9 HCP and four hearts ask", SOUTH, {"1NT", "P"}, "K32.K432.Q32.J32", "2C", ASK},
    {"8 HCP and four spades ask", SOUTH, {"1NT", "P"}, "K432.Q32.Q32.J32", "2C", ASK},
    {"7 HCP do not ask", SOUTH, {"1NT", "P"}, "Q32.Q432.Q32.J32", "", ""},
    {"no four-card major, no ask", SOUTH, {"1NT", "P"}, "K32.K32.Q432.J32", "", ""},
    {"after a double of 1NT no ask", SOUTH, {"1NT", "X"}, "K32.K432.Q32.J32", "", ""},
    {"in round 2 after the seat's own pass", NORTH, {"P", "P", "1NT", "P"}, "K32.K432.Q32.J32", "2C", ASK},
    {"Stayman off, no ask", SOUTH, {"1NT", "P"}, "K32.K432.Q32.J32", "", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Positions, StaymanAsk, ::testing::ValuesIn(ASKS));

TEST(StaymanAskState, RedoubledOneNoTrumpStillAllowsTheAsk) {
    // Only the doubling state differs: redoubled, then doubled.
    GameState g;
    const int seat = setUp(g, {"", SOUTH, {"1NT", "P"}, "K32.K432.Q32.J32", "", ""});
    g.doubleState = 2;
    EXPECT_EQ(bidding::staymanRules(g, seat, 0), 21);
    g.staymanAsker = 0;
    g.doubleState = 1;
    EXPECT_EQ(bidding::staymanRules(g, seat, 0), 0);
}

TEST(StaymanAskState, NoSecondAskWhileOneIsPending) {
    GameState g;
    const int seat = setUp(g, {"", SOUTH, {"1NT", "P"}, "K32.K432.Q32.J32", "", ""});
    g.staymanAsker = static_cast<core::i16>(core::EAST);
    EXPECT_EQ(bidding::staymanRules(g, seat, 0), 0);
}

// ---------------------------------------------------------------- the opener's answer

class StaymanAnswer : public ::testing::TestWithParam<Position> {};

TEST_P(StaymanAnswer, OpenerShowsItsMajors) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    expectCall(g, bidding::cascadeCall(g, seat), p);
}

const Position ANSWERS[] = {
    {"both majors answer two spades", SOUTH, {"1NT", "P", "2C", "P"}, "AQ32.KQ32.K2.Q32", "2S",
     "partner bid Stayman, bid 2 Spades to show Spade and maybe Heart 4 card suit"},
    {"four hearts only answer two hearts", SOUTH, {"1NT", "P", "2C", "P"}, "AQ2.KQ32.K32.Q32", "2H",
     "partner bid Stayman, bid 2 Hearts to show Heart (& not Spade) 4 card major suit"},
    {"no four-card major answer two diamonds", SOUTH, {"1NT", "P", "2C", "P"}, "AQ2.KQ2.K432.Q32", "2D",
     "partner bid Stayman, bid 2 Diamonds to show no 4 card major suit"},
};

INSTANTIATE_TEST_SUITE_P(Positions, StaymanAnswer, ::testing::ValuesIn(ANSWERS));

// ---------------------------------------------------------------- the asker's continuation

class StaymanContinuation : public ::testing::TestWithParam<Position> {};

TEST_P(StaymanContinuation, AskerPlacesTheContract) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    g.staymanAsker = g.staymanSeat = static_cast<core::i16>(seat);
    expectCall(g, bidding::staymanRules(g, seat, 1), p);
    EXPECT_EQ(g.staymanAsker, 0) << "the ask is over whatever the continuation decides";
}

const std::vector<std::string> ASKED = {"1NT", "P", "2C", "P"};
std::vector<std::string> answered(std::vector<std::string> tail) {
    std::vector<std::string> calls = ASKED;
    calls.insert(calls.end(), tail.begin(), tail.end());
    return calls;
}

const Position CONTINUATIONS[] = {
    {"two hearts, four hearts and 9 HCP: game", SOUTH, answered({"2H", "P"}), "K32.K432.Q32.J32", "4H",
     "Bid 4H game as we both have long Hearts cards."},
    {"two hearts, four hearts and 8 HCP: three hearts", SOUTH, answered({"2H", "P"}), "Q32.K432.Q32.J32", "3H",
     "Bid 3H as we both have 4 Heart cards and not enough for game."},
    {"three hearts still legal over an opponent's three diamonds", SOUTH, answered({"2H", "3D"}), "Q32.K432.Q32.J32",
     "3H", "Bid 3H as we both have 4 Heart cards and not enough for game."},
    {"two hearts, five hearts and 8 HCP: game", SOUTH, answered({"2H", "P"}), "Q2.K5432.Q32.J32", "4H",
     "Bid 4H game as we both have long Hearts cards."},
    {"two hearts, four spades, 10 HCP: 3NT", SOUTH, answered({"2H", "P"}), "KJ32.32.KQ32.J32", "3NT",
     "Bid 3 NT game as we both have enough points but no fit in Hearts."},
    {"two hearts, four spades, 8 HCP: look for spades", SOUTH, answered({"2H", "P"}), "K432.32.Q432.K32", "2S",
     "Bid 2 S to look for a fit in Spades."},
    {"two spades, four spades and 9 HCP: game", SOUTH, answered({"2S", "P"}), "K432.K32.Q32.J32", "4S",
     "Bid 4S game as we both have long Spades cards."},
    {"two spades, four hearts only and 8 HCP, three spades: 3S", SOUTH, answered({"2S", "P"}), "Q32.K432.Q32.J32",
     "3S", "Bid 3 S with these points but no fit in Spades."},
    {"two spades, two spades held and 9 HCP: 2NT", SOUTH, answered({"2S", "P"}), "32.K432.KQ32.J32", "2NT",
     "Bid 2 NT with these points but no fit in Spades."},
    {"two diamonds: no call", SOUTH, answered({"2D", "P"}), "K32.K432.Q32.J32", "", "No golden fit with partner"},
    {"partner passed an opponent's two diamonds", SOUTH, {"1NT", "P", "2C", "2D", "P", "P"}, "K32.K432.Q32.J32", "",
     "No golden fit with partner assuming he wanted 2D"},
};

INSTANTIATE_TEST_SUITE_P(Positions, StaymanContinuation, ::testing::ValuesIn(CONTINUATIONS));

// After the two-diamond answer the responder's own later rule offers 2NT.
TEST(StaymanSequence, TwoDiamondAnswerLeadsTheResponderTo2NT) {
    GameState g;
    const int seat = setUp(g, {"", SOUTH, answered({"2D", "P"}), "K32.K432.Q32.J32", "", ""});
    g.staymanAsker = g.staymanSeat = static_cast<core::i16>(seat);
    expectCall(g, bidding::cascadeCall(g, seat),
               {"", 0, {}, "", "2NT", "Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump"});
}

// ---------------------------------------------------------------- the correction after a call

class StaymanCorrection : public ::testing::TestWithParam<Position> {};

// The driver has written two clubs into the seat's cell; the correction returns the call that
// replaces it (0 to keep it) and the note for the book.
TEST_P(StaymanCorrection, TwoClubsThatWasNoAskIsReplaced) {
    const Position& p = GetParam();
    GameState g;
    const int seat = setUp(g, p);
    g.auction[g.auctionRound][seat] = 21;
    expectCall(g, bidding::staymanRules(g, seat, 3), p);
}

const char* const TO_THREE = ", but cannot bid 2 Club as that is Stayman, bid 3";
const char* const TO_PASS = ", but cannot bid 2 Club as that is Stayman, not strong enough for 3, so pass";

const Position CORRECTIONS[] = {
    {"five clubs and 3 HCP pass", SOUTH, {"1NT", "P"}, "432.432.32.K5432", "Pass", TO_PASS},
    {"six clubs and 4 HCP bid three clubs", SOUTH, {"1NT", "P"}, "2.J432.32.K76543", "3C", TO_THREE},
    {"six clubs and 3 HCP pass", SOUTH, {"1NT", "P"}, "2.5432.32.K76543", "Pass", TO_PASS},
    {"five clubs and 4 HCP pass for a standard player", SOUTH, {"1NT", "P"}, "432.J32.32.K5432", "Pass", TO_PASS},
    {"five clubs and 4 HCP bid three clubs for a cowboy", SOUTH, {"1NT", "P"}, "432.J32.32.K5432", "3C", TO_THREE, 1,
     2},
    {"over a doubled 1NT two clubs stands", SOUTH, {"1NT", "X"}, "2.J432.32.K76543", "", ""},
    {"Stayman off, two clubs stands", SOUTH, {"1NT", "P"}, "2.J432.32.K76543", "", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Positions, StaymanCorrection, ::testing::ValuesIn(CORRECTIONS));

TEST(StaymanCorrectionState, TheAskItselfAndSouthsCallAreLeftAlone) {
    GameState g;
    const int seat = setUp(g, {"", SOUTH, {"1NT", "P"}, "2.J432.32.K76543", "", ""});
    g.auction[g.auctionRound][seat] = 21;
    g.staymanAsker = static_cast<core::i16>(seat);
    EXPECT_EQ(bidding::staymanRules(g, seat, 3), 0);

    GameState h;
    const int south = setUp(h, {"", NORTH, {"1NT", "P"}, "2.J432.32.K76543", "", ""});
    ASSERT_EQ(south, SOUTH);
    h.auction[h.auctionRound][south] = 21;
    EXPECT_EQ(bidding::staymanRules(h, south, 3), 0);
}

// Through the auction driver: East's weak two clubs over West's 1NT becomes a pass, and the book
// carries the rule's sentence with the correction after it.
TEST(StaymanCorrectionInAuction, WeakTwoClubsOverOneNoTrumpIsPassedWithTheNote) {
    GameState g;
    game::Headless h;
    game::attachHeadless(g, h);
    roundfixture::Settings settings;
    settings.stayman = 1;
    roundfixture::apply(g, settings);
    const auto fault = core::dealFromText(g, "N:T987.T98.T98.T94 543.543.54.K8765 KJ6.AJ76.AQ76.AJ AQ2.KQ2.KJ32.Q32");
    ASSERT_FALSE(fault.has_value()) << *fault;
    g.dealer = SOUTH;  // the auction moves the deal on to West
    int bidder = 0;
    bidding::runAuction(g, bidder);

    EXPECT_EQ(g.auction[1][core::WEST], 15);
    EXPECT_EQ(g.auction[1][core::EAST], core::PASS);
    EXPECT_NE(g.bookLog.find("EAST -  HCP <=7 with 5+ length suit, on opener's 1NT bid, so make weak suit bid"
                             ", but cannot bid 2 Club as that is Stayman, not strong enough for 3, so pass"),
              std::string::npos)
        << g.bookLog;
    EXPECT_EQ(g.contractBid, 15);
    EXPECT_EQ(g.declarer, core::WEST);
}

}  // namespace
