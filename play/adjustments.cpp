// The final adjustments to a chosen card: which hand of the declaring side wins, overtaking
// partner, the dummy's cards, signalling, keeping the lead, and playing after the dummy.
#include "play/adjustments.h"

#include <algorithm>

#include "core/encodings.h"
#include "core/knowledge.h"
#include "play/own_counts.h"
#include "play/second_hand.h"

namespace play {

using core::GameState;

namespace {

int rankAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }
int suitAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handSuit[slot][seat]; }

bool onDeclaringSide(const GameState& g, int seat) { return seat == g.declarer || seat == g.dummy; }

// The viewer believes (or knows) the seat holds none of the strain.
bool believedVoid(const GameState& g, int strain, int seat, int viewer) {
    return g.believedVoid[strain][seat][viewer] == 1;
}
bool knownVoid(const GameState& g, int strain, int seat, int viewer) { return g.knownVoid[strain][seat][viewer] == 1; }

bool isMaster(const GameState& g, int seat, int slot) {
    return slot != 0 && higherOutstanding(g, seat, rankAt(g, seat, slot), suitAt(g, seat, slot)) == 0;
}

using follow::lowestAbove;


bool holdsOneBelowMaster(const GameState& g, int seat, int suit) {
    for (int slot : follow::cardsOf(g, seat, suit))
        if (higherOutstanding(g, seat, g.handRank[slot][seat], suit) == 1) return true;
    return false;
}

// Partner has played to this trick and holds the winning card.
bool partnerWinning(const GameState& g, const Turn& t) {
    if (t.position < 3) return false;
    const int trick = g.trickNumber;
    return g.trickRank[trick][t.partner] != 0 && g.trickRank[trick][t.partner] == t.winningRank &&
           g.trickSuit[trick][t.partner] == t.winningSuit;
}

bool ruffed(const GameState& g, const Turn& t) { return t.winningSuit != g.ledSuit; }

int level(const GameState& g) { return core::levelOf(g.contractBid); }

// The defence's tricks so far.
int defenceTricks(const GameState& g) { return g.trickNumber - 1 - g.declarerTricks; }

}  // namespace

namespace {

// entryControl for a card that may hand the lead across (apart, so that the many cards the first
// test turns away take no more than that test).
[[gnu::noinline]] int chooseTheHand(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat;
    const int other = seat == g.declarer ? g.dummy : g.declarer;
    const int s = suitAt(g, seat, slot);
    const int c = rankAt(g, seat, slot);
    const int mine = g.myLength[s], theirs = countInSuit(g, other, s);
    if (theirs == 0) return slot;

    const core::SuitProfile me = suitProfile(g, seat, s), them = suitProfile(g, other, s);
    const int myTop = rankAt(g, seat, me.highest), theirTop = rankAt(g, other, them.highest);
    if (!(t.position == 1 || (s == t.winningSuit && myTop >= t.winningRank))) return slot;

    auto seen = [&](int rank) { return higherOutstandingSeen(g, g.declarer, rank, s); };
    const bool inLed = t.position == 2 && t.winningSuit == g.ledSuit && s == g.ledSuit;
    const int seenChoice = seen(c);
    int k = seenChoice, i = seen(theirTop);
    if (inLed && c < t.winningRank) ++k;
    if (inLed && theirTop < t.winningRank) ++i;

    // Dummy, second in a side suit while trumps are still to be drawn, takes the trick.
    if (seat == g.dummy && t.position == 2 && s != g.trumps && g.myLength[g.trumps] > 0 &&
        !holdsOwnMaster(g, seat, g.trumps) && g.trumpStage < 3 && g.myLength[s] - g.myLosers[s] > 0 &&
        g.partnerLength[s] - g.partnerLosers[s] > 0 && mine >= 2 && theirs >= 2 &&
        theirTop >= rankAt(g, seat, me.lowest) &&
        !(higherOutstandingSide(g, seat, 1, g.trumps) == 1 && !holdsOwnMaster(g, g.declarer, g.trumps))) {
        if (g.partnerLosers[s] > 0 || g.myLosers[s] == 0 || g.partnerLength[s] >= g.myLength[s]) return me.highest;
    }
    if (t.position == 2 && holdsOwnMaster(g, other, s) && holdsOneBelowMaster(g, other, s) &&
        higherOutstandingSide(g, seat, myTop, s) <= 1)
        return me.lowest;
    const int j = myTop == c ? seenChoice : seen(myTop);  // the choice is often the top card
    if (mine < theirs && j == i) return me.highest;  // the shorter hand wins with an equivalent card
    if (theirs < mine && j == i) return me.lowest;
    if (i < k && !(i == 0 && theirs != 1)) return me.lowest;
    if (i == 0 || t.winningRank < theirTop || t.position != 2 || !(t.winningRank < c)) {
        if (k > i) {
            // The other hand is out of the suit and can ruff: keep the lead low.
            if (theirs == 0 && k != 0 && !believedVoid(g, g.trumps, other, other)) return me.lowest;
            return slot;
        }
        if (theirs < mine || i < k) return me.lowest;
        if (mine < theirs && j == 0) {
            int below = 0;
            for (int sl : follow::cardsOf(g, seat, s))
                if (g.handRank[sl][seat] < theirTop) ++below;
            if (below == 1) return me.highest;
        }
        if ((them.second != 0 && seen(rankAt(g, other, them.second)) == k + 1) ||
            seen(rankAt(g, other, them.lowest)) == k + 1)
            return me.lowest;
    }
    return slot;
}

}  // namespace

