// The game loop run headless through scripted front ends.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <algorithm>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/wait.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "game/program_error.h"

using namespace core;
using namespace game;

namespace {

// Four flat ten-point hands: nobody has an opening bid.
const std::string FLAT = "N:A543.K43.Q43.J43 K87.Q765.J65.A65 Q96.J98.A987.K87 JT2.AT2.KT2.QT92";
// South holds a strong hand: the auction ends in a contract.
const std::string STRONG = "N:K5432.Q32.J2.K32 QJ.KJ9.KQT9.QJ97 AT.AT54.A843.AT5 9876.876.765.864";

struct LoopTest : ::testing::Test {
    GameState g;
    Headless h;

    void SetUp() override {
        attachHeadless(g, h);
        g.rng.seed(7);
        g.scoreCard[3] = g.scoreCard[4] = 999;  // an empty rubber card
    }

    // Puts a deal where Replay puts it, so that the loop bids and plays it next.
    void replay(const std::string& deal, int dealer) {
        ASSERT_FALSE(dealFromText(g, deal));
        g.dealer = static_cast<i16>(dealer);
        auto record = savedGameRecord(g);
        ASSERT_TRUE(record);
        g.savedGameImage = *record;
        g.loadRequested = YES;
    }

    bool shown(const std::string& text) const {
        return std::any_of(h.messages.begin(), h.messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }

    // Plays the loaded deal to its end (no further deal is started).
    void playLoaded() { runHands(g, LoopLimits{0, false}); }
};

TEST_F(LoopTest, PassedOutChicagoDealIsRedealtBySameDealerAsSameDeal) {
    g.rubberScoring = 0;
    g.chicagoDeal = 2;
    h.southCalls = {PASS};
    replay(FLAT, EAST);
    const auto card = g.scoreCard;
    playLoaded();
    EXPECT_EQ(h.passedOut, 1);
    EXPECT_EQ(g.contractBid, 0);
    EXPECT_EQ(g.dealer, NORTH);     // moved back: the next auction is East's again
    EXPECT_EQ(g.chicagoDeal, 1);    // moved back: the next deal is deal 2 again
    EXPECT_EQ(g.scoreCard, card);
}

TEST_F(LoopTest, PassedOutRubberDealScoresNothingAndPassesTheDeal) {
    h.southCalls = {PASS};
    replay(FLAT, EAST);
    const auto card = g.scoreCard;
    playLoaded();
    EXPECT_EQ(h.passedOut, 1);
    EXPECT_EQ(g.dealer, EAST);  // the next auction moves on to South
    EXPECT_EQ(g.scoreCard, card);
    EXPECT_EQ(h.cards, 0);
}

TEST_F(LoopTest, WholeHandIsPlayedAndScored) {
    replay(STRONG, SOUTH);
    playLoaded();
    ASSERT_NE(g.contractBid, 0);
    EXPECT_EQ(h.cards, 52);
    EXPECT_EQ(h.illegalCards, 0);
    EXPECT_EQ(h.illegalCalls, 0);
    for (int slot = 1; slot <= 13; ++slot)
        for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(g.handRank[slot][seat], 0);
    EXPECT_EQ(dealToText(g), STRONG);  // the deal can be read back from the played-card codes
    bool written = false;
    for (int cell = 5; cell <= 40; ++cell) written |= g.scoreCard[cell] != 0 && g.scoreCard[cell] != 999;
    EXPECT_TRUE(written);
}

TEST_F(LoopTest, MainMenuDuringTheAuctionRestartsItWithTheSameDealer) {
    int menus = 0, entries = 0;
    std::vector<int> firstCallers;
    auto entry = g.frontend.showBidEntry;
    g.frontend.showBidEntry = [&](bool d, bool r, const std::string& text) {
        if (++entries == 1) g.menuRequested = YES;
        entry(d, r, text);
    };
    g.frontend.mainMenu = [&](bool modal) {
        EXPECT_TRUE(modal);
        ++menus;
    };
    replay(STRONG, WEST);
    playLoaded();
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(shown("I will\r\nre-start the\r\n     bidding now"));
    EXPECT_EQ(g.dealer, WEST);
    EXPECT_EQ(h.cards, 52);
}

TEST_F(LoopTest, AbortMidPlayScoresNothingAndMovesOnToTheNextDealer) {
    g.rubberScoring = 0;
    g.chicagoDeal = 2;
    g.scoreCard = {};
    replay(STRONG, SOUTH);
    bool aborted = false;
    auto chosen = g.frontend.cardChosen;
    g.frontend.cardChosen = [&](int seat, int slot) {
        chosen(seat, slot);
        if (g.trickNumber == 3 && !aborted) {
            aborted = true;
            g.abortRequested = YES;
        }
    };
    const auto card = g.scoreCard;
    std::array<i16, 41> cardAtNextDeal{};
    int chicagoDealAtNextDeal = 0;
    g.frontend.dealDone = [&] {
        cardAtNextDeal = g.scoreCard;
        chicagoDealAtNextDeal = g.chicagoDeal;
    };
    int nextDealer = 0;
    h.onAuctionDone = [&] { nextDealer = g.dealer; };
    runHands(g, LoopLimits{1, false});
    ASSERT_TRUE(aborted);
    EXPECT_EQ(g.abortRequested, 0);
    EXPECT_EQ(cardAtNextDeal, card);
    EXPECT_EQ(chicagoDealAtNextDeal, 3);
    EXPECT_EQ(nextDealer, WEST);
}

TEST_F(LoopTest, CancelledLoadAtTheEndOfAnAuctionBidsTheSameDealAgain) {
    int entries = 0, loads = 0;
    auto entry = g.frontend.showBidEntry;
    g.frontend.showBidEntry = [&](bool d, bool r, const std::string& text) {
        if (++entries == 1) g.loadRequested = YES;
        entry(d, r, text);
    };
    g.frontend.chooseLoadFile = [&] {
        ++loads;
        return std::string();
    };
    replay(STRONG, NORTH);
    playLoaded();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(g.dealer, NORTH);
    EXPECT_EQ(h.cards, 52);
}

TEST_F(LoopTest, LoadDuringTheAuctionBidsTheLoadedDealAfreshWithItsOwnDealer) {
    GameState other;
    ASSERT_FALSE(dealFromText(other, FLAT));
    other.dealer = EAST;
    const std::string flat = *savedGameRecord(other);
    int entries = 0, staleMemoryAtSecondAuction = -1;
    auto entry = g.frontend.showBidEntry;
    g.frontend.showBidEntry = [&](bool d, bool r, const std::string& text) {
        if (++entries == 1) {
            g.savedGameImage = flat;
            g.loadRequested = YES;
            g.staymanAsker = WEST;  // memory of the abandoned auction
        } else if (staleMemoryAtSecondAuction < 0) {
            staleMemoryAtSecondAuction = g.staymanAsker;
        }
        entry(d, r, text);
    };
    std::vector<std::string> dealsBid;
    h.onAuctionDone = [&] { dealsBid.push_back(dealToText(g)); };
    replay(STRONG, WEST);
    playLoaded();
    ASSERT_EQ(dealsBid.size(), 1u);
    EXPECT_EQ(dealsBid[0], FLAT);
    EXPECT_EQ(g.dealer, EAST);
    EXPECT_EQ(staleMemoryAtSecondAuction, 0);
}

TEST_F(LoopTest, LoadFromAFilePutsItsDealOnTheTable) {
    ASSERT_FALSE(dealFromText(g, STRONG));
    g.dealer = EAST;
    const std::string folder = uniqueTestFolder("loop_"), path = folder + "/game";
    {
        auto record = savedGameRecord(g);
        ASSERT_TRUE(record);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(record->data(), 1, record->size(), f);
        std::fclose(f);
    }
    for (int slot = 1; slot <= 13; ++slot)
        for (int seat = 1; seat <= 4; ++seat) g.handRank[slot][seat] = 0;
    g.frontend.chooseLoadFile = [&] { return path; };
    std::string dealBid;
    h.onAuctionDone = [&] { dealBid = dealToText(g); };
    g.loadRequested = YES;
    playLoaded();
    EXPECT_EQ(dealBid, STRONG);
    EXPECT_EQ(g.dealer, EAST);
    std::filesystem::remove_all(folder);
}

TEST_F(LoopTest, LastCardIsPlayedWithoutAPick) {
    replay(STRONG, SOUTH);
    auto pump = g.frontend.pumpEvents;
    g.frontend.pumpEvents = [&] {
        ASSERT_FALSE(g.userSeatToPlay != 0 && g.trickNumber == 13) << "the loop waited for the last card";
        pump();
    };
    playLoaded();
    EXPECT_EQ(h.cards, 52);
}

TEST_F(LoopTest, PicksOfCardsTheSeatDoesNotHoldAndRevokesAreRefused) {
    replay(STRONG, SOUTH);
    bool foreignTried = false, revokeTried = false;
    std::string statusAfterRevoke;
    auto pump = g.frontend.pumpEvents;
    g.frontend.pumpEvents = [&] {
        const int seat = g.userSeatToPlay;
        if (seat == 0 || g.pickedCard != 0) return pump();
        if (!foreignTried) {  // a card of West's
            foreignTried = true;
            for (int slot = 1; slot <= 13; ++slot)
                if (g.handRank[slot][WEST] != 0) {
                    g.pickedCard = static_cast<i16>(cardNumberOf(g.handRank[slot][WEST], g.handSuit[slot][WEST]));
                    return;
                }
        }
        const bool following = g.trickRank[g.trickNumber][g.leader] != 0;
        if (!revokeTried && following) {
            int offSuit = 0;
            bool holdsLed = false;
            for (int slot = 1; slot <= 13; ++slot) {
                if (g.handRank[slot][seat] == 0) continue;
                if (g.handSuit[slot][seat] == g.ledSuit) holdsLed = true;
                else offSuit = slot;
            }
            if (holdsLed && offSuit) {
                revokeTried = true;
                g.pickedCard = static_cast<i16>(cardNumberOf(g.handRank[offSuit][seat], g.handSuit[offSuit][seat]));
                return;
            }
        }
        pump();
    };
    g.frontend.setMessageLabel = [&](int label, const std::string& text) {
        if (label == SOUTH && revokeTried && statusAfterRevoke.empty()) statusAfterRevoke = text;
    };
    playLoaded();
    EXPECT_TRUE(foreignTried);
    ASSERT_TRUE(revokeTried);
    EXPECT_EQ(statusAfterRevoke, "renegue !! ");
    EXPECT_EQ(h.cards, 52);
    EXPECT_EQ(h.illegalCards, 0);
}

TEST_F(LoopTest, ReviewFromTheEndOfHandWindowShowsTheEndOfTheHandAgain) {
    g.showScoreCard = YES;
    int windows = 0, scoreCards = 0, pumpsInReview = 0;
    g.frontend.showScoreCard = [&](bool) { ++scoreCards; };
    g.frontend.endOfHandWindow = [&] { g.gameState = ++windows == 1 ? 3 : 0; };
    auto pump = g.frontend.pumpEvents;
    g.frontend.pumpEvents = [&] {
        if (g.gameState == 3 && ++pumpsInReview == 5) g.gameState = 4;  // the review ends
        pump();
    };
    replay(STRONG, SOUTH);
    playLoaded();
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(scoreCards, 2);
    EXPECT_EQ(pumpsInReview, 5);
}

TEST_F(LoopTest, PicturesTheTableCannotShowAreIgnored) {
    int refreshes = 0;
    g.frontend.refreshTable = [&](int mode, int) {
        if (mode > 1) return;  // the refreshes of the play of the hand
        ++refreshes;
        throw ProgramError(ERROR_PICTURE, "picture could not be shown");
    };
    replay(STRONG, SOUTH);
    playLoaded();
    EXPECT_EQ(refreshes, 13);  // one at the start of play, one after each of tricks 1 to 12
    EXPECT_EQ(h.cards, 52);
}

TEST(Wait, TimedWaitEndsAtMidnight) {
    GameState g;
    Headless h;
    attachHeadless(g, h);
    h.secondsPerSleep = 0.01;  // time passes as on a screen
    h.clock = 86400 - 0.05;
    g.playDelay = 5;
    waitDelay(g, 1.0);
    EXPECT_LT(h.ticks, 200u);  // ended when the clock wrapped, not after five seconds
    h.ticks = 0;
    h.clock = 1000;
    waitDelay(g, 1.0);
    EXPECT_GE(h.ticks, 5000u);
}

TEST(Wait, TimedWaitEndsOnARequest) {
    GameState g;
    Headless h;
    attachHeadless(g, h);
    h.secondsPerSleep = 0.01;
    g.playDelay = 5;
    g.frontend.pumpEvents = [&] {
        if (h.ticks >= 100) g.abortRequested = YES;
    };
    waitDelay(g, 1.0);
    EXPECT_LT(h.ticks, 200u);
}

}  // namespace
