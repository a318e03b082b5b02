// What a seat may know of the cards, and the questions the card-play rules (and a few bidding
// rules) ask about it. Every query is a pure read of the record, except suitCounts, which fills
// the per-suit counts of the deciding seat. Slot results are 0 when there is no such card.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/encodings.h"
#include "core/game_state.h"

namespace core {

// A new deal: both void tables, suitLed and firstLeadSuit cleared, then every seat void in
// strain 5 for every viewer 1..4. The loop calls it at each new deal, abort and load.
void clearKnowledge(GameState& g);

// The visibility rule: a viewer sees its own hand, the dummy's remaining cards (but the seat on
// declarer's left does not while trick 1 is in progress), and declarer and dummy see each other.
// Played cards are seen by everybody.
bool seesHand(const GameState& g, int viewer, int seat);

// True when the slot still holds a card (rank not 0) and it is of the suit.
// (Defined here, as is countInSuit: the card-play rules ask them many times for every card.)
inline bool holdsInSlot(const GameState& g, int seat, int slot, int suit) {
    if (seat < 1 || seat > 4 || slot < 1 || slot > 13) return false;
    return g.handRank[slot][seat] != 0 && g.handSuit[slot][seat] == suit;
}

// Number of cards of the suit still in the seat's hand.
// (Answered from the decision's sight while one is held, else counted from the hand.)
inline int countInSuit(const GameState& g, int seat, int suit);

// countInSuit counted from the hand, whatever sight the record holds.
inline int countInSuitCounted(const GameState& g, int seat, int suit) {
    if (seat < 1 || seat > 4) return 0;
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot) n += (g.handRank[slot][seat] != 0) & (g.handSuit[slot][seat] == suit);
    return n;
}

// Cards of the suit above `rank` that are neither played nor in the seat's own hand; 0 when the
// seat knows all three other seats are void in the suit; 5 when the count cannot be made.
// Seat 0 holds no hand: it counts the cards above `rank` that nobody has played yet.
// (Answered from the decision's sight while one is held, else counted from the tables.)
inline int higherOutstanding(const GameState& g, int seat, int rank, int suit);

// higherOutstanding counted from the tables, whatever sight the record holds.
int higherOutstandingCounted(const GameState& g, int seat, int rank, int suit);

// higherOutstanding, less partner's cards above `rank` when the seat is declarer or dummy.
// (Answered from the decision's sight while one is held, else counted from the tables.)
inline int higherOutstandingSide(const GameState& g, int seat, int rank, int suit);

// higherOutstandingSide counted from the tables, whatever sight the record holds.
int higherOutstandingSideCounted(const GameState& g, int seat, int rank, int suit);

// higherOutstanding, less the dummy's cards above `rank` when the seat is not the dummy and sees it.
int higherOutstandingSeen(const GameState& g, int seat, int rank, int suit);

// The counts behind higherOutstanding gathered once, for many questions about a position whose
// hands and tricks (and trick number) stay as they are while it is used (the void tables may
// change: they are read afresh at every question). The overloads taking it give exactly the plain
// queries' results.
CardSight cardSight(const GameState& g);
inline int higherOutstanding(const GameState& g, const CardSight& sight, int seat, int rank, int suit);
inline int higherOutstandingSide(const GameState& g, const CardSight& sight, int seat, int rank, int suit);
inline int countInSuit(const GameState& g, const CardSight& sight, int seat, int suit);

// The sight of the position once the seat's card in the slot is recorded as played to the current
// trick (recordCard): called just before recordCard, it moves the card from the seat's hand to the
// played cards, which is what cardSight would gather afterwards. A move it cannot follow so (the
// trick's place for the seat already taken, a card the sight does not hold) makes it irregular.
void movePlayedCard(CardSight& sight, const GameState& g, int seat, int slot);

// Cards of the suit still out of the seat's sight of its own hand: higherOutstanding with rank 1.
// (For the side's or the seen view, call higherOutstandingSide / higherOutstandingSeen with rank 1.)
int outstandingCount(const GameState& g, int seat, int suit);

// Slots of the seat's highest, second, third highest and lowest card of a suit (0 = none).
struct SuitProfile {
    int highest = 0;
    int second = 0;
    int third = 0;
    int lowest = 0;
};
// (Read off the decision's sight while one is held, else from the hand.)
inline SuitProfile suitProfile(const GameState& g, int seat, int suit);

// suitProfile read from the hand, whatever sight the record holds.
SuitProfile suitProfileCounted(const GameState& g, int seat, int suit);

// Slot of the highest card of the suit ranked below the third highest; 0 with fewer than four.
int fourthHighest(const GameState& g, int seat, int suit);

// Fills myLength ... partnerLosers2Own of the record for the deciding seat (suits 1..4).
// Reads the current trick (leader, ledSuit, winningRank, winningSuit) for the run test.
void suitCounts(GameState& g, int seat);
// The same from a sight of the position gathered already (the game loop's view of the turn).
void suitCounts(GameState& g, int seat, const CardSight& sight);

// Tricks the declaring side expects from the suit, from the counts suitCounts left for the
// seat; 0 for a defender.
int sideSuitTricks(const GameState& g, int seat, int suit);

// True when an opponent of the seat has bid the suit in the auction so far.
bool opponentsBidSuit(const GameState& g, int seat, int suit);

// The engine's deterministic chance test, threshold 0..9: the same position gives the same answer.
bool dealLuck(const GameState& g, int threshold);

