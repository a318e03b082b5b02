// Dealing the four hands: random, or skewed towards long suits or high cards for chosen seats by
// refusing drawn cards with a probability set by the bias. Every deal is a deal of the full pack.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace core {

// suitSkew and highCardSkew from dealSkew and skewBias.
void prepareSkewTables(GameState& g);

// The cards of a deal by deck index, in the order drawn, and the seat dealt first; each seat in
// turn takes the next 13.
struct DrawnDeal {
    std::array<std::uint8_t, 52> cards;
    std::uint8_t first;
};

// Draws a deal by the skew tables from the record's generator; the record keeps no card of it.
DrawnDeal drawDeal(GameState& g);

// Puts a drawn deal into the hand slots, each hand in the order drawn; the deck is left with no
// rank, as after dealing.
void placeDeal(GameState& g, const DrawnDeal& d);

// Deals 13 cards to each seat from a full deck by the skew tables, each hand in the order drawn.
// Uses the record's generator; seeding is the caller's business.
void dealCards(GameState& g);

// A new deal: the skew tables, the cards, then each hand sorted for display. The loop calls it at
// each new deal, after the hand tables are cleared.
void dealHands(GameState& g);

}  // namespace core
