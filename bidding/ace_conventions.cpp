// The four-no-trump conventions: Blackwood (answers count aces, and kings over 5NT) and
// Culbertson (answers show two aces, or the one ace by its suit, or none by our lowest suit).
// Each has the ask in an agreed strain, the asker's continuation after partner's answer, and the
// answer to partner's 4NT. The agreed strain of a pending ask is kept in blackwoodStrain or
// culbertsonStrain until the asker's next turn.
#include <string>

#include "bidding/rules.h"
#include "bidding/round_helpers.h"

namespace bidding {

using core::ACE;
using core::KING;
using core::NOTRUMPS;
using core::PASS;
using core::isBid;
using core::strainOf;

namespace {

constexpr int FOUR_NT = 45;
constexpr int FIVE_NT = 55;

// A count as the sentences write it: a number with a leading space.
std::string numberText(int n) { return " " + std::to_string(n); }

// Partner's answer to our ask, or partner's ask we answer: partner's call of the previous round
// while partner has not called yet in this one (we are first or second in the round), else
// partner's call of this round.
struct PartnersCall {
    int code = 0;
    int round = 0;
};
PartnersCall partnersCall(const GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const int round = g.callPosition <= 2 ? g.auctionRound - 1 : g.auctionRound;
    if (round < 1) return {};
    return {g.auction[round][partner], round};
}

// The seat made a no-trump bid in a round before this one.
bool bidNoTrumpsEarlier(const GameState& g, int seat) {
    for (int r = 1; r < g.auctionRound; ++r)
        if (isNoTrumpBid(g.auction[r][seat])) return true;
    return false;
}

// Partner made a no-trump bid below 4NT in a round before `round`: the 4NT is then no ask.
bool partnerBidLowNoTrumpsBefore(const GameState& g, int partner, int round) {
    for (int r = 1; r < round; ++r) {
        const int c = g.auction[r][partner];
        if (isNoTrumpBid(c) && c < FOUR_NT) return true;
    }
    return false;
}

bool partnerBidFourNoTrumpsBefore(const GameState& g, int partner, int round) {
    for (int r = 1; r < round; ++r)
        if (g.auction[r][partner] == FOUR_NT) return true;
    return false;
}

// The asker's continuation shares its decisions between the conventions; only the wording
// differs.
struct ContinuationSentences {
    const char* fourAces;
    const char* settle;
    const char* forcedSix;
    const char* tooHigh;
    const char* leaveToOpponents;
    const char* fiveLevel;
};

// Place the contract in the agreed suit s from the aces both hands hold and partner's answer a.
int placeContract(GameState& g, int s, int aces, int a, const ContinuationSentences& says) {
    if (aces == 4 && high(g) < 60 + s) return bid(g, 6, s, says.fourAces);
    if (high(g) >= 50 + s) {
        if (strainOf(a) == s) return pass(g, says.settle);
        if (a == high(g)) {
            if (high(g) < 60 + s) return bid(g, 6, s, says.forcedSix);
            return pass(g, says.tooHigh);
        }
        return pass(g, says.leaveToOpponents);
    }
    return bid(g, 5, s, says.fiveLevel);
}

// ---------------------------------------------------------------- Blackwood

int blackwoodAsk(GameState& g, int seat, int s) {
    if (!isSuit(s) || high(g) >= FOUR_NT) return call(g, 0, "Cannot unambiguously make a Blackwood bid here.");
    if (bidNoTrumpsEarlier(g, seat)) return call(g, 0, "I bid NT previous so had better not make a Blackwood bid.");
    if (acesHeld(g, seat) == 4) return call(g, 0, "I have 4 Aces in my hand, so will not make a Blackwood bid.");
    g.blackwoodStrain = static_cast<core::i16>(s);
    return call(g, FOUR_NT, "Make a Blackwood bid.");
}

int blackwoodContinuation(GameState& g, int seat) {
    if (previousCall(g, seat, seat) != FOUR_NT || g.blackwoodStrain == 0) return 0;
    const int s = g.blackwoodStrain;
    g.blackwoodStrain = 0;
    const int a = partnersCall(g, seat).code;
    if (!isBid(a)) return call(g, 0, "My Partner passed to my Blackwood Bid.");
    const int aces = (a - 51) + acesHeld(g, seat);
    return placeContract(g, s, aces, a,
                         {"Blackwood response shows we have 4 Aces, bid 6.",
                          "After the Blackwood bid, settle for partner's 5 bid.",
                          "I do not like my partner's Blackwood bid response but I have to bid 6 anyway so bid our best suit.",
                          "The bidding is too high to continue after the Blackwood manoeuvring.",
                          "After the Blackwood bid, leave it to the opposition to go down.",
                          "Blackwood response shows we don't have 4 Aces, bid 5."});
}

// Clubs for 0 or 4, diamonds for 1, hearts for 2, spades for 3, at the given level.
int stepAnswer(int level, int count) { return core::bidCode(level, count == 4 ? core::CLUBS : count + 1); }

int blackwoodAnswer(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const PartnersCall ask = partnersCall(g, seat);
    if (ask.code != FOUR_NT && ask.code != FIVE_NT) return 0;
    if (partnerBidLowNoTrumpsBefore(g, partner, ask.round))
        return call(g, 0, "This is not part of a Blackwood bid as NT was bid previously.");
    if (ask.code == FIVE_NT && !partnerBidFourNoTrumpsBefore(g, partner, ask.round))
        return call(g, 0, "This is not part of a Blackwood bid, as there was no 4NT call.");

    if (ask.code == FOUR_NT) {
        const int n = acesHeld(g, seat);
        const int answer = stepAnswer(5, n);
        if (answer > high(g)) return call(g, answer, "Bid " + numberText(n) + " Ace to the Blackwood bid.");
        return pass(g, "Would like to bid Aces to the Blackwood bid, but the current bid is higher than that, so pass.");
    }
    const int n = kingsHeld(g, seat);
    const int answer = stepAnswer(6, n);
    if (answer > high(g)) return call(g, answer, "Bid " + numberText(n) + " King to the Blackwood bid.");
    return pass(g, "Would like to bid Kings to the Blackwood bid, but the current bid is higher than that, so pass.");
}

// ---------------------------------------------------------------- Culbertson

// The suits we bid: strains of the bids of the seat and partner so far. The asker leaves out
// partner's answer (skipRound), which is not a suit partner wants to play: an answer in an unbid
// suit must still read as that suit's ace.
bool weBidSuit(const GameState& g, int seat, int x, int skipRound = 0) {
    const int partner = core::partnerOf(seat);
    for (int r = 1; r <= g.auctionRound; ++r) {
        if (isBidIn(g.auction[r][seat], x)) return true;
        if (r != skipRound && isBidIn(g.auction[r][partner], x)) return true;
    }
    return false;
}

// The lowest suit we bid; clubs when that is no trumps (or nothing was bid).
int lowestSuitWeBid(const GameState& g, int seat, int skipRound = 0) {
    for (int x = core::CLUBS; x <= core::SPADES; ++x)
        if (weBidSuit(g, seat, x, skipRound)) return x;
    return core::CLUBS;
}

// The seat holds the card of this rank and suit.
bool holdsCard(const GameState& g, int seat, int rank, int suit) {
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] == rank && g.handSuit[slot][seat] == suit) return true;
    return false;
}

