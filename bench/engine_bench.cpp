// The cost of the engines' decisions: one computer call, one whole auction, one card, and a whole
// hand through the game loop (auction, play, scoring), all headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "bidding/auction.h"
#include "bidding/cascade.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/saved_game.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "play/play_driver.h"

namespace {

using core::GameState;

// A game with the headless front end and a fresh random deal.
struct Table {
    GameState g;
    game::Headless h;
    explicit Table(unsigned seed) {
        h.keepMessages = false;
        game::attachHeadless(g, h);
        g.rng.seed(seed);
        g.scoreCard[3] = g.scoreCard[4] = 999;
    }
    void newDeal() {
        for (auto& round : g.auction) round.fill(0);
        for (auto& trick : g.trickRank) trick.fill(0);
        g.firstLeadSuit.fill(0);
        g.leader = g.declarer = g.trumps = 0;
        core::clearKnowledge(g);
        core::dealHands(g);
    }
    void auction() {
        int seat = g.dealer;
        bidding::runAuction(g, seat);
    }
};

// The first call of an auction: the dealer's opening decision, over many deals.
void BM_ComputerCall(benchmark::State& state) {
    Table t(1);
    std::vector<GameState> positions;
    for (int i = 0; i < 256; ++i) {
        t.newDeal();
        t.g.contractBid = 10;
        t.g.auctionRound = 1;
        t.g.callPosition = 1;
        t.g.opener = t.g.responder = 0;
        positions.push_back(t.g);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        GameState& g = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(bidding::cascadeCall(g, core::WEST));
    }
}
BENCHMARK(BM_ComputerCall);

// A whole auction, South bidding as the hint suggests.
void BM_Auction(benchmark::State& state) {
    Table t(2);
    for (auto _ : state) {
        state.PauseTiming();
        t.newDeal();
        state.ResumeTiming();
        t.auction();
    }
}
BENCHMARK(BM_Auction);

// One card: the opening lead after a real auction, over many deals.
void BM_ChooseCard(benchmark::State& state) {
    Table t(3);
    std::vector<std::pair<GameState, play::Turn>> positions;
    while (positions.size() < 64) {
        t.newDeal();
        t.auction();
        if (t.g.contractBid == 0) continue;
        GameState& g = t.g;
        g.dummy = static_cast<core::i16>(core::partnerOf(g.declarer));
        g.leader = static_cast<core::i16>(core::nextSeat(g.declarer));
        g.trickNumber = 1;
        core::startOfPlay(g);
        g.trickLeader[1] = g.leader;
        core::beforeCard(g, g.leader);
        core::suitCounts(g, g.leader);
        play::Turn turn;
        turn.seat = g.leader;
        turn.lho = core::nextSeat(g.leader);
        turn.partner = core::partnerOf(g.leader);
        turn.rho = core::previousSeat(g.leader);
        turn.position = 1;
        positions.emplace_back(g, turn);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        auto& [g, turn] = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(play::chooseCard(g, turn));
    }
}
BENCHMARK(BM_ChooseCard);

// A whole hand through the game loop: new deal, auction, thirteen tricks, scoring, bookkeeping.
void BM_WholeHand(benchmark::State& state) {
    Table t(4);
    for (auto _ : state) game::runHands(t.g, game::LoopLimits{1, false});
    state.counters["cards"] = benchmark::Counter(static_cast<double>(t.h.cards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHand);

}  // namespace
