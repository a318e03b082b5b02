// The set-up shared by the subcommands that play one deal through the loop: the game's options,
// the user's calls, and the deal handed to the loop as a loaded hand, bid from its first call.
#pragma once

#include "auto/cli.h"
#include "core/game_state.h"
#include "game/headless.h"

namespace cli {

// Attaches the headless front end and applies the shared options and --south.
void setUpGame(core::GameState& g, game::Headless& h, const Args& args);

// --deal (dealer from --dealer, else the deal's first seat) or a deal from the seed, put where a
// loaded game goes so that the loop bids and plays it next.
void loadDeal(core::GameState& g, const Args& args);

}  // namespace cli
