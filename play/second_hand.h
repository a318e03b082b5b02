// The follow-suit rule groups shared by the positions after the lead (second, third and fourth
// hand), and the small notions they are written in. Every group returns the slot of the card it
// chooses (keeping its explanation in g.explanation through choose), or 0 when none of its rules
// fires, so that the caller goes on with the next group. All of them assume that the seat holds at
// least one card of the led suit unless said otherwise; none of them ever picks a card of another
// suit.
#pragma once

#include <array>
#include <string>

#include "play/rules.h"

namespace play {

// ---- Notions of the follow-suit rules (all read fresh from the record) ----
// Kept in their own namespace so that files with helpers of the same names can include this one.
namespace follow {

// (The small notions are defined here: the rules of every position ask them at many cards.)
// Rank of the card in the seat's slot; 0 for slot 0.
inline int rankIn(const GameState& g, int seat, int slot) {
    if (slot < 1 || slot > 13 || seat < 1 || seat > 4) return 0;
    return g.handRank[slot][seat];
}
// The seat's lowest card of the suit ranked above `rank`; 0 when there is none.
int lowestAbove(const GameState& g, int seat, int suit, int rank);
// The seat's lowest card of the led suit ranked above x; 0 when there is none.
int beat(const GameState& g, int seat, int x);
// The card winning the trick is a card of another suit than the one led.
inline bool trickRuffed(const GameState& g, const Turn& t) { return t.winningSuit != g.ledSuit; }
// Partner has played to this trick and partner's card is the winning card.
inline bool partnerWinning(const GameState& g, const Turn& t) {
    const int trick = g.trickNumber;
    if (t.partner < 1 || t.partner > 4 || g.trickRank[trick][t.partner] == 0) return false;
    return g.trickRank[trick][t.partner] == t.winningRank && g.trickSuit[trick][t.partner] == t.winningSuit;
}
// The seat is declarer or dummy.
inline bool onDeclaringSide(const GameState& g, int seat) {
    return g.declarer != 0 && (seat == g.declarer || seat == g.dummy);
}
// Contract level: 1..7.
inline int contractLevel(const GameState& g) { return core::levelOf(g.contractBid); }
// The seat's card in the slot has no higher card of its suit outstanding (own view).
inline bool isMaster(const GameState& g, int seat, int slot) {
    if (rankIn(g, seat, slot) == 0) return false;
    return higherOutstanding(g, seat, g.handRank[slot][seat], g.handSuit[slot][seat]) == 0;
}
// The viewer believes (knows) the seat holds no card of the suit; nobody holds a card of strain 5.
inline bool believesVoid(const GameState& g, int viewer, int seat, int suit) {
    if (suit == core::NOTRUMPS) return true;
    if (suit < 1 || suit > 5 || seat < 1 || seat > 4 || viewer < 0 || viewer > 4) return false;
    return g.believedVoid[suit][seat][viewer] != 0;
}
inline bool knowsVoid(const GameState& g, int viewer, int seat, int suit) {
    if (suit == core::NOTRUMPS) return true;
    if (suit < 1 || suit > 5 || seat < 1 || seat > 4 || viewer < 0 || viewer > 4) return false;
    return g.knownVoid[suit][seat][viewer] != 0;
}
// Slots of a seat's cards (thirteen at most), kept without an allocation: the rules ask for them
// at many cards.
struct SlotList {
    std::array<int, 13> slots{};
    int count = 0;
    const int* begin() const { return slots.data(); }
    const int* end() const { return slots.data() + count; }
    bool empty() const { return count == 0; }
    int size() const { return count; }
    int front() const { return slots[0]; }
    void push_back(int slot) { slots[count++] = slot; }
};
// Slots of the seat's cards of the suit, lowest rank first.
SlotList cardsOf(const GameState& g, int seat, int suit);
// The seat's sure winners outside trumps: myLength - myLosers over the side suits, leaving out
// suits an opponent is believed void in while not believed void in trumps.
int sureWinners(const GameState& g, int seat);
// Both opponents of the seat are believed void in trumps (always so in no trumps).
bool opponentsVoidInTrumps(const GameState& g, int seat);

}  // namespace follow

// ---- Second hand ----

// Second-hand opener when the dummy plays next (the seat holds masters and non-masters of led).
// Sets g.dummyNextOpenerChose when it chooses the card, so that the driver keeps that card.
int dummyNextOpener(GameState& g, const Turn& t);
// The same opener for a seat void in the led suit: true when the card to beat (the higher of the
// winning card and dummy's top card of led) has more than one higher card out, which sends the
// seat to the discard rules instead of ruffing.
bool dummyNextOpenerDiscards(const GameState& g, const Turn& t);

// ---- Rule groups of second and third hand ----

// Next seat (not the dummy) believed void in led; group 1 when it is also believed void in trumps.
int nextPlayerVoidRules(GameState& g, const Turn& t);
int nextPlayerVoidGroup1(GameState& g, const Turn& t);
int nextPlayerVoidGroup2(GameState& g, const Turn& t);
// The dummy plays next.
int dummyNextRules(GameState& g, const Turn& t);
// The dummy played just before the seat.
int dummyBeforeRule(GameState& g, const Turn& t);
// True when the defender's top card, played now, would only let the dummy win with its equal card.
bool dummyGuardTest(const GameState& g, const Turn& t);
// Declarer or dummy with a master and a card one below it: finesse with the second-highest card
// (the planned finesse of a finesseMark first, in third position).
int finesseTests(GameState& g, const Turn& t);
// Take the trick with a master of led.
int winnerRule(GameState& g, const Turn& t);
// Two top or two second-highest cards: play the highest.
int twoHonourRules(GameState& g, const Turn& t);
// The highest card below the queen that beats the winning card.
int belowQueenRule(GameState& g, const Turn& t);
// Play low; a defender in second or fourth hand, eight times in ten, plays the highest card worth
// no more than its lowest.
int lowCardRules(GameState& g, const Turn& t);
// The right-hand opponent won last time with the same strength: play over it now.
int duckedLastTimeRule(GameState& g, const Turn& t);
// Declaring side in second hand: play a master that beats the winning card.
int declaringTeamTopRules(GameState& g, const Turn& t);
// Following in trumps with a low trump (or its highest equivalent for a defender).
int lowTrumpFollow(GameState& g, const Turn& t);

// ---- Shared by third and fourth hand (third_hand.cpp) ----

// With two cards of led including a master, win and return the suit to partner's long holding.
int unblockRule(GameState& g, const Turn& t);

}  // namespace play
