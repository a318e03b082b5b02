#include "core/dealing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/encodings.h"
#include "core/hand_sort.h"

namespace core {

void prepareSkewTables(GameState& g) {
    g.suitSkew.fill(0);
    g.highCardSkew.fill(0);
    if ((g.dealSkew & 1) == 0) return;
    const i16 b = static_cast<i16>(8 * g.skewBias);
    const int who = g.dealSkew & 24;
    if (g.dealSkew & 2) {  // towards long suits
        g.suitSkew[SOUTH] = b;
        if (who == 16 || who == 0) g.suitSkew[NORTH] = b;
        if (who == 0) g.suitSkew[WEST] = g.suitSkew[EAST] = b;
    }
    if (g.dealSkew & 4) {  // towards high cards
        if (who == 0) g.highCardSkew[WEST] = g.highCardSkew[EAST] = b;
        if (who == 16) g.highCardSkew[NORTH] = b;
        if (who != 0) g.highCardSkew[SOUTH] = b;
    }
}

namespace {

// A refusal threshold b against 1000 x r + 1 refuses with probability (b - 1) / 1000; a threshold
// below 1 can never refuse, so no number is drawn for it.
bool refuses(GameState& g, int threshold) { return threshold >= 1 && threshold >= 1000 * rnd(g) + 1; }

// The cards not yet dealt, by deck index. Drawing an index of 0..52 until it names a card still in
// the deck is a uniform choice among the cards left; this picks one with a single number.
struct Undealt {
    std::array<int, 52> index{};
    int count = 0;
};

// Draws cards until one is accepted for the seat; returns its deck index and takes it out of the pack.
int drawCard(GameState& g, int seat, Undealt& left) {
    const int suitBias = g.suitSkew[seat], highBias = g.highCardSkew[seat];
    if (suitBias == 0 && highBias == 0) {
        // No skew for the seat: the first card drawn is taken (the tests below would accept it
        // without drawing another number).
        const int j = static_cast<int>(left.count * rnd(g));
        const int k = left.index[j];
        left.index[j] = left.index[--left.count];
        return k;
    }
    for (;;) {
        const int j = static_cast<int>(left.count * rnd(g));
        const int k = left.index[j];
        const int rank = g.deck[k], suit = g.deck[90 + k];
        const bool leading = suit == g.leadingSuit;
        bool accept = true;
        if (suitBias >= 0 && highBias >= 0) {
            // More of the suit already held most, more high cards.
            if (refuses(g, suitBias) && !leading && g.leadingSuit != 0) accept = false;
            else if (leading && g.leadingSuit != 0 && suitBias != 0) accept = true;
            else if (refuses(g, highBias) && rank < 10) accept = false;
        } else {
            // Negative bias: fewer of the suit held most, fewer high cards.
            if (refuses(g, -suitBias) && leading) accept = false;
            else if (!leading && g.leadingSuit != 0 && suitBias != 0) accept = true;
            else if (refuses(g, -highBias) && rank >= 10) accept = false;
        }
        if (!accept) continue;
        left.index[j] = left.index[--left.count];
        return k;
    }
}

// The full pack as the deck holds it before a deal: ranks at 1..52, suits at 91..142, and the
// deck indexes of the cards still to deal.
struct FullPack {
    std::array<i16, 143> deck{};
    Undealt left;
};
constexpr FullPack FULL_PACK = [] {
    FullPack p;
    for (int i = 1; i <= 52; ++i) {
        p.deck[i] = static_cast<i16>((i - 1) % 13 + 2);
        p.deck[90 + i] = static_cast<i16>((i - 1) / 13 + 1);
        p.left.index[p.left.count++] = i;
    }
    return p;
}();

}  // namespace

void dealCards(GameState& g) {
    Undealt left = FULL_PACK.left;
    g.deck[0] = 0;
    std::copy(FULL_PACK.deck.begin() + 1, FULL_PACK.deck.begin() + 53, g.deck.begin() + 1);
    std::copy(FULL_PACK.deck.begin() + 91, FULL_PACK.deck.end(), g.deck.begin() + 91);
    int first = 5;
    while (first == 5) first = static_cast<int>(std::floor(4 * rnd(g) + 1 + 0.5));

    int seat = first;
    for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
        g.leadingSuit = 0;
        g.suitCount.fill(0);
        for (int slot = 1; slot <= 13; ++slot) {
            const int k = drawCard(g, seat, left);
            const int suit = g.deck[90 + k];
            g.handRank[slot][seat] = g.deck[k];
            g.handSuit[slot][seat] = static_cast<i16>(suit);
            g.deck[k] = 0;
            ++g.suitCount[suit];
            // suitCount[0] stays 0, so the first card always leads; ties go to the newest card.
            const bool leads = g.suitCount[suit] >= g.suitCount[g.leadingSuit];
            g.leadingSuit = static_cast<i16>(leads ? suit : g.leadingSuit);
        }
        sortHand(g, seat);
    }
}

void dealHands(GameState& g) {
    prepareSkewTables(g);
    dealCards(g);
}

}  // namespace core
