// Leads of the defenders: the opening lead, the later leads, and the lead groups the declaring
// side reuses. Every group leads a card (and returns its slot) or returns 0 for the next group.
#include <string>

#include "core/knowledge.h"
#include "play/own_counts.h"
#include "play/rules.h"

namespace play {

namespace {

int rankAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }

bool onDeclaringSide(const GameState& g, int seat) { return seat == g.declarer || seat == g.dummy; }
bool isOpponent(const GameState& g, int seat, int other) {
    return other != seat && other != core::partnerOf(seat) && other >= 1 && other <= 4 && g.declarer != 0 &&
           onDeclaringSide(g, seat) != onDeclaringSide(g, other);
}

// What the seat on lead believes or knows about another seat's holding of a strain.
bool bv(const GameState& g, int strain, int seat, int viewer) { return g.believedVoid[strain][seat][viewer] == 1; }
bool kv(const GameState& g, int strain, int seat, int viewer) { return g.knownVoid[strain][seat][viewer] == 1; }

int level(const GameState& g) { return core::levelOf(g.contractBid); }
int defenceTricks(const GameState& g) { return g.trickNumber - 1 - g.declarerTricks; }

// Higher cards out for the card in the seat's slot, by the seat's own view.
int countOf(const GameState& g, int seat, int slot) {
    return higherOutstanding(g, seat, rankAt(g, seat, slot), g.handSuit[slot][seat]);
}
bool isMaster(const GameState& g, int seat, int slot) { return slot != 0 && countOf(g, seat, slot) == 0; }
int outOf(const GameState& g, int seat, int suit) { return higherOutstanding(g, seat, 1, suit); }

int winners(const GameState& g, int suit) { return g.myLength[suit] - g.myLosers[suit]; }
int ownWinners(const GameState& g, int suit) { return g.myLength[suit] - g.myLosersOwn[suit]; }
bool holdsOneBelowMaster(const GameState& g, int suit) { return g.myLosers[suit] != g.myLosers2[suit]; }
bool allWeak(const GameState& g, int suit) { return g.myLength[suit] > 0 && g.myLosers2[suit] == g.myLength[suit]; }

core::SuitProfile prof(const GameState& g, int seat, int suit) { return suitProfile(g, seat, suit); }
int top(const GameState& g, int seat, int suit) { return prof(g, seat, suit).highest; }
int low(const GameState& g, int seat, int suit) { return prof(g, seat, suit).lowest; }

int cardsHeld(const GameState& g) { return g.myLength[1] + g.myLength[2] + g.myLength[3] + g.myLength[4]; }

// The dummy's top card of the suit is a master by the dummy's own view.
bool dummyTopMaster(const GameState& g, int suit) { return isMaster(g, g.dummy, top(g, g.dummy, suit)); }

// Left- or right-hand opponent bid the strain in the auction.
bool opponentBid(const GameState& g, const Turn& t, int suit) {
    for (int round = 1; round <= 6; ++round)
        for (int seat : {t.lho, t.rho}) {
            const int code = g.auction[round][seat];
            if (code > 0 && code < 100 && core::strainOf(code) == suit) return true;
        }
    return false;
}

// The card with the highest rank, or the lowest; first slot on ties.
int lowestOutside(const GameState& g, int seat, int exceptSuit) {
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const int r = g.handRank[slot][seat];
        if (r == 0 || g.handSuit[slot][seat] == exceptSuit) continue;
        if (best == 0 || r < g.handRank[best][seat] ||
            (r == g.handRank[best][seat] && g.handSuit[slot][seat] < g.handSuit[best][seat]))
            best = slot;
    }
    return best;
}

// ---- Opening lead: the card for a candidate suit, or 0 when the suit is rejected ----

int openingCardSuitContract(GameState& g, const Turn& t, int s) {
    const int seat = t.seat, n = g.myLength[s];
    const core::SuitProfile p = prof(g, seat, s);
    const int topRank = rankAt(g, seat, p.highest);
    if (n >= 3 && topRank >= 10) {
        if (topRank == core::ACE) {
            const int aceCount = countOf(g, seat, p.highest);
            int slot = p.highest;
            for (int sl = 1; sl <= 13; ++sl)
                if (holdsInSlot(g, seat, sl, s) && countOf(g, seat, sl) == aceCount &&
                    g.handRank[sl][seat] < rankAt(g, seat, slot))
                    slot = sl;
            return choose(g, slot, "As the first player,\r\nplay the lowest equivalent\r\n to your winner");
        }
        if (n > 1 && rankAt(g, seat, p.second) > 9 && countOf(g, seat, p.second) == countOf(g, seat, p.highest))
            return choose(g, p.highest, "As the first player,\r\nplay the highest of\r\n 2 high equivalents");
        if (n < 4) return choose(g, p.lowest, "As the first player,\r\nplay the lowest\r\n in this suit");
        return choose(g, fourthHighest(g, seat, s), "As the first player,\r\nplay the 4th highest\r\n in this long suit");
    }
    if (n == 2) {
        if (countOf(g, seat, p.highest) == 1) return 0;
        return choose(g, p.highest, "As the first player,\r\nplay the highest\r\n of your doubleton");
    }
    if (n == 0) return 0;
    if (n == 1 || n == 3) return choose(g, p.highest, "As the first player,\r\nplay the highest\r\n of this suit");
    return choose(g, fourthHighest(g, seat, s), "As the first player,\r\nplay the fourth highest\r\n of your long suit");
}

