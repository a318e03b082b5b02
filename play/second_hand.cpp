// Second hand, and the follow-suit rule groups that third hand reuses. Every rule picks a card of
// the led suit; a seat void in the led suit is handed to the ruffing and discarding rules.
#include "play/second_hand.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "core/knowledge.h"

namespace play {

// ---- Notions ----

namespace follow {

namespace {

// The decision's sight when it holds the seat's cards as distinct cards (always so in play): the
// ranks of a suit and their slots are read off it instead of the thirteen slots of the hand.
const core::CardSight* distinctSight(const GameState& g, int seat, int suit) {
    const core::CardSight* view = g.decisionSight.view;
    return view && view->distinct && seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4 ? view : nullptr;
}

}  // namespace

SlotList cardsOf(const GameState& g, int seat, int suit) {
    SlotList list;
    if (const core::CardSight* view = distinctSight(g, seat, suit)) {
        for (unsigned set = view->ranks[seat][suit]; set != 0; set &= set - 1)
            list.push_back(view->slotOf[seat][suit << 4 | std::countr_zero(set)]);
        return list;
    }
    // Each card goes in at its place by rank (a suit holds each rank once).
    for (int slot = 1; slot <= 13; ++slot) {
        if (!holdsInSlot(g, seat, slot, suit)) continue;
        const int rank = g.handRank[slot][seat];
        int i = list.count++;
        for (; i > 0 && g.handRank[list.slots[i - 1]][seat] > rank; --i) list.slots[i] = list.slots[i - 1];
        list.slots[i] = slot;
    }
    return list;
}

int lowestAbove(const GameState& g, int seat, int suit, int rank) {
    if (const core::CardSight* view = distinctSight(g, seat, suit)) {
        const unsigned held = view->ranks[seat][suit];
        const unsigned above = rank < 0 ? held : rank >= 15 ? 0 : held & (~0u << (rank + 1));
        return above != 0 ? view->slotOf[seat][suit << 4 | std::countr_zero(above)] : 0;
    }
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, seat, slot, suit) && g.handRank[slot][seat] > rank &&
            (best == 0 || g.handRank[slot][seat] < g.handRank[best][seat]))
            best = slot;
    return best;
}

int beat(const GameState& g, int seat, int x) { return lowestAbove(g, seat, g.ledSuit, x); }

int sureWinners(const GameState& g, int seat) {
    const int lho = core::nextSeat(seat), rho = core::previousSeat(seat);
    int sure = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == g.trumps) continue;
        bool ruffable = false;
        for (int opp : {lho, rho})
            if (believesVoid(g, seat, opp, s) && !believesVoid(g, seat, opp, g.trumps)) ruffable = true;
        if (!ruffable) sure += g.myLength[s] - g.myLosers[s];
    }
    return sure;
}

bool opponentsVoidInTrumps(const GameState& g, int seat) {
    return believesVoid(g, seat, core::nextSeat(seat), g.trumps) &&
           believesVoid(g, seat, core::previousSeat(seat), g.trumps);
}

}  // namespace follow

using namespace follow;

