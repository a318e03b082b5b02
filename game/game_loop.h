// The game loop: start-up, then hand after hand (deal, auction, play, scoring, end of hand) until
// the program ends. Windows only set fields of the record; the loop notices them while it waits.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace game {

// Start-up and the hands, until the user ends the program. Returns the program's exit code.
// Unexpected errors are shown ("Nobody's Perfect") and end the program; nothing is left half-written.
int runGame(core::GameState& g, const std::vector<std::string>& commandLine);

// Start-up steps 1 to 12 (folders, set-up file, screen, splash, main menu, table, first dealer).
void startUp(core::GameState& g, const std::vector<std::string>& commandLine);

// The hands, from New deal (start-up already done). A pending load request is served first, so a
// deal given as a saved-game image is bid and played instead of a fresh one.
struct LoopLimits {
    long deals = -1;           // new deals to start before returning; -1 = no limit
    bool auctionOnly = false;  // return once the first auction has ended
};
void runHands(core::GameState& g, const LoopLimits& limits = {});

}  // namespace game
