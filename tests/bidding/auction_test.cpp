#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/auction.h"
#include "bidding/explanations.h"
#include "core/deal_text.h"
#include "hand_fixture.h"

using namespace core;
using bidding::AuctionEnd;
using bidding::CallHistory;

namespace {

// Records the calls in calling order from the dealer, as the driver does, and runs the end test
// after each one; returns the verdict after the last.
AuctionEnd playCalls(GameState& g, int dealer, const std::vector<std::string>& calls) {
    g.dealer = static_cast<i16>(dealer);
    g.contractBid = 10;
    CallHistory history;
    int seat = dealer;
    AuctionEnd end = AuctionEnd::GoesOn;
    for (std::size_t i = 0; i < calls.size(); ++i, seat = nextSeat(seat)) {
        if (seat == dealer) ++g.auctionRound;
        const int code = parseCall(calls[i]);
        g.auction[g.auctionRound][seat] = static_cast<i16>(code);
        bidding::recordCall(g, history, seat, code);
        end = bidding::endTest(g, history);
        if (end != AuctionEnd::GoesOn && i + 1 != calls.size()) ADD_FAILURE() << "ended early at call " << i;
    }
    return end;
}

TEST(AuctionEnd, FourPassesPassTheHandOut) {
    GameState g;
    EXPECT_EQ(playCalls(g, NORTH, {"Pass", "Pass", "Pass"}), AuctionEnd::GoesOn);
    GameState h;
    EXPECT_EQ(playCalls(h, NORTH, {"Pass", "Pass", "Pass", "Pass"}), AuctionEnd::PassedOut);
    EXPECT_EQ(h.contractBid, 0);
    EXPECT_EQ(h.declarer, 0);
    EXPECT_EQ(h.opener, 0);
}

TEST(AuctionEnd, ThreePassesAfterABidFixTheContract) {
    struct Case {
        const char* name;
        int dealer;
        std::vector<std::string> calls;
        int contract, declarer, doubleState;
    };
    const Case cases[] = {
        {"overcaller declares", WEST, {"1C", "Pass", "1S", "Pass", "Pass", "Pass"}, 14, EAST, 0},
        {"first of the side to name the strain, not the last bidder", NORTH,
         {"1H", "Pass", "2H", "Pass", "4H", "Pass", "Pass", "Pass"}, 43, NORTH, 0},
        {"partner named the strain first", NORTH,
         {"1C", "Pass", "1H", "Pass", "4H", "Pass", "Pass", "Pass"}, 43, SOUTH, 0},
        {"the other side's earlier bid of the strain does not count", WEST,
         {"1S", "2C", "Pass", "2S", "Pass", "Pass", "Pass"}, 24, SOUTH, 0},
        {"doubled", WEST, {"1S", "X", "Pass", "Pass", "Pass"}, 14, WEST, 1},
        {"redoubled", WEST, {"1S", "X", "XX", "Pass", "Pass", "Pass"}, 14, WEST, 2},
        {"a bid after a double clears it", WEST, {"1S", "X", "2S", "Pass", "Pass", "Pass"}, 24, WEST, 0},
        {"passes before the opening", EAST, {"Pass", "Pass", "Pass", "1NT", "Pass", "Pass", "Pass"}, 15, NORTH, 0},
    };
    for (const Case& c : cases) {
        GameState g;
        EXPECT_EQ(playCalls(g, c.dealer, c.calls), AuctionEnd::Contract) << c.name;
        EXPECT_EQ(g.contractBid, c.contract) << c.name;
        EXPECT_EQ(g.declarer, c.declarer) << c.name;
        EXPECT_EQ(g.declaringTeam, teamOf(c.declarer)) << c.name;
        EXPECT_EQ(g.trumps, strainOf(c.contract)) << c.name;
        EXPECT_EQ(g.doubleState, c.doubleState) << c.name;
    }
}

TEST(AuctionEnd, RecordingKeepsTheEarlierHighsAndTheOpener) {
    GameState g;
    EXPECT_EQ(playCalls(g, EAST, {"Pass", "1C", "1S", "2H"}), AuctionEnd::GoesOn);
    EXPECT_EQ(g.contractBid, 23);
    EXPECT_EQ(g.previousHigh, 14);
    EXPECT_EQ(g.earlierHigh, 11);
    EXPECT_EQ(g.opener, SOUTH);
    EXPECT_EQ(g.responder, NORTH);
    EXPECT_EQ(g.declarer, NORTH);  // the last bidder while the auction goes on
    EXPECT_EQ(g.bookLog, " - Opening Bid");
}

TEST(AuctionModel, SeventhRoundRewritesRowSixAndKeepsTheContract) {
    GameState g;
    g.auctionRound = 5;
    bidding::nextRound(g);
    EXPECT_EQ(g.auctionRound, 6);
    g.auction[6][WEST] = 52;
    g.auction[6][NORTH] = 53;  // the contract
    g.auction[6][EAST] = PASS;
    g.auction[6][SOUTH] = PASS;
    g.auction[5][NORTH] = 43;
    g.contractBid = 53;
    bidding::nextRound(g);
    EXPECT_EQ(g.auctionRound, 6);
    EXPECT_EQ(g.auction[5][NORTH], 53);
    EXPECT_EQ(g.auction[5][WEST], 0);  // other calls of row 6 are not copied
}

TEST(AuctionModel, PreviousCallLooksBackFromTheTurn) {
    GameState g;
    playCalls(g, EAST, {"Pass", "1C", "1S", "2H", "Pass", "3C", "Pass"});
    // Round 2 so far: East pass, South 3 clubs, West pass; North is to call.
    EXPECT_EQ(bidding::previousCall(g, NORTH, NORTH), 23);   // own call a round earlier
    EXPECT_EQ(bidding::previousCall(g, SOUTH, NORTH), 31);   // partner's call in this round
    EXPECT_EQ(bidding::previousCall(g, EAST, NORTH), PASS);
    const auto east = bidding::previousCallAt(g, EAST, WEST, 2);
    EXPECT_EQ(east.code, PASS);
    EXPECT_EQ(east.round, 2);
    const auto first = bidding::previousCallAt(g, NORTH, SOUTH, 1);  // before anyone called: nothing
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.round, 0);
    EXPECT_EQ(bidding::previousCallAt(g, SOUTH, WEST, 1).code, 11);
}

