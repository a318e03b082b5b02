// Third hand: partner has led and the right-hand opponent has played. Uses the follow-suit groups
// of second hand; a seat void in the led suit is handed to the ruffing and discarding rules.
#include <algorithm>

#include "core/knowledge.h"
#include "play/second_hand.h"

namespace play {

using namespace follow;

namespace {

const char* const kForceUp = "As the 3rd player,\r\nplay the highest card\r\nto force the opposition up";
const char* const kLowEnough = "A low card\r\nis enough, so\r\nplay your lowest\r\n(or equivalent)";

// The suit a trump suit is usually bid alongside: the other minor, or the other major.
int companionSuit(int suit) {
    switch (suit) {
        case core::CLUBS: return core::DIAMONDS;
        case core::DIAMONDS: return core::CLUBS;
        case core::HEARTS: return core::SPADES;
        case core::SPADES: return core::HEARTS;
        default: return 0;
    }
}

// The next seat bid trumps or their companion suit among its first five calls.
bool nextBidTrumpSuits(const GameState& g, int next) {
    const int companion = companionSuit(g.trumps);
    for (int round = 1; round <= 5; ++round) {
        const int call = g.auction[round][next];
        if (!core::isBid(call)) continue;  // a redouble would otherwise read as clubs
        const int strain = core::strainOf(call);
        if (strain == g.trumps || strain == companion) return true;
    }
    return false;
}

// When dummy is on either side, a master chosen above is exchanged for the cheapest card that
// does the same job, or for the lowest card when partner already holds the trick for sure.
int lastLook(GameState& g, const Turn& t, int slot) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank;
    if (g.dummy == 0 || (t.partner != g.dummy && t.rho != g.dummy)) return slot;
    if (!isMaster(g, me, slot)) return slot;
    const SlotList cards = cardsOf(g, me, led);
    if (partnerWinning(g, t) && higherOutstandingSeen(g, me, win, led) == 0)
        return choose(g, cards.front(), "As your partner is\r\nwinning, play the\r\n lowest card");
    for (int c : cards)
        if (g.handRank[c][me] > win && higherOutstandingSeen(g, me, g.handRank[c][me], led) == 0) return c;
    return slot;
}

// Dummy played second with a card that has two higher out: keep the top card back.
int dummyOnTheRightChance(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank, dummy = g.dummy;
    if (dummy == 0 || t.rho != dummy) return 0;
    if (countInSuit(g, me, led) < 2 || believesVoid(g, me, t.lho, led) || trickRuffed(g, t)) return 0;
    const int dTop = suitProfile(g, dummy, led).highest;
    if (dTop == 0 || higherOutstanding(g, dummy, rankIn(g, dummy, dTop), led) != 2) return 0;
    const core::SuitProfile mine = suitProfile(g, me, led);
    if (higherOutstanding(g, me, rankIn(g, me, mine.highest), led) != 1) return 0;

    const bool pw = partnerWinning(g, t);
    const int second = rankIn(g, me, mine.second);
    int x = second;
    if (second < win) {
        if (!pw) return 0;
        x = win;
    }
    const int k = std::min(higherOutstanding(g, me, x, led), higherOutstanding(g, dummy, x, led));
    const int style = g.partnerStyle;
    if (!(k == 2 || (k == 3 && style > 0) || (k == 4 && style == 2))) return 0;
    if (!pw || higherOutstanding(g, me, second, led) < higherOutstanding(g, me, win, led))
        return choose(g, mine.second,
                      "Take a chance.\r\nDo not play your\r\nhighest because of\r\n the dummy's cards");
    return choose(g, mine.lowest, "Take a chance.\r\nLeave for your partner\r\nbecause of\r\n the dummy's cards");
}

// Partner led trumps early: follow low, or keep a finesse in mind. Returns the card kept with
// the finessing sentence, or 0 to go on.
int partnersTrumpLead(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank, tr = g.trumps;
    if (g.trumpStage != 0 || led != tr || tr < 1 || tr > 4) return 0;
    if (g.trickSuit[g.trickNumber][t.rho] != tr || g.trickRank[g.trickNumber][t.rho] == 0) return 0;
    if (believesVoid(g, me, t.lho, tr) || countInSuit(g, me, tr) < 2) return 0;

    const core::SuitProfile mine = suitProfile(g, me, tr);
    const bool pw = partnerWinning(g, t);
    const int partnerCount = higherOutstandingSide(g, me, win, tr);
    if (pw && partnerCount == 0)
        return choose(g, mine.lowest, "As 3rd player,\r\nfollow your\r\npartner's lead low");

    const int sideWinners = (g.myLength[tr] - g.myLosersOwn[tr]) + (g.partnerLength[tr] - g.partnerLosers[tr]);
    const int trumpsOut = higherOutstanding(g, me, 1, tr);
    int card = 0;
    bool biddingTest = false;
    if (pw && partnerCount == 1 && sideWinners < trumpsOut && sideWinners < 3) {
        card = mine.lowest;
        biddingTest = true;
    } else if (rankIn(g, me, mine.second) >= win) {
        card = mine.second;
        biddingTest = higherOutstanding(g, me, rankIn(g, me, mine.second), tr) < 2;
    }
    if (!biddingTest || nextBidTrumpSuits(g, t.lho)) return 0;
    return lastLook(g, t, choose(g, card, "As 3rd player,\r\nconsider finessing \r\nand follow your\r\npartner's lead"));
}

// Partner winning with a card the seat could still improve on: the contract tests of step ten.
bool contractWantsTop(const GameState& g, const Turn& t) {
    const int me = t.seat, level = contractLevel(g), tr = g.trumps;
    const bool declaring = onDeclaringSide(g, me);
    const int needed = level + 6 - g.declarerTricks;
    const int sure = sureWinners(g, me);
    const int trumpsOut = tr >= 1 && tr <= 4 ? higherOutstanding(g, me, 1, tr) : 0;
    const int myTrumps = tr >= 1 && tr <= 4 ? g.myLength[tr] : 0;
    const bool both = opponentsVoidInTrumps(g, me);
    const int trick = g.trickNumber;

    if (declaring && ((!both && needed - sure - myTrumps + trumpsOut < 1) || (both && needed - sure - myTrumps - trumpsOut < 1)))
        return true;
    if (!declaring && ((both && trick + sure + trumpsOut + myTrumps - g.declarerTricks > 8 - level) ||
                       (!both && trick + sure + myTrumps - g.declarerTricks - trumpsOut > 8 - level)))
        return true;
    if (declaring && ((!both && level + 6 - g.declarerTricks - myTrumps + trumpsOut == 1) ||
                      (both && level + 6 - g.declarerTricks - myTrumps - trumpsOut == 1)))
        return true;
    if (!declaring && ((both && 8 - level == trick + trumpsOut + myTrumps - g.declarerTricks) ||
                       (!both && 8 - level == trick + myTrumps - g.declarerTricks - trumpsOut)))
        return true;
    return false;
}

}  // namespace