int entryControl(GameState& g, const Turn& t, int slot) {
    // Only a lead, or a card of the led suit, from two cards or more.
    const int s = suitAt(g, t.seat, slot);
    if (g.myLength[s] <= 1 || (t.position != 1 && s != g.ledSuit)) return slot;
    return chooseTheHand(g, t, slot);
}

namespace {

// overtaking for a card that may overtake (apart, so that the many cards the first test turns
// away take no more than that test).
[[gnu::noinline]] int overtakePartner(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat;
    const int s = suitAt(g, seat, slot);
    const bool defenderRuns = !onDeclaringSide(g, seat) && g.myLength[s] - g.myLosersOwn[s] > higherOutstanding(g, seat, 1, s);
    if (!(believedVoid(g, s, t.partner, seat) || defenderRuns)) return slot;
    const int win = t.winningRank;
    if (t.position == 3 && higherOutstandingSide(g, seat, win, s) > 0 && !believedVoid(g, s, t.lho, seat)) {
        const bool dummyLast = t.lho == g.dummy;
        if (!(dummyLast && higherOutstandingSeen(g, seat, win, s) == 0)) return slot;
    }
    const core::SuitProfile me = suitProfile(g, seat, s);
    const int top = rankAt(g, seat, me.highest);
    if (rankAt(g, seat, me.lowest) > win || top <= win || higherOutstandingSide(g, seat, top, s) != 0) return slot;
    for (int u = 1; u <= 4; ++u)
        if (u != g.trumps && u != s && g.myLength[u] - g.myLosersOwn[u] > 0 && !believedVoid(g, u, t.partner, seat))
            return slot;
    if (s == g.trumps && higherOutstanding(g, seat, 1, g.trumps) <= 1) {
        for (int u = 1; u <= 4; ++u)
            if (u != g.trumps && holdsOwnMaster(g, t.partner, u)) return slot;
    }
    const int over = lowestAbove(g, seat, s, win);
    if (over == me.highest && me.second != 0 && higherOutstandingSeen(g, seat, rankAt(g, seat, me.second), s) > 0)
        return slot;
    return over != 0 ? over : slot;
}

}  // namespace

int overtaking(GameState& g, const Turn& t, int slot) {
    // Only a card of the led suit, from two or more, over partner's winning card of that suit.
    const int s = suitAt(g, t.seat, slot);
    if (g.myLength[s] <= 1 || !(partnerWinning(g, t) && s == g.ledSuit && t.winningSuit == s)) return slot;
    return overtakePartner(g, t, slot);
}

