// The main menu's three option windows on the front end: each opens modally over the menu, and
// what it changed reaches the card table when a game is under way.
#pragma once

namespace table {
struct QtFrontend;
}

namespace menus {

// Sets openCardOptions, openPreferences and openTutorial of the front end.
void installOptionWindows(table::QtFrontend& f);

}  // namespace menus
