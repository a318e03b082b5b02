// The opener's partner: the first response while the opener has not called again, and the later
// rounds once the opener has rebid.
#include "bidding/auction.h"
#include "bidding/round_helpers.h"
#include "bidding/rules.h"
#include "core/evaluation.h"

namespace bidding {

using core::CLUBS;
using core::HEARTS;
using core::NOTRUMPS;
using core::PASS;
using core::SPADES;
using core::isBid;
using core::levelOf;
using core::strainOf;

namespace {

bool isAcol(const GameState& g) { return g.biddingSystem == 1; }

// A one-level suit opening is below 1NT; a two-level suit opening is 21 to 24.
bool isTwoLevelSuit(int code) { return code >= 21 && code <= 24; }

// Four cards of partner's suit, or three of a major; never no trumps.
bool supports(const GameState& g, int seat, int s) {
    if (!isSuit(s)) return false;
    const int n = countInSuit(g, seat, s);
    return n >= 4 || (n == 3 && isMajor(s));
}

// What partner's first call says about partner's points, for a no-trump game by combined
// points. In the first response the system sets the no-trump openings' values; later it does not.
int partnerStrength(const GameState& g, int seat, bool bySystem) {
    const int p1 = g.auction[1][core::partnerOf(seat)];
    const int style = biddingStyleOf(g, seat);
    const bool acol = bySystem && isAcol(g);
    int i = 6;
    if (p1 == 15) i = acol ? style + 15 : 17;
    if (p1 == 25) i = acol ? style + 20 : 22;
    if (p1 < 15) i = 13;
    if (isTwoLevelSuit(p1)) i = style + 22;
    if (p1 == 21 && staymanOn(g)) i = 21;
    return i;
}

// Balanced hand without a fit: six or three no trumps when the combined points are there.
int noTrumpGameByPoints(GameState& g, int seat, int i) {
    const int tp = totalPoints(g, seat);
    if (i + tp >= 33 && high(g) <= 64)
        return bid(g, 6, NOTRUMPS, "bid to game in 6NT as there is no fit & we have the points to go for slam");
    if (i + tp >= 26 && high(g) <= 34)
        return bid(g, 3, NOTRUMPS, "bid to game in 3NT as there is no fit & we have the points");
    return 0;
}

// The answers to partner's 1NT, 2NT or 3NT opening with a balanced hand, by HCP. A band whose bid
// is no longer legal gives no call.
int noTrumpOpeningAnswer(GameState& g, int p1, int hcp) {
    const int h = high(g);
    if (p1 == 15) {
        if (hcp <= 7) return pass(g, "HCP <=7 on opener's 1NT bid, with no 5+ long suits, so pass");
        if (hcp <= 9) return h <= 24 ? bid(g, 2, NOTRUMPS, "HCP 8-9 to opener's 1NT bid, so bid 2NT") : 0;
        if (hcp <= 14) return h <= 34 ? bid(g, 3, NOTRUMPS, "HCP 10-14 to opener's 1NT bid, so bid 3NT") : 0;
        if (hcp <= 16) return h <= 44 ? bid(g, 4, NOTRUMPS, "HCP 15-16 to opener's 1NT bid, so bid 4NT") : 0;
        if (hcp <= 20) return h <= 64 ? bid(g, 6, NOTRUMPS, "HCP 17-20 to opener's 1NT bid, so bid 6NT") : 0;
        return h <= 74 ? bid(g, 7, NOTRUMPS, "HCP 20+ to opener's 1NT bid, so bid 7NT slam") : 0;
    }
    if (p1 == 25) {
        if (hcp <= 4) return pass(g, "HCP <=4 on opener's 2NT bid, so pass");
        if (hcp <= 10) return h <= 34 ? bid(g, 3, NOTRUMPS, "HCP 5-10 to opener's 2NT bid, so bid 3NT") : 0;
        if (hcp == 11) return h <= 44 ? bid(g, 4, NOTRUMPS, "HCP 11 to opener's 2NT bid, so bid 4NT") : 0;
        if (hcp <= 15) return h <= 64 ? bid(g, 6, NOTRUMPS, "HCP 12-15 to opener's 2NT bid, so bid 6NT slam") : 0;
        return h <= 74 ? bid(g, 7, NOTRUMPS, "HCP 16+ to opener's 2NT bid, so bid 7NT slam") : 0;
    }
    if (p1 == 35) {
        if (hcp <= 6) return pass(g, "HCP <=6 on opener's 3NT bid, so pass");
        if (hcp == 7) return h <= 44 ? bid(g, 4, NOTRUMPS, "HCP 7 to opener's 3NT bid, so bid 4NT") : 0;
        if (hcp <= 11) return h <= 64 ? bid(g, 6, NOTRUMPS, "HCP 8-11 to opener's 3NT bid, so bid 6NT slam") : 0;
        return h <= 74 ? bid(g, 7, NOTRUMPS, "HCP 12+ to opener's 3NT bid, so bid 7NT slam") : 0;
    }
    return 0;
}

// Partner's two-level suit opening is still the highest bid: it forces a reply.
bool forcingTwoStands(const GameState& g, int p1) { return isTwoLevelSuit(p1) && high(g) == p1; }

// The responder's turn while the opener has made no call since the opening bid.
int firstResponse(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int p1 = g.auction[1][partner];
    const int hcp = highCardPoints(g, seat);
    const int tp = totalPoints(g, seat);
    const core::LongSuit ls = longestSuit(g, seat);
    const bool balanced = isBalanced(g, seat);

    // For the hint: the Stayman ask with a four-card major over a 1NT opening still standing.
    if (g.hintRun && staymanOn(g) && p1 == 15 && high(g) == 15 && hcp >= 8) {
        const int hearts = countInSuit(g, seat, HEARTS), spades = countInSuit(g, seat, SPADES);
        if ((hearts == 4 && spades < 5) || (spades == 4 && hearts < 5))
            return callLines(g, 21, "make Stayman 2 Clubs bid to learn about the opener's major 4 card suits",
                             "make Stayman 2 Clubs\r\nbid to learn about\r\nthe opener's major\r\n 4 card suits");
    }

    // Partner pre-empted at the three level: count the tricks the hand adds.
    if (p1 >= 31 && p1 <= 34) {
        const int s = strainOf(p1);
        const int t = preemptSupportTricks(g, seat, s);
        if (high(g) < 10 * t + s) return bid(g, t, s, "Counting my tricks & opener's pre-empt bid, I will bid on");
        return pass(g, "Counting my tricks & opener's pre-empt bid, I cannot bid on");
    }

    // Support for partner's suit, by total points.
    if (levelOf(p1) < 5 && supports(g, seat, strainOf(p1))) {
        const int s = strainOf(p1);
        if (!isAcol(g) && tp >= 6 && tp <= 9 && high(g) < 20 + s)
            return bid(g, 2, s, "TP 6-9, so support with a 2 bid");
        if (isAcol(g) && tp >= 8 && tp <= 9 && s == CLUBS && high(g) < 21)
            return bid(g, 2, CLUBS, "TP 8-9, so support 1C bid with a 2 bid");
        if (tp >= 10 && tp <= 12 && high(g) < 30 + s) return bid(g, 3, s, "TP 10-12, so support with a 3 bid");
        if (tp >= 15 && isMinor(s) && high(g) < 50 + s) return bid(g, 5, s, "TP 15+, so support with a minor 5 bid");
        if (tp >= 13 && high(g) < 40 + s) return bid(g, 4, s, "TP 13+, so support with a 4 bid");
    }

    // Balanced: no-trump game or slam by combined points.
    if (balanced)
        if (int nt = noTrumpGameByPoints(g, seat, partnerStrength(g, seat, true))) return nt;

    // Weak hand with a long suit over 1NT: play in the suit.
    if (p1 == 15 && hcp <= 7 && ls.length >= 5 && high(g) < 20 + ls.suit)
        return bid(g, 2, ls.suit, "HCP <=7 with 5+ length suit, on opener's 1NT bid, so make weak suit bid");

    // Balanced over a no-trump opening: the answer by HCP.
    if (balanced)
        if (int nt = noTrumpOpeningAnswer(g, p1, hcp)) return nt;

    // Too weak to respond, unless partner's forcing two bid still stands.
    if (hcp < 6) {
        if (forcingTwoStands(g, p1))
            return bid(g, levelOf(p1), NOTRUMPS, "HCP<6, but partner's jump bid is forcing, so bid No Trumps");
        return pass(g, "HCP <6, so pass");
    }

    // A long suit opposite partner's no trumps: game in the suit.
    if (p1 == 15 || p1 == 25) {
        const int s = ls.suit, o = opp(g, seat, s);
        const bool strongEnough = tp >= 10 + o || (p1 == 25 && tp >= 5 + o);
        if (ls.length >= 6 + o && strongEnough) {
            if (isMinor(s) && high(g) < 50 + s)
                return bid(g, 5, s, "Enough points to bid for game & cards to make a fit, with opener bidding NT");
            if (isMajor(s) && high(g) < 40 + s)
                return bid(g, 4, s, "Enough points to bid for game & cards to make a fit, with opener bidding NT");
        }
    }

    // A five-card suit at the one level, the higher-ranking first.
    if (ls.length >= 5)
        for (int x = SPADES; x >= CLUBS; --x)
            if (enoughCards(g, seat, x, countInSuit(g, seat, x), 5) && high(g) < 10 + x)
                return bid(g, 1, x, "no fit, HCP 6+, so bid 1 of 5+ long suit");

    // A four-card suit at the one level, the lowest first.
    if (ls.length >= 4)
        for (int x = CLUBS; x <= SPADES; ++x)
            if (enoughCards(g, seat, x, countInSuit(g, seat, x), 4) && high(g) < 10 + x)
                return bid(g, 1, x, "no fit, HCP 6+, so bid 1 of lowest 4 card suit");

    // Balanced without a fit: show the strength in no trumps.
    if (balanced) {
        if (hcp >= 6 && hcp <= 10 && high(g) < 15)
            return bid(g, 1, NOTRUMPS, "no fit, but HCP 6-10 balanced, so indicate with 1NT");
        if (hcp >= 11 && hcp <= 12 && high(g) < 25)
            return bid(g, 2, NOTRUMPS, "no fit, but HCP 11-12 balanced, so indicate with 2NT");
        if (hcp >= 13 && high(g) <= 34)
            return bid(g, 3, NOTRUMPS, "no fit, but HCP 13+ balanced, so indicate with 3NT");
    }

    // A five-card suit at the one level, or else the two level.
    if (ls.length >= 5)
        for (int x = SPADES; x >= CLUBS; --x) {
            if (!enoughCards(g, seat, x, countInSuit(g, seat, x), 5)) continue;
            if (high(g) < 10 + x) return bid(g, 1, x, "no fit, so bid 5+ card suit");
            if (high(g) < 20 + x) return bid(g, 2, x, "no fit, so bid 5+ card suit");
        }

    // A four-card suit at the two level, the lowest first; a bare four cards needs 9 HCP.
    if (ls.length >= 4)
        for (int x = CLUBS; x <= SPADES; ++x) {
            const int n = countInSuit(g, seat, x);
            if (n < 4) continue;  // short of four with or without the extra card
            const int need = 4 + opp(g, seat, x);
            if (n >= need && (n > need || hcp >= 9) && high(g) < 20 + x)
                return bid(g, 2, x, "no fit, so bid lowest 4 card suit");
        }

    // Strong hand with neither fit nor long suit.
    if (g.auction[2][partner] == core::NO_CALL) {
        if (hcp >= 13 && high(g) <= 14)
            return bid(g, 1, NOTRUMPS, "no fit or long suit, but HCP >15, so indicate with 1NT");
        if (hcp >= 13 && high(g) < 25 && p1 <= 15)
            return bid(g, 2, NOTRUMPS, "no fit or long suit, but HCP >15, so indicate with 2NT");
    }

    if (forcingTwoStands(g, p1))
        return bid(g, levelOf(p1), NOTRUMPS, "no fit, nothing to offer, but have to bid No Trumps as partner jump bid");

    return pass(g, "no fit, nothing to offer, so pass");
}

// After the seat's Stayman two clubs: raise the major partner showed, else offer 2NT.
int staymanContinuation(GameState& g, int seat) {
    const int a = previousCall(g, g.opener, seat);
    if (!isBid(a) || a >= 25) return 0;
    const int s = strainOf(a);
    if (isMajor(s) && countInSuit(g, seat, s) >= 4 && high(g) < a + 10)
        return call(g, a + 10, "Opener's response to my Stayman bid, showed a compatible suit, offer a 3 bid");
    if (high(g) <= 24)
        return bid(g, 2, NOTRUMPS, "Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump");
    return 0;
}

// Partner had made a different bid in strain s in a round before `round`.
bool bidStrainBefore(const GameState& g, int partner, int s, int code, int round) {
    for (int r = 1; r < round; ++r) {
        const int c = g.auction[r][partner];
        if (isBidIn(c, s) && c != code) return true;
    }
    return false;
}

// The responder's turns once the opener has called again.
int laterResponse(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int round = g.auctionRound;
    const int p1 = g.auction[1][partner], p2 = g.auction[2][partner];
    const int m1 = g.auction[1][seat], m2 = g.auction[2][seat];
    const int mPrev = previousCall(g, seat, seat);
    const CallAt latest = previousCallAt(g, partner, seat, round);
    const int p = latest.code;
    const int tp = totalPoints(g, seat);

    // Our Stayman ask has been answered.
    if (staymanOn(g) && p1 == 15 && mPrev == 21)
        if (int st = staymanContinuation(g, seat)) return st;

    // The opener rebid the suit of a one-level opening that we did not raise.
    if (p1 <= 14 && isBidIn(p, strainOf(p1)) && !isBidIn(m1, strainOf(p1)) &&
        countInSuit(g, seat, strainOf(p1)) >= 2) {
        const int s = strainOf(p1);
        if (tp >= 10 && tp <= 12 && high(g) < 30 + s)
            return bid(g, 3, s, "TP 10-12 to opener's rebid, so support with a 3 bid");
        if (tp >= 15 && isMinor(s) && high(g) < 50 + s)
            return bid(g, 5, s, "TP 15+ to opener's rebid, so support with a minor 5 bid");
        if (tp >= 13 && high(g) < 40 + s)
            return bid(g, 4, s, "TP 13+ to opener's rebid, so support with a 4 game bid");
    }

    // Support for the new suit of partner's latest bid (not a Stayman answer to our two clubs).
    {
        const int s = strainOf(p);
        const bool staymanAnswer = p >= 22 && p <= 24 && staymanOn(g) && p1 == 15 && mPrev == 21;
        const bool newSuit = isBid(p) && p <= 49 && !staymanAnswer && !bidStrainBefore(g, partner, s, p, latest.round);
        if (newSuit && supports(g, seat, s)) {
            if (tp >= 6 && tp <= 9 && high(g) < 20 + s) return bid(g, 2, s, "TP 6-9, so support with a 2 bid");
            if (tp >= 10 && tp <= 12 && high(g) < 30 + s) return bid(g, 3, s, "TP 10-12, so support with a 3 bid");
            if (tp >= 15 && isMinor(s) && high(g) < 50 + s)
                return bid(g, 5, s, "TP 15+, so support with a minor 5 bid");
            if (tp >= 13 && high(g) < 40 + s) return bid(g, 4, s, "TP 13+, so support with a 4 bid");
        }
    }

    // Balanced: no-trump game or slam by combined points.
    if (isBalanced(g, seat))
        if (int nt = noTrumpGameByPoints(g, seat, partnerStrength(g, seat, false))) return nt;

    // Partner raised the suit of our first bid. A no-trump first bid is left out: partner's 2NT or
    // 3NT has offered or reached the game, and four no trumps would be past it (and read as an ace
    // ask by a partner who plays a convention).
    if (isSuitBid(m1) && isBidIn(p2, strainOf(m1)) && !isBidIn(p1, strainOf(m1))) {
        const int s = strainOf(m1);
        if (p2 == m1 + 20 && tp >= 10) {
            if (isMinor(s) && high(g) < 50 + s) return bid(g, 5, s, "fit & bid to game with a minor 5 bid");
            if (isMajor(s) && high(g) < 40 + s) return bid(g, 4, s, "fit & bid to game with a major 4 bid");
        }
        if (p2 == m1 + 10 && tp == 13 && high(g) < p2 + 10)
            return call(g, p2 + 10, "fit & may be game so offer a bid of one - partner should bid to game if possible");
        if (p2 == m1 + 10 && tp >= 13) {
            if (isMinor(s) && high(g) < 50 + s) return bid(g, 5, s, "fit, so bid to game with a minor 5 bid");
            if (isMajor(s) && high(g) < 40 + s) return bid(g, 4, s, "fit, so bid to game with a major 4 bid");
        }
    }

    // Partner showed two suits: go back to the first one when it is the longer with us.
    if (round == 2 && isSuitBid(p1) && isSuitBid(p2) && strainOf(p1) != strainOf(p2) && p2 <= 24) {
        const int s1 = strainOf(p1), s2 = strainOf(p2);
        if (countInSuit(g, seat, s1) > countInSuit(g, seat, s2)) {
            if (high(g) < 20 + s1) return bid(g, 2, s1, "show a preference for your partner's first suit bid");
            if (high(g) < 30 + s1) return bid(g, 3, s1, "show a preference for your partner's first suit bid");
        }
    }

    // A long suit opposite partner's no trumps: bid the tricks it may take (not in a hint).
    const core::LongSuit ls = longestSuit(g, seat);
    const int s = ls.suit;
    const bool partnerNoTrumps = (round == 2 && (isNoTrumpBid(p1) || isNoTrumpBid(p2))) ||
                                 (round == 3 && isBidIn(m2, s) && isNoTrumpBid(p2) && levelOf(p2) <= 5);
    if (!g.hintRun && ls.length >= 6 && !isNoTrumpBid(m1) && !isNoTrumpBid(m2) && partnerNoTrumps) {
        int level = longSuitLevel(g, seat, s, ls.length);
        if (level != core::NOT_SUITABLE) {
            // Two diamonds would read as an answer to Stayman.
            if (core::bidCode(level, s) == 22 && round < 3 && staymanOn(g)) ++level;
            if (high(g) < core::bidCode(level, s))
                return bid(g, level, s, "partner bid NT, so bid potential tricks in your long suit");
            if (biddingStyleOf(g, seat) == 2 && level < 7 && high(g) < core::bidCode(level + 1, s))
                return bid(g, level + 1, s, "partner bid NT, so bid aggressively potential tricks in your long suit");
        }
    }

    return pass(g, "cannot bid higher, so pass");
}

}  // namespace

int responderRules(GameState& g, int seat) {
    const int opener = g.opener;
    if (previousCall(g, opener, seat) == g.auction[1][opener]) return firstResponse(g, seat);
    return laterResponse(g, seat);
}

}  // namespace bidding
