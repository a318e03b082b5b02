// Hand evaluation: points, lengths, shape and the bidding style of a seat.
#pragma once

#include "core/game_state.h"

namespace bidding {

// 0 conservative, 1 standard, 2 cowboy: the style that applies to the seat.
int biddingStyleOf(const core::GameState& g, int seat);

}  // namespace bidding
