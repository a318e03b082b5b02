// Leads of declarer or dummy in a suit contract: whether to go on drawing trumps, the trump leads
// and finesse set-ups while drawing, and the side-suit plan once trumps are done. The enough-winners
// rule is shared with the no-trump leads.
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "core/encodings.h"
#include "core/knowledge.h"
#include "play/declarer_notrump_leads.h"
#include "play/own_counts.h"
#include "play/rules.h"

namespace play {

namespace {

int rankAt(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }
int level(const GameState& g) { return core::levelOf(g.contractBid); }
bool suitContract(const GameState& g) { return g.trumps >= 1 && g.trumps <= 4; }

// The viewer believes (or knows) the seat holds none of the strain; strain 5 is held by nobody.
bool bv(const GameState& g, int viewer, int seat, int strain) {
    return strain >= 1 && strain <= 5 && seat >= 1 && seat <= 4 && g.believedVoid[strain][seat][viewer] == 1;
}
bool kv(const GameState& g, int viewer, int seat, int strain) {
    return strain >= 1 && strain <= 5 && seat >= 1 && seat <= 4 && g.knownVoid[strain][seat][viewer] == 1;
}

int top(const GameState& g, int seat, int suit) { return suitProfile(g, seat, suit).highest; }
int second(const GameState& g, int seat, int suit) { return suitProfile(g, seat, suit).second; }
int low(const GameState& g, int seat, int suit) { return suitProfile(g, seat, suit).lowest; }

// Higher cards out for the card in the slot: own view, and the declaring side's view.
int ownCount(const GameState& g, int seat, int slot) {
    return slot == 0 ? 99 : higherOutstanding(g, seat, g.handRank[slot][seat], g.handSuit[slot][seat]);
}
int sideCount(const GameState& g, int seat, int slot) {
    return slot == 0 ? 99 : higherOutstandingSide(g, seat, g.handRank[slot][seat], g.handSuit[slot][seat]);
}

// The seat's cards of the suit with no higher card outstanding from its own view.
int ownMasters(const GameState& g, int seat, int suit) {
    int n = 0;
    for (int slot : follow::cardsOf(g, seat, suit))
        if (ownCount(g, seat, slot) == 0) ++n;
    return n;
}
// The seat's cards of the suit with exactly n higher cards out, side view.
int sideCountIs(const GameState& g, int seat, int suit, int n) {
    int k = 0;
    for (int slot : follow::cardsOf(g, seat, suit))
        if (sideCount(g, seat, slot) == n) ++k;
    return k;
}

int winners(const GameState& g, int s) { return g.myLength[s] - g.myLosers[s]; }
int partnerWinners(const GameState& g, int s) { return g.partnerLength[s] - g.partnerLosers[s]; }
int sideWinners(const GameState& g, int s) { return winners(g, s) + partnerWinners(g, s); }
int cardsOut(const GameState& g, int seat, int s) { return higherOutstandingSide(g, seat, 1, s); }

bool bothBelievedVoidInTrumps(const GameState& g, const Turn& t) {
    return bv(g, t.seat, t.lho, g.trumps) && bv(g, t.seat, t.rho, g.trumps);
}

// Neither opponent led the suit first this hand (or the one that did has none of it nor trumps).
bool notOpponentsFirstLead(const GameState& g, const Turn& t, int s) {
    for (int opp : {t.lho, t.rho})
        if (g.firstLeadSuit[opp] == s && !(bv(g, t.seat, opp, s) && bv(g, t.seat, opp, g.trumps))) return false;
    return true;
}
bool neitherOpponentLedFirst(const GameState& g, const Turn& t, int s) {
    return g.firstLeadSuit[t.lho] != s && g.firstLeadSuit[t.rho] != s;
}

// ---- Whether to go on drawing trumps ----

bool stopDrawing(GameState& g) {
    g.trumpStage = 3;
    return false;
}

// The seat (with partner's help when partner's top trump is as strong) holds enough trumps between
// the opponent's r-th highest and its highest trump to draw them. Reads the opponent's hand.
bool outranksOpponent(const GameState& g, const Turn& t, int opponent, int n) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps;
    std::array<int, 13> theirs{};  // the opponent's trump ranks, highest first
    int held = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, opponent, slot, trumps)) theirs[held++] = g.handRank[slot][opponent];
    std::sort(theirs.begin(), theirs.begin() + held, std::greater<>());
    const bool withPartner = top(g, partner, trumps) != 0 &&
                             sideCount(g, partner, top(g, partner, trumps)) <= sideCount(g, me, top(g, me, trumps));
    for (int r = 2; r <= n; ++r) {
        if (held < r) continue;
        const int below = theirs[r - 1], above = theirs[0];
        int count = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (holdsInSlot(g, me, slot, trumps) && g.handRank[slot][me] > below && g.handRank[slot][me] < above)
                ++count;
            if (withPartner && holdsInSlot(g, partner, slot, trumps) && g.handRank[slot][partner] > below &&
                g.handRank[slot][partner] < above)
                ++count;
        }
        if (std::min(count, static_cast<int>(g.myLength[trumps])) >= r) return true;
    }
    return false;
}

