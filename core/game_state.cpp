#include "core/game_state.h"

#include <chrono>

namespace core {

void seedFromClock(GameState& g) {
    g.rng.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace core
