// Ruffing and discarding when the seat holds no card of the led suit: the entry of each position,
// the ruffing rules, the overruff rule, and the discard chain (which also ends the lead sequences
// when they find nothing better; on lead the chain runs alone).
#include <algorithm>

#include "core/encodings.h"
#include "core/knowledge.h"
#include "play/own_counts.h"
#include "play/rules.h"
#include "play/second_hand.h"

namespace play {

namespace {

int rankAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }

bool onDeclaringSide(const GameState& g, int seat) { return seat == g.declarer || seat == g.dummy; }

// The viewer believes (or knows) the seat holds none of the strain; strain 5 is held by nobody.
bool believedVoid(const GameState& g, int viewer, int seat, int strain) {
    if (strain < 1 || strain > 5 || seat < 1 || seat > 4) return false;
    return g.believedVoid[strain][seat][viewer] == 1;
}
bool knownVoid(const GameState& g, int viewer, int seat, int strain) {
    if (strain < 1 || strain > 5 || seat < 1 || seat > 4) return false;
    return g.knownVoid[strain][seat][viewer] == 1;
}

// The seat's trumps (none in no trumps).
int trumpCount(const GameState& g, int seat) {
    return g.trumps >= 1 && g.trumps <= 4 ? countInSuit(g, seat, g.trumps) : 0;
}

int countOf(const GameState& g, int seat, int slot) {
    return higherOutstanding(g, seat, rankAt(g, seat, slot), g.handSuit[slot][seat]);
}

// Cards of the seat's suit with exactly n higher cards outstanding (own view).
int cardsWithCount(const GameState& g, int seat, int suit, int n) {
    int k = 0;
    for (int slot : follow::cardsOf(g, seat, suit))
        if (higherOutstanding(g, seat, g.handRank[slot][seat], suit) == n) ++k;
    return k;
}

// The led suit of the trick being played to; none while the seat leads.
int ledOf(const GameState& g, const Turn& t) { return t.position == 1 ? 0 : g.ledSuit; }

bool trickRuffed(const GameState& g, const Turn& t) { return t.position > 1 && t.winningSuit != g.ledSuit; }

bool partnerWinning(const GameState& g, const Turn& t) {
    if (t.position < 3) return false;
    const int trick = g.trickNumber;
    return g.trickRank[trick][t.partner] != 0 && g.trickRank[trick][t.partner] == t.winningRank &&
           g.trickSuit[trick][t.partner] == t.winningSuit;
}

// The seat that played the card winning the current trick; 0 before any card.
int winningSeat(const GameState& g, const Turn& t) {
    if (t.position == 1) return 0;
    for (int u = 1; u <= 4; ++u)
        if (g.trickRank[g.trickNumber][u] != 0 && g.trickRank[g.trickNumber][u] == t.winningRank &&
            g.trickSuit[g.trickNumber][u] == t.winningSuit)
            return u;
    return 0;
}

using follow::lowestAbove;

const char* NEXT_MAY_TRUMP = "As 2nd player, and\r\nthe next player may\r\ntrump in, play\r\nyour highest trump";

// ---- Ruffing rules ----

int ruffingRules(GameState& g, const Turn& t) {
    const int me = t.seat, trumps = g.trumps, led = ledOf(g, t);
    if (trumpCount(g, me) == 0) return 0;
    const core::SuitProfile mine = suitProfile(g, me, trumps);
    const int partner = t.partner, next = t.lho;

    // On the declaring side, leave the trick to partner's ruff or to partner's master.
    int held = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][me] != 0) ++held;
    if (onDeclaringSide(g, me) && held != trumpCount(g, me) && led != trumps) {
        const bool partnerCanRuff = countInSuit(g, partner, led) == 0 && !knownVoid(g, me, partner, trumps);
        const core::SuitProfile theirs = suitProfile(g, partner, led);
        const bool partnerMaster = theirs.highest != 0 &&
                                   higherOutstanding(g, partner, rankAt(g, partner, theirs.highest), led) == 0 &&
                                   rankAt(g, partner, theirs.highest) > t.winningRank && !trickRuffed(g, t);
        if (partnerCanRuff || partnerMaster) return 0;
    }

    // High trump, against an overruff by the next player.
    if ((t.position == 2 || t.position == 3) && trumpCount(g, me) >= 3 && cardsWithCount(g, me, trumps, 0) >= 2 &&
        !knownVoid(g, me, next, trumps) && believedVoid(g, me, partner, trumps) &&
        (knownVoid(g, me, next, led) || led == trumps || next != g.dummy) &&
        higherOutstandingSeen(g, me, rankAt(g, me, mine.second), trumps) == 0) {
        const int out = higherOutstandingSide(g, me, 1, trumps);
        if (out == 1)
            return choose(g, mine.highest,
                          "Play a high trump\r\njust in case the next\r\nplayer overtrumps with\r\n the missing trump");
        if (out == 2 && !onDeclaringSide(g, me) && countInSuit(g, g.dummy, trumps) == 1)
            return choose(g, mine.highest,
                          "Play a high trump\r\njust in case the next\r\nplayer overtrumps with\r\n one of the two\r\n missing trumps");
    }

    // Low trump; a defender in second or fourth hand mostly plays the highest equivalent.
    if (t.position == 1 || t.position == 3 || onDeclaringSide(g, me) || dealLuck(g, 8))
        return choose(g, mine.lowest, "Play a low trump");
    const int lowCount = countOf(g, me, mine.lowest);
    int pick = mine.lowest;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, me, slot, trumps) && countOf(g, me, slot) == lowCount &&
            g.handRank[slot][me] > rankAt(g, me, pick))
            pick = slot;
    return choose(g, pick, "Play a low trump");
}

