#include "core/knowledge.h"

#include <algorithm>

#include "core/encodings.h"
#include "core/evaluation.h"

namespace core {


namespace {

bool validSeat(int seat) { return seat >= 1 && seat <= 4; }

// The counts read the void table by [suit][seat][viewer] and the trick tables up to the current
// trick; outside those shapes the count cannot be made.
bool countable(const GameState& g, int seat, int suit) {
    return seat >= 0 && seat <= 4 && suit >= 0 && suit <= 5 && g.trickNumber >= 0 && g.trickNumber <= 13;
}

bool onDeclaringSide(const GameState& g, int seat) {
    return validSeat(seat) && g.declarer != 0 && (seat == g.declarer || seat == g.dummy);
}

// Cards of the suit above `rank` in the seat's hand.
int heldAbove(const GameState& g, int seat, int rank, int suit) {
    if (!validSeat(seat)) return 0;
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0 && g.handSuit[slot][seat] == suit && g.handRank[slot][seat] > rank) ++n;
    return n;
}

bool isDeclaringTeamSeat(const GameState& g, int seat) {
    return validSeat(seat) && g.declaringTeam != 0 && (seat == g.declaringTeam || seat == g.declaringTeam + 2);
}

}  // namespace

void clearKnowledge(GameState& g) {
    for (auto& strain : g.knownVoid)
        for (auto& seat : strain) seat.fill(0);
    for (auto& strain : g.believedVoid)
        for (auto& seat : strain) seat.fill(0);
    g.suitLed.fill(0);
    g.firstLeadSuit.fill(0);
    for (int u = 1; u <= 4; ++u)
        for (int v = 1; v <= 4; ++v) g.knownVoid[NOTRUMPS][u][v] = g.believedVoid[NOTRUMPS][u][v] = 1;
}

bool seesHand(const GameState& g, int viewer, int seat) {
    if (!validSeat(viewer) || !validSeat(seat)) return false;
    if (viewer == seat) return true;
    if (g.declarer == 0 || g.dummy == 0) return false;
    if (viewer == g.declarer && seat == g.dummy) return true;
    if (viewer == g.dummy && seat == g.declarer) return true;
    if (seat == g.dummy) return !(viewer == nextSeat(g.declarer) && g.trickNumber == 1);
    return false;
}

bool holdsInSlot(const GameState& g, int seat, int slot, int suit) {
    if (!validSeat(seat) || slot < 1 || slot > 13) return false;
    return g.handRank[slot][seat] != 0 && g.handSuit[slot][seat] == suit;
}

int countInSuit(const GameState& g, int seat, int suit) {
    if (!validSeat(seat)) return 0;
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, seat, slot, suit)) ++n;
    return n;
}

namespace {

// The seat knows every other seat holds none of the suit.
bool othersKnownVoid(const GameState& g, int seat, int suit) {
    for (int u = 1; u <= 4; ++u)
        if (u != seat && g.knownVoid[suit][u][seat] != 1) return false;
    return true;
}

// The questions a gathered sight answers; the plain counts answer the rest.
bool inSight(int rank, int suit) { return suit >= 1 && suit <= 4 && rank >= 0 && rank <= 15; }

}  // namespace

int higherOutstanding(const GameState& g, int seat, int rank, int suit) {
    if (!countable(g, seat, suit)) return 5;
    if (othersKnownVoid(g, seat, suit)) return 0;

    // The cards that can be above it, less those played and those in the seat's own hand; the
    // count never goes below 0. Counted without early stops, which the compiler can unroll.
    int n = 14 - rank;
    if (n <= 0) return 0;
    for (int trick = 0; trick <= g.trickNumber; ++trick) {
        const auto& ts = g.trickSuit[trick];
        const auto& tr = g.trickRank[trick];
        n -= (ts[1] == suit && tr[1] > rank) + (ts[2] == suit && tr[2] > rank) + (ts[3] == suit && tr[3] > rank) +
             (ts[4] == suit && tr[4] > rank);
    }
    if (n <= 0) return 0;
    if (seat != 0)
        for (int slot = 1; slot <= 13; ++slot) {
            const int r = g.handRank[slot][seat];
            n -= (r != 0 && g.handSuit[slot][seat] == suit && r > rank);
        }
    return std::max(n, 0);
}