// The holding named when a long suit is led from its fourth highest card against no trumps.
const char* holdingLine(int topRank, int second, int third) {
    if (topRank == core::ACE && (second == core::KING || (second == core::QUEEN && third != core::JACK)))
        return "of your Ace King";
    if (topRank == core::ACE) return "of your Ace weak";
    if (topRank == core::KING && second == core::QUEEN) return "of your King Queen";
    if (topRank == core::KING) return "of your King high";
    if (topRank == core::QUEEN) return "of your Queen high";
    if (topRank == core::JACK) return "of your Jack high";
    return "of your";
}

int fourthHighestNotrump(GameState& g, int seat, int s, const char* holding) {
    return choose(g, fourthHighest(g, seat, s),
                  std::string("As the first player,\r\nplay the fourth highest\r\n") + holding + "\r\n long suit");
}

int openingCardNotrump(GameState& g, const Turn& t, int s) {
    const int seat = t.seat, n = g.myLength[s];
    const core::SuitProfile p = prof(g, seat, s);
    const int a = rankAt(g, seat, p.highest), b = rankAt(g, seat, p.second), c = rankAt(g, seat, p.third);
    const int d = rankAt(g, seat, fourthHighest(g, seat, s));
    constexpr int A = core::ACE, K = core::KING, Q = core::QUEEN, J = core::JACK;
    if (n >= 4 && a >= 10) {
        if (a == A && b == K && c == Q && d == J)
            return choose(g, p.highest, "As the first player,\r\nwith the top 4\r\n play the Ace");
        if (a == A && b == K && (c == Q || c == J))
            return choose(g, p.second, "As the first player,\r\nwith 3 of the top 4\r\n play the King");
        if (a == A && b == Q && c == J)
            return choose(g, p.second, "As the first player,\r\nwith Ace Queen Jack\r\n play the Queen");
        if (a == A && b == J && c == 10)
            return choose(g, p.second, "As the first player,\r\nwith Ace Jack 10\r\n play the Jack");
        if (a == K && b == Q && (c == J || c == 10))
            return choose(g, p.highest, "As the first player,\r\nwith 3 high cards\r\n play the King");
        if (a == K && ((b == J && c == 10) || (b == 10 && c == 9)))
            return choose(g, p.second, "As the first player,\r\nwith a King long suit\r\n play the 2nd highest");
        if (a == Q && b == J && (c == 10 || c == 9))
            return choose(g, p.highest, "As the first player,\r\nplay the Queen of\r\n your long suit");
        if (a == Q && b == 10 && c == 9)
            return choose(g, p.second, "As the first player,\r\nwith a Queen long suit\r\n play the 2nd highest");
        if (a == J && b == 10 && (c == 9 || c == 8))
            return choose(g, p.highest, "As the first player,\r\nplay the Jack of\r\n your long suit");
        if (a == 10 && b == 9 && (c == 8 || c == 7))
            return choose(g, p.highest, "As the first player,\r\nplay the Ten of\r\n your long suit");
        return fourthHighestNotrump(g, seat, s, holdingLine(a, b, c));
    }
    if (n == 3) {
        if (a == A && (b == K || b == Q))
            return choose(g, p.second,
                          "As the first player,\r\nwith an Ace and\r\nKing or Queen to\r\na 3 card suit\r\n play your\r\n"
                          "2nd highest");
        return choose(g, p.lowest, "As the first player,\r\nplay the lowest\r\nof your 3 card suit");
    }
    if (n < 2) return 0;
    if (n == 2) return choose(g, p.highest, "As the first player,\r\nplay the highest\r\nof your short suit");
    return fourthHighestNotrump(g, seat, s, "of your");
}

int openingCard(GameState& g, const Turn& t, int s) {
    if (s < 1 || s > 4) return 0;
    return g.trumps == core::NOTRUMPS ? openingCardNotrump(g, t, s) : openingCardSuitContract(g, t, s);
}

bool isSingletonCandidate(const GameState& g, int seat, int s) {
    return s != g.trumps && g.myLength[s] == 1 && rankAt(g, seat, top(g, seat, s)) != core::ACE;
}

// The longest (or shortest) suit other than trumps passing the filter; first on ties.
template <class Filter>
int longestSuit(const GameState& g, Filter ok) {
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && ok(s) && (best == 0 || g.myLength[s] > g.myLength[best])) best = s;
    return best;
}
template <class Filter>
int shortestSuit(const GameState& g, Filter ok) {
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && ok(s) && (best == 0 || g.myLength[s] < g.myLength[best])) best = s;
    return best;
}

