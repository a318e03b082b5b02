// The set-up shared by the subcommands that play one deal through the loop: the game's options,
// the user's calls, and the deal handed to the loop as a loaded hand, bid from its first call.
#pragma once

#include <vector>

#include "auto/cli.h"
#include "core/hand_record.h"
#include "core/game_state.h"
#include "game/headless.h"

namespace cli {

// Attaches the headless front end and applies the shared options and --south.
void setUpGame(core::GameState& g, game::Headless& h, const Args& args);

// --deal (dealer from --dealer, else the deal's first seat) or a deal from the seed, put where a
// loaded game goes so that the loop bids and plays it next.
void loadDeal(core::GameState& g, const Args& args);

// Every game of --deals FILE.pbn, in the file's order; empty without --deals. A file that cannot be
// read is a usage error naming the game and the tag at fault.
std::vector<core::HandRecord> gamesOfFile(const Args& args);

// A game of such a file, put where a loaded game goes: its deal and dealer (the game's own options
// decide vulnerability and scoring).
void loadRecord(core::GameState& g, const core::HandRecord& r);

}  // namespace cli
