// The rules that end the cascade for a player without an agreed fit: the opener whose partner has
// not supported, and an opponent of the opener whose side has found nothing. They look for a fit in
// partner's new suit, no-trump rebids, a rebid of a long first suit, a second suit, or pass.
#include <initializer_list>

#include "bidding/auction.h"
#include "bidding/round_helpers.h"
#include "bidding/rules.h"
#include "core/evaluation.h"

namespace bidding {

using core::PASS;
using core::strainOf;

namespace {

// The opener's answer to partner's Stayman two clubs over the seat's 1NT: the cheapest major of
// four cards, else two diamonds. A double of the two clubs releases the opener (except in a hint).
int staymanAnswer(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const bool doubled = previousCall(g, core::previousSeat(partner), seat) == core::DOUBLE;
    if (doubled && !g.hintRun) return 0;
    if (countInSuit(g, seat, core::SPADES) >= 4 && high(g) <= 23)
        return bid(g, 2, core::SPADES, "partner bid Stayman, bid 2 Spades to show Spade and maybe Heart 4 card suit");
    if (countInSuit(g, seat, core::HEARTS) >= 4 && high(g) <= 22)
        return bid(g, 2, core::HEARTS, "partner bid Stayman, bid 2 Hearts to show Heart (& not Spade) 4 card major suit");
    if (high(g) <= 21)
        return bid(g, 2, core::DIAMONDS, "partner bid Stayman, bid 2 Diamonds to show no 4 card major suit");
    return 0;
}

// Partner's latest call is a new strain for us in round 2: not our first strain, not 1NT, not a
// pass, and not partner's Stayman two clubs over our 1NT.
bool partnerNamedNewStrain(const GameState& g, int p, int m1) {
    if (g.auctionRound != 2) return false;
    if (strainOf(p) == strainOf(m1) || p == 15 || p == PASS) return false;
    return !(staymanOn(g) && p == 21 && m1 == 15);
}

// Four cards in partner's suit, or three in a major.
bool fitsSuit(const GameState& g, int seat, int s) {
    const int n = countInSuit(g, seat, s);
    return n >= 4 || (n == 3 && isMajor(s));
}

// True when none of the calls has strain x (code modulo 10, so a pass, double or redouble has
// the strain of its last digit).
bool noneInStrain(int x, std::initializer_list<int> calls) {
    for (int c : calls)
        if (strainOf(c) == x) return false;
    return true;
}

}  // namespace

int generalRounds(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int round = g.auctionRound;
    const int p = previousCall(g, partner, seat);
    const int mPrev = previousCall(g, seat, seat);
    const int m1 = g.auction[1][seat], m2 = g.auction[2][seat], m3 = g.auction[3][seat];
    const int p1 = g.auction[1][partner], p2 = g.auction[2][partner], p3 = g.auction[3][partner];
    const int hcp = highCardPoints(g, seat);
    const bool balanced = isBalanced(g, seat);

    // Partner asked with Stayman over the seat's 1NT.
    if (staymanOn(g) && p == 21 && mPrev == 15)
        if (int answer = staymanAnswer(g, seat)) return answer;

    // Fit in partner's new suit (a suit bid only: a redouble is not a club bid), by total points.
    if (partnerNamedNewStrain(g, p, m1) && isSuitBid(p) && fitsSuit(g, seat, strainOf(p))) {
        const int s = strainOf(p);
        const int tp = totalPoints(g, seat);
        if (tp >= 20 && isMajor(s) && high(g) < 40 + s)
            return bid(g, 4, s, "TP 20+ and fit in partner's suit, so bid for game");
        if (tp >= 20 && high(g) < 50 + s)
            return bid(g, 5, s, "HCP 20+ and fit in partner's suit, so bid for game");
        if (core::levelOf(p1) == 2 && core::isBid(p1) && tp >= 16 && isMajor(s) && high(g) < 40 + s)
            return bid(g, 4, s, "TP 16+ and fit in partner's 2 suit, so bid for game");
        if (core::levelOf(p1) == 2 && core::isBid(p1) && tp >= 16 && high(g) < 50 + s)
            return bid(g, 5, s, "TP 16+ and fit in partner's 2 suit, so bid for game");
        if (tp >= 16 && p1 <= 49 && high(g) < p1 + 20)
            return call(g, p1 + 20, "TP 16+ and fit in partner's suit, so support 2");
        if (tp >= 13 && p1 <= 59 && high(g) < p1 + 10)
            return call(g, p1 + 10, "TP 13-15 and fit in partner's suit, so support 1");
    }

    // Partner showed a balanced hand in no trumps: bid the no-trump level of the counted tricks.
    if (round == 2 && isNoTrumpBid(p) && !isNoTrumpBid(mPrev)) {
        const int t = notrumpTricks(g, seat);
        if (high(g) < 10 * t - 45)
            return bid(g, t - 5, core::NOTRUMPS,
                       "bid NT with partner indicating a balanced hand & you having a hand skewed towards notrumps.");
    }

    // Very strong balanced hand.
    if (hcp >= 28 && balanced)
        for (int level = 3; level <= 5; ++level)
            if (high(g) < core::bidCode(level, core::NOTRUMPS))
                return bid(g, level, core::NOTRUMPS, "bid 3-5 NT with 28+ HCP & a balanced hand");

    // Rebid a long first suit one level higher.
    if (m1 != PASS && core::isBid(m1)) {
        const int s1 = strainOf(m1);
        const int l1 = countInSuit(g, seat, s1);
        const bool longEnough =
            enoughCards(g, seat, s1, l1, 6) || (biddingStyleOf(g, seat) == 2 && enoughCards(g, seat, s1, l1, 5));
        if (longEnough && high(g) < m1 + 10 && m1 <= 69)
            return call(g, m1 + 10, "No fit, so rebid the first 6 card suit");
    }

    // Balanced minimum.
    if (hcp >= 13 && hcp <= 15 && balanced && high(g) <= 14)
        return bid(g, 1, core::NOTRUMPS, "bid 1NT 2nd round with 13-15 HCP & a balanced hand");

    // A four-card suit nobody on our side has named, at the one level or else the two level.
    for (int x = core::CLUBS; x <= core::SPADES; ++x) {
        const bool longEnough = enoughCards(g, seat, x, countInSuit(g, seat, x), 4, 2);
        int level = 0;
        if (longEnough && noneInStrain(x, {m1, m2, p1, p2, p3}) && high(g) < 10 + x)
            level = 1;
        else if (longEnough && noneInStrain(x, {m1, m2, m3, p1, p2, p3}) && high(g) < 20 + x)
            level = 2;
        if (level == 0) continue;
        if (opponentsBidSuit(g, seat, x) && hcp < 15) continue;
        const bool silentSide = p == PASS && round == 2 && seat != g.opener && seat != g.responder &&
                                mPrev == PASS && p1 == PASS;
        if (silentSide && hcp <= 3) break;
        if (silentSide) return bid(g, level, x, "Risk offering a 4 card suit at this level");
        return bid(g, level, x, "No fit, so offer a 2nd 4 card suit");
    }

    // Game over partner's 2NT raise of the seat's 1NT.
    if (m1 == 15 && p == 25 && high(g) <= 34 && hcp >= 18)
        return bid(g, 3, core::NOTRUMPS, "With 18+ HCP, & partner bid 2NT over my 1NT, go for game with 3NT");

    // Partner's new suit is forcing: the cheapest bid above it.
    if (partnerNamedNewStrain(g, p, m1) && m1 != PASS && p == high(g) && high(g) < 25)
        return call(g, high(g) + 1,
                    "Partner bid a new suit, with no suit to bid, bid the lowest possible bid to keep the bidding alive");

    // Slam over partner's quantitative 4NT.
    if (m1 == 15 && (p1 == 45 || (p1 == PASS && p2 == 45)) && high(g) <= 64 && hcp >= 18)
        return bid(g, 6, core::NOTRUMPS, "With 18+ HCP, & partner bid 4NT over my 1NT, go for slam with 6NT");

    return pass(g, "No fit, nothing to offer, so pass");
}

}  // namespace bidding
