// The rules of trick play: who plays each seat, what the user is told, when a pick is refused,
// which card wins, and the card-play engine's knowledge of voids and trumps kept up to date after
// every card and every trick. The game loop calls these in the order of the play of a hand.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/knowledge.h"

namespace core {

// ---- Who plays ----

// True when the user plays the seat's cards, false when the computer does. Read at each turn.
bool userPlaysSeat(const GameState& g, int seat);

// The hand turned face up after the opening lead: the dummy, or North when North declares and the
// user plays for partner. Read at trick 1, position 2.
int seatTurnedUp(const GameState& g);

// ---- The user's turn ----

// The status-line text when the user is to play the seat ("" for a seat the user does not play).
// Written when the user's turn begins.
std::string statusLineText(const GameState& g, int seat, int position);

// The status-line text of a refused revoke.
inline const std::string REVOKE_TEXT = "renegue !! ";

// The slot of the seat that still holds the card numbered cardNumber, 0 when none. Called when a
// pick arrives; 0 means the pick is dropped.
int slotOfPickedCard(const GameState& g, int seat, int cardNumber);

// The first slot that still holds a card: at trick 13 the user's last card is played without a pick.
int firstHeldSlot(const GameState& g, int seat);

// The follow-suit rule: any card leads; a follower plays the led suit while it holds one.
bool followsSuit(const GameState& g, int seat, int slot, int position);

// followsSuit for the user's pick; on a revoke shows REVOKE_TEXT on the status line and plays
// a random complaint (when sound is on) and returns false. The loop then clears the pick.
bool checkFollowsSuit(GameState& g, int seat, int slot, int position);

// ---- Play of a card and of a trick ----

// Start of play, before the first trick: trumpStage and, in no trumps, every seat void in strain 5.
void startOfPlay(GameState& g);

// Before every card, before suitCounts runs for the seat: declarer seeing both opponents
// believed out of trumps sets trumpStage to 4.
void beforeCard(GameState& g, int seat);

// After a computer seat has chosen its card (not after the user's): counts finesseMark down.
void countDownFinesseMark(GameState& g, int seat);

// Records the card in the slot as the seat's card to the current trick at the position (1..4):
// led suit, winning card, trick tables, and the slot emptied (played-card code in handSuit).
void recordCard(GameState& g, int seat, int slot, int position);

// After every card, once it is recorded: the void knowledge of every viewer brought up to date.
void afterCard(GameState& g, int seat, int position);
// The same from the sight of the position after the card (the game loop's view of the turn).
void afterCard(GameState& g, const CardSight& seen, int seat, int position);

// The seat whose card is winning the current trick, from winningRank and winningSuit.
int trickWinner(const GameState& g);

// After the fourth card: the winner (returned), the trick counted, the knowledge after a trick
// and the trump rules, then leader = winner and the led suit marked as led. trickNumber is left
// for the loop to advance.
int endOfTrick(GameState& g);
int endOfTrick(GameState& g, const CardSight& seen);

}  // namespace core
