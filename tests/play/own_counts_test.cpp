// The counts gathered in one pass for a hand, the master tests by the top cards, and a suit's
// cards read off the decision's sight agree with the plain count and the hand card by card.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "play/own_counts.h"
#include "play/second_hand.h"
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
        int sideMasters = 0;
        for (int slot = 1; slot <= 13; ++slot)
            sideMasters += core::holdsInSlot(g, seat, slot, suit) &&
                           core::higherOutstandingSide(g, seat, g.handRank[slot][seat], suit) == 0;
        ASSERT_EQ(play::sideMasters(g, seat, suit), sideMasters) << "seat " << seat << " suit " << suit;
    }
}

// Whole hands played at random on random deals: `check` runs at every card, for every seat, with
// the plain counts from the tables and with a decision's sight held.
template <class Check>
void atEveryCard(Check check) {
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
                check(p.g, seat);
                p.g.decisionSight.view = &sight;
                check(p.g, seat);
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

TEST(OwnCounts, AgreeWithThePlainCountsThroughWholeHands) { atEveryCard(expectCountsAgree); }

// The seat's cards of a suit in rank order, and the lowest above every rank, as read off the hand's
// slots.
void expectSuitCardsAgree(const core::GameState& g, int seat) {
    for (int suit = 1; suit <= 4; ++suit) {
        std::vector<int> slots;
        for (int slot = 1; slot <= 13; ++slot)
            if (g.handRank[slot][seat] != 0 && g.handSuit[slot][seat] == suit) slots.push_back(slot);
        std::sort(slots.begin(), slots.end(), [&](int a, int b) { return g.handRank[a][seat] < g.handRank[b][seat]; });
        const play::follow::SlotList list = play::follow::cardsOf(g, seat, suit);
        ASSERT_EQ(std::vector<int>(list.begin(), list.end()), slots) << "seat " << seat << " suit " << suit;
        for (int rank = -1; rank <= 16; ++rank) {
            int lowest = 0;
            for (int slot : slots)
                if (g.handRank[slot][seat] > rank) {
                    lowest = slot;
                    break;
                }
            ASSERT_EQ(play::follow::lowestAbove(g, seat, suit, rank), lowest)
                << "seat " << seat << " suit " << suit << " rank " << rank;
        }
    }
}

TEST(SuitCards, AgreeWithTheHandThroughWholeHands) { atEveryCard(expectSuitCardsAgree); }

}  // namespace