CardSight cardSight(const GameState& g) {
    CardSight sight;
    auto add = [&](int who, int suit, int rank) {
        if (suit < 1 || suit > 4 || rank < 1) return;
        const std::uint32_t bit = 1u << std::min(rank, 16);
        if (sight.ranks[who][suit] & bit) sight.doubled = true;
        sight.ranks[who][suit] |= bit;
    };
    if (g.trickNumber >= 0 && g.trickNumber <= 13)
        for (int trick = 0; trick <= g.trickNumber; ++trick)
            for (int s = 1; s <= 4; ++s) add(0, g.trickSuit[trick][s], g.trickRank[trick][s]);
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) add(seat, g.handSuit[slot][seat], g.handRank[slot][seat]);
    return sight;
}

namespace {

// Cards in the rank set above `rank` (0..15).
int countAbove(std::uint32_t ranks, int rank) {
    std::uint32_t x = ranks >> (rank + 1);
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

}  // namespace

int higherOutstanding(const GameState& g, const CardSight& sight, int seat, int rank, int suit) {
    if (sight.doubled || !inSight(rank, suit)) return higherOutstanding(g, seat, rank, suit);
    if (!countable(g, seat, suit)) return 5;
    if (othersKnownVoid(g, seat, suit)) return 0;
    int n = 14 - rank - countAbove(sight.ranks[0][suit], rank);
    if (n <= 0) return 0;
    if (seat != 0) n -= countAbove(sight.ranks[seat][suit], rank);
    return std::max(n, 0);
}

int higherOutstandingSide(const GameState& g, const CardSight& sight, int seat, int rank, int suit) {
    if (sight.doubled || !inSight(rank, suit)) return higherOutstandingSide(g, seat, rank, suit);
    if (!countable(g, seat, suit)) return 5;
    int n = higherOutstanding(g, sight, seat, rank, suit);
    if (onDeclaringSide(g, seat)) n -= countAbove(sight.ranks[partnerOf(seat)][suit], rank);
    return std::max(n, 0);
}

int higherOutstandingSide(const GameState& g, int seat, int rank, int suit) {
    if (!countable(g, seat, suit)) return 5;
    int n = higherOutstanding(g, seat, rank, suit);
    if (onDeclaringSide(g, seat)) n -= heldAbove(g, partnerOf(seat), rank, suit);
    return std::max(n, 0);
}

int higherOutstandingSeen(const GameState& g, int seat, int rank, int suit) {
    if (!countable(g, seat, suit)) return 5;
    int n = higherOutstanding(g, seat, rank, suit);
    if (validSeat(g.dummy) && seat != g.dummy && seesHand(g, seat, g.dummy))
        n -= heldAbove(g, g.dummy, rank, suit);
    return std::max(n, 0);
}

int outstandingCount(const GameState& g, int seat, int suit) { return higherOutstanding(g, seat, 1, suit); }

SuitProfile suitProfile(const GameState& g, int seat, int suit) {
    SuitProfile p;
    if (!validSeat(seat)) return p;
    auto rankAt = [&](int slot) { return slot == 0 ? 0 : static_cast<int>(g.handRank[slot][seat]); };
    for (int slot = 1; slot <= 13; ++slot) {
        if (!holdsInSlot(g, seat, slot, suit)) continue;
        const int r = g.handRank[slot][seat];
        if (r > rankAt(p.highest)) {
            p.third = p.second;
            p.second = p.highest;
            p.highest = slot;
        } else if (r > rankAt(p.second)) {
            p.third = p.second;
            p.second = slot;
        } else if (r > rankAt(p.third)) {
            p.third = slot;
        }
        if (p.lowest == 0 || r < rankAt(p.lowest)) p.lowest = slot;
    }
    return p;
}

int fourthHighest(const GameState& g, int seat, int suit) {
    const SuitProfile p = suitProfile(g, seat, suit);
    if (p.third == 0) return 0;
    const int below = g.handRank[p.third][seat];
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, seat, slot, suit) && g.handRank[slot][seat] < below &&
            (best == 0 || g.handRank[slot][seat] > g.handRank[best][seat]))
            best = slot;
    return best;
}

