// --setup FILE: the options and wins of a set-up file, read as the game reads it. The tool never
// repairs or rewrites a file: a damaged or missing one is refused.
#include "auto/cli.h"
#include "core/setup_file.h"

namespace cli {

void readSetupForTool(core::GameState& g, const std::string& path) {
    const core::SetupReading r = core::readSetupValues(g, path);
    switch (r.status) {
        case core::SetupRead::Ok:
        case core::SetupRead::OlderLayout:
            return;
        case core::SetupRead::OutOfRange:
            throw UsageError("set-up file " + path + " is damaged: " + r.field + " is out of range");
        case core::SetupRead::Unreadable:
            throw UsageError("cannot read set-up file " + path + ": it is missing or damaged");
    }
}

}  // namespace cli
