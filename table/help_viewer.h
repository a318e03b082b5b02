// The help viewer: the game's help pages (HTML in the "help" folder of the data folder) in a
// window of their own with "Contents", "Back", "Forward" and "Close". Every help window is closed
// when the program ends.
#pragma once

#include <string>

#include "core/game_state.h"

class QWidget;

namespace table {

// The page the help opens at.
extern const char* const HELP_INDEX;

// The help file of a topic in the data folder ("index.html" when the topic is empty).
std::string helpPagePath(const core::GameState& g, const std::string& topic);

// Opens (or brings to the front) the help window at a topic. The window belongs to `parent`'s
// window, so that it can be used while that window is modal; it does not block anything itself.
// A missing help folder is said in the window instead of a page.
QWidget* showHelp(const core::GameState& g, QWidget* parent, const std::string& topic = HELP_INDEX);

// Closes every help window (the program is ending). Also run when the application object goes.
void closeHelpWindows();
// How many help windows are open.
int openHelpWindows();

}  // namespace table
