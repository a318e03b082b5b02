// The counts gathered in one pass for a hand, and the master test by the highest card, agree with
// the plain count of every card.
#include <gtest/gtest.h>

#include <vector>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "play/own_counts.h"
#include "play/position.h"

namespace {

using playtest::Position;

void expectCountsAgree(const core::GameState& g, int seat) {
    const play::OwnCounts counts = play::ownCounts(g, seat);
    for (int slot = 1; slot <= 13; ++slot) {
        if (g.handRank[slot][seat] == 0) continue;
        ASSERT_EQ(counts.ofSlot[slot], core::higherOutstanding(g, seat, g.handRank[slot][seat], g.handSuit[slot][seat]))
            << "seat " << seat << " slot " << slot;
    }
    for (int suit = 1; suit <= 4; ++suit) {
        ASSERT_EQ(counts.length[suit], core::countInSuit(g, seat, suit));
        bool master = false;
        for (int n = 0; n <= 13; ++n) {
            int exactly = 0, atLeast = 0;
            for (int slot = 1; slot <= 13; ++slot) {
                if (!core::holdsInSlot(g, seat, slot, suit)) continue;
                const int c = core::higherOutstanding(g, seat, g.handRank[slot][seat], suit);
                exactly += c == n;
                atLeast += c >= n;
                master = master || c == 0;
            }
            ASSERT_EQ(counts.withCount(suit, n), exactly) << "seat " << seat << " suit " << suit << " n " << n;
            ASSERT_EQ(counts.withCountAtLeast(suit, n), atLeast) << "seat " << seat << " suit " << suit;
        }
        ASSERT_EQ(counts.holdsMaster(suit), master);
        ASSERT_EQ(play::holdsOwnMaster(g, seat, suit), master) << "seat " << seat << " suit " << suit;
    }
}

// Whole hands played at random on random deals: at every card, for every seat, with the plain
// counts from the tables and with a decision's sight held.
TEST(OwnCounts, AgreeWithThePlainCountsThroughWholeHands) {
    const char* contracts[] = {"2D", "4H", "4S", "3NT"};
    for (int deal = 0; deal < 60; ++deal) {
        core::GameState dealt;
        dealt.rng.seed(static_cast<unsigned>(deal) + 11);
        core::dealHands(dealt);
        Position p(core::dealToText(dealt), contracts[deal % 4], "WNES"[deal % 4]);
        p.g.rng.seed(static_cast<unsigned>(deal) * 5 + 1);
        while (!p.finished && !::testing::Test::HasFailure()) {
            const play::Turn t = p.turn();
            const core::CardSight sight = core::cardSight(p.g);
            for (int seat = 1; seat <= 4; ++seat) {
                p.g.decisionSight.view = nullptr;
                expectCountsAgree(p.g, seat);
                p.g.decisionSight.view = &sight;
                expectCountsAgree(p.g, seat);
            }
            p.g.decisionSight.view = nullptr;
            std::vector<int> legal;
            for (int s = 1; s <= 13; ++s)
                if (p.g.handRank[s][t.seat] != 0 && core::followsSuit(p.g, t.seat, s, t.position)) legal.push_back(s);
            const int slot = legal[static_cast<std::size_t>(core::rnd(p.g) * static_cast<double>(legal.size()))];
            p.play(core::cardText(p.g.handRank[slot][t.seat], p.g.handSuit[slot][t.seat]));
        }
    }
}

}  // namespace
