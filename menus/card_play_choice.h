// The expert card play's row in Card Options: "Computer card play:" by the rules, or expert with
// 16, 48 or 96 layouts. The choice lives in the expert's settings file beside the set-up file.
#pragma once

#include "core/game_state.h"

class QComboBox;
class QWidget;

namespace menus {

// The list (objectName "CardPlayCombo") with its caption, at a design place in twips; it shows
// the choice in force.
QComboBox* addCardPlayChoice(core::GameState& g, QWidget* window, double left, double top, double width);

// Stores the list's choice and writes the settings file (a box says so when it cannot be written).
void storeCardPlayChoice(core::GameState& g, const QComboBox* list);

}  // namespace menus
