#include "core/dealing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

// Counts a card of the suit into counts (a byte a suit) and returns the suit held most after it,
// given the one before it. No suit 0 is held, so the first card always leads; ties go to the
// newest card.
int leadingAfter(std::uint64_t& counts, int leading, int suit) {
    counts += std::uint64_t{1} << (8 * suit);
    const bool leads = ((counts >> (8 * suit)) & 255) >= ((counts >> (8 * leading)) & 255);
    return leading + ((suit - leading) & -static_cast<int>(leads));
}

// Draws cards until one is accepted for the seat; returns its deck index and takes it out of the pack.
// leading is the suit the seat holds most of so far (0 before its first card).
int drawSkewedCard(GameState& g, int suitBias, int highBias, int leading, Undealt& left) {
    for (;;) {
        const int j = static_cast<int>(left.count * rnd(g));
        const int k = left.index[j];
        const int rank = FULL_PACK.deck[k], suit = FULL_PACK.deck[90 + k];
        const bool leads = suit == leading;
        bool accept = true;
        if (suitBias >= 0 && highBias >= 0) {
            // More of the suit already held most, more high cards.
            if (refuses(g, suitBias) && !leads && leading != 0) accept = false;
            else if (leads && leading != 0 && suitBias != 0) accept = true;
            else if (refuses(g, highBias) && rank < 10) accept = false;
        } else {
            // Negative bias: fewer of the suit held most, fewer high cards.
            if (refuses(g, -suitBias) && leads) accept = false;
            else if (!leads && leading != 0 && suitBias != 0) accept = true;
            else if (refuses(g, -highBias) && rank >= 10) accept = false;
        }
        if (!accept) continue;
        left.index[j] = left.index[--left.count];
        return k;
    }
}

}  // namespace

DrawnDeal drawDeal(GameState& g) {
    DrawnDeal d;
    Undealt left = FULL_PACK.left;
    int first = 5;
    while (first == 5) first = static_cast<int>(std::floor(4 * rnd(g) + 1 + 0.5));
    d.first = static_cast<std::uint8_t>(first);

    int seat = first;
    std::uint8_t* out = d.cards.data();
    for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
        const int suitBias = g.suitSkew[seat], highBias = g.highCardSkew[seat];
        if (suitBias == 0 && highBias == 0) {
            // No skew for the seat: the first card drawn is taken (the skewed tests would accept it
            // without drawing another number).
            for (int slot = 1; slot <= 13; ++slot) {
                const int j = static_cast<int>(left.count * rnd(g));
                *out++ = static_cast<std::uint8_t>(left.index[j]);
                left.index[j] = left.index[--left.count];
            }
            continue;
        }
        // The cards held of each suit, a byte a suit, and the suit held most so far.
        std::uint64_t counts = 0;
        int leading = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int k = drawSkewedCard(g, suitBias, highBias, leading, left);
            *out++ = static_cast<std::uint8_t>(k);
            leading = leadingAfter(counts, leading, FULL_PACK.deck[90 + k]);
        }
    }
    return d;
}

void placeDeal(GameState& g, const DrawnDeal& d) {
    // Every card is dealt, so the deck ends with no ranks left and the suits as they were.
    std::fill(g.deck.begin(), g.deck.begin() + 53, i16{0});
    std::copy(FULL_PACK.deck.begin() + 91, FULL_PACK.deck.end(), g.deck.begin() + 91);
    const std::uint8_t* card = d.cards.data();
    int seat = d.first;
    for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
        std::uint64_t counts = 0;
        int leading = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int k = *card++, suit = FULL_PACK.deck[90 + k];
            g.handRank[slot][seat] = FULL_PACK.deck[k];
            g.handSuit[slot][seat] = static_cast<i16>(suit);
            leading = leadingAfter(counts, leading, suit);
        }
        // The counts the dealing of the last seat ended with, as the record keeps them.
        for (int s = 0; s <= 4; ++s) g.suitCount[s] = static_cast<i16>((counts >> (8 * s)) & 255);
        g.leadingSuit = static_cast<i16>(leading);
    }
}

void dealCards(GameState& g) { placeDeal(g, drawDeal(g)); }

void dealHands(GameState& g) {
    prepareSkewTables(g);
    dealCards(g);
    sortAllHands(g);
}

}  // namespace core
