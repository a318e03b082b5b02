// The expert card play's settings in a small file of their own in the user folder, beside the
// set-up file (whose layout is fixed): one line, "rules" or "expert" and the number of layouts,
// as in "expert 48". A missing or unreadable file leaves the rules playing with 48 layouts set.
#pragma once

#include <string>

#include "core/game_state.h"

namespace expert {

inline const std::string CARD_PLAY_FILE = "cardplay.vaz";

// The layouts a player may choose from.
inline constexpr int LAYOUT_CHOICES[] = {16, 48, 96};

void readCardPlaySettings(core::GameState& g);

// Writes the file; false when it could not be written (the old one stays as it was).
bool writeCardPlaySettings(const core::GameState& g);

// The line the file holds for the settings, and back (false when the line is not one).
std::string cardPlayLine(const core::GameState& g);
bool parseCardPlayLine(const std::string& line, core::GameState& g);

}  // namespace expert
