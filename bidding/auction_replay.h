// The calls the engine would have made over an auction that was actually bid: the computer
// seats' cascade, with the driver's corrections, at each of their turns, while the calls actually
// made carry the auction on. It answers "do these hands bid like that?" for another layout of the
// unseen cards, and it never shows, announces or waits for anything.
#pragma once

#include <array>

#include "bidding/auction.h"
#include "core/game_state.h"

namespace bidding {

// Replays `actual` (calling order from the dealer) on g's hands. For the seats marked in `check`
// the engine's own call is compared with the actual one. Returns how many calls from the first
// agree before the first that does not (actual.size() when all do). g's auction state is left as
// the replay leaves it: run it on a copy of the game.
std::size_t agreeingCalls(core::GameState& g, const CallHistory& actual, const std::array<bool, 5>& check);

}  // namespace bidding
