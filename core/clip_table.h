// The phrase table: where each spoken phrase lies in the recording of each voice. The recordings
// are made at build time together with a small text file of their phrase positions, which start-up
// reads into clipBounds.
//
// File format: one phrase a line, four whole numbers separated by blanks:
//     voice phrase start end
// voice 1..3, phrase 1..40, start and end in milliseconds from the start of that voice's recording
// (0 <= start < end). Blank lines and lines starting with '#' are ignored.
#pragma once

#include <string>

#include "core/game_state.h"

namespace core {

// The name of the phrase-position file in appFolder.
const std::string CLIP_TABLE_FILE = "phrases.txt";

// Start-up: clears clipBounds and fills it from the file. Returns false when the file cannot be
// read or a line is not a phrase position; the lines read well are kept, the others stay 0, 0
// (such a phrase is then not spoken).
bool readClipTable(GameState& g, const std::string& path);

}  // namespace core
