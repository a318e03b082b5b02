// Placeholder until the set-up file reader lands: --setup is refused.
#include "auto/cli.h"

namespace cli {
void readSetupForTool(core::GameState&, const std::string& path) {
    throw UsageError("cannot read set-up file " + path + " yet");
}
}  // namespace cli
