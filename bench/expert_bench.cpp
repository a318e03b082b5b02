// The expert card player against the rules: hands bid by the engine and played out with every
// seat choosing by the rules or by the expert, each scored against double dummy. The counters
// are the tricks lost per hand by the declaring side and by the defence, the contracts made, and
// the time per card. One iteration is one hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "analysis/double_dummy.h"
#include "analysis/played_hand.h"
#include "core/encodings.h"
#include "core/hand_sort.h"
#include "core/knowledge.h"
#include "core/scoring.h"
#include "core/trick_rules.h"
#include "expert/expert_play.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "play/declarer_notrump_leads.h"
#include "play/play_driver.h"

namespace {

// The play of the hand as the game loop plays it, every seat by `choose`.
template <class Choose>
void playOut(core::GameState& g, Choose choose, double& seconds, long& cards) {
    using namespace core;
    g.leader = static_cast<i16>(nextSeat(g.declarer));
    g.dummy = static_cast<i16>(partnerOf(g.declarer));
    sortAllHands(g);
    setDeclarerVulnerable(g);
    g.trickNumber = 1;
    startOfPlay(g);
    for (;;) {
        g.trickLeader[g.trickNumber] = g.leader;
        g.finesseForPartner = 0;
        int seat = previousSeat(g.leader);
        for (int position = 1; position <= 4; ++position) {
            seat = nextSeat(seat);
            if (g.trickNumber == 1 && position == 2) g.dummyHidden = 0;
            beforeCard(g, seat);
            g.keepChoice = false;
            suitCounts(g, seat);
            if (g.trickNumber == 1 && seat == g.dummy && g.trumps == NOTRUMPS) play::recordLongSuits(g, seat);
            const play::Turn turn = play::turnOf(g, seat, position);
            const auto start = std::chrono::steady_clock::now();
            const int slot = choose(g, turn);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++cards;
            countDownFinesseMark(g, seat);
            recordCard(g, seat, slot, position);
            afterCard(g, seat, position);
        }
        endOfTrick(g);
        if (g.trickNumber == 13) return;
        ++g.trickNumber;
    }
}

template <class Choose>
void playHands(benchmark::State& state, Choose choose) {
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(11);
    g.scoreCard[3] = g.scoreCard[4] = 999;
    double declarerLost = 0, defenceLost = 0, made = 0, seconds = 0;
    long hands = 0, cards = 0;
    for (auto _ : state) {
        do {
            for (auto& trick : g.trickRank) trick.fill(0);
            g.declarerTricks = 0;
            game::runHands(g, game::LoopLimits{1, true});
        } while (g.contractBid == 0);
        playOut(g, choose, seconds, cards);
        analysis::PlayVerdict v;
        if (!analysis::analysePlay(analysis::copyOfHand(g), v)) {
            declarerLost += v.declarerSideLost;
            defenceLost += v.defenceLost;
            made += core::contractMade(g) ? 1 : 0;
            ++hands;
        }
    }
    state.counters["declarerLost"] = declarerLost / std::max(1L, hands);
    state.counters["defenceLost"] = defenceLost / std::max(1L, hands);
    state.counters["made"] = made / std::max(1L, hands);
    state.counters["msPerCard"] = 1000 * seconds / std::max(1L, cards);
}

void BM_RulesPlay(benchmark::State& state) {
    playHands(state, [](core::GameState& g, const play::Turn& t) { return play::chooseCard(g, t); });
}
BENCHMARK(BM_RulesPlay)->Unit(benchmark::kMillisecond)->Iterations(40);

// Args: layouts, worker threads (0: all the solver's). The card times are those of the cards
// the expert weighed (a forced card takes no time): median, 95th percentile and the longest;
// fellBack is the share of those decisions whose layouts held only the auction's earlier rounds.
void BM_ExpertPlay(benchmark::State& state) {
    expert::Options o;
    o.layouts = static_cast<int>(state.range(0));
    o.threads = static_cast<int>(state.range(1));
    std::vector<double> weighed;
    long fellBack = 0;
    playHands(state, [&o, &weighed, &fellBack](core::GameState& g, const play::Turn& t) {
        expert::Decision d;
        const auto start = std::chrono::steady_clock::now();
        const int slot = expert::chooseCard(g, t, o, &d);
        if (d.layouts > 0) {
            weighed.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            fellBack += d.fellBack;
        }
        return slot;
    });
    std::sort(weighed.begin(), weighed.end());
    if (weighed.empty()) return;
    state.counters["p50ms"] = weighed[weighed.size() / 2];
    state.counters["p95ms"] = weighed[weighed.size() * 95 / 100];
    state.counters["maxms"] = weighed.back();
    state.counters["fellBack"] = static_cast<double>(fellBack) / static_cast<double>(weighed.size());
}
BENCHMARK(BM_ExpertPlay)->Args({16, 0})->Args({48, 0})->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ExpertPlay)->Args({48, 4})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ExpertPlay)->Args({48, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