namespace {

// Cards of the led suit above `rank` outside the seat's hand.
int outAbove(const GameState& g, int seat, int rank) { return higherOutstanding(g, seat, rank, g.ledSuit); }

// "As the 2nd player," (or 3rd) followed by the rest of the sentence, written into one buffer.
std::string asThe(const Turn& t, std::string_view rest) {
    const std::string_view opening = t.position == 3 ? "As the 3rd player,\r\n" : "As the 2nd player,\r\n";
    std::string text;
    text.reserve(opening.size() + rest.size());
    text += opening;
    text += rest;
    return text;
}

// The seat's card of the led suit in this trick's table, or 0 when it has not followed.
int followedWith(const GameState& g, int seat) {
    if (seat < 1 || seat > 4 || g.trickSuit[g.trickNumber][seat] != g.ledSuit) return 0;
    return g.trickRank[g.trickNumber][seat];
}

// The seat's card in this trick is the winning card.
bool playedWinner(const GameState& g, const Turn& t, int seat) {
    const int trick = g.trickNumber;
    return seat >= 1 && seat <= 4 && g.trickRank[trick][seat] != 0 && g.trickRank[trick][seat] == t.winningRank &&
           g.trickSuit[trick][seat] == t.winningSuit;
}

// The lowest card of the led suit above `above` and below `below`.
int lowestBetween(const GameState& g, int seat, int above, int below) {
    for (int slot : cardsOf(g, seat, g.ledSuit))
        if (g.handRank[slot][seat] > above && g.handRank[slot][seat] < below) return slot;
    return 0;
}

int openerChoice(GameState& g, int slot, std::string text) {
    g.dummyNextOpenerChose = true;
    return choose(g, slot, std::move(text));
}

// Contract checks of second hand once trumps are done: each one that holds runs the winner rule.
int contractChecks(GameState& g, const Turn& t) {
    const int me = t.seat, level = contractLevel(g), tr = g.trumps;
    const int sure = sureWinners(g, me);
    const int needed = level + 6 - g.declarerTricks - sure;
    const int topTrumps = tr >= 1 && tr <= 4 ? higherOutstanding(g, me, 4, tr) : 0;
    const bool both = opponentsVoidInTrumps(g, me);
    const int n = outAbove(g, me, t.winningRank);
    const int myTrumps = tr >= 1 && tr <= 4 ? g.myLength[tr] : 0;

    if (me == g.declarer && g.trickNumber < 8 &&
        ((!both && needed - myTrumps + topTrumps < 2) || (both && needed - myTrumps - topTrumps < 2)))
        if (int c = winnerRule(g, t)) return c;
    if ((!both && needed - myTrumps + topTrumps < 1) || (both && needed - myTrumps - topTrumps < 1))
        if (int c = winnerRule(g, t)) return c;
    if (!onDeclaringSide(g, me) &&
        ((both && g.trickNumber + sure + n + myTrumps - g.declarerTricks > 8 - level) ||
         (!both && g.trickNumber + sure + myTrumps - g.declarerTricks - n > 8 - level)))
        if (int c = winnerRule(g, t)) return c;
    return 0;
}

}  // namespace

// ---- Second hand ----

int dummyNextOpener(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, dummy = g.dummy, win = t.winningRank;
    if (dummy == 0 || t.lho != dummy) return 0;
    if (believesVoid(g, me, t.partner, led) || knowsVoid(g, me, dummy, led)) return 0;
    if (g.myLosers[led] == 0 || g.myLosers[led] == g.myLength[led]) return 0;

    const core::SuitProfile mine = suitProfile(g, me, led);
    const int top = rankIn(g, me, mine.highest);
    const int bar = std::max(win, rankIn(g, dummy, suitProfile(g, dummy, led).highest));
    if (top < bar) return 0;
    // Dummy short in a side suit of a trump contract may ruff.
    if (countInSuit(g, dummy, led) <= 1 && led != g.trumps && g.trumps != core::NOTRUMPS &&
        !knowsVoid(g, me, dummy, g.trumps))
        return 0;
    if (outAbove(g, me, bar) <= 1) return 0;

    const int b = beat(g, me, bar);
    if (b != 0 && !isMaster(g, me, b))
        return openerChoice(g, b, asThe(t, "and dummy plays next\r\n play your lowest\r\n to win"));
    const char* lowForPartner = "and the dummy plays\r\nnext with no strength,\r\n play low so your\r\n partner can win";
    if (b != 0) {
        if (mine.third == 0 || !isMaster(g, me, mine.third))
            return openerChoice(g, mine.lowest, asThe(t, lowForPartner));
        return openerChoice(g, mine.highest, asThe(t, "and you have\r\n3 top cards,\r\n play your highest"));
    }
    return openerChoice(g, mine.lowest, asThe(t, lowForPartner));
}

