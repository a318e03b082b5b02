// bench --hands N [--seed S] (or --deals FILE.pbn): plays N complete hands (or every game of the file) through the real game loop and prints what
// the run did, with a fingerprint of every deal, call and card.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "auto/cli.h"
#include "auto/one_deal.h"
#include "core/encodings.h"
#include "game/game_loop.h"
#include "game/headless.h"

namespace {

int bench(const cli::Args& args) {
    cli::checkOptions(args, {"--hands", "--deals"});
    const std::vector<core::HandRecord> games = cli::gamesOfFile(args);
    const long hands = args.getInt("--hands", 1, 100000000L, 1000);
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(1);
    cli::applyCommonOptions(g, args);
    if (g.rubberScoring == 1) g.scoreCard[3] = g.scoreCard[4] = 999;
    // The auction moves the dealer on by one before the first call.
    if (args.has("--dealer")) g.dealer = static_cast<core::i16>(core::previousSeat(g.dealer));
    const int winsBefore = g.teamWins[1] + g.teamWins[2];

    const auto start = std::chrono::steady_clock::now();
    if (games.empty()) {
        game::LoopLimits limits;
        limits.deals = hands;
        game::runHands(g, limits);
    }
    // The games of a file, each bid and played as a loaded hand, one after the other.
    for (const core::HandRecord& game : games) {
        cli::loadRecord(g, game);
        game::runHands(g, game::LoopLimits{0, false});
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Loaded hands are not new deals: with a file, every game of it is a hand played.
    const long played = games.empty() ? h.deals : static_cast<long>(games.size());
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(h.fingerprint));
    std::cout << "{\"hands\":" << played << ",\"seconds\":" << seconds
              << ",\"hands_per_second\":" << (seconds > 0 ? played / seconds : 0) << ",\"calls\":" << h.calls
              << ",\"illegal_calls\":" << h.illegalCalls << ",\"cards\":" << h.cards
              << ",\"illegal_cards\":" << h.illegalCards << ",\"passed_out\":" << h.passedOut
              << ",\"made\":" << h.made << ",\"rubbers\":" << (g.teamWins[1] + g.teamWins[2] - winsBefore)
              << ",\"fingerprint\":\"" << fingerprint << "\"}\n";
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("bench", bench);