// The look-back counted from the calling order (and the driver's own walk) must find what stepping
// back one turn at a time finds, for every dealer (none set too), round, target and turn.
TEST(AuctionModel, PreviousCallMatchesAWalkBackTurnByTurn) {
    GameState g;
    for (int r = 1; r <= 6; ++r)
        for (int s = 1; s <= 4; ++s) g.auction[r][s] = static_cast<i16>(10 * r + s);  // every cell its own
    auto walkBack = [&](int target, int from, int round) {
        int seat = from, n = round;
        for (int step = 0; step < 8; ++step) {
            if (seat == g.dealer) --n;
            if (n <= 0) return bidding::CallAt{};
            seat = previousSeat(seat);
            if (seat == target) return bidding::CallAt{g.auction[n][target], n};
        }
        return bidding::CallAt{};
    };
    for (int dealer = 0; dealer <= 4; ++dealer)
        for (int round = 0; round <= 6; ++round)
            for (int target = 1; target <= 4; ++target)
                for (int from = 1; from <= 4; ++from) {
                    g.dealer = static_cast<i16>(dealer);
                    const bidding::CallAt expected = walkBack(target, from, round);
                    const bidding::CallAt found = bidding::previousCallAt(g, target, from, round);
                    EXPECT_EQ(found.code, expected.code) << dealer << round << target << from;
                    EXPECT_EQ(found.round, expected.round) << dealer << round << target << from;
                    EXPECT_EQ(bidding::previousCallWalk(g, target, from, round).code, expected.code);
                }
}