bool dummyNextOpenerDiscards(const GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, dummy = g.dummy;
    if (dummy == 0 || t.lho != dummy) return false;
    if (countInSuit(g, me, led) != 0 || countInSuit(g, me, g.trumps) == 0) return false;
    if (knowsVoid(g, me, dummy, led) || believesVoid(g, me, t.partner, led)) return false;
    const int bar = std::max(t.winningRank, rankIn(g, dummy, suitProfile(g, dummy, led).highest));
    return outAbove(g, me, bar) > 1;
}

int secondHand(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    if (countInSuit(g, me, led) == 0) return voidPlay(g, t);

    if (int c = dummyNextOpener(g, t)) return c;
    if (int c = nextPlayerVoidRules(g, t)) return c;
    if (int c = dummyNextRules(g, t)) return c;
    if (int c = dummyBeforeRule(g, t)) return c;

    const core::SuitProfile mine = suitProfile(g, me, led);
    const int level = contractLevel(g), win = t.winningRank;

    if (g.trumpStage < 3 && led != g.trumps) {
        // Partner holds a master and a card one below it, and plays last: let partner win.
        if (onDeclaringSide(g, me) && g.partnerLength[led] > 0 && g.partnerLosersOwn[led] < g.partnerLength[led] &&
            g.partnerLosersOwn[led] != g.partnerLosers2Own[led] &&
            higherOutstandingSide(g, me, rankIn(g, me, mine.highest), led) <= 1)
            return choose(g, mine.lowest, "Let your partner\r\nwin last, to beat\r\n your next player");
        if (int c = finesseTests(g, t)) return c;
        if (int c = winnerRule(g, t)) return c;
        if (int c = twoHonourRules(g, t)) return c;
        if (int c = belowQueenRule(g, t)) return c;
        if (int c = lowCardRules(g, t)) return c;
        return choose(g, mine.lowest, "Play the lowest card\r\n(or highest equivalent)");
    }

    const bool partnerOut = believesVoid(g, me, t.partner, led);

    if (g.trumpStage < 3 && !onDeclaringSide(g, me)) {
        // Trumps led while they are still being drawn, the seat a defender.
        const int n = higherOutstandingSeen(g, me, win, led);
        if ((partnerOut && !believesVoid(g, me, t.lho, led)) || n == 0)
            if (int c = winnerRule(g, t)) return c;
        if (partnerOut)
            if (int b = beat(g, me, win))
                return choose(g, b, "As 2nd player, play\r\nthe card to just\r\nbeat the opposition");
        if (int c = duckedLastTimeRule(g, t)) return c;
        if (int c = twoHonourRules(g, t)) return c;
        if (int c = belowQueenRule(g, t)) return c;
        if (int c = lowTrumpFollow(g, t)) return c;
        return choose(g, mine.lowest, "Play a low trump");
    }

    if (g.trumpStage < 3) {
        // Trumps led while they are still being drawn, the seat declarer or dummy.
        if (int c = duckedLastTimeRule(g, t)) return c;
        if (int c = finesseTests(g, t)) return c;
        if (int c = winnerRule(g, t)) return c;
        if (int c = twoHonourRules(g, t)) return c;
        if (int c = belowQueenRule(g, t)) return c;
        if (int c = lowTrumpFollow(g, t)) return c;
        return choose(g, mine.lowest, "Play a low trump");
    }

    const bool partnerRuffs = partnerOut && !believesVoid(g, me, t.partner, g.trumps);

    if (me == g.dummy) {
        if (int c = duckedLastTimeRule(g, t)) return c;
        if (int c = finesseTests(g, t)) return c;
        if (int c = winnerRule(g, t)) return c;
        if (!partnerRuffs) {
            if (int c = twoHonourRules(g, t)) return c;
            if (int c = belowQueenRule(g, t)) return c;
        }
        if (int c = lowCardRules(g, t)) return c;
        return choose(g, mine.lowest, "Play the lowest card\r\n(or highest equivalent)");
    }

    // Trumps done, the seat declarer or a defender.
    if (int c = duckedLastTimeRule(g, t)) return c;
    if (int c = finesseTests(g, t)) return c;
    if ((g.declarerTricks > level + 4 && me == g.declarer && g.trickNumber < 8) || g.declarerTricks > level + 5 ||
        partnerOut || outAbove(g, me, win) == 0 ||
        (!onDeclaringSide(g, me) && g.trickNumber - g.declarerTricks == 7 - level))
        if (int c = winnerRule(g, t)) return c;
    if (int c = contractChecks(g, t)) return c;
    if (!partnerRuffs) {
        if (int c = declaringTeamTopRules(g, t)) return c;
        if (int c = twoHonourRules(g, t)) return c;
        if (int c = belowQueenRule(g, t)) return c;
    }
    if (int c = lowCardRules(g, t)) return c;
    return choose(g, mine.lowest, "Play the lowest card\r\n(or highest equivalent)");
}