int openingLead(GameState& g, const Turn& t) {
    const int seat = t.seat;
    // Partner's bid suits, in the order bid.
    for (int round = 1; round <= 6; ++round) {
        const int code = g.auction[round][t.partner];
        if (!(code > 10 && code < core::PASS && code != 21)) continue;
        const int s = core::strainOf(code);
        if (opponentBid(g, t, s)) continue;
        bool ownEarlier = false;
        for (int r = 1; r <= 6; ++r) {
            const int mine = g.auction[r][seat];
            if (core::isBid(mine) && core::strainOf(mine) == s && mine < code) ownEarlier = true;
        }
        if (ownEarlier) continue;
        if (int slot = openingCard(g, t, s)) return slot;
    }
    for (int s = 1; s <= 4; ++s)
        if (isSingletonCandidate(g, seat, s) && !opponentBid(g, t, s))
            if (int slot = openingCard(g, t, s)) return slot;
    for (int s = 1; s <= 4; ++s)
        if (isSingletonCandidate(g, seat, s))
            if (int slot = openingCard(g, t, s)) return slot;
    for (int s = 1; s <= 4; ++s) {
        const core::SuitProfile p = prof(g, seat, s);
        if (s != g.trumps && rankAt(g, seat, p.highest) == core::ACE && rankAt(g, seat, p.second) == core::KING)
            if (int slot = openingCard(g, t, s)) return slot;
    }
    {
        int best = 0;
        for (int s = 1; s <= 4; ++s) {
            if (s == g.trumps || opponentBid(g, t, s)) continue;
            if (ownWinners(g, s) == 1 && g.myLosersOwn[s] != g.myLosers2Own[s]) continue;
            if (best == 0 || g.myLength[s] > g.myLength[best] ||
                (g.myLength[s] == g.myLength[best] &&
                 rankAt(g, seat, top(g, seat, s)) > rankAt(g, seat, top(g, seat, best))))
                best = s;
        }
        if (int slot = openingCard(g, t, best)) return slot;
    }
    if (int slot = openingCard(g, t, shortestSuit(g, [&](int s) { return !opponentBid(g, t, s); }))) return slot;
    if (int slot = openingCard(g, t, longestSuit(g, [](int) { return true; }))) return slot;
    if (int slot = openingCard(g, t, shortestSuit(g, [](int) { return true; }))) return slot;

    g.explanation.clear();
    if (int slot = leadPromote(g, t)) return slot;
    g.explanation.clear();
    if (int slot = lowestOutside(g, seat, g.trumps)) return slot;
    return low(g, seat, g.trumps);
}

// ---- Leads after the first trick that only the defenders make ----

// Run winners (no trumps): the defence can take the tricks that beat the contract now.
int leadRunWinners(GameState& g, const Turn& t) {
    int total = 0;
    for (int s = 1; s <= 4; ++s) total += winners(g, s);
    if (total + defenceTricks(g) <= 7 - level(g)) return 0;
    for (int s = 1; s <= 4; ++s)
        if (winners(g, s) > 0) return choose(g, top(g, t.seat, s), "Lead your winners now\r\nto make the contract");
    return 0;
}

// Own long suit: the suit chosen by the two groups before.
int leadOwnLongSuit(GameState& g, const Turn& t, int s) {
    const int seat = t.seat;
    const core::SuitProfile p = prof(g, seat, s);
    int slot = 0;
    if (p.third != 0 && countOf(g, seat, p.highest) == countOf(g, seat, p.third) && rankAt(g, seat, p.highest) > 9) {
        slot = p.highest;
    } else {
        slot = fourthHighest(g, seat, s);
        if (slot == 0) slot = p.lowest;
    }
    return choose(g, slot,
                  "If defending No Trumps,\r\ntry to establish your\r\nlong suit if the\r\nopposition did not bid it,\r\n"
                  "with a winner\r\nor a minor card");
}

// A suit of more than `length` cards no opponent bid; 0 when there is none.
int longUnbidSuit(const GameState& g, const Turn& t, int length) {
    for (int s = 1; s <= 4; ++s)
        if (g.myLength[s] > length && !opponentBid(g, t, s)) return s;
    return 0;
}

// Partner's bid suit, or the seat's own long suit when partner named none.
int leadPartnersBidSuit(GameState& g, const Turn& t) {
    const int seat = t.seat;
    if (int s = longUnbidSuit(g, t, 3)) return leadOwnLongSuit(g, t, s);
    for (int round = 1; round <= 6; ++round) {
        const int code = g.auction[round][t.partner];
        if (!core::isBid(code)) continue;
        const int s = core::strainOf(code);
        if (s < 1 || s > 4 || opponentBid(g, t, s) || g.myLength[s] == 0) continue;
        const core::SuitProfile p = prof(g, seat, s);
        const int a = rankAt(g, seat, p.highest), b = rankAt(g, seat, p.second);
        int slot = p.highest;
        if (g.myLength[s] > 2 && a > 9)
            slot = (b > 9 && countOf(g, seat, p.second) == countOf(g, seat, p.highest)) ? p.highest : p.lowest;
        return choose(g, slot, "Defending No Trumps, lead\r\na suit your partner bid");
    }
    int best = 0;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLength[s] == 0 || opponentBid(g, t, s)) continue;
        if (best == 0 || g.myLength[s] > g.myLength[best] || (g.myLength[s] == g.myLength[best] && s > 2)) best = s;
    }
    if (best == 0)
        for (int s = 1; s <= 4; ++s)
            if (g.myLength[s] > 0 && (best == 0 || g.myLength[s] > g.myLength[best])) best = s;
    return best == 0 ? 0 : leadOwnLongSuit(g, t, best);
}