// Third and fourth hand: ruff a side-suit winner low, or overruff a trump as cheaply as possible.
int overruffRule(GameState& g, const Turn& t) {
    const int me = t.seat, trumps = g.trumps;
    if (trumpCount(g, me) == 0) return 0;
    const char* sentence = "Trump or overtrump\r\nwith your lowest";
    if (t.winningSuit != trumps) return choose(g, suitProfile(g, me, trumps).lowest, sentence);
    const int over = lowestAbove(g, me, trumps, t.winningRank);
    if (over != 0) return choose(g, over, sentence);
    return 0;
}

// ---- Discard chain ----

int losingSingletons(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner;
    auto losingSingleton = [&](int s) { return s != g.trumps && g.myLength[s] == 1 && g.myLosers[s] == 1; };
    auto dummyCondition = [&](int s) {
        return t.position == 1 || (me != g.dummy && partner != g.dummy) || !holdsOwnMaster(g, partner, s);
    };
    if (trumpCount(g, me) > 0 || trumpCount(g, partner) > 0)
        for (int s = 1; s <= 4; ++s)
            if (losingSingleton(s) && dummyCondition(s) && !believedVoid(g, me, partner, s))
                return choose(g, suitProfile(g, me, s).lowest,
                              "Play a non-trump\r\nlosing singleton suit\r\n your partner has");
    // Again without the trump and partner-void conditions (the dummy condition stays).
    for (int s = 1; s <= 4; ++s)
        if (losingSingleton(s) && dummyCondition(s))
            return choose(g, suitProfile(g, me, s).lowest, "Play a non-trump\r\nlosing singleton");
    return 0;
}

// A guarded honour is the only way back to the lead: throw a master of a suit nobody else holds.
int protectTheEntry(GameState& g, const Turn& t, const OwnCounts& counts) {
    const int me = t.seat;
    if (t.position == 1 || trumpCount(g, me) > 0) return 0;
    int entry = 0;
    for (int slot = 1; slot <= 13 && entry == 0; ++slot) {
        if (g.handRank[slot][me] == 0) continue;
        const int s = g.handSuit[slot][me], c = counts.ofSlot[slot], n = counts.length[s];
        const bool guarded = (c == 1 && n == 2 && counts.withCountAtLeast(s, 1) == 2) ||
                             (c == 2 && n == 3 && counts.withCountAtLeast(s, 2) == 2) || (c == 0 && n == 1);
        if (guarded && c < outstandingCount(g, me, s)) entry = slot;
    }
    if (entry == 0) return 0;
    const int entrySuit = g.handSuit[entry][me];
    int last = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == entrySuit || counts.length[s] == 0) continue;
        if (counts.withCountAtLeast(s, 1) > 0 || outstandingCount(g, me, s) > 0) return 0;
        last = s;
    }
    if (last == 0) return 0;
    return choose(g, suitProfile(g, me, last).lowest,
                  "You have to protect\r\nthe only way you can\r\nget the lead, so\r\n throw out this winner");
}