// ---- Next player void ----

int nextPlayerVoidRules(GameState& g, const Turn& t) {
    if (t.lho == g.dummy || !believesVoid(g, t.seat, t.lho, g.ledSuit)) return 0;
    if (believesVoid(g, t.seat, t.lho, g.trumps)) return nextPlayerVoidGroup1(g, t);
    return nextPlayerVoidGroup2(g, t);
}

// Nobody after the seat can win the trick: win it as cheaply as possible, or leave it to partner.
int nextPlayerVoidGroup1(GameState& g, const Turn& t) {
    const int me = t.seat, win = t.winningRank;
    const core::SuitProfile mine = suitProfile(g, me, g.ledSuit);
    const int top = rankIn(g, me, mine.highest);
    if (mine.highest == 0) return 0;

    if (t.position == 2 && !believesVoid(g, me, t.partner, g.ledSuit) && top > win && isMaster(g, me, mine.highest) &&
        outAbove(g, me, win) >= 2)
        return choose(g, mine.lowest,
                      asThe(t, "and the dummy has\r\nnone and no trumps,\r\nplay one low for\r\nyour partner, rather than\r\n"
                               " playing the highest"));
    if (t.position == 3 && partnerWinning(g, t))
        return choose(g, mine.lowest, asThe(t, "and next player\r\ncan't win\r\nplay your lowest"));
    if (top > win)
        return choose(g, beat(g, me, win), asThe(t, "and the next player has\r\nnone and no trumps,\r\n play lowest winner"));
    return choose(g, mine.lowest, asThe(t, "and you can't win\r\nplay your lowest\r\n of the suit"));
}

// The next seat may ruff.
int nextPlayerVoidGroup2(GameState& g, const Turn& t) {
    const int me = t.seat, win = t.winningRank;
    const core::SuitProfile mine = suitProfile(g, me, g.ledSuit);
    const int top = rankIn(g, me, mine.highest);
    if (mine.highest == 0) return 0;
    const char* cannotWin = "and you can't win\r\nplay your lowest\r\n of the suit";

    if (t.position == 2 && !believesVoid(g, me, t.partner, g.ledSuit) && isMaster(g, me, mine.highest) &&
        outAbove(g, me, win) >= 2)
        return choose(g, mine.lowest, asThe(t, cannotWin));
    if (top > win && playedWinner(g, t, t.rho))
        return choose(g, beat(g, me, win),
                      asThe(t, "and the next player has\r\nnone and has trumps,\r\nyou are forced to\r\n play lowest winner"));
    return choose(g, mine.lowest, asThe(t, cannotWin));
}

// ---- Dummy plays next ----