// True: go on drawing trumps; false: trumps are done (trumpStage 3).
bool keepDrawing(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps;
    if (g.trumpStage > 2 || (kv(g, me, t.lho, trumps) && kv(g, me, t.rho, trumps))) return stopDrawing(g);
    if (g.myLength[trumps] > 0 && g.myLength[trumps] == g.myLosers[trumps] &&
        (!holdsOwnMaster(g, partner, trumps) || g.partnerLength[trumps] == 0)) {
        const int n = cardsOut(g, me, trumps);
        const bool lv = bv(g, me, t.lho, trumps), rv = bv(g, me, t.rho, trumps);
        if (n == 1 || (lv && rv)) return stopDrawing(g);
        if (lv != rv) {
            if (g.myLength[trumps] <= 1) return stopDrawing(g);
            const int trick = g.trickNumber, lvl = level(g), won = g.declarerTricks;
            const bool inTime = (trick + n - won - 1 >= 7 - lvl && 7 - lvl > trick - won - 1) ||
                                g.partnerLength[trumps] == 0;
            if (inTime && outranksOpponent(g, t, lv ? t.rho : t.lho, n)) return true;
            return stopDrawing(g);
        }
    }
    return true;
}

// ---- Finesse set-ups ----

int finesseSetUps(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps, lvl = level(g);
    for (int s = 1; s <= 4; ++s) {
        if (g.trumpStage < 3 && g.myLength[trumps] > 0 && s != trumps) continue;
        if (g.myLength[s] < 2 || g.partnerLength[s] < 2 || sideWinners(g, s) >= 2) continue;
        bool seatFinesses = winners(g, s) == 1 && g.myLength[s] >= 3 && !holdsOwnMaster(g, partner, s) &&
                            g.partnerLosers[s] == 2 && g.partnerLosers2[s] == 0;
        if (seatFinesses) {
            if (sideCountIs(g, me, s, 1) > 1) seatFinesses = false;
            else if (g.myLength[trumps] == 0) return 0;
        }
        bool partnerFinesses = !seatFinesses && g.partnerLength[s] - g.partnerLosersOwn[s] == 1 &&
                               g.partnerLength[s] >= 3 && !holdsOwnMaster(g, me, s) && g.myLosers[s] == 2 &&
                               g.myLosers2[s] == 0;
        if (partnerFinesses) {
            if (sideCountIs(g, partner, s, 1) > 1) partnerFinesses = false;
            else if (g.partnerLength[trumps] == 0) return 0;
        }
        if (!seatFinesses && !partnerFinesses) continue;

        int total = 0;
        if (s == trumps) {
            const int longer = std::max(g.myLength[s], g.partnerLength[s]);
            const int shorter = std::min(g.myLength[s], g.partnerLength[s]);
            total = longer + shorter / 2 - 1;
        } else {
            total = sideSuitTricks(g, me, s);
        }
        // The contract is there without a finesse.
        if (g.declarerTricks < lvl + 6 && total + g.declarerTricks >= lvl + 6 && s != trumps) return 0;
        const int out = cardsOut(g, me, s);
        if (out >= 4 || (out >= 2 && (bv(g, me, t.lho, s) || bv(g, me, t.rho, s)))) {
            if (seatFinesses)
                return choose(g, low(g, me, s), "Play low to your\r\npartner, to try to\r\nmake one of\r\n their tricks");
            g.finesseForPartner = static_cast<core::i16>(partner);
            return choose(g, second(g, me, s), "Play low so your\r\npartner can finesse\r\n if possible");
        }
    }
    return 0;
}

