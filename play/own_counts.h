// The higher cards outstanding above each of a seat's cards, by the seat's own view, gathered in
// one pass for the rules that ask it of every card and every suit of the hand.
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "core/game_state.h"
#include "core/knowledge.h"
#include "play/second_hand.h"

namespace play {

struct OwnCounts {
    std::array<int, 14> ofSlot{};                  // [slot]: higher cards outstanding (held slots)
    std::array<std::array<int, 14>, 5> inSuit{};  // [suit 1..4][n]: the suit's cards with n higher out
    std::array<int, 5> length{};                   // [suit 1..4]: the seat's cards of the suit

    int withCount(int suit, int n) const { return inSuit[suit][n]; }
    int withCountAtLeast(int suit, int n) const {
        int k = 0;
        for (int c = n; c <= 13; ++c) k += inSuit[suit][c];
        return k;
    }
    bool holdsMaster(int suit) const { return inSuit[suit][0] > 0; }
};

// The counts are those of higherOutstanding at the moment of the call: they hold while the cards
// and the void tables stay as they are (through one decision).
inline OwnCounts ownCounts(const core::GameState& g, int seat) {
    OwnCounts counts;
    // From a decision's sight of distinct cards: suit by suit over the seat's ranks, the void test
    // once for the suit and each count from the ranks the seat cannot see.
    if (const core::CardSight* view = g.decisionSight.view; view && view->distinct && seat >= 1 && seat <= 4) {
        using core::sight_detail::countAbove;
        for (int s = 1; s <= 4; ++s) {
            const unsigned held = view->ranks[seat][s], unseen = 0x7ffeu & ~(view->ranks[0][s] | held);
            const bool othersVoid = core::sight_detail::othersKnownVoid(g, seat, s);
            counts.length[s] = countAbove(held, -1);
            for (unsigned set = held; set != 0; set &= set - 1) {
                const int rank = std::countr_zero(set), c = othersVoid ? 0 : countAbove(unseen, rank);
                counts.ofSlot[view->slotOf[seat][s << 4 | rank]] = c;
                ++counts.inSuit[s][c];
            }
        }
        return counts;
    }
    for (int slot = 1; slot <= 13; ++slot) {
        const int s = g.handSuit[slot][seat], rank = g.handRank[slot][seat];
        if (rank == 0 || s < 1 || s > 4) continue;
        const int c = std::clamp(core::higherOutstanding(g, seat, rank, s), 0, 13);
        counts.ofSlot[slot] = c;
        ++counts.inSuit[s][c];
        ++counts.length[s];
    }
    return counts;
}

// The seat holds a card of the suit with no higher card outstanding from its own view. With every
// card in one place the count falls as the rank rises, so the seat's highest card of the suit tells.
inline bool holdsOwnMaster(const core::GameState& g, int seat, int suit) {
    const int top = core::suitProfile(g, seat, suit).highest;
    return top != 0 && core::higherOutstanding(g, seat, g.handRank[top][seat], suit) == 0;
}

// The seat's cards of the suit with no higher card outstanding by the declaring side's count
// (higherOutstandingSide). With every card in one place that count, too, falls as the rank rises:
// the masters are the seat's top cards down to the first that is not one.
inline int sideMasters(const core::GameState& g, int seat, int suit) {
    const follow::SlotList cards = follow::cardsOf(g, seat, suit);
    int n = 0;
    for (int i = cards.size() - 1; i >= 0; --i, ++n)
        if (core::higherOutstandingSide(g, seat, g.handRank[cards.slots[i]][seat], suit) != 0) break;
    return n;
}

}  // namespace play
