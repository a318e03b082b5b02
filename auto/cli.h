// The headless tool's command line: SUBCOMMAND [--option value]...
// Each subcommand lives in its own file and registers itself with DUDUDU_SUBCOMMAND.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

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

// Refuses options that are neither shared nor in the subcommand's own list.
void checkOptions(const Args& args, const std::set<std::string>& own);

// Quotes a text for JSON output.
std::string jsonString(const std::string& s);

using Subcommand = std::function<int(const Args&)>;
bool registerSubcommand(const std::string& name, Subcommand fn);

}  // namespace cli

#define DUDUDU_CONCAT2(a, b) a##b
#define DUDUDU_CONCAT(a, b) DUDUDU_CONCAT2(a, b)
#define DUDUDU_SUBCOMMAND(name, fn) \
    static const bool DUDUDU_CONCAT(registered_, __LINE__) = cli::registerSubcommand(name, fn)