// Dummy's master is guarded against by the seat's length in the suit.
bool guardsAgainstDummy(const GameState& g, int me, int s) {
    const int dummy = g.dummy;
    if (dummy < 1 || dummy > 4) return false;
    const core::SuitProfile d = suitProfile(g, dummy, s);
    if (d.highest == 0 || higherOutstanding(g, dummy, rankAt(g, dummy, d.highest), s) != 0) return false;
    const int dn = countInSuit(g, dummy, s), mine = countInSuit(g, me, s);
    const int top = higherOutstanding(g, me, rankAt(g, me, suitProfile(g, me, s).highest), s);
    return (dn == 2 && top == 1 && mine == 2) || (dn == 3 && (top == 1 || top == 2) && mine == 3) ||
           (dn >= 4 && (top == 2 || top == 3) && mine == 4);
}

int longWeakSuitRule(GameState& g, const Turn& t, const OwnCounts& counts) {
    const int me = t.seat;
    const char* sentence = "Play the lowest of\r\na long weak suit";
    auto allWeak = [&](int s) { return g.myLength[s] > 0 && counts.withCountAtLeast(s, 2) == g.myLength[s]; };
    if (!onDeclaringSide(g, me)) {
        int best = 0;
        for (int s = 1; s <= 4; ++s) {
            if (s == g.trumps || s == g.longSuit1 || s == g.longSuit2 || g.myLength[s] == 0) continue;
            const bool weak = (counts.holdsMaster(s) && g.myLength[s] > 4) || allWeak(s) ||
                              (counts.withCount(s, 1) > 0 && g.myLength[s] > 3);
            if (!weak || guardsAgainstDummy(g, me, s)) continue;
            if (best == 0 || g.myLength[s] > g.myLength[best]) best = s;
        }
        if (best != 0) return choose(g, suitProfile(g, me, best).lowest, sentence);
    }
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && allWeak(s) && (best == 0 || g.myLength[s] > g.myLength[best])) best = s;
    if (best != 0) return choose(g, suitProfile(g, me, best).lowest, sentence);
    return 0;
}

int nonTrumpLoser(GameState& g, const Turn& t) {
    const int me = t.seat;
    int pick = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (g.handRank[slot][me] == 0) continue;
        const int s = g.handSuit[slot][me];
        if (s == g.trumps || g.myLosers[s] == 0 || g.partnerLength[s] != g.partnerLosers[s]) continue;
        if (pick == 0 || g.handRank[slot][me] < rankAt(g, me, pick)) pick = slot;
    }
    if (pick == 0) return 0;
    return choose(g, pick, "Throw off a\r\nnon-trump loser");
}

// A suit of masters still worth keeping: the seat that is winning may still follow to it.
bool worthKeeping(const GameState& g, const Turn& t, int s) {
    const int me = t.seat;
    if (s == g.trumps || t.position == 1 || g.myLosers[s] != 0) return false;
    const int winner = winningSeat(g, t);
    if (winner != 0 && !believedVoid(g, me, winner, s)) return true;
    return !onDeclaringSide(g, me) && !believedVoid(g, me, g.dummy, s) && !believedVoid(g, me, g.dummy, g.trumps);
}

int lowestNonTrump(GameState& g, const Turn& t) {
    const int me = t.seat;
    for (int pass = 1; pass <= 3; ++pass) {
        int pick = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handRank[slot][me] == 0) continue;
            const int s = g.handSuit[slot][me];
            if (s == g.trumps) continue;
            if (pass == 1 && worthKeeping(g, t, s)) continue;
            if (pass == 2 && intoDummyDanger(g, s, me)) continue;
            if (pick == 0 || g.handRank[slot][me] < rankAt(g, me, pick)) pick = slot;
        }
        if (pick != 0) return choose(g, pick, "Throw off the\r\nlowest non-trump");
    }
    return 0;
}

