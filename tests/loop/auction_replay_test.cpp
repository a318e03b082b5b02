// The auction replay agrees with the driver on the hands that were bid, under every system and
// style, and stops at the first call another layout would not make.
#include <gtest/gtest.h>

#include <algorithm>

#include "bidding/auction_replay.h"
#include "core/deal_text.h"
#include "core/encodings.h"
#include "game/game_loop.h"
#include "game/headless.h"

using namespace core;
using namespace game;

namespace {

struct BidHands {
    GameState g;
    Headless h;
    bidding::CallHistory calls;

    explicit BidHands(unsigned seed) {
        h.keepMessages = false;
        attachHeadless(g, h);
        g.rng.seed(seed);
        g.scoreCard[3] = g.scoreCard[4] = 999;
        g.frontend.callMade = [this](int seat, int, int code) { calls.push_back({seat, code}); };
    }
    // A fresh deal bid to its end; the hands stay as dealt.
    void bid() {
        calls.clear();
        runHands(g, LoopLimits{1, true});
    }
    std::size_t replayed(const GameState& hands) const {
        GameState copy = hands;
        copy.frontend = {};
        return bidding::agreeingCalls(copy, calls, {false, true, true, true, false});
    }
};

TEST(AuctionReplay, AgreesWithTheDriverOnTheHandsThatWereBid) {
    struct Setting {
        int system, stayman, aces, style, scoring;
    } settings[] = {{0, 1, 1, 1, 1}, {1, 0, 2, 0, 0}, {0, 1, 2, 2, 1}};
    for (const Setting& s : settings) {
        BidHands b(11 + s.system);
        b.g.biddingSystem = static_cast<i16>(s.system);
        b.g.stayman = static_cast<i16>(s.stayman);
        b.g.aceConvention = static_cast<i16>(s.aces);
        b.g.partnerStyle = static_cast<i16>(s.style);
        b.g.rubberScoring = static_cast<i16>(s.scoring);
        for (int deal = 0; deal < 300; ++deal) {
            b.bid();
            ASSERT_FALSE(b.calls.empty());
            ASSERT_EQ(b.replayed(b.g), b.calls.size()) << "deal " << deal << " " << dealToText(b.g);
        }
    }
}

TEST(AuctionReplay, StopsAtTheFirstCallAnotherLayoutWouldNotMake) {
    BidHands b(5);
    // Find a deal that West opens with a bid, then give West East's cards and East West's.
    for (int deal = 0; deal < 200; ++deal) {
        b.bid();
        const auto opening = std::find_if(b.calls.begin(), b.calls.end(), [](auto& c) { return c.code != PASS; });
        if (opening == b.calls.end() || opening->seat != WEST) continue;
        GameState swapped = b.g;
        for (int slot = 1; slot <= 13; ++slot) {
            std::swap(swapped.handRank[slot][WEST], swapped.handRank[slot][EAST]);
            std::swap(swapped.handSuit[slot][WEST], swapped.handSuit[slot][EAST]);
        }
        const std::size_t agree = b.replayed(swapped);
        // The actual calls carry the auction on, so only the two changed hands can call otherwise.
        if (agree == b.calls.size()) continue;  // these two hands happen to bid alike
        const int seat = b.calls[agree].seat;
        EXPECT_TRUE(seat == WEST || seat == EAST) << "call " << agree << " by seat " << seat;
        return;
    }
    FAIL() << "no deal in 200 where swapping West's and East's hands changed the auction";
}

}  // namespace