int unblockRule(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank;
    if (countInSuit(g, me, led) != 2 || led == g.trumps) return 0;
    if (g.myLength[led] == g.myLosers[led] || g.partnerLength[led] < 2) return 0;
    if (!onDeclaringSide(g, me) &&
        !(believesVoid(g, me, t.lho, led) && believesVoid(g, me, t.rho, led)))
        return 0;
    if (trickRuffed(g, t)) return 0;
    // Either partner holds the trick, or the seat's master is only a master with partner's help.
    if (!partnerWinning(g, t) && g.myLosersOwn[led] != g.myLength[led]) return 0;
    if (higherOutstandingSide(g, me, win, led) > 0 && !believesVoid(g, me, t.lho, led) && t.position == 3 &&
        g.myLosers[led] > 0)
        return 0;

    const core::SuitProfile mine = suitProfile(g, me, led);
    const int top = rankIn(g, me, mine.highest);
    if (higherOutstandingSide(g, me, top, led) != 0 || top < win) return 0;
    if (rankIn(g, t.partner, suitProfile(g, t.partner, led).highest) < rankIn(g, me, mine.lowest)) return 0;
    const int partnerMasters = g.partnerLength[led] - g.partnerLosers[led];
    if (partnerMasters < 1) return 0;
    if (partnerMasters == 1) {
        const int out = higherOutstandingSide(g, me, 1, led);
        if (!(out <= 1 || (out == 2 && t.position == 3 && knowsVoid(g, me, t.rho, led)))) return 0;
    }
    return choose(g, mine.highest, "Play high to win\r\nthe lead, so next\r\nlead low to\r\n your partner");
}