// ---- Trump leads while drawing ----

int trumpLeads(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps;
    const core::SuitProfile mine = suitProfile(g, me, trumps), theirs = suitProfile(g, partner, trumps);

    // Offside finesse set-up: over to partner in a side suit, to finesse in trumps on the way back.
    if (g.partnerLength[trumps] > 0 && g.partnerLosers2Own[trumps] == g.partnerLength[trumps] &&
        sideCount(g, me, mine.highest) == 0 && sideCount(g, me, mine.second) == 1) {
        for (int s = 1; s <= 4; ++s) {
            if (!holdsOwnMaster(g, partner, s) || g.myLength[s] == 0 || bv(g, me, t.lho, s) || bv(g, me, t.rho, s))
                continue;
            if (!(sideCountIs(g, me, s, 2) > 0 || g.myLength[s] > 1 || g.partnerLength[s] == 1)) continue;
            if (cardsOut(g, me, s) > 3 && rankAt(g, me, low(g, me, s)) < rankAt(g, partner, top(g, partner, s))) {
                g.finesseMark = static_cast<core::i16>(me + 32);
                return choose(g, low(g, me, s),
                              "First player of declaring\r\nside, lead offsuit to\r\nyour partner, so you\r\n can "
                              "finesse next round");
            }
            break;
        }
    }

    if (sideCount(g, me, mine.highest) == 0)
        return choose(g, mine.highest,
                      "First player of declaring\r\nside, as opposition still\r\nhave trumps, lead\r\n a winning trump");

    if (theirs.highest != 0 && ownCount(g, partner, theirs.highest) == 0)
        return choose(g, mine.lowest,
                      "First player of declaring\r\nside, as opposition still\r\nhave trumps, lead to\r\n your partner's "
                      "high trump");

    const char* chance =
        "1st player of declaring side,\r\nas opposition still have\r\ntrumps, give your partner\r\n a chance to finesse";
    if (sideCountIs(g, partner, trumps, 1) > 0) {
        if (sideCount(g, partner, theirs.second) == 2) return choose(g, mine.lowest, chance);
        if (sideCount(g, me, mine.highest) == 3) return choose(g, mine.highest, chance);
        if (sideCount(g, me, mine.second) == 3) return choose(g, mine.second, chance);
    }

    if (sideCountIs(g, me, trumps, 1) >= 2 || sideCountIs(g, partner, trumps, 1) >= 2) {
        const int n = cardsOut(g, me, trumps);
        const bool lv = bv(g, me, t.lho, trumps), rv = bv(g, me, t.rho, trumps);
        if ((n == 2 && !(lv && rv)) || ((n == 3 || n == 4) && !lv && !rv))
            return choose(g, sideCount(g, me, mine.highest) == 1 ? mine.highest : mine.lowest,
                          "1st player of declaring side,\r\nas opposition still have\r\ntrumps, play to\r\n draw then "
                          "out");
    }

    // The side's third-highest trump.
    int thirdSeat = 0, thirdSlot = 0;
    {
        // Rank and seat * 16 + slot, highest first (on equal ranks the seat's hand first).
        std::array<std::pair<int, int>, 26> cards{};
        int count = 0;
        for (int u : {me, partner})
            for (int slot = 1; slot <= 13; ++slot) {
                if (!holdsInSlot(g, u, slot, trumps)) continue;
                const int rank = g.handRank[slot][u];
                int i = count++;
                for (; i > 0 && cards[i - 1].first < rank; --i) cards[i] = cards[i - 1];
                cards[i] = {rank, u * 16 + slot};
            }
        if (count >= 3) {
            thirdSeat = cards[2].second / 16;
            thirdSlot = cards[2].second % 16;
        }
    }
    const char* toPartner = "1st player of declaring side,\r\nas opposition still have\r\ntrumps, lead low\r\n to your partner";
    if (thirdSeat != 0) {
        const int third = g.handRank[thirdSlot][thirdSeat];
        // Partner holds exactly one trump above it: lead low to that one.
        int partnerAbove = 0;
        for (int slot = 1; slot <= 13; ++slot)
            if (holdsInSlot(g, partner, slot, trumps) && g.handRank[slot][partner] > third) ++partnerAbove;
        if (partnerAbove == 1) return choose(g, mine.lowest, toPartner);
        if (thirdSeat == me)
            return choose(g, thirdSlot,
                          "1st player of declaring side,\r\nas opposition still have\r\ntrumps, lead a\r\n third highest "
                          "trump");
        return choose(g, mine.lowest, toPartner);
    }
    return choose(g, mine.lowest,
                  "1st player of declaring side,\r\nas opposition still have\r\ntrumps, just lead your\r\n lowest trump");
}

