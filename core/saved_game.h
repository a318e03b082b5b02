// Saved games: one hand as a 222-byte record (dealer, vulnerability or Chicago deal, the four
// hands as dealt, the score card as it stood before the hand), saved under a name, held in memory
// for Replay, or kept across a restart; loading puts the deal back and bids it again.
//
// Record bytes (1-based): 1 dealer; 2 vulnerableTeams under rubber scoring, chicagoDeal under
// Chicago; 3..142 for seat 0..4 and slot 0..13 the card's rank then its suit; 143..222 the 40
// score-card cells, each as (value + 10000) div 256 then mod 256.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game_state.h"

namespace core {

constexpr int SAVED_GAME_BYTES = 222;
const std::string TEMP_GAME_NAME = "zzzqvxtempgame";

enum class SaveMode { Named = 0, Replay = 1, Temporary = 2 };
enum class LoadResult {
    Loaded,     // the deal and card are in place; the loop goes on at the auction
    Cancelled,  // the user chose no game; the loop carries on where it noticed the request
    Problem,    // the message has been shown and nothing of the game changed; the loop deals anew
};

// ---- The game loop's entry points ----

// Start-up, and whenever an auction ends with play about to begin: keeps the card as it stands.
void takeScoreCardSnapshot(GameState& g);

// Served when loadRequested is set: takes the record from savedGameImage, from the temporary
// game after a restart, or from the file the user chooses, checks it and loads it.
LoadResult loadGame(GameState& g);

// ---- The card table's menu items ----

// Mode 0 "Save This Hand" (the user names it), 1 Replay (into savedGameImage), 2 the temporary
// game for a restart. Returns true when saved.
bool saveHand(GameState& g, SaveMode mode);

// ---- The parts ----

// The 40 cells packed two characters each (80 characters).
std::string packScoreCard(const std::array<i16, 41>& card);

// The record for the current deal, or nullopt when the cards have not all been dealt.
std::optional<std::string> savedGameRecord(const GameState& g);

// Empty when the record can be loaded; otherwise what is wrong with it.
std::string recordFault(const std::string& record, bool rubberScoring);

// The folder of saved games, and the temporary game's path; empty when there is no user folder.
std::string savedGamesFolder(const GameState& g);
std::string temporaryGamePath(const GameState& g);

// True when a saved game may be given this name: at most 255 bytes of valid UTF-8, not blank, not
// the temporary game's name, no path or wildcard characters, no full stop, no control characters
// or line breaks. Such a name always stays inside the saved-games folder.
bool savedGameNameOk(const std::string& name);

}  // namespace core
