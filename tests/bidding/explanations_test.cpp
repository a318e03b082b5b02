#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bidding/explanations.h"
#include "hand_fixture.h"

using namespace core;

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2)
        lines.push_back(text.substr(start, pos - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
}

TEST(LineForm, RegularSentencesKeepTheirWordsInShortLines) {
    struct Case { const char* sentence; const char* words; };
    const Case cases[] = {
        {"bid 1NT with 16-18 HCP & a balanced hand", "Bid 1NT with 16-18 HCP and a balanced hand"},
        {"no fit, but HCP 6-10 balanced, so indicate with 1NT", "No fit, but HCP 6-10 balanced, so indicate with 1NT"},
        {"Pass with low HCP", "Pass with low HCP"},
        {"partner made takeout double, so I should bid, but my longest suit is the doubled suit, so I will pass",
         "Partner made takeout double, so I should bid, but my longest suit is the doubled suit, so I will pass"},
        {"Partner bid a new suit, with no suit to bid, bid the lowest possible bid to keep the bidding alive",
         "Partner bid a new suit, with no suit to bid, bid the lowest possible bid to keep the bidding alive"},
        // Short bid names of the convention sentences are written out.
        {"Bid 3 NT game as we both have enough points but no fit in Hearts.",
         "Bid 3 No Trumps game as we both have enough points but no fit in Hearts."},
        {"No golden fit with partner assuming he wanted 2D", "No golden fit with partner assuming he wanted 2 Diamonds"},
        {"Bid 4S game as we both have long Spades cards.", "Bid 4 Spades game as we both have long Spades cards."},
        {"Bid 3 S to look for a fit in Spades as I could not bid 2 S.",
         "Bid 3 Spades to look for a fit in Spades as I could not bid 2 Spades."},
        {"Bid 2 NT game with these points but no fit in Hearts.",
         "Bid 2 No Trumps game with these points but no fit in Hearts."},
        // Only the conventions' bid names are written out: the one-club raise keeps "1C".
        {"TP 8-9, so support 1C bid with a 2 bid", "TP 8-9, so support 1C bid with a 2 bid"},
        {"Make a Stayman 2 Clubs bid, following 1 No Trumps.", "Make a Stayman 2 Clubs bid, following 1 No Trumps."},
    };
    for (const Case& c : cases) {
        const std::string form = bidding::lineForm(c.sentence);
        const auto lines = splitLines(form);
        EXPECT_GE(lines.size(), 2u) << form;
        EXPECT_LE(lines.size(), 5u) << form;
        for (const std::string& line : lines) EXPECT_LE(line.size(), 28u) << line;
        EXPECT_EQ(wordsOf(form), c.words);
        EXPECT_EQ(form.find('&'), std::string::npos) << form;
    }
    // A written-out bid name stays on one line.
    EXPECT_EQ(bidding::lineForm("No golden fit with partner assuming he wanted 2D"),
              "No golden fit with partner\r\nassuming he wanted\r\n2 Diamonds");
    EXPECT_EQ(bidding::lineForm("bid 1NT with 16-18 HCP & a balanced hand"),
              "Bid 1NT with 16-18 HCP and a\r\nbalanced hand");
}

// Where the words meet the line ends: runs of spaces, a word longer than a line, punctuation
// after a written-out name, names that keep their letters, a level with no strain after it, and
// the split of a one-line sentence near its middle (which may fall inside a written-out name).
TEST(LineForm, BreaksAtTheEdges) {
    struct Case { const char* sentence; const char* lines; };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"  bid   2D  now ", "Bid 2\r\nDiamonds now"},
        {"Thisisawordlongerthananyline-twentyeight and more", "Thisisawordlongerthananyline-twentyeight\r\nand more"},
        {"Bid 3 NT. as the hands fit well together here", "Bid 3 No Trumps. as the\r\nhands fit well together here"},
        {"keep 2NT, 1C and 8S as they are written", "Keep 2NT, 1C and 8S as they\r\nare written"},
        {"the last word is a level 3", "The last word\r\nis a level 3"},
        {"& so on", "And\r\nso on"},
        {"3 S", "3 Spades"},
        {"Partner bid 4H, so I bid 4S; a 3 H. bid 7C! is rare 2",
         "Partner bid 4 Hearts, so I\r\nbid 4 Spades; a 3 Hearts.\r\nbid 7 Clubs! is rare 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(bidding::lineForm(c.sentence), c.lines) << c.sentence;
}

TEST(LineForm, SentencesWithTheirOwnWording) {
    struct Case { const char* sentence; const char* lines; };
    const Case cases[] = {
        {"You have all the trumps - don't muck around, just bid out",
         "You have all the trumps\r\n- don't muck around\r\n just bid out"},
        {"Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump",
         "Opener's response\r\nto my Stayman bid,\r\nshowed no compatible suit,\r\nso offer 2 No Trump"},
        {"HCP 8-9 to opener's 1NT bid, so bid 2NT", "HCP 8-9 on\r\nopener's 1NT bid,\r\n so bid 2NT"},
        {"Pass with HCP <12, without 2 5 card suits", "Pass with HCP <12,\r\n without\r\ntwo 5 card suits"},
        {"Pass with HCP <12, only 1 5 card suit", "Pass with HCP <12,\r\n only one\r\n 5 card suit"},
    };
    for (const Case& c : cases) EXPECT_EQ(bidding::lineForm(c.sentence), c.lines);
}

TEST(BiddingLogicBook, AppendsAndClears) {
    GameState g;
    std::vector<std::string> board;
    g.frontend.writeBook = [&board](const std::string& text) { board.push_back(text); };
    bidding::writeBiddingLogic(g, "EAST -  ");
    bidding::writeBiddingLogic(g, "HCP 10-13, 6+ card suit, overcall 1");
    EXPECT_EQ(g.bookLog, "EAST -  HCP 10-13, 6+ card suit, overcall 1");
    EXPECT_TRUE(bidding::bookHasSentence(g, EAST, "HCP 10-13, 6+ card suit, overcall 1"));
    EXPECT_FALSE(bidding::bookHasSentence(g, WEST, "HCP 10-13, 6+ card suit, overcall 1"));
    bidding::writeBiddingLogic(g, "clear");
    EXPECT_EQ(g.bookLog, "");
    EXPECT_FALSE(bidding::bookHasSentence(g, EAST, "HCP 10-13, 6+ card suit, overcall 1"));
    EXPECT_EQ(board, (std::vector<std::string>{"EAST -  ", "HCP 10-13, 6+ card suit, overcall 1", "clear"}));
}

TEST(BiddingHint, CallTexts) {
    GameState g;
    EXPECT_EQ(bidding::hintCallText(g, PASS), "pass");
    EXPECT_EQ(bidding::hintCallText(g, 10), "pass");
    EXPECT_EQ(bidding::hintCallText(g, DOUBLE), "double");
    EXPECT_EQ(bidding::hintCallText(g, REDOUBLE), "redouble");
    EXPECT_EQ(bidding::hintCallText(g, 14), " 1 spades");
    EXPECT_EQ(bidding::hintCallText(g, 35), " 3 no trumps");
}

struct HintTable {
    GameState g;
    std::vector<std::string> messages;
    HintTable() {
        g.frontend.showMessage = [this](const std::string& text) { messages.push_back(text); };
    }
};

TEST(BiddingHint, DealerWithAFiveCardSuit) {
    HintTable t;
    bidding_fixture::dealHand(t.g, SOUTH, "AKJ32.K54.Q65.43");
    t.g.dealer = SOUTH;
    t.g.auctionRound = 1;
    t.g.callPosition = 1;
    EXPECT_EQ(bidding::biddingHint(t.g), 14);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0], "My suggestion is bidding\r\n\r\n 1 spades\r\n - \r\nHCP 11+, Bid\r\n5+ long suit\r\n");
    EXPECT_EQ(t.g.auction[1][SOUTH], 0);
    EXPECT_EQ(t.g.bookLog, "");
}