// Return partner's first lead against no trumps.
int leadReturnPartners(GameState& g, const Turn& t) {
    const int seat = t.seat;
    if (int s = longUnbidSuit(g, t, 4)) return leadOwnLongSuit(g, t, s);
    const int s = g.firstLeadSuit[t.partner];
    if (s < 1 || s > 4 || g.myLength[s] == 0) return leadPartnersBidSuit(g, t);
    const core::SuitProfile dp = prof(g, g.dummy, s);
    if (dp.highest != 0 && isMaster(g, g.dummy, dp.highest) &&
        (isMaster(g, g.dummy, dp.second) || (dp.second != 0 && countInSuit(g, g.dummy, s) > 4)))
        return leadPartnersBidSuit(g, t);
    const core::SuitProfile p = prof(g, seat, s);
    int slot = 0;
    if (p.third != 0 && countOf(g, seat, p.highest) == countOf(g, seat, p.third) && rankAt(g, seat, p.highest) > 9)
        slot = p.highest;
    else if (g.myLength[s] < 3)
        slot = isMaster(g, seat, p.highest) ? p.highest : p.lowest;
    else
        slot = p.third;
    return choose(g, slot, "Defending No Trumps, return\r\nyour partner's first lead");
}

// Even chance (no trumps): a suit dummy is short in, where partner may hold the top.
int leadEvenChance(GameState& g, const Turn& t) {
    if (g.trumps != core::NOTRUMPS || t.position != 1 || onDeclaringSide(g, t.seat)) return 0;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLength[s] == 0 || ownWinners(g, s) != 0 || kv(g, s, t.partner, t.seat)) continue;
        const int dummyCards = countInSuit(g, g.dummy, s);
        if (dummyCards >= 2 || (dummyCards == 1 && dummyTopMaster(g, s))) continue;
        return choose(g, low(g, t.seat, s),
                      "Play the lowest\r\nas there is a\r\n50% chance your partner\r\nhas the top\r\n of this suit");
    }
    return 0;
}

int discardChain(GameState& g, const Turn& t) { return voidPlay(g, t); }

int laterLeadWithTrumps(GameState& g, const Turn& t) {
    const bool drawing = g.trumpStage < 3;
    if (int s = leadTopTrumps(g, t)) return s;
    if (int s = leadLonePartner(g, t)) return s;
    if (int s = leadPartnerOut(g, t)) return s;
    if (int s = leadOneOpponent(g, t)) return s;
    if (int s = leadBleed(g, t)) return s;
    if (int s = leadOpponentsVoid(g, t)) return s;
    if (drawing)
        if (int s = leadPartnersVoid(g, t)) return s;
    if (int s = leadPartnersFirstLead(g, t)) return s;
    if (int s = leadRepeatWinner(g, t)) return s;
    if (int s = leadGoodLeadAgain(g, t)) return s;
    if (int s = leadSafeLongSuit(g, t)) return s;
    if (!drawing)
        if (int s = leadWeakSuits(g, t)) return s;
    if (int s = leadDeclarersLastSuit(g, t)) return s;
    if (int s = leadCashWinners(g, t)) return s;
    if (!drawing)
        if (int s = leadPartnersVoid(g, t)) return s;
    if (int s = leadAvoidDummy(g, t)) return s;
    if (int s = leadDummysLastTrumps(g, t)) return s;
    if (int s = leadThroughWinningSuit(g, t)) return s;
    if (int s = leadDeclarerNext(g, t)) return s;
    if (int s = leadWeakSuit(g, t)) return s;
    if (int s = leadDummysWeakness(g, t)) return s;
    return discardChain(g, t);
}

int laterLeadWithoutTrumps(GameState& g, const Turn& t) {
    const bool drawing = g.trumpStage < 3;
    if (drawing)
        if (int s = leadPartnersVoid(g, t)) return s;
    if (int s = leadThroughWinningSuit(g, t)) return s;
    if (int s = leadOpponentsVoid(g, t)) return s;
    if (int s = leadPartnersFirstLead(g, t)) return s;
    if (int s = leadDeclarersLastSuit(g, t)) return s;
    if (g.trickNumber < 6) {
        if (int s = leadEvenChance(g, t)) return s;
        if (int s = leadCashWinners(g, t)) return s;
    } else {
        if (int s = leadCashWinners(g, t)) return s;
        if (int s = leadEvenChance(g, t)) return s;
    }
    if (!drawing)
        if (int s = leadPartnersVoid(g, t)) return s;
    if (int s = leadDeclarerNext(g, t)) return s;
    if (int s = leadGoodLeadAgain(g, t)) return s;
    if (int s = leadAvoidDummy(g, t)) return s;
    if (int s = leadDummysLastTrumps(g, t)) return s;
    if (!drawing)
        if (int s = leadWeakSuits(g, t)) return s;
    if (int s = leadDummysWeakness(g, t)) return s;
    if (int s = leadWeakSuit(g, t)) return s;
    return discardChain(g, t);
}

int laterLead(GameState& g, const Turn& t) {
    if (g.trumps != core::NOTRUMPS && g.myLength[g.trumps] > 0) return laterLeadWithTrumps(g, t);
    if (g.trumps == core::NOTRUMPS && g.firstLeadSuit[t.seat] == 0) {
        if (int s = leadRunWinners(g, t)) return s;
        return leadReturnPartners(g, t);
    }
    return laterLeadWithoutTrumps(g, t);
}