int dummyNextRules(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, dummy = g.dummy, win = t.winningRank;
    if (dummy == 0 || t.lho != dummy) return 0;
    const int n = countInSuit(g, me, led);
    if (n == 0) return 0;
    const core::SuitProfile mine = suitProfile(g, me, led);
    const int top = rankIn(g, me, mine.highest), low = mine.lowest;

    if (n == 1) return choose(g, mine.highest, "Play the only card\r\nof the led suit\r\n that you have");

    const core::SuitProfile d = suitProfile(g, dummy, led);
    const int dn = countInSuit(g, dummy, led);
    const int dTop = rankIn(g, dummy, d.highest), dSecond = rankIn(g, dummy, d.second);
    const int dThird = rankIn(g, dummy, d.third), dLow = rankIn(g, dummy, d.lowest);
    const bool ruffed = trickRuffed(g, t), pw = partnerWinning(g, t);
    const bool dummyTrumps = countInSuit(g, dummy, g.trumps) > 0;

    // Rule 2: the trick is not ruffed.
    if (!ruffed) {
        if (dn == 0) return dummyTrumps ? nextPlayerVoidGroup2(g, t) : nextPlayerVoidGroup1(g, t);
        if (top > dTop && (win < top || pw)) {
            const int rhoCard = followedWith(g, t.rho);
            const int target = rhoCard != 0 && rhoCard >= dTop ? rhoCard : dTop;
            if (int b = beat(g, me, target))
                return choose(g, b, asThe(t, "and the dummy\r\nplays next,\r\n play lowest winner"));
        }
    }

    // Rule 3: dummy out of the suit (rule 2 answers these first whenever the void groups choose).
    if (!ruffed && !pw && dn == 0) {
        const bool partnerOut = believesVoid(g, me, t.partner, led);
        const bool lowForPartner = t.position == 2 && !partnerOut && isMaster(g, me, mine.highest) &&
                                   outAbove(g, me, win) >= 2;
        if (dummyTrumps) {
            if (!lowForPartner && top > win)
                return choose(g, beat(g, me, win),
                              asThe(t, "and the dummy has\r\nnone and has trumps,\r\nyou are forced to\r\n play lowest winner"));
        } else {
            if (lowForPartner && top > win)
                return choose(g, low,
                              asThe(t, "and the dummy has\r\nnone and no trumps,\r\nplay one low for\r\nyour partner, "
                                       "rather than\r\n playing the highest"));
            if (top > win)
                return choose(g, beat(g, me, win),
                              asThe(t, "and the dummy has\r\nnone and no trumps,\r\n play lowest winner"));
        }
        return choose(g, low, asThe(t, "and the dummy plays\r\nnext, play your\r\nlowest of the suit"));
    }

    const char* lowestOfSuit = "and the dummy plays\r\nnext, play your\r\nlowest of the suit";

    // Rule 4: third hand, partner winning, dummy able to beat partner's card.
    if (t.position == 3 && pw && dn > 0 && dTop > win) {
        if (dn == 1 && top < dTop) return choose(g, low, asThe(t, lowestOfSuit));
        if (top < dTop) {
            if (dSecond < win)
                return choose(g, low, asThe(t, "and the dummy has\r\nto play high,\r\nplay your lowest"));
            if (int b = beat(g, me, dSecond))
                return choose(g, b, asThe(t, "and the dummy plays\r\nnext, force him to\r\nplay his highest"));
            if (d.third != 0 && dThird >= win) {
                if (d.third != d.lowest) {
                    if (int b = beat(g, me, dThird))
                        return choose(g, b, asThe(t, "and the dummy plays\r\nnext, play in\r\nhis gap"));
                } else {
                    return choose(g, low, asThe(t, lowestOfSuit));
                }
            } else {
                return choose(g, low, asThe(t, "and the dummy has\r\nto play 2nd highest,\r\nplay your lowest"));
            }
        } else if (int b = beat(g, me, dTop)) {
            return choose(g, b, asThe(t, "and the dummy plays\r\nnext, play just\r\nover his highest"));
        }
    }

    // Rule 5: dummy's top two cards are not touching.
    if (dn == 0) return 0;
    const bool touching = dn >= 2 &&
                          higherOutstandingSeen(g, me, dTop, led) == higherOutstandingSeen(g, me, dSecond, led) &&
                          higherOutstanding(g, dummy, dSecond, led) == higherOutstanding(g, dummy, dTop, led) + 1;
    if (touching) return 0;

    // Steps in dummy's own count between two ranks.
    auto dummyCount = [&](int rank) { return higherOutstanding(g, dummy, rank, led); };

    if (dn == 1) {
        if (top >= dTop)
            if (int c = beat(g, me, std::max(dTop, win)))
                return choose(g, c,
                              asThe(t, "and the dummy has only\r\none, play your lowest\r\nof the suit over\r\n"
                                       "the opposition players"));
        return choose(g, low, asThe(t, lowestOfSuit));
    }

    if (int c = beat(g, me, std::max(dTop, win)))
        return choose(g, c, asThe(t, "play your lowest of\r\nthe suit over\r\nboth opposition players"));

    const char* forceOver = "and the dummy plays\r\nnext, play one to\r\nforce him to\r\nplay over";
    bool playLow = false;
    if (t.position == 2 && top > 10 && n > outAbove(g, me, top)) {
        SlotList aboveSecond;
        for (int slot : cardsOf(g, me, led))
            if (g.handRank[slot][me] > dSecond) aboveSecond.push_back(slot);
        if (aboveSecond.size() >= 2) return choose(g, aboveSecond.front(), asThe(t, forceOver));
        if (aboveSecond.size() == 1) {
            if (dSecond >= win && dummyCount(dSecond) - dummyCount(dTop) > 1) playLow = true;
        } else {
            SlotList between;
            for (int slot : cardsOf(g, me, led))
                if (g.handRank[slot][me] > dThird && g.handRank[slot][me] < dSecond) between.push_back(slot);
            if (between.size() >= 2) return choose(g, between.front(), asThe(t, forceOver));
            if (between.size() == 1 && d.third != 0 && dThird >= win && dummyCount(dThird) - dummyCount(dSecond) > 1)
                playLow = true;
        }
    }

    if (!playLow && !(dTop < win || (win < dLow && top < dLow))) {
        const int target = dSecond < win ? win : dSecond;
        if (dummyCount(target) != dummyCount(dTop) + 1)
            if (int b = beat(g, me, target)) return choose(g, b, asThe(t, forceOver));
        if (win < dSecond) {
            const int target2 = d.third == 0 || dThird < win ? win : dThird;
            if (dummyCount(target2) != dummyCount(target) + 1)
                if (int c = lowestBetween(g, me, target2, dSecond)) return choose(g, c, asThe(t, forceOver));
        }
        if (top > win && !dummyGuardTest(g, t))
            return choose(g, beat(g, me, win),
                          asThe(t, "and the dummy plays\r\nnext, play one higher\r\nto force him\r\n to play over"));
    }
    return choose(g, low, asThe(t, lowestOfSuit));
}