// ---- Smaller rules ----

int leadToPartnersHighest(GameState& g, const Turn& t) {
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] == 0 || g.partnerLength[s] == 0) continue;
        if (holdsOwnMaster(g, t.partner, s) || (bv(g, t.seat, t.lho, s) && bv(g, t.seat, t.rho, s)))
            return choose(g, low(g, t.seat, s), "Lead the lowest card\r\nto your partner who\r\nhas the highest");
    }
    return 0;
}

int nonTrumpWinner(GameState& g, const Turn& t) {
    const int me = t.seat;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] == 0) continue;
        const bool othersVoid = bv(g, me, t.lho, s) && bv(g, me, t.partner, s) && bv(g, me, t.rho, s);
        if (winners(g, s) > 0 || othersVoid) return choose(g, top(g, me, s), "Play a non-trump winner");
    }
    return 0;
}

int partnersVoid(GameState& g, const Turn& t) {
    const int me = t.seat;
    if (bv(g, me, t.partner, g.trumps)) return 0;
    for (int s = 1; s <= 4; ++s) {
        if (!bv(g, me, t.partner, s) || g.myLength[s] == 0) continue;
        for (int slot = 1; slot <= 13; ++slot)
            if (holdsInSlot(g, me, slot, s)) return choose(g, slot, "Lead partner's void so\r\nhe can trump");
    }
    return 0;
}

int longNonTrump(GameState& g, const Turn& t) {
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && g.myLength[s] > 2)
            return choose(g, low(g, t.seat, s), "Play the lowest of,\r\na long non-trump\r\nsuit");
    return 0;
}

// The first suit of that shape decides: when its cards are not the right ones, nothing is led.
int finesseOrNot(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps || g.myLength[s] != 2 || g.myLosers2Own[s] != 2) continue;
        if (g.partnerLength[s] <= 3 || ownMasters(g, partner, s) != 1) continue;
        if (ownCount(g, me, top(g, me, s)) == 2 && ownCount(g, partner, second(g, partner, s)) == 2) {
            g.keepChoice = true;
            return choose(g, top(g, me, s),
                          "Lead high to allow\r\nyour partner to finesse\r\nor not, but you\r\nwill not be stuck\r\n with "
                          "the lead");
        }
        return 0;
    }
    return 0;
}

int dummysLead(GameState& g, const Turn& t) {
    if (t.seat != g.dummy) return 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && g.myLength[s] > 0 && !bv(g, t.seat, t.partner, s))
            return choose(g, low(g, t.seat, s),
                          "As your partner is\r\nthe Declarer, lead the\r\nlowest non-trump\r\n suit he has");
    return 0;
}

int longestSuit(GameState& g, const Turn& t) {
    int best = 0;
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && g.myLength[s] > 0 && (best == 0 || g.myLength[s] > g.myLength[best])) best = s;
    if (best == 0) return 0;
    return choose(g, low(g, t.seat, best), "Play the lowest\r\nof your longest\r\nnon-trump suit");
}

int lastResort(GameState& g, const Turn& t) {
    int pick = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][t.seat] != 0 && (pick == 0 || g.handRank[slot][t.seat] > rankAt(g, t.seat, pick)))
            pick = slot;
    if (pick == 0) return 0;
    return choose(g, pick, "Not much clever to\r\ndo so just play\r\nyour highest card");
}

// The discard chain on lead.
int discardChainLead(GameState& g, const Turn& t) {
    Turn lead = t;
    lead.position = 1;
    return voidPlay(g, lead);
}