TEST(BiddingHint, ShowsNothingWhenAnAbortIsPending) {
    HintTable t;
    bidding_fixture::dealHand(t.g, SOUTH, "AKJ32.K54.Q65.43");
    t.g.dealer = SOUTH;
    t.g.auctionRound = 1;
    t.g.abortRequested = YES;
    EXPECT_EQ(bidding::biddingHint(t.g), 14);
    EXPECT_TRUE(t.messages.empty());
}

TEST(BiddingHint, StaymanAskLeavesNoStateBehind) {
    HintTable t;
    // North opened 1NT, East passed; South has 9 HCP and four hearts.
    bidding_fixture::dealHands(t.g, {{NORTH, "AQ2.K32.AQ32.K32"}, {SOUTH, "K43.QJ54.J54.Q54"}});
    t.g.stayman = 1;
    t.g.dealer = NORTH;
    t.g.auctionRound = 1;
    t.g.auction[1][NORTH] = 15;
    t.g.auction[1][EAST] = PASS;
    t.g.contractBid = 15;
    t.g.opener = NORTH;
    t.g.responder = SOUTH;
    t.g.callPosition = 3;
    t.g.blackwoodStrain = 3;  // left over from an earlier deal
    EXPECT_EQ(bidding::biddingHint(t.g), 21);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].rfind("My suggestion is bidding\r\n\r\n 2 clubs\r\n - \r\n", 0), 0u) << t.messages[0];
    EXPECT_NE(t.messages[0].find("Stayman"), std::string::npos) << t.messages[0];
    EXPECT_EQ(t.g.staymanAsker, 0);
    EXPECT_EQ(t.g.staymanSeat, 0);
    EXPECT_EQ(t.g.blackwoodStrain, 3);
    EXPECT_EQ(t.g.doubleState, 0);
    EXPECT_EQ(t.g.callPosition, 3);
    EXPECT_FALSE(t.g.hintRun);
}

}  // namespace
