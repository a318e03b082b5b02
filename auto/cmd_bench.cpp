// bench --hands N [--seed S] [--jobs J] (or --deals FILE.pbn): plays N complete hands (or every game
// of the file) through the real game loop and prints what the run did, with a fingerprint of every
// deal, call and card.
//
// Without --jobs the hands are one continuous game. With --jobs the hands are split into games of
// GAME_HANDS hands, game k (from 0) seeded with S + k and played on its own record, shared among J
// threads; the summaries and fingerprints are combined in game order, so the output (but for the
// time it took) is the same whatever J is. One game of GAME_HANDS hands is the run without --jobs.
#include <algorithm>
#include <atomic>
#include <exception>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

#include "auto/cli.h"
#include "auto/one_deal.h"
#include "core/encodings.h"
#include "game/game_loop.h"
#include "game/headless.h"

namespace {

constexpr long GAME_HANDS = 1000;

// What one game did.
struct GameResult {
    long deals = 0, calls = 0, illegalCalls = 0, cards = 0, illegalCards = 0, passedOut = 0, made = 0, rubbers = 0;
    std::uint64_t fingerprint = 0;
};

// Plays one game of `hands` hands with the options of the command line; `seed` replaces the
// generator's seed when given (>= 0).
GameResult playGame(const cli::Args& args, long hands, long seed) {
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(1);
    cli::applyCommonOptions(g, args);
    if (seed >= 0) g.rng.seed(static_cast<std::uint64_t>(seed));
    cli::startScoreCard(g);
    // The auction moves the dealer on by one before the first call.
    if (args.has("--dealer")) g.dealer = static_cast<core::i16>(core::previousSeat(g.dealer));
    const int winsBefore = g.teamWins[1] + g.teamWins[2];

    game::LoopLimits limits;
    limits.deals = hands;
    game::runHands(g, limits);
    return {h.deals, h.calls, h.illegalCalls, h.cards, h.illegalCards, h.passedOut, h.made,
            g.teamWins[1] + g.teamWins[2] - winsBefore, h.fingerprint};
}

// The games of a run split among `jobs` threads, each taking the next game not yet played.
std::vector<GameResult> playGames(const cli::Args& args, long hands, long jobs) {
    const long firstSeed = args.getInt("--seed", 0, 2147483647L, 1);
    const long games = (hands + GAME_HANDS - 1) / GAME_HANDS;
    std::vector<GameResult> results(static_cast<std::size_t>(games));
    std::vector<std::exception_ptr> errors(results.size());
    std::atomic<long> next{0};
    auto work = [&] {
        for (long k = next++; k < games; k = next++) {
            try {
                const long gameHands = std::min(GAME_HANDS, hands - k * GAME_HANDS);
                results[static_cast<std::size_t>(k)] = playGame(args, gameHands, firstSeed + k);
            } catch (...) {
                errors[static_cast<std::size_t>(k)] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (long j = 1; j < std::min(jobs, games); ++j) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    for (const auto& e : errors)
        if (e) std::rethrow_exception(e);  // the first game that failed, in game order
    return results;
}

// The games of a file, each bid and played as a loaded hand, one after the other on one record.
GameResult playFileGames(const cli::Args& args, const std::vector<core::HandRecord>& games) {
    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    game::attachHeadless(g, h);
    g.rng.seed(1);
    cli::applyCommonOptions(g, args);
    cli::startScoreCard(g);
    const int winsBefore = g.teamWins[1] + g.teamWins[2];
    for (const core::HandRecord& game : games) {
        cli::loadRecord(g, game);
        game::runHands(g, game::LoopLimits{0, false});
    }
    // Loaded hands are not new deals: with a file, every game of it is a hand played.
    return {static_cast<long>(games.size()), h.calls, h.illegalCalls, h.cards, h.illegalCards, h.passedOut, h.made,
            g.teamWins[1] + g.teamWins[2] - winsBefore, h.fingerprint};
}

int bench(const cli::Args& args) {
    const std::vector<core::HandRecord> fileGames = cli::gamesOfFile(args);
    const long hands = args.getInt("--hands", 1, 100000000L, GAME_HANDS);
    const long jobs = args.getInt("--jobs", 1, 1024, 1);
    if (args.has("--jobs") && args.has("--deals"))
        throw cli::UsageError("--jobs shares dealt hands among threads; the games of --deals are played in turn");

    const auto start = std::chrono::steady_clock::now();
    GameResult total;
    if (!fileGames.empty()) {
        total = playFileGames(args, fileGames);
    } else if (!args.has("--jobs")) {
        total = playGame(args, hands, -1);
    } else {
        const std::vector<GameResult> games = playGames(args, hands, jobs);
        total = games.front();
        for (std::size_t k = 1; k < games.size(); ++k) {
            const GameResult& r = games[k];
            total.deals += r.deals;
            total.calls += r.calls;
            total.illegalCalls += r.illegalCalls;
            total.cards += r.cards;
            total.illegalCards += r.illegalCards;
            total.passedOut += r.passedOut;
            total.made += r.made;
            total.rubbers += r.rubbers;
            // FNV-1a over each later game's fingerprint, from the first game's.
            for (int i = 0; i < 8; ++i) {
                total.fingerprint ^= (r.fingerprint >> (8 * i)) & 0xff;
                total.fingerprint *= 1099511628211ull;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(total.fingerprint));
    std::cout << "{\"hands\":" << total.deals << ",\"seconds\":" << seconds
              << ",\"hands_per_second\":" << (seconds > 0 ? total.deals / seconds : 0) << ",\"calls\":" << total.calls
              << ",\"illegal_calls\":" << total.illegalCalls << ",\"cards\":" << total.cards
              << ",\"illegal_cards\":" << total.illegalCards << ",\"passed_out\":" << total.passedOut
              << ",\"made\":" << total.made << ",\"rubbers\":" << total.rubbers << ",\"fingerprint\":\"" << fingerprint
              << "\"}\n";
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("bench", bench,
                  {"N complete hands (or every game of a hand record) through the game loop: what the run "
                   "did, with a fingerprint of every deal, call and card",
                   {{"--hands", "N (1..100000000, default 1000)"},
                    {"--jobs", "J: games of 1000 hands shared among J threads (1..1024)"},
                    {"--deals", "FILE.pbn: every game of the file, each a hand played"}}});
