// The higher cards outstanding above each of a seat's cards, by the seat's own view, gathered in
// one pass for the rules that ask it of every card and every suit of the hand.
#pragma once

#include <algorithm>
#include <array>

#include "core/game_state.h"
#include "core/knowledge.h"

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

}  // namespace play
