// Stayman two clubs over partner's 1NT: the ask for a four-card major, the asker's placing of the
// contract once partner has answered, and the driver's correction of a two-club bid that was
// made for another reason (over 1NT it would read as the ask). The opener's answer and the
// responder's later continuation sit in their own rule groups.
#include "bidding/rules.h"
#include "bidding/round_helpers.h"

namespace bidding {

using core::CLUBS;
using core::HEARTS;
using core::NOTRUMPS;
using core::PASS;
using core::SPADES;

namespace {

constexpr int ONE_NT = 15;
constexpr int TWO_CLUBS = 21;

// Partner's first call was 1NT, the contract is not doubled (a redouble does not stop it), and
// the seat is in round 1 or has passed in round 1 and is in round 2.
bool overPartnersOneNoTrump(const GameState& g, int seat) {
    const bool early = g.auctionRound == 1 || (g.auctionRound == 2 && g.auction[1][seat] == PASS);
    return g.auction[1][core::partnerOf(seat)] == ONE_NT && g.doubleState != 1 && early;
}

int ask(GameState& g, int seat) {
    const bool fourCardMajor = countInSuit(g, seat, HEARTS) >= 4 || countInSuit(g, seat, SPADES) >= 4;
    if (high(g) <= 20 && highCardPoints(g, seat) >= 8 && g.staymanAsker == 0 && overPartnersOneNoTrump(g, seat) &&
        fourCardMajor) {
        g.staymanAsker = g.staymanSeat = static_cast<core::i16>(seat);
        return bid(g, 2, CLUBS, "Make a Stayman 2 Clubs bid, following 1 No Trumps.");
    }
    return 0;
}

// Partner answered two hearts: game or a part score in hearts with four of them, no trumps
// without, or a look for a spade fit.
int afterTwoHearts(GameState& g, int h, int s, int hcp) {
    if (h == 4 && hcp == 8 && high(g) < 33)
        return bid(g, 3, HEARTS, "Bid 3H as we both have 4 Heart cards and not enough for game.");
    if ((h >= 5 || (h == 4 && hcp >= 9)) && high(g) < 43)
        return bid(g, 4, HEARTS, "Bid 4H game as we both have long Hearts cards.");
    if (hcp >= 10 && high(g) < 35)
        return bid(g, 3, NOTRUMPS, "Bid 3 NT game as we both have enough points but no fit in Hearts.");
    if (h == 3 && high(g) < 25) return bid(g, 2, NOTRUMPS, "Bid 2 NT game with these points but no fit in Hearts.");
    if (s >= 4 && high(g) <= 23) return bid(g, 2, SPADES, "Bid 2 S to look for a fit in Spades.");
    if (s >= 4 && high(g) < 34) return bid(g, 3, SPADES, "Bid 3 S to look for a fit in Spades as I could not bid 2 S.");
    if (s >= 4 && high(g) <= 43)
        return bid(g, 4, SPADES, "Bid 4 S to look for a fit in Spades as I could not bid 2 or 3 S.");
    return call(g, 0, "No usable golden fit with partner");
}

// Partner answered two spades.
int afterTwoSpades(GameState& g, int s, int hcp) {
    if (s == 4 && hcp == 8 && high(g) < 34)
        return bid(g, 3, SPADES, "Bid 3S as we both have 4 Spades cards and not enough for game.");
    if ((s >= 5 || (s == 4 && hcp >= 9)) && high(g) < 44)
        return bid(g, 4, SPADES, "Bid 4S game as we both have long Spades cards.");
    if (hcp >= 10 && high(g) < 35)
        return bid(g, 3, NOTRUMPS, "Bid 3 NT game as we both have enough points but no fit in Spades.");
    if (s == 3 && high(g) < 34) return bid(g, 3, SPADES, "Bid 3 S with these points but no fit in Spades.");
    if (s == 2 && high(g) <= 24) return bid(g, 2, NOTRUMPS, "Bid 2 NT with these points but no fit in Spades.");
    return call(g, 0, "No usable golden fit with partner");
}

// The asker's turn after partner's answer; the ask is no longer pending whatever it decides.
int continuation(GameState& g, int seat) {
    if (g.staymanAsker != seat || previousCall(g, seat, seat) != TWO_CLUBS) return 0;
    const int answer = previousCall(g, core::partnerOf(seat), seat);
    g.staymanAsker = 0;
    const int h = countInSuit(g, seat, HEARTS), s = countInSuit(g, seat, SPADES);
    const int hcp = highCardPoints(g, seat);
    if (answer == 22) return call(g, 0, "No golden fit with partner");
    if (answer == 23) return afterTwoHearts(g, h, s, hcp);
    if (answer == 24) return afterTwoSpades(g, s, hcp);
    if (answer == PASS && high(g) == 22) return call(g, 0, "No golden fit with partner assuming he wanted 2D");
    return 0;
}

// A computer player's two clubs over partner's 1NT that was not an ask: three clubs with a long
// club suit and a few points, else a pass. The sentence is the note the book gets after the rule's.
int correction(GameState& g, int seat) {
    if (seat == core::SOUTH || g.staymanAsker != 0 || g.auction[g.auctionRound][seat] != TWO_CLUBS) return 0;
    if (!overPartnersOneNoTrump(g, seat)) return 0;
    const int clubs = countInSuit(g, seat, CLUBS);
    const bool longClubs = clubs >= 6 || (clubs >= 5 && biddingStyleOf(g, seat) == 2);
    if (longClubs && highCardPoints(g, seat) >= 4)
        return bid(g, 3, CLUBS, ", but cannot bid 2 Club as that is Stayman, bid 3");
    return pass(g, ", but cannot bid 2 Club as that is Stayman, not strong enough for 3, so pass");
}

}  // namespace

int staymanRules(GameState& g, int seat, int mode) {
    if (!staymanOn(g)) return 0;
    if (mode == 0) return ask(g, seat);
    if (mode == 1) return continuation(g, seat);
    if (mode == 3) return correction(g, seat);
    return 0;
}

}  // namespace bidding
