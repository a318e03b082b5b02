// The windows behind the game loop's seam: fills every slot of core::Frontend with the Qt table,
// its message boxes, the clock and the event pump. The program ends by a throw of
// game::EndProgram from the pump once the table's close box was used.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"

class QWidget;

namespace table {

class CardTable;

struct QtFrontend {
    core::GameState* g = nullptr;
    CardTable* table = nullptr;   // made by showTable
    QElapsedTimer ticks;
    std::string commandLine;      // upper-cased, for the orientation watch and the restart
    std::vector<std::string> arguments;
    // Called after every pump of events (tests script the user here).
    std::function<void()> afterPump;
    // Called once the table exists, before it is shown (the other windows of the table attach here).
    std::function<void(CardTable&)> onTableMade;
    // Time (ms since the front end was installed) of the first painted table, -1 until then.
    qint64 firstPaintMs = -1;
    // The windows the main menu's buttons open, each modally over the menu (its `parent`). The
    // option windows and the help viewer set these from their own code; an empty one makes its
    // button do nothing.
    std::function<void(QWidget* parent)> openCardOptions, openPreferences, openTutorial, openHelp;
    // Quitting: waitForClip waits for the clip now playing (the farewell) to end, at most 3
    // seconds; closeSound sends "close" to the players; closeHelp closes every help window. The
    // sound and help code set them; an empty one means there is nothing to wait for or close.
    std::function<void()> waitForClip, closeSound, closeHelp;
    // Forgets that a clip is playing, so the next one starts at once (the Preferences window does
    // this as it opens, before a voice's sample).
    std::function<void()> clearClipPlaying;
    // The main menu's Quit or its close box was used: the next pump ends the program.
    bool quitRequested = false;
};

// Fills g.frontend; f must outlive the game.
void installQtFrontend(core::GameState& g, QtFrontend& f, const std::vector<std::string>& arguments);

// The table's set-up as a game starts or resumes (the main menu's start button, or the table's
// first showing): names, score header, colour and tile at the next activation, the hint items.
void prepareTableForGame(CardTable& t);

}  // namespace table