// The defenders' later-lead order for a suit contract with trumps in hand, from group J on.
int laterLeadsFromJ(GameState& g, const Turn& t) {
    if (int c = leadGoodLeadAgain(g, t)) return c;
    if (int c = leadSafeLongSuit(g, t)) return c;
    if (g.trumpStage > 2)
        if (int c = leadWeakSuits(g, t)) return c;
    if (int c = leadDeclarersLastSuit(g, t)) return c;
    if (int c = leadCashWinners(g, t)) return c;
    if (g.trumpStage > 2)
        if (int c = leadPartnersVoid(g, t)) return c;
    if (int c = leadAvoidDummy(g, t)) return c;
    if (int c = leadDummysLastTrumps(g, t)) return c;
    if (int c = leadThroughWinningSuit(g, t)) return c;
    if (int c = leadDeclarerNext(g, t)) return c;
    if (int c = leadWeakSuit(g, t)) return c;
    if (int c = leadDummysWeakness(g, t)) return c;
    return discardChainLead(g, t);
}

// ---- Side suits once trumps are done ----

int sideSuitsWithTrumps(GameState& g, const Turn& t) {
    for (int s = 1; s <= 4; ++s)
        if (s != g.trumps && g.myLength[s] > 2 && winners(g, s) > 0) {
            if (int c = leadCashWinners(g, t)) return c;
            break;
        }
    if (g.trickNumber <= 7) {
        if (int c = finesseOrNot(g, t)) return c;
        if (int c = leadDummysWeakness(g, t)) return c;
    }
    if (int c = leadThroughWinningSuit(g, t)) return c;
    if (int c = nonTrumpWinner(g, t)) return c;
    if (int c = leadToPartnersHighest(g, t)) return c;
    if (int c = leadOpponentsVoid(g, t)) return c;
    if (int c = partnersVoid(g, t)) return c;
    if (int c = longNonTrump(g, t)) return c;
    if (int c = longWeakSuit(g, t)) return c;
    if (int c = finesseOrNot(g, t)) return c;
    if (int c = leadDummysWeakness(g, t)) return c;
    if (int c = dummysLead(g, t)) return c;
    if (int c = leadPromote(g, t)) return c;
    if (int c = longestSuit(g, t)) return c;
    return lastResort(g, t);
}

int sideSuitsWithoutTrumps(GameState& g, const Turn& t) {
    const int me = t.seat, trumps = g.trumps;
    const int still = level(g) + 6 - g.declarerTricks;
    for (int s = 1; s <= 4; ++s) {
        if (s == trumps || g.myLength[s] == 0 || (g.myLength[s] <= 3 && g.partnerLength[s] <= 3)) continue;
        const int ownHere = g.myLength[s] - g.myLosersOwn[s];
        if (cardsOut(g, me, s) == 0 || ownHere + partnerWinners(g, s) > 1)
            return choose(g, top(g, me, s), "Play one of\r\n your winners");
        int sideOwn = 0, ownElsewhere = 0;
        for (int u = 1; u <= 4; ++u) {
            sideOwn += g.myLength[u] - g.myLosersOwn[u] + g.partnerLength[u] - g.partnerLosersOwn[u];
            if (u != s) ownElsewhere += g.myLength[u] - g.myLosersOwn[u];
        }
        if (sideOwn >= still) {
            if (int c = leadCashWinners(g, t)) return c;
            continue;
        }
        if (sideOwn + g.trickNumber <= 11 && ownElsewhere == partnerWinners(g, s) && g.myLength[trumps] == 0 &&
            g.partnerLength[trumps] == 0 && holdsOwnMaster(g, me, s)) {
            const int out = cardsOut(g, me, s);
            const bool lv = bv(g, me, t.lho, s), rv = bv(g, me, t.rho, s);
            if ((lv && rv) || (out <= 3 && (lv || rv)) || (out <= 2 && !lv && !rv))
                return choose(g, top(g, me, s),
                              "Play your winner in\r\nthis long suit,\r\nrather than low to\r\n set it up");
        }
        return laterLeadsFromJ(g, t);
    }
    for (int s = 1; s <= 4; ++s)
        if (s != trumps && g.myLength[s] > 3 && (neitherOpponentLedFirst(g, t, s) || g.trumpStage > 2))
            return choose(g, low(g, me, s),
                          "Play the lowest of\r\na non-trump long suit\r\nas long as the\r\nopposition did not\r\nlead it "
                          "first");
    for (int s = 1; s <= 4; ++s)
        if (s != trumps && g.myLength[s] > 0 && g.partnerLength[s] > 3 &&
            (neitherOpponentLedFirst(g, t, s) || g.trumpStage > 2))
            return choose(g, low(g, me, s),
                          "Play the lowest of\r\na non-trump partner's\r\nlong suit, if the\r\nopposition did not\r\nlead "
                          "it first");
    if (int c = nonTrumpWinner(g, t)) return c;
    if (int c = leadToPartnersHighest(g, t)) return c;
    if (int c = leadOpponentsVoid(g, t)) return c;
    if (int c = partnersVoid(g, t)) return c;
    if (int c = longWeakSuit(g, t)) return c;
    if (int c = leadDummysWeakness(g, t)) return c;
    if (int c = dummysLead(g, t)) return c;
    if (int c = longestSuit(g, t)) return c;
    return lastResort(g, t);
}

