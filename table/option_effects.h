// What the card table does when an option window has changed a setting during a game: South's
// hand in the new order, the card set of the new card size, the tool tips on or off, and the
// labels of the bid entry in the text colour of the new cloth. Everything else the table reads
// from the record as it is drawn, or paints again when it comes back from the main menu.
#pragma once

#include "core/game_state.h"

namespace table {

class CardTable;

// The settings whose change the table must act on.
struct ShownOptions {
    core::i16 handLayout = 0;
    core::i16 cardSize = 0;
    core::i16 showToolTips = 0;
    core::i16 texture = 0;
};
ShownOptions shownOptions(const core::GameState& g);

// Brings the table in line with the record after an option window changed what `before` holds.
void applyChangedOptions(CardTable& t, const ShownOptions& before);

// The tool tips of the 52 faces, the Options button and the replay buttons, from showToolTips.
void applyToolTips(CardTable& t);

}  // namespace table
