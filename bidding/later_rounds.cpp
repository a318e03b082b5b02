// The opener from round 2 on: a pass after a pre-empt, the raises when partner has supported the
// opener's last suit, and otherwise the general later-round rules. The three raise steps are
// shared with the side that did not open.
#include "bidding/later_rounds.h"

#include "bidding/auction.h"
#include "bidding/round_helpers.h"
#include "bidding/rules.h"
#include "core/evaluation.h"

namespace bidding {

using core::isBid;
using core::levelOf;
using core::strainOf;

namespace {

// 0 for a minor, 1 for a major, 2 for no trumps: how much cheaper the game is.
int gameDiscount(int s) { return isMinor(s) ? 0 : isMajor(s) ? 1 : 2; }

}  // namespace

int slamStep(GameState& g, int seat, int s, const std::string& finalPassSentence) {
    if (int ask = aceConventionAsk(g, seat, s)) return ask;
    if (high(g) < 60 + s) return bid(g, 6, s, "With a fit & considering partner's raise, bid to 6");
    return pass(g, finalPassSentence);
}

int gameStep(GameState& g, int s) {
    if (isMinor(s) && high(g) < 50 + s) return bid(g, 5, s, "Enough points to bid for game");
    if (s == core::NOTRUMPS && high(g) >= 36 && high(g) <= 44)
        return bid(g, 4, s, "Would prefer 3NT, but must bid 4NT to win bid");
    if (isMajor(s) && high(g) < 40 + s) return bid(g, 4, s, "Enough points to bid for game");
    return pass(g, "fit, but score is already above game bid, so pass");
}

int raiseOneMore(GameState& g, int p) {
    const bool lowEnough = p < 30 || (p < 40 && g.auctionRound <= 3);
    if (high(g) < p + 10 && lowEnough) return call(g, p + 10, "With a fit, raise one more");
    return 0;
}

int openerLaterRounds(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int m1 = g.auction[1][seat];

    // A pre-empt has said everything the hand has to say.
    if (m1 >= 31 && m1 <= 34 && g.auctionRound == 2) return pass(g, "Pass after the opening pre-empt");

    // Partner supported the suit of the seat's last bid: slam, game or one more by the size of
    // partner's raise. A double or redouble names no suit, on either side.
    const int p = previousCall(g, partner, seat);
    const int m = previousCall(g, seat, seat);
    if (!isBid(m) || !isBid(p) || strainOf(p) != strainOf(m)) return generalRounds(g, seat);

    const int style = biddingStyleOf(g, seat);
    const int tp = totalPoints(g, seat);
    const int s = strainOf(m);
    const int d = levelOf(p) - levelOf(m);
    const int k = gameDiscount(s);
    const std::string noGame = "fit, but not enough points for game, so pass";
    if (d == 1) {
        if (tp >= 27 - style) return slamStep(g, seat, s, noGame);
        if (tp >= 22 - style - 2 * k) return gameStep(g, s);
        if (tp >= 17)
            if (int raise = raiseOneMore(g, p)) return raise;
    }
    if (d == 2) {
        if (tp >= 23 - style) return slamStep(g, seat, s, noGame);
        if (tp >= 18 - style - 2 * k) return gameStep(g, s);
        if (tp >= 14)
            if (int raise = raiseOneMore(g, p)) return raise;
    }
    if (d >= 3) {
        if (tp >= 20 - style) return slamStep(g, seat, s, noGame);
        if (tp >= 15 - style - 2 * k) return gameStep(g, s);
    }
    return pass(g, noGame);
}

}  // namespace bidding