bool dummyGuardTest(const GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, dummy = g.dummy, win = t.winningRank;
    if (onDeclaringSide(g, me) || dummy == 0 || t.lho != dummy) return false;
    if (t.position != 2 && t.position != 3) return false;
    if (!playedWinner(g, t, t.rho)) return false;
    const core::SuitProfile mine = suitProfile(g, me, led);
    const int top = rankIn(g, me, mine.highest);
    const int topCount = outAbove(g, me, top);
    if (mine.highest == 0 || topCount != outAbove(g, me, win) || top < win) return false;
    if (countInSuit(g, dummy, led) < 2) return false;
    const core::SuitProfile d = suitProfile(g, dummy, led);
    const int dTop = rankIn(g, dummy, d.highest), dSecond = rankIn(g, dummy, d.second);
    if (outAbove(g, me, dTop) != topCount - 1 || dTop < top) return false;
    if (higherOutstanding(g, dummy, dSecond, led) != topCount || dSecond > top) return false;
    if (d.third != 0) return higherOutstanding(g, dummy, rankIn(g, dummy, d.third), led) != topCount;
    return outAbove(g, me, dTop) != 0;
}

// ---- Dummy played before ----

int dummyBeforeRule(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    if (g.dummy == 0 || t.rho != g.dummy) return 0;
    if (countInSuit(g, me, led) < 2 || g.myLength[led] == g.myLosers[led] || trickRuffed(g, t)) return 0;
    SlotList winners;
    for (int slot : cardsOf(g, me, led))
        if (higherOutstandingSeen(g, me, g.handRank[slot][me], led) == 0 && g.handRank[slot][me] > t.winningRank)
            winners.push_back(slot);
    if (winners.size() >= 2)
        return choose(g, winners.front(), "Look at the dummy\r\nand play your\r\nlowest winner\r\n of the suit");
    return 0;
}

