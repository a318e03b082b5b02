// The per-user folder: "Pomelo Software/Dududu/" under the user's data folder, holding the set-up
// file and the folder "saved games". The program's own data folder is shared by every user and
// holds the files each new user starts from, so the game never writes there.
#pragma once

#include <string>

#include "core/game_state.h"

namespace core {

// Start-up, before the set-up file is read: finds or makes the per-user folder (with its
// "saved games" folder and a copy of the program's own set-up file and sample game) and sets
// userFolder. When no folder can be used, userFolder stays empty and the player is told once,
// with the reason, that options and saved games cannot be kept this time.
void setUpUserFolder(GameState& g);

// Start-up, once this copy of the game holds the folder: removes the temporaries that a save cut
// short left in the user folder and in "saved games" (never the temporary saved game).
void clearStaleTemporaries(GameState& g);

// The per-user folder for these environment values (APPDATA, XDG_DATA_HOME, HOME; null = unset),
// with a trailing '/'; empty when none of them is a full path.
std::string userFolderFor(const char* appData, const char* xdgDataHome, const char* home);

// Makes the folder ready (the folder, "saved games", the program's starting files copied in where
// the user has none). Returns why it cannot be used, or an empty text when it can.
std::string prepareUserFolder(const std::string& folder, const std::string& appFolder);

}  // namespace core
