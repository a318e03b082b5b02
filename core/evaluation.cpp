#include "core/evaluation.h"

#include <algorithm>
#include <array>

#include "core/encodings.h"
#include "core/knowledge.h"

namespace core {

namespace {

// The seat's cards in each suit 1..4: from the decision's sight while one is held, else counted in
// one pass over the hand (the bidding asks these of whole hands many times a call).
std::array<int, 5> suitLengths(const GameState& g, int seat) {
    std::array<int, 5> n{};
    if (seat < 1 || seat > 4) return n;
    if (g.decisionSight.view) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) n[suit] = countInSuit(g, seat, suit);
        return n;
    }
    std::array<int, 8> bySuit{};
    for (int slot = 1; slot <= 13; ++slot) {
        const int suit = g.handSuit[slot][seat];
        bySuit[suit & 7] += (g.handRank[slot][seat] != 0) & (suit >= CLUBS) & (suit <= SPADES);
    }
    std::copy(bySuit.begin() + CLUBS, bySuit.begin() + SPADES + 1, n.begin() + CLUBS);
    return n;
}

}  // namespace

int rankInSlot(const GameState& g, int seat, int slot) { return slot == 0 ? 0 : g.handRank[slot][seat]; }

int highestRank(const GameState& g, int seat, int suit) { return rankInSlot(g, seat, suitProfile(g, seat, suit).highest); }
int secondRank(const GameState& g, int seat, int suit) { return rankInSlot(g, seat, suitProfile(g, seat, suit).second); }
int thirdRank(const GameState& g, int seat, int suit) { return rankInSlot(g, seat, suitProfile(g, seat, suit).third); }

int highCardPoints(const GameState& g, int seat) {
    int hcp = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] > 10) hcp += g.handRank[slot][seat] - 10;
    return hcp;
}

int totalPoints(const GameState& g, int seat) {
    int tp = highCardPoints(g, seat);
    const std::array<int, 5> lengths = suitLengths(g, seat);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = lengths[suit];
        if (length < 3) tp += 5 - 2 * length;
    }
    return tp;
}

LongSuit longestSuit(const GameState& g, int seat) {
    // Spades first and only a strictly longer suit replaces the best, so ties go to the higher suit.
    LongSuit best;
    const std::array<int, 5> lengths = suitLengths(g, seat);
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        const int length = lengths[suit];
        if (length > best.length) best = {length, suit};
    }
    return best;
}

bool isBalanced(const GameState& g, int seat) {
    int doubletons = 0;
    const std::array<int, 5> lengths = suitLengths(g, seat);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = lengths[suit];
        if (length < 2) return false;
        if (length == 2) ++doubletons;
    }
    return doubletons <= 1;
}

int biddingStyleOf(const GameState& g, int seat) {
    // The user's side bids in partner's style; the opponents in their own when it is set apart.
    if (teamOf(seat) == 1 && (g.oppositionStyle & 1)) return (g.oppositionStyle & 6) / 2;
    return g.partnerStyle;
}

bool mySideVulnerable(const GameState& g, int seat) {
    const int team = teamOf(seat);
    if (g.rubberScoring != 0) return (g.vulnerableTeams & team) != 0;
    if (g.chicagoDeal == 1) return false;
    if (g.chicagoDeal == 4) return true;
    if (g.chicagoDeal == 2 || g.chicagoDeal == 3) {
        const bool dealersSide = teamOf(g.dealer) == team;
        return g.chicagoDealerVulnerable != 0 ? dealersSide : !dealersSide;
    }
    return false;
}

bool hasStopper(const GameState& g, int seat, int suit) {
    const int length = countInSuit(g, seat, suit);
    if (length == 0) return false;
    return 14 - highestRank(g, seat, suit) < length;
}

static int countRank(const GameState& g, int seat, int rank) {
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] == rank) ++n;
    return n;
}

int acesHeld(const GameState& g, int seat) { return countRank(g, seat, ACE); }
int kingsHeld(const GameState& g, int seat) { return countRank(g, seat, KING); }

int preemptTricks(const GameState& g, int seat, int suit) {
    if (secondRank(g, seat, suit) <= 10) return NOT_SUITABLE;
    const int missing = higherOutstanding(g, seat, QUEEN, suit);  // of the ace and king
    if (missing >= 2) return NOT_SUITABLE;
    int tricks = countInSuit(g, seat, suit) - missing;
    for (int slot = 1; slot <= 13; ++slot) {
        const int rank = g.handRank[slot][seat];
        const int cardSuit = g.handSuit[slot][seat];
        if (rank == 0 || cardSuit == suit || rank < QUEEN) continue;
        if (rank + countInSuit(g, seat, cardSuit) > 14) ++tricks;
    }
    if (mySideVulnerable(g, seat)) --tricks;
    return tricks;
}

int preemptSupportTricks(const GameState& g, int seat, int suit) {
    int tricks = acesHeld(g, seat);
    for (int slot = 1; slot <= 13; ++slot) {
        const int rank = g.handRank[slot][seat];
        const int cardSuit = g.handSuit[slot][seat];
        if (rank == KING && countInSuit(g, seat, cardSuit) > 1) ++tricks;
        if (rank == QUEEN && higherOutstanding(g, seat, QUEEN, cardSuit) <= 1 &&
            countInSuit(g, seat, cardSuit) > 2)
            ++tricks;
    }
    const int support = countInSuit(g, seat, suit);
    if (support > 2) tricks += support - 2;
    if (mySideVulnerable(g, seat)) ++tricks;
    const int style = biddingStyleOf(g, seat);
    if (style == 0) --tricks;
    if (style == 1 && tricks > 5) --tricks;
    return std::min(tricks, 6);
}

int longSuitLevel(const GameState& g, int seat, int suit, int length) {
    const int style = biddingStyleOf(g, seat);
    const bool suitable = (style != 0 && secondRank(g, seat, suit) >= JACK) ||
                          thirdRank(g, seat, suit) >= JACK;
    if (!suitable) return NOT_SUITABLE;
    int level = 0;
    for (int other = CLUBS; other <= SPADES; ++other) {
        if (other == suit) continue;
        if (thirdRank(g, seat, other) == QUEEN)
            level += 3;
        else if (secondRank(g, seat, other) == KING)
            level += 2;
        else if (highestRank(g, seat, other) == ACE)
            level += 1;
    }
    level += length - 4;
    return std::min(level, secondRank(g, seat, suit) == KING ? 6 : 5);
}

int notrumpTricks(const GameState& g, int seat) {
    int tricks = 0;
    int run = 0;
    int previousSuit = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const int rank = g.handRank[slot][seat];
        const int suit = g.handSuit[slot][seat];
        if (suit != previousSuit) run = 0;
        previousSuit = suit;
        if (rank == 0) continue;
        if (run > 2 || higherOutstanding(g, seat, rank, suit) == 0) {
            ++tricks;
            ++run;
        }
    }
    return std::min(tricks, 11);
}

}  // namespace core