int kingsInSuitsWeBid(const GameState& g, int seat) {
    int k = 0;
    for (int x = core::CLUBS; x <= core::SPADES; ++x)
        if (weBidSuit(g, seat, x) && holdsCard(g, seat, KING, x)) ++k;
    return k;
}

int culbertsonAsk(GameState& g, int seat, int s) {
    if (!isSuit(s) || high(g) >= FOUR_NT) return call(g, 0, "Cannot unambiguously make a Culbertson bid here.");
    if (bidNoTrumpsEarlier(g, seat)) return call(g, 0, "I bid NT previous so had better not make a Culbertson bid.");
    const int a = acesHeld(g, seat);
    const int k = kingsInSuitsWeBid(g, seat);
    if (a == 4) return call(g, 0, "I have 4 Aces in my hand, so will not make a Culbertson bid.");
    if (a == 3 || (a == 2 && k >= 1)) {
        g.culbertsonStrain = static_cast<core::i16>(s);
        return call(g, FOUR_NT, "Make a Culbertson bid.");
    }
    if (a == 2) return call(g, 0, "I have 2 Aces but no King in a bid suit, so will not make a Culbertson bid.");
    return call(g, 0, "I do not have enough Aces in my hand to make a Culbertson bid.");
}

int culbertsonContinuation(GameState& g, int seat) {
    if (previousCall(g, seat, seat) != FOUR_NT || g.culbertsonStrain == 0) return 0;
    const int s = g.culbertsonStrain;
    g.culbertsonStrain = 0;
    const PartnersCall answer = partnersCall(g, seat);
    const int a = answer.code;
    if (!isBid(a)) return call(g, 0, "My Partner passed to my Culbertson Bid.");
    int partnersAces = 1;
    if (a == core::bidCode(5, lowestSuitWeBid(g, seat, answer.round))) partnersAces = 0;
    if (a == FIVE_NT) partnersAces = 2;
    const int aces = partnersAces + acesHeld(g, seat);
    return placeContract(g, s, aces, a,
                         {"Culbertson response shows we have 4 Aces, bid 6.",
                          "After the Culbertson bid, settle for partner's 5 bid.",
                          "I do not like my partner's Culbertson bid response, but I have to bid 6 anyway to bid our best suit.",
                          "The bidding is too high to continue after the Culbertson manoeuvring.",
                          "After the Culbertson bid, leave it to the opposition to go down.",
                          "Culbertson response shows we don't have 4 Aces, bid 5."});
}