void suitCounts(GameState& g, int seat) {
    for (auto* a : {&g.myLength, &g.partnerLength, &g.myLosers, &g.myLosers2, &g.partnerLosers, &g.partnerLosers2,
                    &g.myLosersOwn, &g.myLosers2Own, &g.partnerLosersOwn, &g.partnerLosers2Own})
        a->fill(0);
    if (!validSeat(seat)) return;

    const bool side = onDeclaringSide(g, seat);
    const int partner = partnerOf(seat);
    const CardSight sight = cardSight(g);
    if (side) {
        for (int slot = 1; slot <= 13; ++slot) {
            const int r = g.handRank[slot][seat], s = g.handSuit[slot][seat];
            if (r == 0 || s < 1 || s > 4) continue;
            ++g.myLength[s];
            const int hs = higherOutstandingSide(g, sight, seat, r, s), ho = higherOutstanding(g, sight, seat, r, s);
            if (hs >= 1) ++g.myLosers[s];
            if (hs >= 2) ++g.myLosers2[s];
            if (ho >= 1) ++g.myLosersOwn[s];
            if (ho >= 2) ++g.myLosers2Own[s];
        }
        for (int slot = 1; slot <= 13; ++slot) {
            const int r = g.handRank[slot][partner], s = g.handSuit[slot][partner];
            if (r == 0 || s < 1 || s > 4) continue;
            ++g.partnerLength[s];
            const int hs = higherOutstandingSide(g, sight, partner, r, s),
                      ho = higherOutstanding(g, sight, partner, r, s);
            if (hs >= 1) ++g.partnerLosers[s];
            if (hs >= 2) ++g.partnerLosers2[s];
            if (ho >= 1) ++g.partnerLosersOwn[s];
            if (ho >= 2) ++g.partnerLosers2Own[s];
        }
        // The side's winners in a suit cannot exceed its longer holding.
        for (int s = 1; s <= 4; ++s) {
            const int longest = std::max(g.myLength[s], g.partnerLength[s]);
            const int both = g.myLength[s] + g.partnerLength[s];
            if (both - g.myLosers[s] - g.partnerLosers[s] > longest)
                g.partnerLosers[s] = static_cast<i16>(std::max(both - g.myLosers[s] - longest, 0));
            if (both - g.myLosers2[s] - g.partnerLosers2[s] > longest)
                g.partnerLosers2[s] = static_cast<i16>(std::max(both - g.myLosers2[s] - longest, 0));
        }
    } else {
        for (int slot = 1; slot <= 13; ++slot) {
            const int r = g.handRank[slot][seat], s = g.handSuit[slot][seat];
            if (r == 0 || s < 1 || s > 4) continue;
            ++g.myLength[s];
            const int ho = higherOutstanding(g, sight, seat, r, s);
            if (ho >= 1) ++g.myLosers[s];
            if (ho >= 2) ++g.myLosers2[s];
        }
        g.myLosersOwn = g.myLosers;
        g.myLosers2Own = g.myLosers2;
    }

    // A suit whose top cards outnumber what the other side can hold in it runs: no losers.
    bool firstToPlay = true;
    if (g.trickNumber >= 0 && g.trickNumber <= 13)
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) firstToPlay = false;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLosers[s] == 0) continue;
        const int out = higherOutstanding(g, sight, seat, 1, s);
        const int other = side ? countInSuit(g, partner, s) : countInSuit(g, g.dummy, s);
        int need = 2 * other > out ? other : out - other;
        bool qualifies = true;
        if (s == g.ledSuit) {
            ++need;
            const SuitProfile p = suitProfile(g, seat, s);
            const int high = p.highest ? g.handRank[p.highest][seat] : 0;
            qualifies = firstToPlay || (g.winningSuit == g.ledSuit && high >= g.winningRank);
        }
        if (qualifies && g.myLength[s] - g.myLosers[s] >= need) {
            g.myLosers[s] = 0;
            g.myLosers2[s] = 0;
            g.myLosersOwn[s] = 0;
            g.myLosers2Own[s] = 0;
        }
    }
}