// The seat's card in an earlier trick was a master when it was played.
bool wasMaster(const GameState& g, int seat, int trick, int rank, int suit) {
    int n = 14 - rank;
    for (int tr = 1; tr < trick; ++tr)
        for (int s = 1; s <= 4; ++s)
            if (g.trickSuit[tr][s] == suit && g.trickRank[tr][s] > rank) --n;
    for (int slot : follow::cardsOf(g, seat, suit))
        if (g.handRank[slot][seat] > rank) --n;
    for (int tr = trick; tr < g.trickNumber; ++tr)
        if (g.trickSuit[tr][seat] == suit && g.trickRank[tr][seat] > rank) --n;
    return n <= 0;
}

int trumpsOutSide(const GameState& g, int seat) { return higherOutstandingSide(g, seat, 1, g.trumps); }

}  // namespace

int defenderLead(GameState& g, const Turn& t) {
    if (g.trickNumber == 1) return openingLead(g, t);
    return laterLead(g, t);
}

// ---- Lead groups ----

int leadTopTrumps(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4 || g.myLength[tr] == 0) return 0;
    if (!kv(g, tr, t.partner, seat) || kv(g, tr, t.lho, seat) || kv(g, tr, t.rho, seat)) return 0;
    const core::SuitProfile p = prof(g, seat, tr);
    const int out = outOf(g, seat, tr);
    const bool masterAndSmall = g.myLength[tr] == 2 && isMaster(g, seat, p.highest) &&
                                higherOutstanding(g, seat, rankAt(g, seat, p.lowest), tr) == out;
    const bool enough = (winners(g, tr) >= out || winners(g, tr) >= 2) && out > 0;
    if (!masterAndSmall && !enough) return 0;
    return choose(g, p.highest,
                  "If you have the\r\ntop trumps and partner\r\nhas none and both\r\nopponents do, lead it");
}

int leadLonePartner(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4 || g.myLength[tr] == 0) return 0;
    if (!bv(g, tr, t.partner, seat) || bv(g, tr, t.lho, seat) || bv(g, tr, t.rho, seat)) return 0;
    // Every trump a master card by card: a suit that only runs by length does not count.
    for (int slot : follow::cardsOf(g, seat, tr))
        if (higherOutstandingSide(g, seat, g.handRank[slot][seat], tr) != 0) return 0;
    if (g.myLength[tr] < higherOutstandingSide(g, seat, 2, tr)) return 0;
    return choose(g, top(g, seat, tr),
                  "Lead a top trump\r\nas your partner has\r\nnone and both\r\nopponents do");
}

int leadPartnerOut(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4 || g.myLength[tr] == 0 || onDeclaringSide(g, seat)) return 0;
    if (!kv(g, tr, t.partner, seat) || bv(g, tr, g.declarer, seat) || kv(g, tr, g.dummy, seat)) return 0;
    if (g.myLength[tr] + g.trumpStage <= 4) return 0;
    const int slot = holdsOwnMaster(g, seat, tr) ? top(g, seat, tr) : low(g, seat, tr);
    return choose(g, slot,
                  "As the first player,\r\nopponents have trumps\r\nbut not your partner,\r\n play a trump");
}

int leadOneOpponent(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4 || g.myLength[tr] == 0) return 0;
    if (!kv(g, tr, t.partner, seat) || !holdsOwnMaster(g, seat, tr) || outOf(g, seat, tr) != 1) return 0;
    return choose(g, top(g, seat, tr),
                  "If you have the\r\ntop trumps and partner\r\nhas none and opponent\r\nonly has one,\r\n lead your top");
}

int leadBleed(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4 || g.myLength[tr] == 0) return 0;
    // All but one of the seat's cards must be master trumps: first, all but one must be trumps.
    if (countInSuit(g, seat, tr) < cardsHeld(g) - 1) return 0;
    int masterTrumps = 0;
    for (int slot : follow::cardsOf(g, seat, tr))
        if (countOf(g, seat, slot) == 0) ++masterTrumps;
    if (masterTrumps == 0 || masterTrumps != cardsHeld(g) - 1) return 0;
    if (!bv(g, tr, t.partner, seat)) {
        for (int s = 1; s <= 4; ++s)
            if (s != tr && g.myLength[s] > 0) {
                if (bv(g, s, t.partner, seat)) return 0;
                break;
            }
    }
    return choose(g, top(g, seat, tr),
                  "You have the\r\ntop trumps\r\nso lead them to\r\n bleed the opposition");
}

int leadOpponentsVoid(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (!bv(g, tr, t.lho, seat) || !bv(g, tr, t.rho, seat)) return 0;
    for (int s = 1; s <= 4; ++s)
        if (s != tr && g.myLength[s] > 0 && bv(g, s, t.lho, seat) && bv(g, s, t.rho, seat))
            return choose(g, top(g, seat, s),
                          "As your opponents have\r\nno trumps and have a\r\nvoid, lead the highest\r\nof the void");
    return 0;
}

int leadPartnersVoid(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (bv(g, tr, t.partner, seat)) return 0;
    for (int s = 1; s <= 4; ++s)
        if (bv(g, s, t.partner, seat) && g.myLosers[s] > 0 && (!bv(g, s, t.rho, seat) || bv(g, tr, t.rho, seat)))
            return choose(g, low(g, seat, s),
                          "Lead to your partner's\r\nvoid if he has\r\ntrumps and opponents\r\ncannot trump in");
    return 0;
}

