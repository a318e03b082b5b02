#include "bidding/cascade.h"

#include "bidding/explanations.h"
#include "bidding/rules.h"

namespace bidding {

// The one rule before all others: a hand of thirteen cards in one suit bids seven of it (all
// thirteen are then of the first card's suit).
static int allTrumps(GameState& g, int seat) {
    const int suit = g.handSuit[1][seat];
    if (g.handSuit[13][seat] != suit) return 0;  // the last card is of another suit: not all thirteen
    if (countInSuit(g, seat, suit) == 13 && high(g) < 70 + suit)
        return bid(g, 7, suit, "You have all the trumps - don't muck around, just bid out");
    return 0;
}

int cascadeCall(GameState& g, int seat) {
    int code = allTrumps(g, seat);
    if (code == 0) code = aceConventionRules(g, seat, 1);
    if (code == 0) code = aceConventionRules(g, seat, 2);
    if (code == 0) code = staymanRules(g, seat, 0);
    if (code == 0) code = staymanRules(g, seat, 1);
    if (code == 0) {
        if (g.opener != 0 && g.opener != seat)
            code = seat == g.responder ? responderRules(g, seat) : competitiveRules(g, seat);
        else if (g.auctionRound > 1)
            code = openerLaterRounds(g, seat);
        else
            code = openingRules(g, seat);
    }
    // Every group ends in a pass; a group that made no call leaves the seat passing.
    if (code == 0) code = core::PASS;
    return code;
}

int chooseComputerCall(GameState& g, int seat) {
    const int code = cascadeCall(g, seat);
    g.auction[g.auctionRound][seat] = static_cast<core::i16>(code);
    writeBiddingLogic(g, g.bidSentence);
    return code;
}

}  // namespace bidding