// ---- Finesse, winners, honours ----

int finesseTests(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    if (t.position != 2 && t.position != 3) return 0;
    if (knowsVoid(g, me, core::nextSeat(me), led) || knowsVoid(g, me, core::previousSeat(me), led)) return 0;
    if (trickRuffed(g, t) || !onDeclaringSide(g, me)) return 0;
    if (g.myLength[led] - g.myLosersOwn[led] != 1 || g.myLosersOwn[led] == g.myLosers2Own[led]) return 0;
    const int second = suitProfile(g, me, led).second;
    const int secondRank = rankIn(g, me, second);
    if (second == 0 || secondRank < t.winningRank || higherOutstandingSide(g, me, secondRank, led) == 0) return 0;

    if (g.finesseMark > 16 && (g.finesseMark & 7) == me && (led == g.trumps || g.trumps == core::NOTRUMPS) &&
        t.position == 3)
        return choose(g, second, "As was planned last\r\ntrick, test your luck\r\n and try a finesse");
    if (g.declarerTricks + 1 != contractLevel(g) + 6 && dealLuck(g, 4))
        return choose(g, second, "Test your luck\r\nand\r\n try a finesse");
    return 0;
}

int winnerRule(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    if (g.myLength[led] == g.myLosers[led]) return 0;
    const int top = suitProfile(g, me, led).highest;
    if (top == 0) return 0;
    int card = top;
    if (t.rho == g.dummy && (t.position == 2 || t.position == 3)) {
        // After dummy: the cheapest card that is a master of what is still unseen.
        for (int slot : cardsOf(g, me, led)) {
            const int r = g.handRank[slot][me];
            if (slot != top && r > t.winningRank && higherOutstandingSeen(g, me, r, led) == 0) {
                card = slot;
                break;
            }
        }
    }
    if (rankIn(g, me, card) > t.winningRank) return choose(g, card, "Play your highest winner");
    return 0;
}

int twoHonourRules(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    if (t.position != 2 && t.position != 3) return 0;
    const core::SuitProfile mine = suitProfile(g, me, led);
    if (mine.highest == 0) return 0;
    const int top = rankIn(g, me, mine.highest);
    const int masters = g.myLength[led] - g.myLosersOwn[led];
    const int oneBelow = g.myLosersOwn[led] - g.myLosers2Own[led];
    const bool ruffed = trickRuffed(g, t);

    if (masters >= 2 && !believesVoid(g, me, t.lho, led) && top > t.winningRank && !ruffed)
        return choose(g, mine.highest, "With 2 highest,\r\nplay the highest of\r\n the led suit");
    if (masters == 0 && oneBelow >= 2 && top > t.winningRank && !ruffed)
        return choose(g, mine.highest, "With 2 second highest\r\nplay your highest of\r\n the led suit");
    if (t.position == 2 && g.dummy != 0 && t.rho == g.dummy && masters == 1 && oneBelow >= 1) {
        const int dTop = suitProfile(g, g.dummy, led).highest;
        if (dTop != 0 && higherOutstanding(g, g.dummy, rankIn(g, g.dummy, dTop), led) == 1) return 0;
        // Dummy won an earlier trick in the suit with a card just below the top: it will again.
        for (int k = 1; k < g.trickNumber; ++k) {
            if (g.trickLeader[k] != g.dummy || g.trickLeader[k + 1] != g.dummy) continue;
            if (g.trickSuit[k][g.dummy] != led) continue;
            if (higherOutstandingSeen(g, me, g.trickRank[k][g.dummy], led) == 1)
                return choose(g, mine.highest,
                              "You have to play\r\nyour winner otherwise the\r\n bidder will beat you");
        }
    }
    return 0;
}