int leadPartnersFirstLead(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps, s = g.firstLeadSuit[t.partner];
    if (s < 1 || s > 4 || bv(g, tr, t.partner, seat)) return 0;
    if (g.myLength[s] == 0 || winners(g, s) != 0) return 0;
    if (bv(g, s, t.rho, seat) && !bv(g, tr, t.rho, seat)) return 0;
    if (s == g.firstLeadSuit[seat] || intoDummyDanger(g, s, seat)) return 0;
    return choose(g, low(g, seat, s), "Play lowest in partner's\r\nfirst lead if he\r\nstill has trumps");
}

int leadRepeatWinner(GameState& g, const Turn& t) {
    const int seat = t.seat, prev = g.trickNumber - 1;
    if (prev < 1 || g.trickLeader[prev] != seat) return 0;
    const int s = g.trickSuit[prev][seat];
    if (s < 1 || s > 4 || g.myLength[s] == 0 || (s == g.trumps && g.trumpStage > 2)) return 0;
    const int n = higherOutstandingSide(g, seat, g.trickRank[prev][seat], s);
    if (n == 0) return 0;
    const core::SuitProfile p = prof(g, seat, s);
    if (higherOutstandingSide(g, seat, rankAt(g, seat, p.highest), s) != n) return 0;
    for (int opp : {t.lho, t.rho})
        if (g.trickSuit[prev][opp] == s && bv(g, s, opp, seat) && !bv(g, g.trumps, opp, seat)) return 0;
    if (onDeclaringSide(g, seat) || bv(g, s, t.partner, seat) || n != 1) {
        g.finesseForPartner = static_cast<core::i16>(t.partner);
        return choose(g, p.highest, "Play an equivalent\r\nto the card which\r\n won last round");
    }
    return choose(g, p.lowest, "It looks like your partner\r\nhas the highest\r\n so play low");
}

int leadGoodLeadAgain(GameState& g, const Turn& t) {
    const int seat = t.seat;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] == 0 || g.myLosers[s] != g.myLength[s] || bv(g, s, t.partner, seat))
            continue;
        for (int tt = g.trickNumber - 1; tt >= 1; --tt) {
            const int leader = g.trickLeader[tt];
            if (leader < 1 || g.trickSuit[tt][leader] != s) continue;
            // The last trick led in the suit decides.
            const bool won = tt + 1 == g.trickNumber || g.trickLeader[tt + 1] == seat;
            if (leader == seat && won && !wasMaster(g, seat, tt, g.trickRank[tt][seat], s)) {
                for (int opp : {t.lho, t.rho})
                    if (g.trickSuit[tt][opp] == s && bv(g, s, opp, seat) && !bv(g, g.trumps, opp, seat)) return 0;
                return choose(g, top(g, seat, s),
                              "This was a good\r\nlead in round " + std::to_string(tt) +
                                  "\r\n so lead it again\r\n to your partner");
            }
            break;
        }
    }
    return 0;
}

int leadSafeLongSuit(GameState& g, const Turn& t) {
    const int seat = t.seat;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] <= 1 || intoDummyDanger(g, s, seat)) continue;
        const int slot = winners(g, s) > 0 ? top(g, seat, s) : low(g, seat, s);
        return choose(g, slot, "lead a long non-trump\r\nsuit if not creating\r\n a finesse opportunity");
    }
    return 0;
}

namespace {

// An opponent whose holding in the suit matters for a weak lead is believed void elsewhere at most once.
bool watchedOpponentsOk(const GameState& g, const Turn& t, int s) {
    for (int opp : {t.lho, t.rho}) {
        const bool watched = opp == g.dummy ? dummyTopMaster(g, s) : !bv(g, s, opp, t.seat);
        if (!watched) continue;
        int voids = 0;
        for (int u = 1; u <= 4; ++u)
            if (u != s && bv(g, u, opp, t.seat)) ++voids;
        if (voids > 1) return false;
    }
    return true;
}

}  // namespace

int leadWeakSuits(GameState& g, const Turn& t) {
    const int seat = t.seat;
    for (int pass = 1; pass <= 3; ++pass) {
        for (int s = 1; s <= 4; ++s) {
            if (s == g.trumps || !allWeak(g, s) || intoDummyDanger(g, s, seat)) continue;
            if (pass <= 2) {
                if (g.partnerLength[s] != g.partnerLosersOwn[s] || !watchedOpponentsOk(g, t, s)) continue;
            }
            if (pass == 1) {
                const bool partnerShort = bv(g, s, t.partner, seat) && (bv(g, s, t.lho, seat) || bv(g, s, t.rho, seat));
                if (partnerShort && countOf(g, seat, top(g, seat, s)) >= g.myLength[s]) continue;
            }
            return choose(g, low(g, seat, s), "Lead lowest of a\r\nnon-trump suit");
        }
    }
    return 0;
}

int leadDeclarersLastSuit(GameState& g, const Turn& t) {
    const int seat = t.seat, prev = g.trickNumber - 1;
    if (prev < 1 || g.trickLeader[prev] != t.lho || g.leader != seat) return 0;
    const int last = g.trickSuit[prev][seat];
    if (last < 1 || last > 4 || !(winners(g, last) > 0 && g.myLosers[last] > 0)) return 0;
    if (defenceTricks(g) == 7 - level(g)) return 0;
    const char* outOfIt = "Play the lowest of\r\na suit that the\r\nDeclarer is out of";
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && s != last && winners(g, s) > 0) return choose(g, top(g, seat, s), outOfIt);
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && s != last && g.myLength[s] > 0 && holdsOneBelowMaster(g, s))
            return choose(g, low(g, seat, s),
                          "Avoid leading a suit\r\nthe opposition led\r\nif you still have\r\na high and medium\r\n one left");
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && s != last && g.myLength[s] > 0) return choose(g, top(g, seat, s), outOfIt);
    return 0;
}

