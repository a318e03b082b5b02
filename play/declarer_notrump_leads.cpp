// Leads of declarer or dummy in no trumps: cash what runs, develop the side's long suits, keep the
// way back to the hand with the winners; and the two long suits recorded once per hand.
#include "play/declarer_notrump_leads.h"

#include <algorithm>

#include "core/encodings.h"
#include "core/knowledge.h"
#include "play/rules.h"

namespace play {

namespace {

int rankAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }

bool bv(const GameState& g, int viewer, int seat, int strain) {
    return strain >= 1 && strain <= 5 && seat >= 1 && seat <= 4 && g.believedVoid[strain][seat][viewer] == 1;
}

int sideCount(const GameState& g, int seat, int slot) {
    return slot == 0 ? 99 : higherOutstandingSide(g, seat, g.handRank[slot][seat], g.handSuit[slot][seat]);
}

int winners(const GameState& g, int s) { return g.myLength[s] - g.myLosers[s]; }
int cardsOut(const GameState& g, int seat, int s) { return higherOutstandingSide(g, seat, 1, s); }

// High-card points of the seat's cards of the suit.
int suitPoints(const GameState& g, int seat, int suit) {
    int hcp = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, seat, slot, suit) && g.handRank[slot][seat] > 10) hcp += g.handRank[slot][seat] - 10;
    return hcp;
}

// The best long suit of the two hands, leaving out `except`; 0 when none qualifies.
int bestLongSuit(const GameState& g, int seat, int except) {
    const int partner = core::partnerOf(seat);
    int best = 0, bestLength = 0, bestPoints = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == except) continue;
        const int mine = g.myLength[s], theirs = g.partnerLength[s];
        if (mine + theirs < 7 || std::max(mine, theirs) < 4) continue;  // too short: the cards need no look
        const int points = suitPoints(g, seat, s) + suitPoints(g, partner, s);
        const int myTop = rankAt(g, seat, suitProfile(g, seat, s).highest);
        const int theirTop = rankAt(g, partner, suitProfile(g, partner, s).highest);
        const bool qualifies = (myTop >= core::QUEEN || theirTop > core::JACK) && (mine + theirs >= 8 || points >= 6);
        if (!qualifies) continue;
        const int single = std::max(mine, theirs);
        if (best == 0 || single > bestLength || (single == bestLength && points > bestPoints)) {
            best = s;
            bestLength = single;
            bestPoints = points;
        }
    }
    return best;
}

// Tricks before the current one that were led in the suit.
int tricksLedIn(const GameState& g, int s) {
    int n = 0;
    for (int trick = 1; trick < g.trickNumber; ++trick) {
        const int leader = g.trickLeader[trick];
        if (leader >= 1 && leader <= 4 && g.trickRank[trick][leader] != 0 && g.trickSuit[trick][leader] == s) ++n;
    }
    return n;
}

// ---- Long-suit leads ----

int longSuitLeads(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner;
    if (g.longSuit1 != 0 && g.myLength[g.longSuit1] + g.partnerLength[g.longSuit1] <= 1) g.longSuit1 = 0;
    if (g.longSuit2 != 0 && g.myLength[g.longSuit2] + g.partnerLength[g.longSuit2] <= 1) g.longSuit2 = 0;
    if (g.trickNumber >= 11) return 0;

    const int l1 = g.longSuit1, l2 = g.longSuit2;
    if ((l1 == 0 || g.myLength[l1] == 0) && (l2 == 0 || g.myLength[l2] == 0)) return 0;
    int s = 0;
    if (l1 != 0 && g.myLosers[l1] > 0) {
        const bool l1HasWinner = winners(g, l1) > 0 || g.partnerLength[l1] - g.partnerLosers[l1] > 0;
        if (l2 != 0 && g.myLength[l2] > 0 && winners(g, l2) == 0 && g.partnerLength[l2] - g.partnerLosers[l2] == 0 &&
            l1HasWinner)
            s = l2;
        else
            s = l1;
    } else if (l2 != 0 && g.myLosers[l2] > 0) {
        s = l2;
    } else {
        return 0;
    }
    if (g.myLength[s] == 0) return 0;

    const core::SuitProfile mine = suitProfile(g, me, s);
    const int both = g.myLength[s] + g.partnerLength[s];
    const int w = both - g.myLosersOwn[s] - g.partnerLosersOwn[s];
    const int v = both - g.myLosers2Own[s] - g.partnerLosers2Own[s];
    const int out = cardsOut(g, me, s);
    const bool ownWinner = g.myLength[s] - g.myLosersOwn[s] > 0;
    if (w >= 2 || (w == 1 && v > 1 && out <= 3) || (w == 1 && v > 0 && out <= 2)) {
        if (!ownWinner) return choose(g, mine.lowest, "Lead to your partner's\r\n long suit winners");
        return choose(g, mine.highest, "Lead one of your\r\n long suit winners");
    }

    const char* toPartner = "Lead to your partner\r\n in a long suit";
    const char* highFrom = "Lead high from\r\n your long suit";
    if (g.myLosersOwn[s] + g.partnerLosersOwn[s] - g.myLosers2Own[s] - g.partnerLosers2Own[s] < 2) {
        int found = 0, lastSeat = 0, lastSlot = 0;
        for (int u : {me, partner})
            for (int slot = 1; slot <= 13; ++slot)
                if (holdsInSlot(g, u, slot, s) && sideCount(g, u, slot) == 2) {
                    ++found;
                    lastSeat = u;
                    lastSlot = slot;
                }
        const int partnerTop = rankAt(g, partner, suitProfile(g, partner, s).highest);
        if (found < 2) {
            if (mine.third != 0 && rankAt(g, me, mine.third) >= partnerTop) return 0;
            if (mine.second != 0 && rankAt(g, me, mine.second) < partnerTop)
                return choose(g, mine.second, "Lead from your\r\n long suit");
            return choose(g, mine.lowest, toPartner);
        }
        if (lastSeat == me) return choose(g, lastSlot, highFrom);
        return choose(g, mine.lowest, toPartner);
    }
    if (g.myLosersOwn[s] == g.myLosers2Own[s]) return choose(g, mine.lowest, toPartner);
    return choose(g, mine.highest, highFrom);
}