TEST(AuctionModel, AdjustToGameLowersARaiseThatOverreaches) {
    struct Case {
        const char* name;
        int rubber, onCard, partnersCall, contract, call, expected;
    };
    const Case cases[] = {
        {"partner's bid already wins the game: pass", 1, 60, 23, 23, 43, PASS},
        {"the lowest bid above the contract that wins", 1, 60, 23, 24, 43, 33},
        {"nothing lower wins: the call stays", 1, 0, 13, 13, 43, 43},
        {"not above 100: unchanged", 1, 0, 23, 23, 33, 33},
        {"Chicago: never", 0, 60, 23, 23, 43, 43},
        {"slam bids stay", 1, 60, 23, 23, 63, 63},
        {"another strain than partner's stays", 1, 60, 23, 23, 44, 44},
    };
    for (const Case& c : cases) {
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        g.belowLineTotals[2] = static_cast<i16>(c.onCard);
        g.dealer = SOUTH;
        g.auctionRound = 1;
        g.auction[1][SOUTH] = static_cast<i16>(c.partnersCall);
        g.auction[1][WEST] = PASS;
        g.contractBid = static_cast<i16>(c.contract);
        g.auction[1][NORTH] = static_cast<i16>(c.call);
        const bool changed = bidding::adjustToGame(g, NORTH, SOUTH, 1);
        EXPECT_EQ(g.auction[1][NORTH], c.expected) << c.name;
        EXPECT_EQ(changed, c.expected != c.call) << c.name;
    }
    // South's own calls are the user's and never adjusted.
    GameState g;
    g.belowLineTotals[2] = 60;
    g.dealer = NORTH;
    g.auctionRound = 1;
    g.auction[1][NORTH] = 23;
    g.auction[1][EAST] = PASS;
    g.contractBid = 23;
    g.auction[1][SOUTH] = 43;
    EXPECT_FALSE(bidding::adjustToGame(g, SOUTH, NORTH, 1));
    EXPECT_EQ(g.auction[1][SOUTH], 43);
}

TEST(AuctionDisplay, CaptionsAndContractLine) {
    GameState g;
    EXPECT_EQ(bidding::callCaption(g, 11), " 1 club");
    EXPECT_EQ(bidding::callCaption(g, 15), " 1 no trump");
    EXPECT_EQ(bidding::callCaption(g, 25), " 2 no trumps");
    EXPECT_EQ(bidding::callCaption(g, PASS), "pass");
    EXPECT_EQ(bidding::callCaption(g, REDOUBLE), "redouble");
    EXPECT_EQ(bidding::southCaption(g, 73), "you bid 7 hearts");
    EXPECT_EQ(bidding::southCaption(g, DOUBLE), "you double");
    g.rubberScoring = 1;
    g.vulnerableTeams = 0;
    EXPECT_EQ(bidding::contractLine(g, EAST, 14), "EAST bid 1 spade\r\nneither team is vulnerable");
    // Every bid's caption is its level text and strain word, an empty strain name included.
    g.strainNames[core::DIAMONDS] = "";
    for (int code = 11; code <= 75; ++code) {
        if (strainOf(code) < 1 || strainOf(code) > 5) continue;  // bids only: strains 1..5
        const std::string words = bidding::levelText(code) + " " + bidding::strainWord(g, code);
        EXPECT_EQ(bidding::callCaption(g, code), words) << code;
        EXPECT_EQ(bidding::southCaption(g, code), "you bid" + words) << code;
        EXPECT_EQ(bidding::contractLine(g, NORTH, code), "NORTH bid" + words + bidding::vulnerabilityText(g)) << code;
    }
}

