#include "core/hand_sort.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/encodings.h"

namespace core {

namespace {

struct SuitCycle {
    const char* digits;  // the next suit after suit d is the digit that follows d
    int first;
};

// Trump position bits of handLayout: 0 standard, 2 on the left, 4 on the right.
SuitCycle cycleFor(int handLayout, int trumps) {
    const int position = handLayout & 6;
    if (position == 2) {
        switch (trumps) {
            case CLUBS: return {"1243", 1};
            case DIAMONDS: return {"2134", 2};
            case HEARTS: return {"3124", 3};
            case SPADES: return {"4213", 4};
        }
    } else if (position == 4) {
        switch (trumps) {
            case CLUBS: return {"2431", 2};
            case DIAMONDS: return {"1342", 1};
            case HEARTS: return {"1243", 1};
            case SPADES: return {"2134", 2};
        }
    }
    return {"2134", 2};
}

int nextInCycle(const SuitCycle& c, int suit) {
    for (int i = 0; i < 4; ++i)
        if (c.digits[i] - '0' == suit) return c.digits[(i + 1) % 4] - '0';
    return c.first;
}

// A full hand of distinct cards: the slot-by-slot selection below leaves exactly the sorted order,
// which a bit per card gives at once. Returns false when the hand is not such a hand.
bool sortFullHand(GameState& g, int seat, const SuitCycle& cycle, bool lowOnLeft) {
    std::array<int, 5> place{};  // suit -> its place 0..3 in the cycle
    std::array<int, 4> suitAt{};
    for (int i = 0, suit = cycle.first; i < 4; ++i, suit = nextInCycle(cycle, suit)) {
        place[suit] = i;
        suitAt[i] = suit;
    }
    std::uint64_t cards = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const int r = g.handRank[slot][seat], s = g.handSuit[slot][seat];
        if (r < 2 || r > 14 || s < 1 || s > 4) return false;
        const std::uint64_t bit = std::uint64_t{1} << (place[s] * 16 + (lowOnLeft ? r : 16 - r));
        if (cards & bit) return false;  // the same card twice
        cards |= bit;
    }
    for (int slot = 1; cards != 0; ++slot, cards &= cards - 1) {
        const int bit = std::countr_zero(cards);
        const int key = bit & 15;
        g.handRank[slot][seat] = static_cast<i16>(lowOnLeft ? key : 16 - key);
        g.handSuit[slot][seat] = static_cast<i16>(suitAt[bit >> 4]);
    }
    return true;
}

}  // namespace

void sortHand(GameState& g, int seat) {
    if (seat < 1 || seat > 4) return;
    const SuitCycle cycle = cycleFor(g.handLayout, g.trumps);
    const bool lowOnLeft = (g.handLayout & 1) != 0;
    if (sortFullHand(g, seat, cycle, lowOnLeft)) return;

    // Slot by slot: the next card of the current suit is swapped into the next slot; played
    // slots are passed over and end up behind the held cards.
    int held = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0) ++held;
    int suit = cycle.first, suitsDone = 0;
    for (int next = 1; next <= held && suitsDone < 4;) {
        int best = 0;
        for (int slot = next; slot <= 13; ++slot) {
            const int r = g.handRank[slot][seat];
            if (r == 0 || g.handSuit[slot][seat] != suit) continue;
            if (best == 0 || (lowOnLeft ? r < g.handRank[best][seat] : r > g.handRank[best][seat])) best = slot;
        }
        if (best == 0) {
            suit = nextInCycle(cycle, suit);
            ++suitsDone;
            continue;
        }
        std::swap(g.handRank[best][seat], g.handRank[next][seat]);
        std::swap(g.handSuit[best][seat], g.handSuit[next][seat]);
        ++next;
    }
}

void sortAllHands(GameState& g) {
    for (int seat = 1; seat <= 4; ++seat) sortHand(g, seat);
}

}  // namespace core