int dummyNext(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat, dummy = g.dummy, led = g.ledSuit;
    const bool iHold = g.myLength[led] > 0;
    const bool dummyHolds = countInSuit(g, dummy, led) > 0;
    const core::SuitProfile me = suitProfile(g, seat, led), dp = suitProfile(g, dummy, led);
    const int myTop = rankAt(g, seat, me.highest), dummyTop = rankAt(g, dummy, dp.highest);
    const int win = t.winningRank;
    const bool partnerWins = partnerWinning(g, t);

    if (iHold && dummyHolds && partnerWins &&
        (dummyTop < win || (t.winningSuit == g.trumps && led != g.trumps)))
        return me.lowest;
    if (!dummyHolds && iHold && partnerWins) return me.lowest;
    if (iHold && !dummyHolds && t.position == 2 && !believedVoid(g, led, t.partner, seat)) {
        if (believedVoid(g, g.trumps, dummy, seat) || led == g.trumps) {
            const int over = lowestAbove(g, seat, led, win);
            return over != 0 ? over : me.lowest;
        }
        const int prev = g.trickNumber - 1;
        if (prev >= 1 && g.trickLeader[prev] == t.rho && g.trickSuit[prev][t.rho] == led &&
            higherOutstanding(g, seat, g.trickRank[prev][t.rho], led) == higherOutstanding(g, seat, win, led))
            return slot;
        return me.lowest;
    }
    if (suitAt(g, seat, slot) == g.trumps && led != g.trumps && believedVoid(g, led, dummy, seat) &&
        !believedVoid(g, g.trumps, dummy, seat)) {
        const core::SuitProfile dt = suitProfile(g, dummy, g.trumps);
        const int over = lowestAbove(g, seat, g.trumps, rankAt(g, dummy, dt.highest));
        return over != 0 ? over : slot;
    }
    if (iHold && countInSuit(g, dummy, led) == 1 && dummyTop > myTop && dummyTop > win) return me.lowest;
    if (iHold && !ruffed(g, t)) {
        const int over = lowestAbove(g, seat, led, std::max(win, dummyTop));
        if (over != 0) return over;
    }
    return slot;
}

int signal(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat, s = suitAt(g, seat, slot);
    const core::SuitProfile me = suitProfile(g, seat, s);
    const core::SuitProfile dp = suitProfile(g, g.dummy, s);
    if (g.trickNumber > 1 && dp.highest != 0 && isMaster(g, g.dummy, dp.highest) && isMaster(g, g.dummy, dp.lowest))
        return me.lowest;
    if (isMaster(g, seat, me.highest)) return me.highest;
    const int n = g.myLength[s];
    if (n == 1) return slot;
    auto count = [&](int sl) { return higherOutstanding(g, seat, rankAt(g, seat, sl), s); };
    const int top = count(me.highest);
    if (n == 3) {
        if (top < 4) return count(me.second) == top ? me.highest : me.lowest;
        return s == g.trumps ? slot : me.highest;
    }
    if (me.third != 0 && count(me.second) == top && count(me.third) == top) return me.highest;
    const int fourth = fourthHighest(g, seat, s);
    return fourth != 0 ? fourth : me.lowest;
}

namespace {

// leadRetention for a card that may keep the lead (apart, so that the many cards the first test
// turns away take no more than that test).
[[gnu::noinline]] int keepTheLead(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat, s = suitAt(g, seat, slot);
    const int c = rankAt(g, seat, slot), win = t.winningRank;
    const bool leading = t.position == 1;
    const bool nextVoid = believedVoid(g, s, t.lho, seat);
    if (!leading && c > win) {
        if (t.position == 4 || nextVoid) return slot;
        if (t.position == 2 && t.lho == g.dummy) {
            const core::SuitProfile dp = suitProfile(g, g.dummy, s);
            if (win < rankAt(g, g.dummy, dp.highest)) return slot;
        }
    }
    if (t.position == 2 && believedVoid(g, s, t.partner, seat)) return slot;
    if (t.position == 3 && (nextVoid || higherOutstandingSide(g, seat, win, s) > 0) &&
        !(g.myLength[s] - g.myLosersOwn[s] == 1 && !believedVoid(g, s, t.rho, seat)))
        return slot;

    const core::SuitProfile me = suitProfile(g, seat, s);
    const int top = rankAt(g, seat, me.highest);
    if (t.lho == g.dummy && knownVoid(g, s, g.dummy, seat) && countInSuit(g, g.dummy, g.trumps) > 0) return slot;
    if ((!leading && top <= win) || higherOutstanding(g, seat, top, s) != 0) return slot;

    const int masters = sideMasters(g, seat, s);
    const int m = masters - 1;
    int out = higherOutstanding(g, seat, 1, s);
    if (t.position <= 2) --out;
    if (!nextVoid) --out;
    if ((t.position == 3 || t.position == 4) && partnerWinning(g, t) && higherOutstanding(g, seat, win, s) == 0)
        return slot;
    if (out < m || masters == g.myLength[s] ||
        (!nextVoid && !believedVoid(g, s, t.rho, seat) && m > out / 1.5))
        return me.highest;

    const bool side = onDeclaringSide(g, seat);
    if (side && g.myLength[s] == g.myLength[1] + g.myLength[2] + g.myLength[3] + g.myLength[4]) return me.highest;
    if (side && (t.position == 3 || t.position == 4) && g.myLength[g.trumps] == 0 &&
        g.myLength[s] - g.myLosers[s] >= 2 && g.partnerLength[s] - g.partnerLosers[s] == 0 && g.trickNumber > 6) {
        int partnerOutside = 0;
        bool sharedWinner = false;
        for (int u = 1; u <= 4; ++u) {
            if (u == s) continue;
            partnerOutside += g.partnerLength[u] - g.partnerLosers[u];
            if (g.myLength[u] - g.myLosers[u] > 0 && g.partnerLength[u] > 0) sharedWinner = true;
        }
        if (partnerOutside + g.declarerTricks < level(g) + 6 && partnerOutside < 14 - g.trickNumber && !sharedWinner)
            return me.highest;
    }
    if (side && masters + g.declarerTricks >= level(g) + 6) return me.highest;
    if (!side && masters + defenceTricks(g) >= 8 - level(g)) return me.highest;
    return slot;
}

}  // namespace

