// Likely layouts of the cards a seat cannot see: the unseen cards dealt out among the hidden
// hands so that every layout agrees with what the seat knows — its own hand and the hands it sees,
// the cards played, the suits a player has shown out of, and the auction: the engine's computer
// bidders, given the layout, make the calls they made (the user's calls, a person's, are held only
// to the broad limits a call implies). Deterministic for a given seed; the effort is counted in
// draws, never in time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace expert {

// Cards as rank bits, bit r for rank r (2..14): [seat 1..4][suit 1..4].
using Holdings = std::array<std::array<std::uint16_t, 5>, 5>;

struct SampleRequest {
    int viewer = 0;           // the seat whose knowledge the layouts respect
    int wanted = 48;          // layouts to keep
    long drawBudget = 0;      // draws at most; 0 = 250 for each layout wanted
    std::uint64_t seed = 1;
};

struct Sample {
    std::vector<Holdings> layouts;  // the cards each seat still holds, in draw order
    long draws = 0;
    std::size_t callsMade = 0;      // calls of the auction
    std::size_t callsHeld = 0;      // calls from the first that every kept layout agrees with
    bool fellBack() const { return callsHeld < callsMade; }
};

// The cards each seat holds now, as the game has them (what a layout of the real deal looks like).
Holdings holdingsOf(const core::GameState& g);

// The calls of the auction in calling order from the dealer, from the auction table.
std::vector<std::pair<int, int>> callsOf(const core::GameState& g);

// Draws layouts until `wanted` agree with the whole auction or the budget is spent. Short of that,
// the auction is held from its first call to the end of ever earlier rounds, one round at a time,
// until enough of the layouts drawn agree that far; `callsHeld` says how far.
Sample sampleLayouts(const core::GameState& g, const SampleRequest& request);

}  // namespace expert