// The suit of the seat's only ace.
int suitOfAce(const GameState& g, int seat) {
    for (int x = core::CLUBS; x <= core::SPADES; ++x)
        if (holdsCard(g, seat, ACE, x)) return x;
    return 0;
}

int culbertsonAnswer(GameState& g, int seat) {
    const int partner = core::partnerOf(seat);
    const PartnersCall ask = partnersCall(g, seat);
    if (ask.code != FOUR_NT) return 0;
    if (partnerBidLowNoTrumpsBefore(g, partner, ask.round))
        return call(g, 0, "This is not part of a Culbertson bid as NT was bid previously.");
    const int a = acesHeld(g, seat);

    if (a >= 2) {
        if (high(g) < FIVE_NT) return call(g, FIVE_NT, "Bid 2 Aces to the Culbertson bid.");
        return pass(g, "Would like to bid Aces to the Culbertson bid, but the current bid is higher than that, so pass.");
    }
    if (a == 1 && weBidSuit(g, seat, suitOfAce(g, seat))) {
        const int x = suitOfAce(g, seat);
        if (60 + x > high(g)) return bid(g, 6, x, "Bid 1 Ace in a suit we bid to the Culbertson bid.");
        return pass(g, "Would like to show 1 Ace in a bid suit to the Culbertson bid, but the current bid is higher than that, so pass.");
    }
    if (a == 1) {
        const int x = suitOfAce(g, seat);
        if (50 + x > high(g))
            return bid(g, 5, x, "Bid 1 Ace in a suit we have not bid to the Culbertson bid by bidding 5 of that suit.");
        return pass(g, "Would like to show 1 Ace in a suit we have not bid to the Culbertson bid, but the current bid is higher than that, so pass.");
    }
    const int lowest = lowestSuitWeBid(g, seat);
    if (50 + lowest > high(g))
        return bid(g, 5, lowest, "Bid lowest suit that we previously bid, as I have no Aces to the Culbertson bid.");
    const std::string lines =
        "Would like to show\r\nno Aces to the\r\nCulbertson bid, but the\r\ncurrent bid is higher\r\n"
        "than the lowest suit that\r\n we bid, so pass.";
    return callLines(g, PASS, lines, lines);
}

// The continuation and the answer of the convention in force (out of line: without a convention
// the cascade's two questions below are then a read each).
[[gnu::noinline]] int rulesOfConvention(GameState& g, int seat, int mode) {
    if (g.aceConvention == 1) {
        if (mode == 1) return blackwoodContinuation(g, seat);
        if (mode == 2) return blackwoodAnswer(g, seat);
    }
    if (g.aceConvention == 2) {
        if (mode == 1) return culbertsonContinuation(g, seat);
        if (mode == 2) return culbertsonAnswer(g, seat);
    }
    return 0;
}

}  // namespace

int aceConventionAsk(GameState& g, int seat, int strain) {
    if (g.aceConvention == 1) return blackwoodAsk(g, seat, strain);
    if (g.aceConvention == 2) return culbertsonAsk(g, seat, strain);
    return 0;
}

int aceConventionRules(GameState& g, int seat, int mode) {
    if (g.aceConvention == 0) return 0;  // no ace convention is played
    return rulesOfConvention(g, seat, mode);
}

}  // namespace bidding
