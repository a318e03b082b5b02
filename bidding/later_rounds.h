// The steps of raising a suit partner has supported: slam, game and one level more. The opener's
// later rounds use them, and so do the raises of the side that did not open, each with its own
// thresholds and its own final pass.
#pragma once

#include <string>

#include "core/game_state.h"

namespace bidding {

// Slam in strain s: the ace convention's ask when it makes one, else six of s while that is
// still legal, else a pass with the group's own sentence. Always makes a call.
int slamStep(core::GameState& g, int seat, int s, const std::string& finalPassSentence);

// Game in strain s: five of a minor, four of a major, 4NT over a three-level contract in no
// trumps, else a pass. Always makes a call.
int gameStep(core::GameState& g, int s);

// One level above partner's call p while p is below the three level, or below the four level in
// rounds 1 to 3, and the bid is still legal; 0 (no call) otherwise.
int raiseOneMore(core::GameState& g, int p);

}  // namespace bidding