int leadCashWinners(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps, lho = t.lho, rho = t.rho, dummy = g.dummy;
    auto voidIn = [&](int strain, int who) { return bv(g, strain, who, seat); };
    auto mayRuff = [&](int who, int s) { return voidIn(s, who) && !voidIn(tr, who); };
    for (int s = 1; s <= 4; ++s) {
        if (g.myLength[s] == 0) continue;
        const bool bothVoid = s != tr && voidIn(s, lho) && voidIn(s, rho);
        if (!(winners(g, s) > 0 || g.partnerLength[s] - g.partnerLosers[s] > 0 || bothVoid)) continue;
        if (s == tr && !(g.trickNumber > 11 && voidIn(tr, t.partner))) continue;
        const bool atOnce = g.myLength[s] == cardsHeld(g) || (bothVoid && (voidIn(tr, lho) || voidIn(tr, rho)));
        if (!atOnce) {
            const bool rhoLoose = rho != dummy || higherOutstanding(g, dummy, rankAt(g, dummy, top(g, dummy, s)), s) == 1;
            if (!voidIn(s, rho) && winners(g, s) < 2 && rhoLoose && mayRuff(lho, s)) continue;
            if (mayRuff(rho, s) && !voidIn(s, lho) && countInSuit(g, dummy, s) > 0 && winners(g, s) < 2 && rhoLoose)
                continue;
            if ((mayRuff(lho, s) || mayRuff(rho, s)) && trumpsOutSide(g, seat) >= 2 &&
                !(rho == dummy && countInSuit(g, dummy, tr) < 2))
                continue;
            if (voidIn(s, lho) && voidIn(s, rho) && !voidIn(tr, lho) && !voidIn(tr, rho)) continue;
        }
        const core::SuitProfile p = prof(g, seat, s);
        if (dummy == lho && mayRuff(dummy, s) && !voidIn(s, t.partner) && winners(g, s) > 0 &&
            !voidIn(s, g.declarer))
            return choose(g, p.lowest, "Lead lowest to your\r\nwinner as the dummy\r\n will trump in");
        if (isOpponent(g, seat, dummy) && mayRuff(dummy, s) && winners(g, s) >= 2 && !voidIn(s, g.declarer))
            return choose(g, p.second, "As you have 2 winners,\r\nlead the 2nd highest\r\nto be trumped\r\n by the dummy");
        if (ownWinners(g, s) == 0) return choose(g, p.lowest, "lead lowest to your\r\npartner's winner non-trump");
        const bool second = ownWinners(g, s) >= 2 && kv(g, tr, t.partner, seat) && isMaster(g, seat, p.second);
        return choose(g, second ? p.second : p.highest, "Lead top or 2nd\r\ntop non-trump if\r\nyou have a winner");
    }
    return 0;
}

int leadAvoidDummy(GameState& g, const Turn& t) {
    const int seat = t.seat, dummy = g.dummy;
    if (dummy == 0 || !bv(g, g.trumps, dummy, seat)) return 0;
    bool dummyMaster = false;
    for (int s = 1; s <= 4; ++s) {
        if (countInSuit(g, dummy, s) == 0) continue;
        if (!bv(g, s, g.declarer, seat)) return 0;
        if (holdsOwnMaster(g, dummy, s)) dummyMaster = true;
    }
    if (!dummyMaster) return 0;
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && g.myLength[s] > 0 && countInSuit(g, dummy, s) == 0) {
            const int sl = low(g, seat, s);
            if (best == 0 || g.handRank[sl][seat] < g.handRank[best][seat]) best = sl;
        }
    if (best == 0)
        for (int s = 1; s <= 4; ++s)
            if (s != g.trumps && g.myLength[s] > 0 && !holdsOwnMaster(g, dummy, s)) {
                const int sl = low(g, seat, s);
                if (best == 0 || g.handRank[sl][seat] < g.handRank[best][seat]) best = sl;
            }
    return best == 0 ? 0 : choose(g, best, "Lead low and\r\n avoid the dummy");
}

int leadDummysLastTrumps(GameState& g, const Turn& t) {
    const int seat = t.seat, dummy = g.dummy, tr = g.trumps;
    if (dummy == 0 || !((t.position == 1 || t.position == 3) && t.lho == dummy)) return 0;
    const int dummyTrumps = countInSuit(g, dummy, tr);
    if (dummyTrumps >= 2) return 0;
    for (int s = 1; s <= 4; ++s)
        if (s != tr && countInSuit(g, dummy, s) > 0 && !dummyTopMaster(g, s)) return 0;
    const bool one = dummyTrumps == 1;
    int longest = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        for (int s = 1; s <= 4; ++s) {
            if (g.myLength[s] == 0 || countInSuit(g, dummy, s) != 0) continue;
            if (pass == 1 && !bv(g, s, g.declarer, seat)) continue;
            if (pass == 2 && bv(g, s, t.partner, seat)) continue;
            if (winners(g, s) > 0)
                return choose(g, top(g, seat, s),
                              one ? "Play a winner\r\nto draw\r\n the dummy's trump"
                                  : "Play a winner\r\naway from\r\n the dummy");
            if (longest == 0 || g.myLength[s] > g.myLength[longest]) longest = s;
        }
    }
    if (longest == 0) return 0;
    return choose(g, low(g, seat, longest),
                  one ? "All you can do\r\nis lead the\r\nlowest to draw\r\n the dummy's trump"
                      : "All you can do\r\nis lead the\r\nlowest away from\r\n the dummy");
}

