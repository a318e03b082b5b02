#include "core/knowledge.h"

#include <algorithm>
#include <bit>
#include <cstring>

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


using sight_detail::countAbove;
using sight_detail::othersKnownVoid;

int higherOutstandingCounted(const GameState& g, int seat, int rank, int suit) {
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

namespace {

// The bit of a card in a row of the sight: the four suits side by side in one word, sixteen bits
// a suit, [(suit & 7) * 16 + (rank & 15)]; 0 for an empty slot or anything not a card.
constexpr std::array<std::uint64_t, 128> CARD_BIT = [] {
    std::array<std::uint64_t, 128> bits{};
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 15; ++rank) bits[suit * 16 + rank] = std::uint64_t{1} << (16 * (suit - 1) + rank);
    return bits;
}();

}  // namespace

namespace {

// Four entries of a table row side by side (seats 1..4), sixteen bits each.
std::uint64_t fourEntries(const std::array<i16, 6>& row) {
    std::uint64_t w;
    std::memcpy(&w, &row[1], sizeof w);
    return w;
}
std::uint64_t fourEntries(const std::array<i16, 5>& row) {
    std::uint64_t w;
    std::memcpy(&w, &row[1], sizeof w);
    return w;
}

// The entries of four (rank, suit) pairs the look-up below cannot place: a rank outside 0..15 or,
// with a rank, a suit outside 0..7 (suits 0 and 5..7 are no suit the sight holds). Nonzero when
// there is one; four at a time, sixteen bits each.
std::uint64_t strangeEntries(std::uint64_t ranks, std::uint64_t suits) {
    constexpr std::uint64_t LOW = 0x0001000100010001;
    const std::uint64_t badRank = ranks & (LOW * 0xfff0);
    // A lane of all ones where the rank (when not strange already) is not 0: its top bit from a
    // carry, then the bits below it. (A strange rank may carry into the next lane: strange anyway.)
    const std::uint64_t top = (ranks + LOW * 0x7fff) & (LOW * 0x8000);
    const std::uint64_t held = top | (top - (top >> 15));
    return badRank | (suits & held & (LOW * 0xfff8));
}

// The places of four entries, [(suit & 7) * 16 + (rank & 15)], sixteen bits each.
std::uint64_t fourPlaces(std::uint64_t ranks, std::uint64_t suits) {
    constexpr std::uint64_t LOW = 0x0001000100010001;
    return ((suits & (LOW * 7)) << 4) | (ranks & (LOW * 15));
}

// The place of entry k (0..3) of four.
int placeOf(std::uint64_t places, int k) { return static_cast<int>(places >> (16 * k)) & 127; }

}  // namespace

CardSight cardSight(const GameState& g) {
    CardSight sight;
    if (g.trickNumber < 0 || g.trickNumber > 13) {
        sight.irregular = true;
        return sight;
    }
    // Each card costs a look-up and three register operations, with no branch: this runs at every
    // turn. A bit that was set already is a card seen twice; the entries are checked and placed
    // four at a time, a row of a table at once, each seat's set kept in a register of its own.
    std::uint64_t strange = 0, twice = 0;
    std::uint64_t played = 0;
    for (int trick = 0; trick <= g.trickNumber; ++trick) {
        const std::uint64_t ranks = fourEntries(g.trickRank[trick]), suits = fourEntries(g.trickSuit[trick]);
        strange |= strangeEntries(ranks, suits);
        const std::uint64_t places = fourPlaces(ranks, suits);
        for (int k = 0; k < 4; ++k) {
            const std::uint64_t bit = CARD_BIT[placeOf(places, k)];
            twice |= played & bit;
            played |= bit;
        }
    }
    // The hands, with the slot of each card (an empty slot writes to a rank-0 place, never read);
    // only the places of suits 1..4 are read, and only those start at 0 (clearing the whole table
    // at every turn cost about a tenth of the gathering).
    for (int seat = WEST; seat <= SOUTH; ++seat) std::memset(&sight.slotOf[seat][16], 0, 64);
    std::uint64_t west = 0, north = 0, east = 0, south = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const std::uint64_t ranks = fourEntries(g.handRank[slot]), suits = fourEntries(g.handSuit[slot]);
        strange |= strangeEntries(ranks, suits);
        const std::uint64_t places = fourPlaces(ranks, suits);
        const int w = placeOf(places, 0), n = placeOf(places, 1), e = placeOf(places, 2), s = placeOf(places, 3);
        const std::uint64_t bw = CARD_BIT[w], bn = CARD_BIT[n], be = CARD_BIT[e], bs = CARD_BIT[s];
        twice |= (west & bw) | (north & bn) | (east & be) | (south & bs);
        west |= bw;
        north |= bn;
        east |= be;
        south |= bs;
        const auto here = static_cast<std::uint8_t>(slot);
        sight.slotOf[WEST][w] = here;
        sight.slotOf[NORTH][n] = here;
        sight.slotOf[EAST][e] = here;
        sight.slotOf[SOUTH][s] = here;
    }
    const std::array<std::uint64_t, 5> held{played, west, north, east, south};
    for (int who = 0; who <= 4; ++who)
        for (int suit = 1; suit <= 4; ++suit)
            sight.ranks[who][suit] = static_cast<std::uint16_t>(held[who] >> (16 * (suit - 1)));
    sight.irregular = strange != 0 || twice != 0;
    std::uint64_t seen = played, elsewhere = 0;
    for (const std::uint64_t hand : {west, north, east, south}) {
        elsewhere |= seen & hand;
        seen |= hand;
    }
    constexpr std::uint64_t DEALT = 0x7ffc * 0x0001000100010001u;  // ranks 2..14 of every suit
    sight.distinct = !sight.irregular && elsewhere == 0 && (seen & ~DEALT) == 0;
    return sight;
}

