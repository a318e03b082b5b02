// The cost of the double-dummy verdicts: the table of a deal (on all the solver's threads) and the
// analysis of a whole played hand, card by card (on one thread).
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/double_dummy.h"
#include "analysis/played_hand.h"
#include "game/game_loop.h"
#include "game/headless.h"

namespace {

// Hands played out by the engines through the headless loop, copied at the end of each.
std::vector<analysis::PlayedHand> playedHands(int count) {
    std::vector<analysis::PlayedHand> hands;
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(7);
    g.scoreCard[3] = g.scoreCard[4] = 999;
    h.onHandScored = [&] { hands.push_back(analysis::copyOfHand(g)); };
    while (static_cast<int>(hands.size()) < count) game::runHands(g, game::LoopLimits{1, false});
    return hands;
}

void BM_DoubleDummyTable(benchmark::State& state) {
    const auto hands = playedHands(16);
    std::size_t i = 0;
    for (auto _ : state) {
        analysis::DoubleDummyTable t{};
        benchmark::DoNotOptimize(analysis::solveTable(hands[i++ % hands.size()].deal, t));
    }
}
BENCHMARK(BM_DoubleDummyTable)->Unit(benchmark::kMillisecond);

void BM_AnalysePlayedHand(benchmark::State& state) {
    const auto hands = playedHands(16);
    std::size_t i = 0;
    for (auto _ : state) {
        analysis::PlayVerdict v;
        benchmark::DoNotOptimize(analysis::analysePlay(hands[i++ % hands.size()], v));
    }
}
BENCHMARK(BM_AnalysePlayedHand)->Unit(benchmark::kMillisecond);

}  // namespace