int discardChain(GameState& g, const Turn& t, bool withNonTrumpLoser) {
    if (int c = losingSingletons(g, t)) return c;
    const OwnCounts counts = ownCounts(g, t.seat);
    if (int c = protectTheEntry(g, t, counts)) return c;
    if (int c = longWeakSuitRule(g, t, counts)) return c;
    if (withNonTrumpLoser && (t.position == 2 || t.position == 4))
        if (int c = nonTrumpLoser(g, t)) return c;
    if (int c = lowestNonTrump(g, t)) return c;
    // Only trumps left.
    if (int c = ruffingRules(g, t)) return c;
    const int top = suitProfile(g, t.seat, g.trumps).highest;
    if (top != 0 && trumpCount(g, t.seat) > 0) return choose(g, top, NEXT_MAY_TRUMP);
    return 0;
}

// ---- Entry by position ----

int secondHandVoid(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, trumps = g.trumps, next = t.lho, partner = t.partner;
    if (dummyNextOpenerDiscards(g, t)) return discardChain(g, t, true);

    if (believedVoid(g, me, next, led) && !believedVoid(g, me, next, trumps) && trumpCount(g, me) > 0)
        return choose(g, suitProfile(g, me, trumps).highest, NEXT_MAY_TRUMP);

    const core::SuitProfile theirs = suitProfile(g, partner, led);
    if (trumpCount(g, me) > 0 && trumpCount(g, me) <= 3 && holdsOwnMaster(g, partner, led) && g.trumpStage < 3 &&
        (!believedVoid(g, me, next, led) || believedVoid(g, me, next, trumps))) {
        const int low = suitProfile(g, me, trumps).lowest;
        if (higherOutstandingSide(g, me, rankAt(g, me, low), trumps) != 0 &&
            (theirs.second == 0 || higherOutstanding(g, partner, rankAt(g, partner, theirs.second), led) != 1) &&
            higherOutstanding(g, partner, rankAt(g, partner, theirs.lowest), led) > 1)
            return choose(g, low, "Even though your partner\r\nhas a winner, better\r\n to trump low");
    }

    if (me == g.declarer && believedVoid(g, me, next, led) && trumpCount(g, me) > 0 &&
        lowestAbove(g, g.dummy, led, t.winningRank) != 0)
        return discardChain(g, t, true);

    if (int c = ruffingRules(g, t)) return c;
    return discardChain(g, t, true);
}

int thirdHandVoid(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, next = t.lho;
    if (trumpCount(g, me) == 0) return discardChain(g, t, false);
    if (partnerWinning(g, t) &&
        (higherOutstandingSide(g, me, t.winningRank, t.winningSuit) == 0 || believedVoid(g, me, next, led)))
        return discardChain(g, t, false);
    if (next == g.dummy && partnerWinning(g, t)) {
        const int dummyTop = suitProfile(g, g.dummy, led).highest;
        if (dummyTop == 0 || rankAt(g, g.dummy, dummyTop) < t.winningRank) return discardChain(g, t, false);
    }
    if (int c = overruffRule(g, t)) return c;
    return discardChain(g, t, false);
}

int fourthHandVoid(GameState& g, const Turn& t) {
    if (partnerWinning(g, t)) return discardChain(g, t, true);
    if (g.ledSuit == g.trumps || trumpCount(g, t.seat) == 0) return discardChain(g, t, true);
    if (int c = overruffRule(g, t)) return c;
    return discardChain(g, t, true);
}

}  // namespace

int voidPlay(GameState& g, const Turn& t) {
    switch (t.position) {
        case 1: return discardChain(g, t, false);
        case 2: return secondHandVoid(g, t);
        case 3: return thirdHandVoid(g, t);
        default: return fourthHandVoid(g, t);
    }
}

int longWeakSuit(GameState& g, const Turn& t) { return longWeakSuitRule(g, t, ownCounts(g, t.seat)); }

}  // namespace play
