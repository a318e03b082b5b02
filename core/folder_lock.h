// One copy of the game at a time per user folder: a lock on the file "dududu.lock" in it, held
// while the game runs. The system drops the lock of a process that ends, however it ends, so a
// lock left by a copy that was killed never blocks the next start.
#pragma once

#include <memory>
#include <string>

#include "core/game_state.h"

namespace core {

// How long a copy started by the screen-turn restart waits for the old copy to let go.
constexpr double RESTART_LOCK_WAIT_SECONDS = 10;

// Start-up, after the user folder is set: takes the lock into userFolderLock (waiting for it when
// `restarted`). When another copy holds it, tells the player and returns false: this copy must
// end. Without a user folder, or on a file system without locks, there is nothing to hold.
bool lockUserFolder(GameState& g);

// The lock on the folder, waiting up to `seconds` for it; null when another copy holds it.
// `failed` (when given) says the lock file could not be used at all.
std::shared_ptr<const int> tryLockFolder(const std::string& folder, double seconds, bool* failed = nullptr);

}  // namespace core
