// The expert card player: for a computer seat's turn it draws likely layouts of the hands it
// cannot see, solves each layout double dummy for every card it may play, and plays the card that
// most often reaches its side's goal (the contract for the declaring side, its defeat for the
// defence), then the one that takes the most tricks on average, then the rules' own card among
// those still tied. It says why in the form of the rules' texts.
//
// The solving runs on worker threads of its own, each holding one of the solver's thread
// indices; the calling thread keeps the windows alive meanwhile, and a pending request (main
// menu, load, abort) ends the thinking between two solves.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "play/rules.h"

namespace expert {

struct Options {
    int layouts = 48;          // layouts to solve for each decision
    long drawBudget = 0;       // draws allowed to find them (0: the sampler's own default)
    int threads = 0;           // worker threads (0: as many as the solver has)
    std::uint64_t seed = 0;    // the game's seed: the same game, the same layouts
};

// What a decision found, for the explanation, the tests and the measurements.
struct Decision {
    int slot = 0;
    int layouts = 0;       // layouts solved
    long draws = 0;        // draws made to find them
    bool fellBack = false; // too few layouts agreed with the whole auction: earlier rounds held
    int reached = 0;       // layouts in which the chosen card reaches the goal
    int nextReached = -1;  // the same for the best other card (-1: no other card)
    double average = 0;    // tricks for the side on average with the chosen card
    double nextAverage = 0;
    bool stopped = false;  // a request ended the thinking
    std::string fault;     // the solver refused a position (the rules' card is played then)
};

// Chooses the seat's card as chooseCard of the rules does: returns the slot, or 0 when a request
// is pending, and leaves the explanation in g.explanation. With t.hint the choice is shown to the
// user as the rules' hint is. `decision` (optional) receives what was found.
int chooseCard(core::GameState& g, const play::Turn& t, const Options& o, Decision* decision = nullptr);

// A computer seat's card (or the user's hint) as the game's setting says: by the rules, or by the
// expert with g.expertLayouts layouts.
int computerCard(core::GameState& g, const play::Turn& t);

}  // namespace expert