// True when a defender on lead would lead the suit into the dummy's strength or a ruff.
bool intoDummyDanger(const GameState& g, int suit, int seat);

// ---- The answers from a sight, defined here: the card-play rules and the upkeep after every
// card ask them many times a card, most often with a constant rank or seat.

namespace sight_detail {

// Number of bits set in each byte value.
inline constexpr std::array<std::uint8_t, 256> BITS_IN_BYTE = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int i = 1; i < 256; ++i) bits[i] = static_cast<std::uint8_t>(bits[i / 2] + (i & 1));
    return bits;
}();

// Cards in the rank set above `rank` (-1..15).
inline int countAbove(std::uint32_t ranks, int rank) {
    const std::uint32_t x = ranks >> (rank + 1);
    return BITS_IN_BYTE[x & 0xff] + BITS_IN_BYTE[(x >> 8) & 0xff];
}

// The seat knows every other seat holds none of the suit.
inline bool othersKnownVoid(const GameState& g, int seat, int suit) {
    for (int u = 1; u <= 4; ++u)
        if (u != seat && g.knownVoid[suit][u][seat] != 1) return false;
    return true;
}

// The questions a regular sight answers (seat 0..4, rank 0..15, suit 1..4); the plain counts
// answer the rest.
inline bool answers(const CardSight& sight, int seat, int rank, int suit) {
    return !sight.irregular && seat >= 0 && seat <= 4 && suit >= 1 && suit <= 4 && rank >= 0 && rank <= 15;
}

inline bool onDeclaringSide(const GameState& g, int seat) {
    return seat >= 1 && seat <= 4 && g.declarer != 0 && (seat == g.declarer || seat == g.dummy);
}

// The profile read off a set of ranks (bit 0 clear) and the slot of each (16 places, all written).
// Read without a branch on how many cards there are, a toss-up at every question: a card that is
// not there reads some place and is then taken as none.
inline SuitProfile profileOfRanks(unsigned ranks, const std::uint8_t* slotOfRank) {
    const unsigned second = ranks & ~std::bit_floor(ranks), third = second & ~std::bit_floor(second);
    auto slotOfTop = [&](unsigned set) {
        const int slot = slotOfRank[(std::bit_width(set) - 1) & 15];
        return set != 0 ? slot : 0;
    };
    SuitProfile p;
    p.highest = slotOfTop(ranks);
    p.second = slotOfTop(second);
    p.third = slotOfTop(third);
    const int lowest = slotOfRank[std::countr_zero(ranks) & 15];
    p.lowest = ranks != 0 ? lowest : 0;
    return p;
}

}  // namespace sight_detail

inline int higherOutstanding(const GameState& g, int seat, int rank, int suit) {
    if (g.decisionSight.view) return higherOutstanding(g, *g.decisionSight.view, seat, rank, suit);
    return higherOutstandingCounted(g, seat, rank, suit);
}

inline int higherOutstanding(const GameState& g, const CardSight& sight, int seat, int rank, int suit) {
    using namespace sight_detail;
    if (!answers(sight, seat, rank, suit)) return higherOutstandingCounted(g, seat, rank, suit);
    if (othersKnownVoid(g, seat, suit)) return 0;
    // Ranks 1..14 above `rank` neither played nor the seat's own (seat 0's set is the played one).
    if (sight.distinct) return countAbove(0x7ffeu & ~(sight.ranks[0][suit] | sight.ranks[seat][suit]), rank);
    int n = 14 - rank - countAbove(sight.ranks[0][suit], rank);
    if (n <= 0) return 0;
    if (seat != 0) n -= countAbove(sight.ranks[seat][suit], rank);
    return n > 0 ? n : 0;
}

inline int higherOutstandingSide(const GameState& g, int seat, int rank, int suit) {
    if (g.decisionSight.view) return higherOutstandingSide(g, *g.decisionSight.view, seat, rank, suit);
    return higherOutstandingSideCounted(g, seat, rank, suit);
}

inline int higherOutstandingSide(const GameState& g, const CardSight& sight, int seat, int rank, int suit) {
    using namespace sight_detail;
    if (!answers(sight, seat, rank, suit)) return higherOutstandingSideCounted(g, seat, rank, suit);
    int n = higherOutstanding(g, sight, seat, rank, suit);
    if (onDeclaringSide(g, seat)) n -= countAbove(sight.ranks[partnerOf(seat)][suit], rank);
    return n > 0 ? n : 0;
}

inline SuitProfile suitProfile(const GameState& g, int seat, int suit) {
    // While a decision holds a regular sight, its rank sets and slots give the profile at once.
    if (const CardSight* view = g.decisionSight.view; view && !view->irregular && seat >= 1 && seat <= 4 && suit >= 1 &&
                                                      suit <= 4)
        return sight_detail::profileOfRanks(view->ranks[seat][suit], &view->slotOf[seat][suit << 4]);
    return suitProfileCounted(g, seat, suit);
}

inline int countInSuit(const GameState& g, int seat, int suit) {
    if (g.decisionSight.view) return countInSuit(g, *g.decisionSight.view, seat, suit);
    return countInSuitCounted(g, seat, suit);
}

inline int countInSuit(const GameState& g, const CardSight& sight, int seat, int suit) {
    using namespace sight_detail;
    if (seat < 1 || seat > 4 || !answers(sight, seat, 0, suit)) return countInSuitCounted(g, seat, suit);
    return countAbove(sight.ranks[seat][suit], -1);
}

}  // namespace core
