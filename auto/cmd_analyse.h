// The double-dummy verdict on the hand just played, for `hand --analyse`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace cli {

// Appends ,"dd":t,"cost":c to each card line (written without its closing brace, in the order
// played) and sets `resultFields` to the totals for the result line:
// ,"dd":t,"lost":{"declarer":n,"defence":m}. Returns the fault when the analysis failed.
std::optional<std::string> addVerdicts(const core::GameState& g, std::vector<std::string>& cardLines,
                                       std::string& resultFields);

}  // namespace cli
