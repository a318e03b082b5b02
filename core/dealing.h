// Dealing the four hands: random, or skewed towards long suits or high cards for chosen seats by
// refusing drawn cards with a probability set by the bias. Every deal is a deal of the full pack.
#pragma once

#include "core/game_state.h"

namespace core {

// suitSkew and highCardSkew from dealSkew and skewBias.
void prepareSkewTables(GameState& g);

// Deals 13 cards to each seat from a full deck by the skew tables, and sorts each hand for
// display. Uses the record's generator; seeding is the caller's business.
void dealCards(GameState& g);

// A new deal: the skew tables, then the cards. The loop calls it at each new deal, after the hand
// tables are cleared.
void dealHands(GameState& g);

}  // namespace core