void movePlayedCard(CardSight& sight, const GameState& g, int seat, int slot) {
    if (sight.irregular) return;
    const int t = g.trickNumber;
    const bool placeable = validSeat(seat) && slot >= 1 && slot <= 13 && t >= 0 && t <= 13 && g.trickRank[t][seat] == 0;
    const int rank = placeable ? g.handRank[slot][seat] : 0, suit = placeable ? g.handSuit[slot][seat] : 0;
    const std::uint16_t bit = rank >= 1 && rank <= 15 ? static_cast<std::uint16_t>(1u << rank) : 0;
    if (bit == 0 || suit < 1 || suit > 4 || (sight.ranks[0][suit] & bit) || !(sight.ranks[seat][suit] & bit)) {
        sight.irregular = true;  // not a move the sight can follow: the plain counts answer
        sight.distinct = false;
        return;
    }
    sight.ranks[seat][suit] = static_cast<std::uint16_t>(sight.ranks[seat][suit] & ~bit);
    sight.ranks[0][suit] = static_cast<std::uint16_t>(sight.ranks[0][suit] | bit);
}

int higherOutstandingSideCounted(const GameState& g, int seat, int rank, int suit) {
    if (!countable(g, seat, suit)) return 5;
    int n = higherOutstandingCounted(g, seat, rank, suit);
    if (onDeclaringSide(g, seat)) n -= heldAbove(g, partnerOf(seat), rank, suit);
    return std::max(n, 0);
}

int higherOutstandingSeen(const GameState& g, int seat, int rank, int suit) {
    if (!countable(g, seat, suit)) return 5;
    int n = higherOutstanding(g, seat, rank, suit);
    if (validSeat(g.dummy) && seat != g.dummy && seesHand(g, seat, g.dummy)) {
        // The dummy's cards from the decision's sight while one is held and answers.
        const CardSight* view = g.decisionSight.view;
        n -= view && sight_detail::answers(*view, seat, rank, suit) ? countAbove(view->ranks[g.dummy][suit], rank)
                                                                      : heldAbove(g, g.dummy, rank, suit);
    }
    return std::max(n, 0);
}

int outstandingCount(const GameState& g, int seat, int suit) { return higherOutstanding(g, seat, 1, suit); }

