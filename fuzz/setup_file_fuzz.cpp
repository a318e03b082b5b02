// The set-up file reader over any text, and its write-back: a record the reader takes is written
// so that it reads back the same, and the written line is stable.
#include <string>

#include "core/setup_file.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    core::GameState first;
    const core::SetupReading r = core::readSetupText(first, text);
    if (r.status != core::SetupRead::Ok && r.status != core::SetupRead::OlderLayout) return 0;
    const std::string line = core::setupLine(first);
    core::GameState second;
    fuzz::require(core::readSetupText(second, line).status == core::SetupRead::Ok, "the written line reads back");
    fuzz::require(core::setupLine(second) == line, "the line written again is the same");
    for (int n = 1; n <= 3; ++n) fuzz::require(second.playerNames[n] == first.playerNames[n], "a name reads back");
    fuzz::require(second.teamWins == first.teamWins && second.playDelay == first.playDelay &&
                      second.tableColour == first.tableColour && second.texture == first.texture,
                  "the wins and the options read back");
    return 0;
}
