// A hand as the analysis sees it: the deal, dealer, vulnerability, contract and the cards played,
// copied out of the game record. The analysis never works on the record itself: whoever wants a
// verdict copies the hand on the game's thread and hands the copy to the solver, which may run
// elsewhere. Every deal and play is checked here before it reaches the solver, which would
// otherwise answer a fault by writing a dump file into the current folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace analysis {

// The cards of each seat by suit: [seat 1..4][suit 1..4], bit r set for rank r (2..14).
using Holdings = std::array<std::array<std::uint16_t, 5>, 5>;

struct Card {
    int rank = 0;  // 2..14
    int suit = 0;  // 1..4
    bool operator==(const Card&) const = default;
};

struct PlayedHand {
    Holdings deal{};        // the hands as dealt
    int dealer = 0;         // seat 1..4
    int vulnerable = 0;     // team bit mask: 1 West-East, 2 North-South
    int declarer = 0;       // seat 1..4; 0 when the hand was passed out
    int trumps = 0;         // strain 1..5
    std::vector<Card> play; // the cards in the order they were played, from the opening lead
};

// The hand in the record: the deal as dealt (played cards included), the dealer, the vulnerability
// in force (rubber or Chicago), the contract, and the cards played so far trick by trick.
PlayedHand copyOfHand(const core::GameState& g);

// True when all thirteen tricks of the record's hand have been played.
bool handPlayedOut(const core::GameState& g);

// The fault of a deal in our words, or nothing when it is sound: no card is held twice and every
// seat holds the same number of cards (13 for a whole deal, fewer for an ending).
std::optional<std::string> checkDeal(const Holdings& deal);

// The number of cards each seat holds (1..13), or 0 when the seats differ.
int cardsEach(const Holdings& deal);

// The fault of a hand and its play: a sound deal, a declarer and a strain, at least one card, and
// every card held by the seat whose turn it was and following suit when it could.
std::optional<std::string> checkPlay(const PlayedHand& h);

// The seat that played each card of a checked play, in order.
std::vector<int> playersOf(const PlayedHand& h);

}  // namespace analysis