// ---- Drawing trumps ----

int drawingTrumps(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps, lvl = level(g);

    if (bothBelievedVoidInTrumps(g, t) && g.myLength[trumps] != g.myLosers[trumps]) {
        int all = g.declarerTricks;
        for (int s = 1; s <= 4; ++s) all += winners(g, s);
        if (all >= lvl + 6) {
            int master = 0;
            for (int slot = 1; slot <= 13 && master == 0; ++slot)
                if (holdsInSlot(g, me, slot, trumps) && sideCount(g, me, slot) == 0) master = slot;
            if (master == 0) master = top(g, me, trumps);
            return choose(g, master,
                          "First player of declaring\r\nside, with enough tricks\r\nfor game, lead\r\n a winning trump");
        }
    }

    if (g.trumpStage < 3 && g.partnerLength[trumps] == 1) {
        const bool partnerMaster = holdsOwnMaster(g, partner, trumps);
        if (!partnerMaster || g.myLength[trumps] != g.myLosers[trumps])
            for (int s = 1; s <= 4; ++s) {
                if (s == trumps || g.partnerLength[s] != 0 || g.myLength[s] == 0 || g.myLosers[s] == 0) continue;
                if (bv(g, me, t.rho, s) && !bv(g, me, t.rho, trumps) && !partnerMaster) continue;
                return choose(g, low(g, me, s),
                              "Take a chance.\r\nLead to your partner's\r\nvoid, rather than\r\n a trump");
            }
    }

    if (g.myLength[trumps] > 0) {
        if (int c = finesseSetUps(g, t)) return c;
        if (int c = leadRepeatWinner(g, t)) return c;
        return trumpLeads(g, t);
    }

    // The seat holds no trumps while trumps are still out.
    auto oppsAllow = [&](int s) {
        for (int opp : {t.lho, t.rho})
            if (bv(g, me, opp, s) && !bv(g, me, opp, trumps)) return false;
        return true;
    };
    if (g.trickNumber > 7) {
        int found = 0, count = 0;
        for (int s = 1; s <= 4; ++s)
            if (holdsOwnMaster(g, me, s) && g.partnerLength[s] == 0 && oppsAllow(s)) {
                ++count;
                found = s;
            }
        if (count == 1)
            return choose(g, top(g, me, found),
                          "Play your winner because\r\nyou may not get\r\nthe chance later as\r\n your partner has none");
    }
    if (int c = leadToPartnersHighest(g, t)) return c;
    if (g.partnerLength[trumps] > 1)
        for (int s = 1; s <= 4; ++s)
            if (bv(g, me, partner, s) && g.myLength[s] > 0)
                return choose(g, low(g, me, s),
                              "First player of declaring\r\nside, with trumps still\r\nunaccounted for\r\nbut you have "
                              "none,\r\nlead a suit that\r\nyou know that your\r\npartner is out of");
    if (g.trickNumber > 7) {
        int found = 0, count = 0;
        for (int s = 1; s <= 4; ++s)
            if (holdsOwnMaster(g, me, s)) {
                ++count;
                found = s;
            }
        if (count == 1)
            return choose(g, top(g, me, found), "Play your winner\r\neven if risking\r\nbeing trumped");
    }
    for (int s = 1; s <= 4; ++s)
        if (g.myLength[s] > 0 && g.myLosers2[s] == g.myLength[s] && notOpponentsFirstLead(g, t, s))
            return choose(g, low(g, me, s),
                          "First player of declaring\r\nside, with trumps still\r\nunaccounted for but you have\r\nnone, "
                          "lead a loser\r\n of a long suit");
    return 0;
}

