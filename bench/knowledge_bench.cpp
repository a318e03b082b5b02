// The cost of the void and trump knowledge kept after every card, and of the per-suit counts made
// before every decision, over whole hands played with the first card that follows suit.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/dealing.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"

namespace {

int firstLegalSlot(const core::GameState& g, int seat, int position) {
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0 && core::followsSuit(g, seat, slot, position)) return slot;
    return 0;
}

// A fresh deal and contract, ready for the opening lead.
void newHand(core::GameState& g, int trumps) {
    core::dealHands(g);
    core::clearKnowledge(g);
    for (auto& trick : g.trickRank) trick.fill(0);
    g.declarer = core::SOUTH;
    g.dummy = core::NORTH;
    g.declaringTeam = 2;
    g.trumps = static_cast<core::i16>(trumps);
    g.leader = core::WEST;
    g.trickNumber = 1;
    g.declarerTricks = 0;
    core::startOfPlay(g);
}

// Plays the hand out; with counts, suitCounts runs before every card as for a computer turn.
// With `sight`, the upkeep asks a sight gathered before each card and moved with it, as the game
// loop's turn does, instead of gathering one afresh after the card.
void playHand(core::GameState& g, bool counts, bool sight = false) {
    for (int trick = 1; trick <= 13; ++trick) {
        g.trickNumber = static_cast<core::i16>(trick);
        g.trickLeader[trick] = g.leader;
        int seat = g.leader;
        core::CardSight view;
        for (int position = 1; position <= 4; ++position, seat = core::nextSeat(seat)) {
            core::beforeCard(g, seat);
            if (counts) core::suitCounts(g, seat);
            const int slot = firstLegalSlot(g, seat, position);
            if (!sight) {
                core::recordCard(g, seat, slot, position);
                core::afterCard(g, seat, position);
                continue;
            }
            view = core::cardSight(g);
            core::movePlayedCard(view, g, seat, slot);
            core::recordCard(g, seat, slot, position);
            core::afterCard(g, view, seat, position);
        }
        if (sight) core::endOfTrick(g, view);
        else core::endOfTrick(g);
    }
}

void upkeep(benchmark::State& state, int trumps, bool counts, bool sight = false) {
    core::GameState g;
    g.rng.seed(3);
    g.dealSkew = 8;
    long cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        newHand(g, trumps);
        state.ResumeTiming();
        playHand(g, counts, sight);
        cards += 52;
        benchmark::DoNotOptimize(g.knownVoid);
    }
    state.SetItemsProcessed(cards);
    state.SetLabel("items = cards");
}

// Gathering the sight of the cards once, as the counts and the upkeep do before and after every
// card: positions taken at every card of a few whole hands.
void BM_CardSight(benchmark::State& state) {
    core::GameState g;
    g.rng.seed(5);
    g.dealSkew = 8;
    std::vector<core::GameState> positions;
    for (int hand = 0; hand < 4; ++hand) {
        newHand(g, core::HEARTS);
        for (int trick = 1; trick <= 13; ++trick) {
            g.trickNumber = static_cast<core::i16>(trick);
            g.trickLeader[trick] = g.leader;
            int seat = g.leader;
            for (int position = 1; position <= 4; ++position, seat = core::nextSeat(seat)) {
                positions.push_back(g);
                core::recordCard(g, seat, firstLegalSlot(g, seat, position), position);
                core::afterCard(g, seat, position);
            }
            core::endOfTrick(g);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(core::cardSight(positions[i++ % positions.size()]));
}

void BM_UpkeepPerCardSuitContract(benchmark::State& state) { upkeep(state, core::SPADES, false); }
void BM_UpkeepPerCardNoTrumps(benchmark::State& state) { upkeep(state, core::NOTRUMPS, false); }
void BM_UpkeepAndSuitCountsPerCard(benchmark::State& state) { upkeep(state, core::HEARTS, true); }
void BM_UpkeepFromTheTurnsSightPerCard(benchmark::State& state) { upkeep(state, core::SPADES, false, true); }

}  // namespace

BENCHMARK(BM_CardSight);
BENCHMARK(BM_UpkeepPerCardSuitContract);
BENCHMARK(BM_UpkeepPerCardNoTrumps);
BENCHMARK(BM_UpkeepAndSuitCountsPerCard);
BENCHMARK(BM_UpkeepFromTheTurnsSightPerCard);
