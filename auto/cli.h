// The headless tool's command line: SUBCOMMAND [--option value]...
// Each subcommand lives in its own file and registers itself with DUDUDU_SUBCOMMAND.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace cli {

// Bad usage or input: main prints the message on one line of stderr and exits with 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Args {
    std::string subcommand;
    std::map<std::string, std::string> options;  // "--seed" -> "7"

    bool has(const std::string& key) const { return options.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    long getInt(const std::string& key, long lo, long hi, long fallback) const;
};

// Applies the options shared by all subcommands onto the settings of g (reads --setup first).
void applyCommonOptions(core::GameState& g, const Args& args);

// The score card a game of the tool starts from, once the options are applied: under rubber
// scoring the line ruled under the partscores, and the partscores of --below-line written as the
// game writes them, so that the game (and a deal handed to the loop as a loaded one) counts them.
void startScoreCard(core::GameState& g);

// Refuses options that are neither shared nor in the subcommand's own list.
void checkOptions(const Args& args, const std::set<std::string>& own);

// Quotes a text for JSON output.
std::string jsonString(const std::string& s);

using Subcommand = std::function<int(const Args&)>;

// What --help shows of a subcommand: what it does, and its own options with what each takes
// (the shared options are shown with every subcommand). A usage that lists options is also the
// list main checks the command line against.
struct Option {
    std::string name, value;  // "--count", "N"
};
struct Usage {
    std::string summary;
    std::vector<Option> options;
};
bool registerSubcommand(const std::string& name, Subcommand fn, Usage usage = {});

}  // namespace cli

#define DUDUDU_CONCAT2(a, b) a##b
#define DUDUDU_CONCAT(a, b) DUDUDU_CONCAT2(a, b)
// DUDUDU_SUBCOMMAND(name, fn) or DUDUDU_SUBCOMMAND(name, fn, usage).
#define DUDUDU_SUBCOMMAND(name, ...) \
    static const bool DUDUDU_CONCAT(registered_, __LINE__) = cli::registerSubcommand(name, __VA_ARGS__)