int leadThroughWinningSuit(GameState& g, const Turn& t) {
    const int seat = t.seat, tr = g.trumps;
    if (!(tr == core::NOTRUMPS || (bv(g, tr, t.lho, seat) && bv(g, tr, t.rho, seat)))) return 0;
    const char* through = "Play the highest\r\nto play through\r\n this winning suit";
    // (The voids are asked before the master: they are read from a table, the master is counted.)
    for (int s = 1; s <= 4; ++s)
        if (s != tr && bv(g, s, t.lho, seat) && bv(g, s, t.partner, seat) && bv(g, s, t.rho, seat) &&
            holdsOwnMaster(g, seat, s))
            return choose(g, top(g, seat, s), through);
    for (int s = 1; s <= 4; ++s)
        if (s != tr && bv(g, s, t.lho, seat) && bv(g, s, t.rho, seat) && holdsOwnMaster(g, seat, s))
            return choose(g, top(g, seat, s), through);
    return 0;
}

int leadDeclarerNext(GameState& g, const Turn& t) {
    const int seat = t.seat;
    if (g.declarer != t.lho) return 0;
    for (int s = 1; s <= 4; ++s)
        if (bv(g, s, g.declarer, seat) && g.myLength[s] > 0 && !intoDummyDanger(g, s, seat))
            return choose(g, low(g, seat, s),
                          "As the Declarer plays\r\nnext, play the lowest\r\nof a suit\r\nhe is out of");
    return 0;
}

int leadWeakSuit(GameState& g, const Turn& t) {
    const int seat = t.seat;
    const char* weak = "Lead the lowest\r\nof a weak\r\nnon-trump suit";
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && allWeak(g, s) && !intoDummyDanger(g, s, seat)) return choose(g, low(g, seat, s), weak);
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && allWeak(g, s)) return choose(g, low(g, seat, s), weak);
    return 0;
}

int leadDummysWeakness(GameState& g, const Turn& t) {
    const int seat = t.seat, partner = t.partner;
    auto skipped = [&](int s) {
        return bv(g, s, partner, seat) || (isOpponent(g, seat, g.dummy) && dummyTopMaster(g, s));
    };
    int suit = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || skipped(s) || g.myLength[s] == 0) continue;
        if (g.myLosers[s] != g.myLength[s] || !holdsOneBelowMaster(g, s)) continue;
        if (suit == 0 || g.myLength[s] > g.myLength[suit]) suit = s;
    }
    if (suit == 0) {
        int best = 0;
        for (int s = 1; s <= 4; ++s) {
            if (s == g.trumps || skipped(s) || g.myLength[s] == 0) continue;
            const int partnerCards = countInSuit(g, partner, s);
            bool partnerSecondBest = false;
            for (int sl : follow::cardsOf(g, partner, s))
                if (higherOutstanding(g, partner, g.handRank[sl][partner], s) == 1) partnerSecondBest = true;
            if (!partnerSecondBest || g.myLosers2[s] == 0) continue;
            const core::SuitProfile pp = prof(g, partner, s);
            const bool guarded =
                (pp.second != 0 && higherOutstandingSeen(g, partner, rankAt(g, partner, pp.second), s) <= 2) ||
                partnerCards > 3;
            if (!guarded) continue;
            if (best == 0 || partnerCards > countInSuit(g, partner, best)) best = s;
        }
        suit = best;
    }
    if (suit == 0) return 0;
    const core::SuitProfile p = prof(g, seat, suit);
    int secondBest = 0;
    for (int sl : follow::cardsOf(g, seat, suit))
        if (countOf(g, seat, sl) == 1) ++secondBest;
    const int lowRank = rankAt(g, seat, p.lowest);
    const int lowCount = onDeclaringSide(g, seat) ? higherOutstandingSide(g, seat, lowRank, suit)
                                                  : higherOutstanding(g, seat, lowRank, suit);
    if (secondBest >= 2 && lowCount > 1)
        return choose(g, p.second, "Lead one of your\r\nhigh doubleton\r\n non-trump suit");
    return choose(g, p.lowest,
                  "Lead lowest of a\r\nnon-trump suit of which\r\nyour team has\r\n a 2nd highest");
}

int leadPromote(GameState& g, const Turn& t) {
    const int seat = t.seat;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] == 0) continue;
        if (g.myLength[s] == 1 && g.partnerLength[s] < 2) continue;
        if (g.myLength[s] + g.partnerLength[s] != g.myLosers[s] + g.partnerLosersOwn[s]) continue;
        const bool mine = g.myLength[s] > 1 && holdsOneBelowMaster(g, s);
        const bool partners = g.partnerLength[s] > 1 && g.partnerLosers2Own[s] != g.partnerLosersOwn[s];
        if (!mine && !partners) continue;
        return choose(g, low(g, seat, s), "Lead low to try\r\nto promote your\r\n 2nd highest");
    }
    return 0;
}

}  // namespace play
