// The side that did not open: overcalls by strength, the no-trump overcall, balanced no-trump
// bids, the take-out double and its answer, support for partner's suit and the raises of our own
// suit once partner has supported it. Without any of these the general later-round rules decide.
#include <string>

#include "bidding/later_rounds.h"
#include "bidding/round_helpers.h"
#include "bidding/rules.h"

namespace bidding {

using core::NOTRUMPS;
using core::PASS;
using core::QUEEN;
using core::isBid;
using core::levelOf;
using core::strainOf;

namespace {

// The seat's highest card of the suit is the queen or better: a five-card suit worth bidding.
bool queenOrBetter(const GameState& g, int seat, int s) { return highestRank(g, seat, s) >= QUEEN; }

// The seat bid strain s in a round before this one.
bool bidStrainEarlier(const GameState& g, int seat, int s) {
    for (int r = 1; r < g.auctionRound; ++r)
        if (isBidIn(g.auction[r][seat], s)) return true;
    return false;
}

// A once-only overcall: allowed unless the player has made it before (its name, " -  " and the
// sentence are in the book) and has already bid the suit.
bool notMadeBefore(const GameState& g, int seat, int s, const std::string& sentence) {
    return !bookHasSentence(g, seat, sentence) || !bidStrainEarlier(g, seat, s);
}

// The opener has made no call since the opening bid.
bool openerSilent(const GameState& g, int seat) {
    return previousCall(g, g.opener, seat) == g.auction[1][g.opener];
}

// Three or more cards in every suit but the strain of the highest bid.
bool threeInOtherSuits(const GameState& g, int seat, int strain) {
    for (int x = core::CLUBS; x <= core::SPADES; ++x)
        if (x != strain && countInSuit(g, seat, x) < 3) return false;
    return true;
}

// Partner's latest call came straight after the opening, the opener not having called again.
bool partnerCalledOverOpening(const GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const CallAt latest = previousCallAt(g, partner, seat, g.auctionRound);
    if (latest.round == 0) return false;
    return previousCallAt(g, g.opener, partner, latest.round).code == g.auction[1][g.opener];
}

// Both partners passed in every round before this one.
bool silentSide(const GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    for (int r = 1; r < g.auctionRound; ++r)
        if (g.auction[r][seat] != PASS || g.auction[r][partner] != PASS) return false;
    return true;
}

// Light overcall with 10-13 HCP (more in the opponents' suit): a six-card suit at the one or,
// once, the two level; a five-card suit headed by the queen or better likewise.
int lightOvercall(GameState& g, int seat, int length, int s, int o) {
    if (length >= 6 + o) {
        const std::string says = "HCP 10-13, 6+ card suit, overcall 1";
        if (high(g) < 10 + s) return bid(g, 1, s, says);
        if (high(g) < 20 + s && notMadeBefore(g, seat, s, says)) return bid(g, 2, s, says);
        return 0;
    }
    if (!queenOrBetter(g, seat, s)) return 0;
    const std::string says = "HCP 10-13, 5 card suit with Q+, overcall 1";
    if (high(g) < 10 + s) return bid(g, 1, s, says);
    if (high(g) < 20 + s && g.auction[1][seat] != 10 + s && notMadeBefore(g, seat, s, says)) return bid(g, 2, s, says);
    return 0;
}

// Jump overcall with 14-25 HCP: one level above the cheapest legal bid in s (the cheapest itself
// when s is the strain of the highest bid).
int jumpOvercall(GameState& g, int seat, int length, int s, int o) {
    const int h = high(g);
    const int level = s < strainOf(h) ? levelOf(h) + 2 : levelOf(h) + 1;
    if (length >= 6 + o) {
        const std::string says = "HCP 14-25, 6+ card suit, overcall 2";
        if (notMadeBefore(g, seat, s, says)) return bid(g, level, s, says);
        return 0;
    }
    const std::string says = "HCP 14-25, 5 card suit with Q+, overcall 2";
    if (queenOrBetter(g, seat, s) && notMadeBefore(g, seat, s, says)) return bid(g, level, s, says);
    return 0;
}

// Game overcall with 26-32 HCP: four of a major, else five of the suit.
int gameOvercall(GameState& g, int seat, int length, int s, int o) {
    std::string says;
    if (length >= 6 + o) says = "HCP 26-32, 6+ card suit, overcall to game";
    else if (queenOrBetter(g, seat, s)) says = "HCP 26-32, 5 card suit with Q+, overcall to game";
    else return 0;
    if (isMajor(s) && high(g) < 40 + s) return bid(g, 4, s, says);
    if (high(g) < 50 + s) return bid(g, 5, s, says);
    return 0;
}

// A slam in strain t: the ace convention's ask when it makes one, else six of t.
int slamInSuit(GameState& g, int seat, int t, const std::string& says) {
    if (int ask = aceConventionAsk(g, seat, t)) return ask;
    return bid(g, 6, t, says);
}

// Partner bid suit t, which neither of us had named before: raise by total points, further after
// a jump by partner.
int supportPartnersSuit(GameState& g, int seat, int tp) {
    const int partner = core::partnerOf(seat);
    const CallAt latest = previousCallAt(g, partner, seat, g.auctionRound);
    const int p = latest.code;
    if (!isSuitBid(p)) return 0;
    const int t = strainOf(p);
    for (int r = 1; r < latest.round; ++r)
        if (isBidIn(g.auction[r][partner], t)) return 0;
    if (bidStrainEarlier(g, seat, t)) return 0;

    const int h = high(g);
    const int jump = p == h ? h - g.previousHigh : g.previousHigh - g.earlierHigh;
    const int n = countInSuit(g, seat, t);
    if (jump < 11 && n >= 3) {
        if (tp >= 8 && tp <= 11 && h < 20 + t) return bid(g, 2, t, "TP 8-11, so support with a 2 bid");
        if (tp >= 11 && tp <= 14 && h < 30 + t) return bid(g, 3, t, "TP 11-14, so support with a 3 bid");
        if (tp >= 15 && tp <= 22 && isMinor(t) && h < 50 + t)
            return bid(g, 5, t, "TP 15-22, so support with a minor 5 bid");
        if (tp >= 15 && tp <= 22 && h < 40 + t) return bid(g, 4, t, "TP 15-22, so support with a 4 bid");
        if (tp >= 23 && h < 60 + t) return slamInSuit(g, seat, t, "TP 23+, so support with a 6 slam bid");
    }
    if (jump >= 11 && n >= 2) {
        if (tp >= 8 && tp <= 9 && h < p + 10 && p < 70)
            return call(g, p + 10, "TP 8-9, partner jump bid, so support with a 1 raise");
        if (tp >= 10 && tp <= 17 && isMinor(t) && h < 50 + t)
            return bid(g, 5, t, "TP 10-17, partner jump bid, so support with a minor 5 bid");
        if (tp >= 10 && tp <= 17 && h < 40 + t) return bid(g, 4, t, "TP 10-17, partner jump bid, so support with a 4 bid");
        if (tp >= 18 && h < 60 + t) return slamInSuit(g, seat, t, "TP 18+, partner jump bid, so support with a 6 slam bid");
    }
    return 0;
}

// Partner raised the strain of our previous bid m to p: slam, game or one level more by the size
// of the raise, else pass.
int raiseSupportedSuit(GameState& g, int seat, int m, int p, int tp) {
    const int u = strainOf(m);
    const int d = levelOf(p) - levelOf(m);
    const int style = biddingStyleOf(g, seat);
    const int k = isMinor(u) ? 0 : isMajor(u) ? 1 : 2;
    const std::string noMore = "fit, but not enough points to continue, so pass";
    if (d == 1) {
        if (tp >= 25 - style) return slamStep(g, seat, u, noMore);
        if (tp >= 20 - style - 2 * k) return gameStep(g, u);
        if (tp >= 15 && high(g) != p)
            if (int raise = raiseOneMore(g, p)) return raise;
    }
    if (d == 2) {
        if (tp >= 21 - style) return slamStep(g, seat, u, noMore);
        if (tp >= 16 - style - 2 * k) return gameStep(g, u);
        if (tp >= 14 && high(g) != p)
            if (int raise = raiseOneMore(g, p)) return raise;
    }
    return pass(g, noMore);
}

}  // namespace

int competitiveRules(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int hcp = highCardPoints(g, seat);
    const core::LongSuit longest = longestSuit(g, seat);
    const int length = longest.length, s = longest.suit;
    // Every use of the extra card goes with length >= 5 + o: a shorter suit needs no look at the auction.
    const int o = length >= 5 ? opp(g, seat, s) : 0;
    const int p = previousCall(g, partner, seat);
    const int h = high(g);

    // Overcalls in the longest suit, by strength.
    if (hcp >= 10 + o && hcp <= 13 + o && length >= 5 + o)
        if (int c = lightOvercall(g, seat, length, s, o)) return c;
    if (hcp >= 14 + o && hcp <= 25 + o && length >= 5 + o && h <= 29)
        if (int c = jumpOvercall(g, seat, length, s, o)) return c;
    if (hcp >= 26 + o && hcp <= 32 + o && length >= 5 + o)
        if (int c = gameOvercall(g, seat, length, s, o)) return c;
    if (hcp >= 33 + o && length >= 5 + o && h < 60 + s && (length >= 6 + o || queenOrBetter(g, seat, s)))
        return slamInSuit(g, seat, s,
                          length >= 6 + o ? "HCP 33+, 6+ card suit, overcall to 6" : "HCP 33+, 5 card suit with Q+, overcall to 6");

    // 1NT straight over the dealer's opening, with the opened suit stopped.
    if (hcp >= 16 && hcp <= 18 && h < 15 && g.auctionRound == 1 && g.callPosition <= 2 &&
        hasStopper(g, seat, strainOf(g.auction[1][g.opener])))
        return bid(g, 1, NOTRUMPS, "HCP 16-18 with stopper, overcall 1NT");

    // Balanced hands of 21 HCP or more in no trumps by HCP.
    if (hcp >= 21 && isBalanced(g, seat)) {
        if (hcp >= 21 && hcp <= 24 && h < 25) return bid(g, 2, NOTRUMPS, "bid 2NT with 21-24 HCP & a balanced hand");
        if (hcp >= 25 && hcp <= 32 && h < 35) return bid(g, 3, NOTRUMPS, "bid 3NT with 25-32 HCP & a balanced hand");
        if (hcp >= 33 && hcp <= 36 && h < 65) return bid(g, 6, NOTRUMPS, "bid 6NT slam with 33-35 HCP & a balanced hand");
        if (hcp >= 37 && h < 75) return bid(g, 7, NOTRUMPS, "bid 7NT with 37+ HCP & a balanced hand");
    }

    // Take-out double of a one-level bid, with three cards in every other suit.
    if (openerSilent(g, seat) && hcp >= 10 && g.doubleState == 0 && h != p && h >= 11 && h <= 19 &&
        threeInOtherSuits(g, seat, strainOf(h))) {
        g.doubleState = 1;
        return dbl(g, "HCP 10+, 3+ cards in unbid suits, take-out double");
    }

    // Partner's take-out double of the opening stands: bid the longest suit as cheaply as possible.
    if (partnerCalledOverOpening(g, seat) && g.doubleState != 0 && h != p && h != previousCall(g, seat, seat) &&
        h <= 29) {
        if (s == strainOf(h))
            return pass(g, "partner made takeout double, so I should bid, but my longest suit is the doubled suit, so I will pass");
        return bid(g, s > strainOf(h) ? levelOf(h) : levelOf(h) + 1, s,
                   "partner made takeout double, so I must bid my longest suit as a last resort");
    }

    // Straight after the opening with nothing to say.
    if (openerSilent(g, seat) && seat == core::nextSeat(g.opener)) return pass(g, "No first opposition bid, so pass");

    // Support for partner and the raises after partner's support go by total points.
    const int tp = totalPoints(g, seat);
    if (int c = supportPartnersSuit(g, seat, tp)) return c;

    // Partner supported the strain of our previous bid.
    const int m = previousCall(g, seat, seat);
    if (isBid(m) && isBidIn(p, strainOf(m))) return raiseSupportedSuit(g, seat, m, p, tp);

    if (silentSide(g, seat) && p == PASS) return pass(g, "No opposition bids and no strength, so pass");

    return generalRounds(g, seat);
}

}  // namespace bidding