// ---- Trumps done (or no trump lead found) ----

int trumpsDone(GameState& g, const Turn& t) {
    const int me = t.seat, trumps = g.trumps;
    const int still = level(g) + 6 - g.declarerTricks;
    if (int c = leadTopTrumps(g, t)) return c;
    if (still < 2)
        if (int c = leadCashWinners(g, t)) return c;

    if (kv(g, me, t.partner, trumps) && kv(g, me, t.lho, trumps) && kv(g, me, t.rho, trumps) &&
        g.myLength[trumps] > 0) {
        int losers = 0;
        for (int s = 1; s <= 4; ++s)
            if (s != trumps) losers += g.myLosers[s];
        if (losers <= g.myLength[trumps])
            for (int slot = 1; slot <= 13; ++slot)
                if (holdsInSlot(g, me, slot, trumps))
                    return choose(g, slot,
                                  "Your partner has no trumps,\r\nand you have enough\r\nwinning cards, so "
                                  "bleed\r\nyour opposition in trumps");
    }

    if (int c = finesseSetUps(g, t)) return c;
    if (int c = leadRepeatWinner(g, t)) return c;

    if (g.myLength[trumps] > 0) {
        if (int c = leadOneOpponent(g, t)) return c;
        if (int c = leadBleed(g, t)) return c;
        if (int c = enoughWinnersLead(g, t)) return c;
        return sideSuitsWithTrumps(g, t);
    }
    return sideSuitsWithoutTrumps(g, t);
}

}  // namespace

// Enough tricks for the contract from the side suits: take out the trumps, then run the winners.
int enoughWinnersLead(GameState& g, const Turn& t) {
    const int me = t.seat, partner = t.partner, trumps = g.trumps;
    int expected = g.declarerTricks;
    for (int s = 1; s <= 4; ++s) expected += sideSuitTricks(g, me, s);
    if (expected < level(g) + 6) return 0;

    if (suitContract(g) && g.myLength[trumps] > 0 && !bothBelievedVoidInTrumps(g, t)) {
        const int out = higherOutstanding(g, me, 1, trumps);
        if (out > 0) {
            if (g.myLength[trumps] - g.myLosersOwn[trumps] >= out)
                return choose(g, top(g, me, trumps),
                              "As you have enough\r\nwinners for game,\r\ntake out any\r\n remaning trumps");
            return 0;
        }
    }

    const char* sentence = "If you are the\r\ndeclaring side, and have\r\nenough tricks for game,\r\n lead them";
    auto cardIn = [&](int s) { return winners(g, s) > 0 ? top(g, me, s) : low(g, me, s); };
    int best = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == trumps || winners(g, s) == 0) continue;
        const int partnerTop = top(g, partner, s);
        if (partnerTop != 0 && rankAt(g, partner, partnerTop) >= rankAt(g, me, top(g, me, s))) continue;
        if (best == 0 || g.myLength[s] > g.myLength[best]) best = s;
    }
    if (best != 0) return choose(g, cardIn(best), sentence);
    auto longer = [&](int s) { return std::max(g.myLength[s], g.partnerLength[s]); };
    for (int s = 1; s <= 4; ++s) {
        if (s == trumps || g.myLength[s] == 0 || (winners(g, s) == 0 && partnerWinners(g, s) == 0)) continue;
        if (best == 0 || longer(s) > longer(best)) best = s;
    }
    if (best != 0) return choose(g, cardIn(best), sentence);

    for (int s = 1; s <= 4; ++s)
        if (s != trumps && holdsOwnMaster(g, partner, s) && g.myLength[s] > 0)
            return choose(g, low(g, me, s),
                          "If you are the\r\ndeclarer in No Trumps,\r\nand have enough tricks\r\nfor game, lead\r\nlow to "
                          "the dummy");
    return 0;
}

int declarerSuitLead(GameState& g, const Turn& t) {
    if (keepDrawing(g, t))
        if (int c = drawingTrumps(g, t)) return c;
    return trumpsDone(g, t);
}

}  // namespace play
