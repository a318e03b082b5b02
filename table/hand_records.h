// Hand records on the table: "Export This Hand..." writes the hand in play (or just played) as a
// PBN or LIN file, by the chosen name's extension; "Import A Hand..." reads a PBN file, lets the
// player pick one of its games, and bids and plays that deal like a loaded hand.
//
// installHandRecords adds both items (objectNames "mnuExportHand", "mnuImportHand") after
// "Abort This Hand", or before the hand-arrangement items when the menu has no such row, and starts
// gathering the engine's explanations for the record (chained behind the front end's call and
// card notices, so it is called once those are filled).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "core/game_state.h"
#include "core/hand_record.h"

class QAction;
class QMenu;
class QWidget;

namespace table {

void installHandRecords(core::GameState& g, QWidget* table, QMenu* reviewMenu, QAction* arrangementStart);

// ---- The two commands without their file dialogs (the items call them; so do the tests) ----

// Writes the hand to the path as LIN when it ends in ".lin", otherwise as PBN. Empty on success,
// otherwise the message to show.
QString exportHandTo(const core::GameState& g, QWidget* table, const QString& path);

// Reads the PBN file; `choose` picks one game of several (returns its index, or -1 to cancel).
// On success the deal waits as the next loaded hand (the load request set, the other requests and
// the Bidding Logic book cleared) and the returned text says so; on a fault nothing changes and
// the text is the message.
struct ImportResult {
    bool imported = false;
    QString message;
};
using GameChooser = std::function<int(const std::vector<core::HandRecord>& games)>;
ImportResult importHandFrom(core::GameState& g, const QString& path, const GameChooser& choose);

}  // namespace table
