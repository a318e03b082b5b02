// Deals per second: the dealing algorithm with its display sort, as the game loop runs it.
#include <benchmark/benchmark.h>

#include "core/deal_text.h"
#include "core/dealing.h"

namespace {

void dealWith(benchmark::State& state, int dealSkew, int bias) {
    core::GameState g;
    g.rng.seed(1);
    g.dealSkew = static_cast<core::i16>(dealSkew);
    g.skewBias = static_cast<core::i16>(bias);
    for (auto _ : state) {
        core::dealHands(g);
        benchmark::DoNotOptimize(g.handRank);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DealUnskewed(benchmark::State& state) { dealWith(state, 8, 0); }
void BM_DealHighCardsForYou(benchmark::State& state) { dealWith(state, 1 | 4 | 8, 100); }
void BM_DealLongSuitsForAll(benchmark::State& state) { dealWith(state, 1 | 2, 100); }
void BM_DealBothAgainstAll(benchmark::State& state) { dealWith(state, 1 | 2 | 4, -100); }

// The two halves of the deal command's work: drawing (one thread, the generator's one sequence) and
// putting a drawn deal into the hands and writing its text (spread over other threads).
void BM_DrawDealUnskewed(benchmark::State& state) {
    core::GameState g;
    g.rng.seed(1);
    core::prepareSkewTables(g);
    for (auto _ : state) benchmark::DoNotOptimize(core::drawDeal(g));
    state.SetItemsProcessed(state.iterations());
}

void BM_PlaceAndWriteDeal(benchmark::State& state) {
    core::GameState g;
    g.rng.seed(1);
    core::prepareSkewTables(g);
    const core::DrawnDeal d = core::drawDeal(g);
    char text[core::DEAL_TEXT_MAX];
    for (auto _ : state) {
        core::placeDeal(g, d);
        benchmark::DoNotOptimize(core::writeDealText(g, text));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_DealUnskewed);
BENCHMARK(BM_DealHighCardsForYou);
BENCHMARK(BM_DealLongSuitsForAll);
BENCHMARK(BM_DealBothAgainstAll);
BENCHMARK(BM_DrawDealUnskewed);
BENCHMARK(BM_PlaceAndWriteDeal);
