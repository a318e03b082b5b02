// The set-up file "scores.vaz" of the user folder: one line of 35 values holding every option and
// the team wins. Read once at start-up, checked and repaired when damaged, written whenever an
// option window closes and at the end of a rubber or Chicago set.
#pragma once

#include <string>

#include "core/file_store.h"
#include "core/game_state.h"

namespace core {

// ---- The game loop's entry points ----

// Start-up, after the screen size is known: reads setupFilePath into the settings, playerNames
// 1..3 and the wins. An older 23-value file is upgraded silently; a damaged or missing file is
// repaired (message, defaults, wins kept as read) and written again. Without a setupFilePath (no
// user folder could be used) the options stay as they are.
void readSetupFile(GameState& g);

// Writes the whole file from the record. On failure retries once after clearing the file's
// read-only attribute, then shows the message and lets the game go on. Returns true when written.
// Without a setupFilePath (the headless tool) nothing is written.
bool saveFile(GameState& g);

// ---- The parts, for the headless tool and the tests ----

// What reading a set-up file found.
enum class SetupRead {
    Ok,           // 35 values, all in range
    OlderLayout,  // 23 values: items 24..35 took their defaults
    OutOfRange,   // 35 values read, `field` is the first one out of range (the settings hold them as read)
    Unreadable,   // missing, short or garbled: only the wins that could be read were taken
};
struct SetupReading {
    SetupRead status = SetupRead::Unreadable;
    std::string field;             // the first field out of range
    bool textureReplaced = false;  // a negative texture was replaced by 4
};

// Reads the file into g without repairing or writing anything. Only a regular file of at most
// 64 KiB is read; anything else is Unreadable.
SetupReading readSetupValues(GameState& g, const std::string& path);
// The same for the file's text.
SetupReading readSetupText(GameState& g, const std::string& text);

// The file's line for the record's values.
std::string setupLine(const GameState& g);

// Items 5..35 back to their defaults (the wins, items 1..4, are left alone).
void resetOptionsToDefaults(GameState& g);

}  // namespace core