namespace {

// The profile by comparing card after card, in slot order.
SuitProfile suitProfileByCards(const GameState& g, int seat, int suit) {
    SuitProfile p;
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

}  // namespace

SuitProfile suitProfileCounted(const GameState& g, int seat, int suit) {
    SuitProfile p;
    if (!validSeat(seat)) return p;
    // The seat's cards of the suit as a set of ranks with the slot of each; the profile is then
    // read off the set's highest and lowest bits. A rank held twice or outside 1..15 (never so in
    // play) takes the card-by-card comparison instead.
    // Gathered without branches (whether a slot holds the suit is a toss-up); a slot not of the
    // suit writes its number to the unused place 0.
    std::array<std::uint8_t, 16> slotOfRank{};
    unsigned ranks = 0, odd = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const int r = g.handRank[slot][seat];
        const unsigned here = (r != 0) & (g.handSuit[slot][seat] == suit), place = here * (r & 15);
        odd |= here & ((r < 1) | (r > 15) | (ranks >> place));
        ranks |= here << place;
        slotOfRank[place] = static_cast<std::uint8_t>(slot);
    }
    if (odd & 1u) return suitProfileByCards(g, seat, suit);
    ranks &= ~1u;  // place 0 is no rank
    return sight_detail::profileOfRanks(ranks, slotOfRank.data());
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

void suitCounts(GameState& g, int seat) { suitCounts(g, seat, cardSight(g)); }

void suitCounts(GameState& g, int seat, const CardSight& sight) {
    for (auto* a : {&g.myLength, &g.partnerLength, &g.myLosers, &g.myLosers2, &g.partnerLosers, &g.partnerLosers2,
                    &g.myLosersOwn, &g.myLosers2Own, &g.partnerLosersOwn, &g.partnerLosers2Own})
        a->fill(0);
    if (!validSeat(seat)) return;

    const bool side = onDeclaringSide(g, seat);
    const int partner = partnerOf(seat);
    using Counts = std::array<i16, 6>;
    // One hand's length and losers in every suit: a card is a loser (a second loser) when a card
    // (two cards) above it are out beyond the side's cards (losers) or the hand's own (own).
    auto countHand = [&](int who, Counts& length, Counts& losers, Counts& losers2, Counts& own, Counts& own2) {
        auto count = [&](int s, int ho, int hs) {
            ++length[s];
            losers[s] = static_cast<i16>(losers[s] + (hs >= 1));
            losers2[s] = static_cast<i16>(losers2[s] + (hs >= 2));
            own[s] = static_cast<i16>(own[s] + (ho >= 1));
            own2[s] = static_cast<i16>(own2[s] + (ho >= 2));
        };
        if (sight.irregular) {
            for (int slot = 1; slot <= 13; ++slot) {
                const int r = g.handRank[slot][who], s = g.handSuit[slot][who];
                if (r == 0 || s < 1 || s > 4) continue;
                const int ho = higherOutstanding(g, sight, who, r, s);
                count(s, ho, side ? higherOutstandingSide(g, sight, who, r, s) : ho);
            }
            return;
        }
        const bool lessPartners = side && onDeclaringSide(g, who);
        if (sight.distinct) {
            // Distinct cards 2..14 (always so in play): the cards out above a card are the ranks
            // above it nobody is seen to hold, so a card loses (twice) when it lies below the
            // highest (second highest) of those ranks. Each count is written once (from 0).
            for (int s = 1; s <= 4; ++s) {
                const unsigned held = sight.ranks[who][s];
                length[s] = static_cast<i16>(countAbove(held, -1));
                if (held == 0 || othersKnownVoid(g, who, s)) continue;  // no card, or nothing out: no loser
                auto belowTop = [](unsigned ranks) { return ranks == 0 ? 0u : (1u << (std::bit_width(ranks) - 1)) - 1; };
                auto heldBelow = [&](unsigned ranks) { return static_cast<i16>(countAbove(held & ranks, -1)); };
                const unsigned out = 0x7ffcu & ~(sight.ranks[0][s] | held);
                own[s] = heldBelow(belowTop(out));
                own2[s] = heldBelow(belowTop(out & belowTop(out)));
                if (!lessPartners) {  // nothing out is the partner's: the side's losers are the hand's own
                    losers[s] = own[s];
                    losers2[s] = own2[s];
                    continue;
                }
                const unsigned outOfSide = out & ~sight.ranks[partnerOf(who)][s];
                losers[s] = heldBelow(belowTop(outOfSide));
                losers2[s] = heldBelow(belowTop(outOfSide & belowTop(outOfSide)));
            }
            return;
        }
        // From the sight, card by card of each suit: higherOutstanding and higherOutstandingSide
        // as they count, the void test made once for the suit.
        for (int s = 1; s <= 4; ++s) {
            const unsigned held = sight.ranks[who][s], played = sight.ranks[0][s],
                           partners = sight.ranks[partnerOf(who)][s];
            const int cards = countAbove(held, -1);
            length[s] = static_cast<i16>(cards);
            if (cards == 0 || othersKnownVoid(g, who, s)) continue;  // no card, or nothing out: no loser
            // Lowest card first: the hand's own cards above the card are those still to come. The
            // suit's counts are kept apart and written once (from 0).
            int ownAbove = cards, l1 = 0, l2 = 0, o1 = 0, o2 = 0;
            for (unsigned set = held; set != 0; set &= set - 1) {
                const int r = std::countr_zero(set);
                --ownAbove;
                const int ho = std::max(14 - r - countAbove(played, r) - ownAbove, 0);
                const int hs = lessPartners ? std::max(ho - countAbove(partners, r), 0) : ho;
                l1 += hs >= 1;
                l2 += hs >= 2;
                o1 += ho >= 1;
                o2 += ho >= 2;
            }
            losers[s] = static_cast<i16>(l1);
            losers2[s] = static_cast<i16>(l2);
            own[s] = static_cast<i16>(o1);
            own2[s] = static_cast<i16>(o2);
        }
    };
    if (side) {
        countHand(seat, g.myLength, g.myLosers, g.myLosers2, g.myLosersOwn, g.myLosers2Own);
        countHand(partner, g.partnerLength, g.partnerLosers, g.partnerLosers2, g.partnerLosersOwn, g.partnerLosers2Own);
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
        countHand(seat, g.myLength, g.myLosers, g.myLosers2, g.myLosersOwn, g.myLosers2Own);
    }

    // A suit whose top cards outnumber what the other side can hold in it runs: no losers.
    bool firstToPlay = true;
    if (g.trickNumber >= 0 && g.trickNumber <= 13)
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) firstToPlay = false;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLosers[s] == 0) continue;
        const int out = higherOutstanding(g, sight, seat, 1, s);
        const int other = side ? countInSuit(g, sight, partner, s) : countInSuit(g, sight, g.dummy, s);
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