TEST(AuctionDisplay, VulnerabilityText) {
    struct Case { int rubber, mask, deal, dealerVulnerable, dealer; const char* text; };
    const Case cases[] = {
        {1, 0, 0, 1, 1, "\r\nneither team is vulnerable"},
        {1, 3, 0, 1, 1, "\r\nboth teams are vulnerable"},
        {1, 2, 0, 1, 1, "\r\nNOR && You are vulnerable\r\nWES && EAS are not vulnerable"},
        {1, 1, 0, 1, 1, "\r\nNOR && You are not vulnerable\r\nWES && EAS are vulnerable"},
        {0, 0, 1, 1, 1, "\r\nneither team is vulnerable"},
        {0, 0, 4, 1, 1, "\r\nboth teams are vulnerable"},
        {0, 0, 2, 1, WEST, "\r\nNOR && You are not vulnerable\r\nWES && EAS are vulnerable"},
        {0, 0, 3, 0, WEST, "\r\nNOR && You are vulnerable\r\nWES && EAS are not vulnerable"},
        {0, 0, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        g.vulnerableTeams = static_cast<i16>(c.mask);
        g.chicagoDeal = static_cast<i16>(c.deal);
        g.chicagoDealerVulnerable = static_cast<i16>(c.dealerVulnerable);
        g.dealer = static_cast<i16>(c.dealer);
        EXPECT_EQ(bidding::vulnerabilityText(g), c.text) << c.rubber << "/" << c.mask << "/" << c.deal;
    }
}

// ---------------------------------------------------------------- whole auctions through the driver

// A table that answers at once: the clock jumps with every sleep, and what the driver shows is kept.
struct ScriptedTable {
    GameState g;
    double clock = 1000;
    std::vector<std::string> messages;
    std::vector<std::string> entryTexts;
    std::vector<std::pair<int, int>> clips;
    std::string captions[5];
    std::string contractLine;
    std::vector<bool> hintChecks;

    ScriptedTable() {
        g.playDelay = 1.25;
        g.frontend.secondsSinceMidnight = [this] { return clock; };
        g.frontend.sleepMs = [this](int ms) { clock += ms / 1000.0; };
        g.frontend.showMessage = [this](const std::string& text) { messages.push_back(text); };
        g.frontend.playClip = [this](int a, int b) { clips.emplace_back(a, b); };
        g.frontend.setMessageLabel = [this](int seat, const std::string& text) { captions[seat] = text; };
        g.frontend.setContractLine = [this](const std::string& text) { contractLine = text; };
        g.frontend.setHintCheck = [this](bool checked) { hintChecks.push_back(checked); };
    }
    // South's picks, one pair per entry shown.
    void southPicks(std::vector<std::pair<int, int>> picks) {
        g.frontend.showBidEntry = [this, picks, n = std::size_t{0}](bool, bool, const std::string& text) mutable {
            entryTexts.push_back(text);
            if (n < picks.size()) {
                g.bidPickLevel = static_cast<i16>(picks[n].first);
                g.bidPickStrain = static_cast<i16>(picks[n].second);
                ++n;
            }
        };
    }
};

// South holds nearly everything; the three computer players hold a jack or two and pass throughout.
const char* SOUTH_STRONG = "AKQJ.AKQ.AKQ.AKQ";

TEST(RunAuction, EverybodyPasses) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, SOUTH_STRONG}});
    t.g.dealer = SOUTH;  // West deals this hand
    t.southPicks({{900, 900}});
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    EXPECT_EQ(t.g.dealer, WEST);
    EXPECT_EQ(bidder, SOUTH);
    EXPECT_EQ(t.g.contractBid, 0);
    EXPECT_EQ(t.g.declarer, 0);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0], "Everybody Passed\r\n\r\n ....................\r\n\r\n         Let's deal again");
    EXPECT_EQ(t.g.bookLog, "");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(t.g.auction[1][s], PASS);
}

TEST(RunAuction, SouthOpensAndThreePassesEnd) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, SOUTH_STRONG}});
    t.g.dealer = SOUTH;
    t.g.soundChoice = 2;
    t.g.rubberScoring = 1;
    t.g.vulnerableTeams = 0;
    t.southPicks({{1, SPADES}});
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    EXPECT_EQ(t.g.contractBid, 14);
    EXPECT_EQ(t.g.declarer, SOUTH);
    EXPECT_EQ(t.g.declaringTeam, 2);
    EXPECT_EQ(t.g.trumps, SPADES);
    EXPECT_EQ(t.g.doubleState, 0);
    EXPECT_EQ(t.g.opener, SOUTH);
    EXPECT_EQ(bidder, EAST);
    EXPECT_EQ(t.g.auction[1][SOUTH], 14);
    EXPECT_EQ(t.g.auction[2][EAST], PASS);
    EXPECT_EQ(t.captions[SOUTH], "you bid 1 spade");
    EXPECT_EQ(t.captions[EAST], "pass");
    EXPECT_EQ(t.contractLine, "You bid 1 spade\r\nneither team is vulnerable");
    EXPECT_EQ(t.entryTexts, std::vector<std::string>{"bid ?"});
    // The book: a heading per turn, the sentences of the computer players, South's caption.
    EXPECT_NE(t.g.bookLog.find("\r\n\r\nYou -  you bid 1 spade - Opening Bid\r\n\r\nWEST -  "), std::string::npos)
        << t.g.bookLog;
    EXPECT_EQ(t.g.bookLog.rfind("WEST -  ", 0), 0u);
    // Each call spoken by its caller: three passes, one spade (singular), three passes.
    const std::vector<std::pair<int, int>> clips = {{18, 1}, {18, 2}, {18, 3}, {1, 4}, {34, 4},
                                                    {18, 1}, {18, 2}, {18, 3}};
    EXPECT_EQ(t.clips, clips);
}