int thirdHand(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank;
    const int n = countInSuit(g, me, led);
    if (n == 0) return voidPlay(g, t);

    const core::SuitProfile mine = suitProfile(g, me, led);
    const int top = rankIn(g, me, mine.highest);
    if (n == 1) return choose(g, mine.highest, "As 3rd player,\r\nyou have to\r\nfollow suit");
    if (top < win || trickRuffed(g, t))
        return choose(g, mine.lowest, "As 3rd player,\r\nyou cannot play over\r\nso play your lowest");

    if (int c = unblockRule(g, t)) return c;
    if (int c = nextPlayerVoidRules(g, t)) return c;
    if (int c = dummyNextRules(g, t)) return c;
    if (int c = dummyBeforeRule(g, t)) return c;
    if (int c = dummyOnTheRightChance(g, t)) return c;

    const bool pw = partnerWinning(g, t);
    if (g.finesseForPartner == me && pw) {
        g.finesseForPartner = 0;
        return choose(g, mine.lowest, "As 3rd player, finesse\r\nhere as it is\r\nbetter, even if\r\n you lose");
    }
    if (int c = partnersTrumpLead(g, t)) return c;

    const bool nextOut = believesVoid(g, me, t.lho, led);
    if (!pw) {
        if (nextOut) return choose(g, beat(g, me, win), "As 3rd player,\r\nplay the card to\r\njust beat the highest");
        if (int c = finesseTests(g, t)) return lastLook(g, t, c);
        return lastLook(g, t,
                        choose(g, mine.highest,
                               "As 3rd player,\r\nand next player may\r\nstill have some, play\r\nhighest of partner's lead"));
    }

    // Partner is winning.
    const int a = higherOutstanding(g, me, win, led);
    int topCount = higherOutstanding(g, me, top, led);
    if (topCount == 0 && top < win) topCount = 1;
    if (nextOut || a == 0 || a == topCount) return choose(g, mine.lowest, kLowEnough);

    int oneBelow = 0;
    for (int c : cardsOf(g, me, led))
        if (higherOutstanding(g, me, g.handRank[c][me], led) == 1) ++oneBelow;
    if (topCount == 1 && oneBelow >= 2 && topCount < a) return lastLook(g, t, choose(g, mine.highest, kForceUp));

    const bool masterTop = isMaster(g, me, mine.highest);
    if (topCount < a ||
        (g.trumpStage < 3 && !believesVoid(g, me, t.partner, g.trumps) && led == g.firstLeadSuit[t.partner] &&
         !onDeclaringSide(g, t.partner)) ||
        (g.trumpStage < 3 && masterTop && top > win && onDeclaringSide(g, me)))
        return lastLook(g, t, choose(g, mine.highest, kForceUp));
    if (g.trickRank[g.trickNumber][t.rho] != 0 && g.trickSuit[g.trickNumber][t.rho] != led)
        return lastLook(g, t, choose(g, mine.highest, kForceUp));
    if (masterTop && contractWantsTop(g, t)) return lastLook(g, t, choose(g, mine.highest, kForceUp));
    if (mine.second != 0 && isMaster(g, me, mine.second) && rankIn(g, me, mine.second) > win)
        return lastLook(g, t,
                        choose(g, mine.second, "As the 3rd player,\r\nplay a high card\r\nto force the opposition up"));
    return choose(g, mine.lowest, kLowEnough);
}

}  // namespace play
