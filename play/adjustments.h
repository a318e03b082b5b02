// The final adjustments the driver applies, in this order, to the card a rule family chose.
// Each takes the chosen slot and returns the slot to play: the same one when nothing changes.
#pragma once

#include "core/game_state.h"
#include "play/rules.h"

namespace play {

// All six in their order, each under its own condition (the seat's role, the position, keepChoice,
// the dummy-next opener's choice). A changed card takes the adjustment's explanation.
int finalAdjustments(core::GameState& g, const Turn& t, int slot);

// Which hand of the declaring side should take the trick (declarer or dummy, positions 1 and 2).
int entryControl(core::GameState& g, const Turn& t, int slot);
// Taking over partner's winning card when the seat's cards would otherwise block (positions 3, 4).
int overtaking(core::GameState& g, const Turn& t, int slot);
// The cards the dummy, playing next, shows (positions 2 and 3).
int dummyNext(core::GameState& g, const Turn& t, int slot);
// The card a defender leads in a suit not led before, as a signal to partner.
int signal(core::GameState& g, const Turn& t, int slot);
// Cashing a master while the seat can still keep the lead.
int leadRetention(core::GameState& g, const Turn& t, int slot);
// Playing after the dummy (positions 3 and 4).
int afterDummy(core::GameState& g, const Turn& t, int slot);

}  // namespace play