int belowQueenRule(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit;
    int q = 0;
    for (int slot : cardsOf(g, me, led)) {
        const int r = g.handRank[slot][me];
        if (r > t.winningRank && r < core::QUEEN) q = slot;
    }
    if (q == 0) return 0;
    if (onDeclaringSide(g, me) && t.position == 2 && g.partnerLength[led] > 0 &&
        g.partnerLength[led] == g.partnerLosers2Own[led] &&
        rankIn(g, me, q) < rankIn(g, t.partner, suitProfile(g, t.partner, led).highest))
        return choose(g, suitProfile(g, me, led).lowest, "Play low to\r\n your partner");
    return choose(g, q, "Play the highest less\r\n than a Queen");
}

int lowCardRules(GameState& g, const Turn& t) {
    const int me = t.seat;
    const int low = suitProfile(g, me, g.ledSuit).lowest;
    if (low == 0) return 0;
    if (t.position == 1 || t.position == 3 || onDeclaringSide(g, me) || dealLuck(g, 8))
        return choose(g, low, "Play the lowest card\r\n(or highest equivalent)");
    // A defender usually plays the highest card that is worth no more than the lowest.
    const int lowCount = outAbove(g, me, g.handRank[low][me]);
    int card = low;
    for (int slot : cardsOf(g, me, g.ledSuit))
        if (outAbove(g, me, g.handRank[slot][me]) == lowCount) card = slot;
    return choose(g, card, "Play a low card\r\n (or equivalent)");
}

int duckedLastTimeRule(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank, prev = g.trickNumber - 1;
    const int s = outAbove(g, me, win);
    const bool rhoLedSuitBefore =
        prev >= 1 && t.rho >= 1 && t.rho <= 4 && g.trickSuit[prev][t.rho] == led && g.trickRank[prev][t.rho] != 0;
    const bool same = rhoLedSuitBefore && s == outAbove(g, me, g.trickRank[prev][t.rho]);
    if (s >= 2 && !same) return 0;
    for (int slot : cardsOf(g, me, led))
        if (g.handRank[slot][me] > win && (same || !isMaster(g, me, slot)))
            return choose(g, slot, "Last hand you ducked\r\nit and lost, so\r\nthis time you have\r\nto play over it");
    return 0;
}

int declaringTeamTopRules(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank;
    if (trickRuffed(g, t)) return 0;
    const core::SuitProfile mine = suitProfile(g, me, led);
    if (mine.highest == 0) return 0;
    const int top = rankIn(g, me, mine.highest);
    if (top > win && isMaster(g, me, mine.highest))
        return choose(g, mine.highest, "On the declaring team\r\nif you have the\r\nhighest, play it");
    if (mine.second != 0 && rankIn(g, me, mine.second) > win && isMaster(g, me, mine.second))
        return choose(g, mine.second, "Play your 2nd highest\r\ncard if it is\r\na winner");
    if (me == g.declarer && top > win) {
        const int partnerCards = countInSuit(g, t.partner, led);
        const int partnerTop = rankIn(g, t.partner, suitProfile(g, t.partner, led).highest);
        if ((partnerCards > 0 && partnerTop <= win) ||
            (partnerCards == 0 && countInSuit(g, t.partner, g.trumps) == 0))
            return choose(g, mine.highest, "Play over the led\r\ncard if you know\r\nyour partner can't");
    }
    return 0;
}

int lowTrumpFollow(GameState& g, const Turn& t) {
    const int me = t.seat, tr = g.trumps;
    if (tr < 1 || tr > 4) return 0;
    const int low = suitProfile(g, me, tr).lowest;
    if (low == 0) return 0;
    if (t.position == 1 || t.position == 3 || onDeclaringSide(g, me) || dealLuck(g, 8))
        return choose(g, low, "Play a low trump");
    const int lowCount = higherOutstanding(g, me, g.handRank[low][me], tr);
    int card = low;
    for (int slot : cardsOf(g, me, tr))
        if (higherOutstanding(g, me, g.handRank[slot][me], tr) == lowCount) card = slot;
    return choose(g, card, "Play a low trump");
}

}  // namespace play