// ---- Back to you ----

int backToYou(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner;
    if (g.trickNumber < 6) return 0;
    for (int s = 1; s <= 4; ++s) {
        if (g.partnerLength[s] != 1 || g.myLength[s] == 0) continue;
        const int theirs = suitProfile(g, partner, s).highest;
        if (sideCount(g, partner, theirs) != 0) continue;
        const core::SuitProfile mine = suitProfile(g, me, s);
        if (rankAt(g, me, mine.lowest) > rankAt(g, partner, theirs)) continue;
        for (int u = 1; u <= 4; ++u) {
            if (u == s || g.partnerLength[u] == 0) continue;
            const int partnerLow = rankAt(g, partner, suitProfile(g, partner, u).lowest);
            for (int slot = 1; slot <= 13; ++slot)
                if (holdsInSlot(g, me, slot, u) && sideCount(g, me, slot) == 0 && g.handRank[slot][me] > partnerLow)
                    return choose(g, mine.lowest, "Lead to your partner\r\nas they can lead\r\n back to you");
        }
        return 0;
    }
    return 0;
}

// ---- Multiple winners and the likely long suit ----

int likelyLongSuitCard(GameState& g, const Turn& t, int s, int led) {
    const int me = t.seat;
    const core::SuitProfile mine = suitProfile(g, me, s);
    auto orLow = [&](int slot) { return slot != 0 ? slot : mine.lowest; };
    int card = led <= 0 ? orLow(mine.third) : led == 1 ? orLow(mine.second) : mine.highest;
    if (card != mine.highest) {
        int need = cardsOut(g, me, s);
        if (!bv(g, me, t.lho, s) && !bv(g, me, t.rho, s)) need = (need + 1) / 2;
        if (sideSuitTricks(g, me, s) >= need) card = mine.highest;
    }
    const char* sentence = "If you are the\r\ndeclaring side in No Trumps,\r\ntry to make a\r\nlikely long suit";
    if (sideCount(g, me, card) == sideCount(g, me, mine.highest) && rankAt(g, me, mine.highest) > 9)
        return choose(g, mine.highest, sentence);
    if (led <= 0) return choose(g, orLow(fourthHighest(g, me, s)), sentence);
    if (led == 1) return choose(g, orLow(mine.third), sentence);
    if (led == 2) return choose(g, orLow(mine.second), sentence);
    return choose(g, mine.highest, sentence);
}

int multipleWinnersAndLongSuit(GameState& g, const Turn& t) {
    const int me = t.seat;
    int candidate = 0, candidateLed = 0, bestScore = -1;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLength[s] > 0 && winners(g, s) > 1)
            return choose(g, suitProfile(g, me, s).highest,
                          "If you are the\r\ndeclaring side in\r\nNo Trumps, play one\r\nof your multiple winners\r\n in "
                          "a suit");
        if (g.myLength[s] == 0) continue;
        int led = tricksLedIn(g, s);
        for (int opp : {t.lho, t.rho})
            if (g.firstLeadSuit[opp] == s) --led;
        for (int length : {static_cast<int>(g.myLength[s]), static_cast<int>(g.partnerLength[s])}) {
            const int score = length + led - 4;
            if (score >= 0 && score > bestScore) {
                bestScore = score;
                candidate = s;
                candidateLed = led;
            }
        }
    }
    if (candidate != 0 && (g.myLength[candidate] > 1 || g.partnerLength[candidate] > 1))
        return likelyLongSuitCard(g, t, candidate, candidateLed);

    if (g.trickNumber > 8) {
        int best = 0, bestTricks = 0;
        for (int s = 1; s <= 4; ++s) {
            if (g.myLength[s] == 0) continue;
            const int tricks = sideSuitTricks(g, me, s);
            if (tricks > 0 && tricks > bestTricks) {
                best = s;
                bestTricks = tricks;
            }
        }
        if (best != 0)
            return choose(g, suitProfile(g, me, best).highest,
                          "If you are the\r\ndeclaring side in No Trumps,\r\ntowards the end of\r\nthe game make "
                          "any\r\n winners you can");
    }

    int best = 0, bestLength = 0;
    for (int s = 1; s <= 4; ++s) {
        if (g.myLength[s] == 0) continue;
        const int length = std::max(g.myLength[s], g.partnerLength[s]);
        if (length > bestLength) {
            best = s;
            bestLength = length;
        }
    }
    if (best == 0) return 0;
    return likelyLongSuitCard(g, t, best, tricksLedIn(g, best));
}

}  // namespace

void recordLongSuits(GameState& g, int seat) {
    g.longSuit1 = static_cast<core::i16>(bestLongSuit(g, seat, 0));
    g.longSuit2 = g.longSuit1 != 0 ? static_cast<core::i16>(bestLongSuit(g, seat, g.longSuit1)) : 0;
}

int declarerNotrumpLead(GameState& g, const Turn& t) {
    if (int c = leadThroughWinningSuit(g, t)) return c;
    if (int c = enoughWinnersLead(g, t)) return c;
    if (int c = longSuitLeads(g, t)) return c;
    if (int c = backToYou(g, t)) return c;
    if (int c = leadPromote(g, t)) return c;
    return multipleWinnersAndLongSuit(g, t);
}

}  // namespace play
