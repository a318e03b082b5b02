// A saved game of any bytes, loaded and, when the loader takes it, bid and played to its score by
// the engines through the real game loop. A byte after the record's line break picks the scoring.
#include <string>

#include "core/saved_game.h"
#include "core/scoring.h"
#include "fuzz/fuzz_check.h"
#include "game/game_loop.h"
#include "game/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(1);
    g.rubberScoring = size > 224 ? (data[224] & 1) : 1;
    if (g.rubberScoring == 1) g.scoreCard[3] = g.scoreCard[4] = 999;
    // Only the first 222 bytes of a file are read, as the loader reads a file.
    g.savedGameImage = bytes.substr(0, core::SAVED_GAME_BYTES);
    if (g.savedGameImage.empty()) return 0;
    const bool loadable = core::recordFault(g.savedGameImage + std::string(222, '\0'), g.rubberScoring == 1).empty();
    g.loadRequested = core::YES;
    game::LoopLimits limits;
    limits.deals = 0;
    game::runHands(g, limits);
    fuzz::require(h.illegalCalls == 0 && h.illegalCards == 0, "every call and card is legal");
    if (loadable) {
        fuzz::require(h.cards == 52 || h.passedOut == 1, "a loaded hand is played to its end");
    } else {
        fuzz::require(h.cards == 0 && h.calls == 0, "a refused record never reaches the table");
    }
    return 0;
}
