// Hand evaluation: points, lengths, shape, honours, the bidding style of a seat, vulnerability and
// the trick estimates some rules use. All are pure reads of the dealt hands (and the auction).
#pragma once

#include "core/game_state.h"

namespace core {

// Rank of the card in a slot of the seat's hand; 0 for slot 0 (no such card).
int rankInSlot(const GameState& g, int seat, int slot);

// Ranks of the seat's highest, second, third highest and lowest card of a suit (0 = none).
int highestRank(const GameState& g, int seat, int suit);
int secondRank(const GameState& g, int seat, int suit);
int thirdRank(const GameState& g, int seat, int suit);

// HCP: ace 4, king 3, queen 2, jack 1.
int highCardPoints(const GameState& g, int seat);

// TP: HCP plus 5 for a void, 3 for a singleton, 1 for a doubleton.
int totalPoints(const GameState& g, int seat);

// Length and suit of the longest suit; between equal lengths the higher-ranking suit.
struct LongSuit {
    int length = 0;
    int suit = 0;
};
LongSuit longestSuit(const GameState& g, int seat);

// 4-3-3-3, 4-4-3-2 or 5-3-3-2.
bool isBalanced(const GameState& g, int seat);

// 0 conservative, 1 standard, 2 cowboy: the style that applies to the seat.
int biddingStyleOf(const GameState& g, int seat);

// The seat's team is vulnerable on this hand (rubber or Chicago).
bool mySideVulnerable(const GameState& g, int seat);

// The seat's highest card of the suit, rank r, has 14 - r smaller than the seat's length.
bool hasStopper(const GameState& g, int seat, int suit);

int acesHeld(const GameState& g, int seat);
int kingsHeld(const GameState& g, int seat);

// The verdict of a trick estimate for a hand that does not suit it.
constexpr int NOT_SUITABLE = -1;

// Tricks for a three-level pre-empt in the long suit (seven or more cards), or NOT_SUITABLE.
int preemptTricks(const GameState& g, int seat, int suit);

// Tricks of the partner of a three-level pre-empt opener in partner's suit (at most 6).
int preemptSupportTricks(const GameState& g, int seat, int suit);

// Level to bid a six-card or longer suit opposite partner's no trumps, or NOT_SUITABLE.
int longSuitLevel(const GameState& g, int seat, int suit, int length);

// Tricks for a no-trump rebid, counted in the stored slot order (at most 11).
int notrumpTricks(const GameState& g, int seat);

}  // namespace core