int leadRetention(GameState& g, const Turn& t, int slot) {
    // Only a lead, or a card of the led suit to a trick nobody has ruffed, from a side suit of two
    // cards or more may keep the lead.
    const int s = suitAt(g, t.seat, slot);
    if (s == g.trumps || g.myLength[s] < 2 || (t.position != 1 && (s != g.ledSuit || ruffed(g, t)))) return slot;
    return keepTheLead(g, t, slot);
}

int afterDummy(GameState& g, const Turn& t, int slot) {
    const int seat = t.seat, led = g.ledSuit;
    const core::SuitProfile me = suitProfile(g, seat, led);
    if (me.highest == 0 || slot != me.highest) return slot;
    if ((partnerWinning(g, t) && higherOutstandingSeen(g, seat, t.winningRank, t.winningSuit) == 0) ||
        believedVoid(g, led, t.lho, seat))
        return me.lowest;
    // Step down through equivalent cards (each with the choice's count) that still rank above the
    // winning card.
    int card = slot;
    const int count = higherOutstandingSeen(g, seat, rankAt(g, seat, card), led);
    for (;;) {
        int lower = 0;
        for (int sl = 1; sl <= 13; ++sl)
            if (holdsInSlot(g, seat, sl, led) && g.handRank[sl][seat] < rankAt(g, seat, card) &&
                (lower == 0 || g.handRank[sl][seat] > g.handRank[lower][seat]))
                lower = sl;
        if (lower == 0 || higherOutstandingSeen(g, seat, rankAt(g, seat, lower), led) != count) break;
        if (rankAt(g, seat, lower) <= t.winningRank) break;
        card = lower;
    }
    return card;
}

namespace {

// One adjustment: a different slot replaces the choice and its explanation.
void adjust(GameState& g, int& slot, int adjusted, const char* sentence) {
    if (adjusted != 0 && adjusted != slot) {
        slot = adjusted;
        g.explanation = sentence;
    }
}

}  // namespace

int finalAdjustments(GameState& g, const Turn& t, int slot) {
    const bool side = onDeclaringSide(g, t.seat);
    const char* whichHand = "Consider whether you want\r\nthe lead in your hand\r\n or your partner's";
    if ((t.position == 1 || t.position == 2) && side && !g.keepChoice)
        adjust(g, slot, entryControl(g, t, slot), whichHand);
    if ((t.position == 3 || t.position == 4) && !g.keepChoice) adjust(g, slot, overtaking(g, t, slot), whichHand);
    if ((t.position == 2 || t.position == 3) && t.lho == g.dummy && !(t.position == 2 && g.dummyNextOpenerChose))
        adjust(g, slot, dummyNext(g, t, slot), "As the dummy is\r\nplaying next, look\r\n at his hand");
    if (!side && t.position == 1 && g.suitLed[g.handSuit[slot][t.seat]] == 0)
        adjust(g, slot, signal(g, t, slot),
               "Take the opportunity\r\nto send a signal\r\nto your partner in\r\n the card you play");
    adjust(g, slot, leadRetention(g, t, slot), "It is better that\r\nyou have the lead,\r\n than your partner");
    if ((t.position == 3 || t.position == 4) && t.rho == g.dummy)
        adjust(g, slot, afterDummy(g, t, slot), "As you are playing\r\nafter the dummy,\r\nlook at\r\n his hand");
    return slot;
}

}  // namespace play
