#include "bidding/rules.h"

namespace bidding {

namespace {

constexpr int STANDARD = 0;
constexpr int ACOL = 1;

// Diamonds when the seat holds more diamonds than clubs, otherwise clubs.
int longerMinor(const GameState& g, int seat) {
    return countInSuit(g, seat, core::DIAMONDS) > countInSuit(g, seat, core::CLUBS) ? core::DIAMONDS : core::CLUBS;
}

int suitsOfFiveOrMore(const GameState& g, int seat) {
    int n = 0;
    for (int suit = core::CLUBS; suit <= core::SPADES; ++suit)
        if (countInSuit(g, seat, suit) >= 5) ++n;
    return n;
}

}  // namespace

// Nobody has bid yet: no-trump openings by strength with a balanced hand, the defensive
// pre-empt, passes with too little, then one or two of the longer minor or of the long suit.
int openingRules(GameState& g, int seat) {
    const int hcp = highCardPoints(g, seat);
    const bool bal = isBalanced(g, seat);
    const core::LongSuit ls = longestSuit(g, seat);
    const int system = g.biddingSystem;

    if (system == STANDARD && hcp >= 16 && hcp <= 18 && bal)
        return bid(g, 1, core::NOTRUMPS, "bid 1NT with 16-18 HCP & a balanced hand");
    if (system == ACOL && hcp == 12 && ls.length >= 5 && bal)
        return bid(g, 1, core::NOTRUMPS, "bid 1NT weak with 12 HCP, a 5 card suit & a balanced hand");
    if (system == ACOL && hcp >= 13 && hcp <= 14 && bal)
        return bid(g, 1, core::NOTRUMPS, "bid 1NT weak with 12-14 HCP & a balanced hand");
    if (system == ACOL && hcp >= 15 && hcp <= 19 && bal)
        return bid(g, 1, core::NOTRUMPS, "bid 1NT strong with 15-19 HCP & a balanced hand");
    if (system == STANDARD && hcp >= 21 && hcp <= 22 && bal)
        return bid(g, 2, core::NOTRUMPS, "bid 2NT with 21-22 HCP & a balanced hand");
    if (system == ACOL && hcp >= 20 && hcp <= 22 && bal)
        return bid(g, 2, core::NOTRUMPS, "bid 2NT with 20-22 HCP & a balanced hand");
    if (hcp >= 25 && hcp <= 32 && bal)
        return bid(g, 3, core::NOTRUMPS, "bid 3NT with 25-32 HCP & a balanced hand");
    if (hcp >= 33 && hcp <= 36 && bal)
        return bid(g, 6, core::NOTRUMPS, "bid 6NT slam with 33-35 HCP & a balanced hand");
    if (hcp >= 37 && bal)
        return bid(g, 7, core::NOTRUMPS, "bid 7NT with 37+ HCP & a balanced hand");

    if (hcp >= 6 && hcp <= 10 && ls.length >= 7) {
        const int tricks = preemptTricks(g, seat, ls.suit);
        if (tricks != core::NOT_SUITABLE && tricks > 5)
            return bid(g, 3, ls.suit, "Bid defensive pre-empt 3 bid with a strong 7+ card suit & 6-10 HCP & 6 or 7 tricks");
    }

    if (system == STANDARD && hcp <= 10)
        return pass(g, "Pass with low HCP");
    if (system == ACOL && hcp <= 9)
        return pass(g, "Pass with low HCP");
    if (system == STANDARD && hcp == 11 && ls.length <= 5)
        return pass(g, "Pass with HCP 11, no 6 card suit");
    if (system == ACOL && hcp >= 10 && hcp <= 11 && ls.length <= 4)
        return pass(g, "Pass with HCP <12, without 2 5 card suits");
    if (system == ACOL && hcp >= 10 && hcp <= 11 && ls.length == 5 && suitsOfFiveOrMore(g, seat) < 2)
        return pass(g, "Pass with HCP <12, only 1 5 card suit");
    if (hcp == 12 && ls.length <= 4)
        return pass(g, "Pass with HCP 12 & no 5 card suit");

    if (ls.length <= 4 && hcp >= 22)
        return bid(g, 2, longerMinor(g, seat), "HCP 22+, no 5 card suits, jump bid longest minor suit");
    if (ls.length <= 4)
        return bid(g, 1, longerMinor(g, seat), "No 5 card suits, bid longest minor suit");
    if (ls.length >= 5 && hcp >= 22)
        return bid(g, 2, ls.suit, "HCP 22+, jump bid 5+ long suit");
    return bid(g, 1, ls.suit, "HCP 11+, Bid 5+ long suit");
}

}  // namespace bidding