TEST(RunAuction, AllThreePlayersVoiceLeavesSouthSilent) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, SOUTH_STRONG}});
    t.g.dealer = SOUTH;
    t.g.soundChoice = 5;
    t.southPicks({{2, NOTRUMPS}});
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    for (const auto& clip : t.clips) EXPECT_NE(clip.second, SOUTH);
    EXPECT_EQ(t.clips.size(), 6u);
}

TEST(RunAuction, SouthsBidBelowTheContractIsRefused) {
    ScriptedTable t;
    // West opens one heart; North and East have nothing and pass.
    bidding_fixture::dealHands(t.g, {{WEST, "A2.AKJ32.5432.32"}, {SOUTH, "KQJ.Q54.AKQ.AKQJ"}});
    t.g.dealer = SOUTH;
    t.southPicks({{1, CLUBS}, {1, HEARTS}, {1, SPADES}});
    // Stop the hand once South's call is accepted.
    t.g.frontend.setMessageLabel = [&t](int seat, const std::string& text) {
        t.captions[seat] = text;
        if (seat == SOUTH && !text.empty()) t.g.abortRequested = YES;
    };
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    ASSERT_EQ(t.g.auction[1][WEST], 13) << t.g.bookLog;
    const std::vector<std::string> texts = {"bid ?", "bid again", "bid again"};
    EXPECT_EQ(t.entryTexts, texts);
    EXPECT_EQ(t.g.auction[1][SOUTH], 14);
    EXPECT_EQ(t.captions[SOUTH], "you bid 1 spade");
    EXPECT_EQ(bidder, SOUTH);
    EXPECT_EQ(t.g.contractBid, 13);  // the abort came before the call was recorded
}

TEST(RunAuction, MainMenuDuringSouthsTurnEndsTheAuction) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, SOUTH_STRONG}});
    t.g.dealer = EAST;  // South deals
    t.g.frontend.showBidEntry = [&t](bool, bool, const std::string&) { t.g.menuRequested = YES; };
    t.captions[WEST] = "stale";
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    EXPECT_EQ(bidder, SOUTH);
    EXPECT_EQ(t.g.auction[1][SOUTH], 0);
    EXPECT_EQ(t.g.contractBid, 10);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(t.captions[s], "") << s;
}

TEST(RunAuction, MainMenuDuringAComputerTurnEndsTheAuctionAtOnce) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, SOUTH_STRONG}});
    t.g.dealer = SOUTH;  // West deals
    t.g.frontend.setMessageLabel = [&t](int seat, const std::string& text) {
        t.captions[seat] = text;
        if (seat == WEST && !text.empty()) t.g.menuRequested = YES;
    };
    t.southPicks({{900, 900}});
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    EXPECT_EQ(bidder, NORTH);  // North's turn began, but the request came before its call
    EXPECT_TRUE(t.entryTexts.empty());
    EXPECT_EQ(t.g.auction[1][WEST], PASS);
    EXPECT_EQ(t.g.auction[1][NORTH], 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(t.captions[s], "") << s;
}

TEST(RunAuction, HintDuringSouthsTurnShowsTheSuggestion) {
    ScriptedTable t;
    bidding_fixture::dealHands(t.g, {{SOUTH, "AKJ32.K54.Q65.43"}});
    t.g.dealer = EAST;  // South deals
    t.g.frontend.showBidEntry = [&t](bool, bool, const std::string&) { t.g.bidHintChecked = YES; };
    t.g.frontend.showMessage = [&t](const std::string& text) {
        t.messages.push_back(text);
        t.g.abortRequested = YES;
    };
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0], "My suggestion is bidding\r\n\r\n 1 spades\r\n - \r\nHCP 11+, Bid\r\n5+ long suit\r\n");
    EXPECT_EQ(t.g.hintCall, 14);
    EXPECT_EQ(t.g.bidHintChecked, 0);
    EXPECT_EQ(t.hintChecks, (std::vector<bool>{false, false}));  // at the start, and when the hint ran
    EXPECT_EQ(t.g.auction[1][SOUTH], 0);  // the hint records nothing
    EXPECT_EQ(t.g.bookLog, "You -  ");
}

}  // namespace