int sideSuitTricks(const GameState& g, int seat, int suit) {
    if (!isDeclaringTeamSeat(g, seat) || suit < 1 || suit > 4) return 0;
    const int w = (g.myLength[suit] - g.myLosers[suit]) + (g.partnerLength[suit] - g.partnerLosers[suit]);
    const int m = std::max(g.myLength[suit], g.partnerLength[suit]);
    const double rest = (13 - g.myLength[suit] - g.partnerLength[suit]) / 2.0;
    if (m < w || w > rest) return m;
    if (w == rest && biddingStyleOf(g, seat) != 0 && !opponentsBidSuit(g, seat, suit)) return m;
    return w;
}

bool opponentsBidSuit(const GameState& g, int seat, int suit) {
    if (suit < 1 || suit > 4 || !validSeat(seat)) return false;
    // The opener's first call decides whether a two-club bid was a Stayman ask.
    int openerFirstCall = 0;
    if (validSeat(g.opener))
        for (int round = 1; round <= 6 && openerFirstCall == 0; ++round) openerFirstCall = g.auction[round][g.opener];
    for (int round = 1; round <= 6; ++round)
        for (int u = 1; u <= 4; ++u) {
            if (u == seat || u == partnerOf(seat)) continue;
            const int code = g.auction[round][u];
            if (!isBid(code) || strainOf(code) != suit) continue;
            if (code == 21 && g.stayman != 0 && openerFirstCall == 15) continue;
            return true;
        }
    return false;
}

bool dealLuck(const GameState& g, int threshold) {
    int n = g.trickNumber;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][WEST] != 0) n += g.handRank[slot][WEST] + g.handSuit[slot][WEST];
    return n % 10 >= threshold;
}

bool intoDummyDanger(const GameState& g, int suit, int seat) {
    if (!validSeat(seat) || !validSeat(g.dummy)) return false;
    const int rho = previousSeat(seat);
    const int dummy = g.dummy;
    const SuitProfile dp = suitProfile(g, dummy, suit);
    const int dummyHigh = dp.highest ? g.handRank[dp.highest][dummy] : 0;

    // Dummy plays last and holds a master with a tenace beside it.
    if (dummy == rho && dp.highest != 0 && higherOutstanding(g, dummy, dummyHigh, suit) == 0) {
        for (int slot = 1; slot <= 13; ++slot)
            if (slot != dp.highest && holdsInSlot(g, dummy, slot, suit) &&
                higherOutstanding(g, dummy, g.handRank[slot][dummy], suit) == 1)
                return true;
    }
    const bool declaringSideLast = rho == g.declarer || rho == dummy;
    // Dummy is void in the suit and can ruff.
    if (declaringSideLast && suit != g.trumps && countInSuit(g, dummy, suit) == 0 &&
        countInSuit(g, dummy, g.trumps) >= 1)
        return true;
    // Both hold high cards in the suit and dummy's top card is caught between the seat's.
    if (declaringSideLast && suit != g.trumps) {
        const SuitProfile mp = suitProfile(g, seat, suit);
        if (mp.highest == 0 || dp.highest == 0) return false;
        const int myHigh = g.handRank[mp.highest][seat], myLow = g.handRank[mp.lowest][seat];
        if (higherOutstanding(g, seat, myHigh, suit) < 2 && higherOutstanding(g, dummy, dummyHigh, suit) < 2 &&
            dummyHigh < myHigh && myLow < dummyHigh)
            return true;
    }
    return false;
}

}  // namespace core
