#include "auto/cli.h"

#include <iostream>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/scoring.h"
#include "game/program_error.h"

namespace cli {

namespace {

struct Registered {
    Subcommand fn;
    Usage usage;
};

std::map<std::string, Registered>& registry() {
    static std::map<std::string, Registered> r;
    return r;
}

}  // namespace

bool registerSubcommand(const std::string& name, Subcommand fn, Usage usage) {
    registry()[name] = {std::move(fn), std::move(usage)};
    return true;
}

std::string Args::get(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

long Args::getInt(const std::string& key, long lo, long hi, long fallback) const {
    if (!has(key)) return fallback;
    const std::string v = get(key);
    std::size_t used = 0;
    long n = 0;
    try {
        n = std::stol(v, &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != v.size()) throw UsageError(key + " needs a whole number, not '" + v + "'");
    if (n < lo || n > hi)
        throw UsageError(key + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " + v);
    return n;
}

// The options every subcommand takes: the game's options, set as the game would set them.
static const std::vector<Option> COMMON_OPTIONS = {
    {"--setup", "FILE"},
    {"--system", "standard|acol"},
    {"--stayman", "off|on"},
    {"--aces", "neither|blackwood|culbertson"},
    {"--partner-style", "conservative|standard|cowboy"},
    {"--opposition-style", "same|conservative|standard|cowboy"},
    {"--scoring", "chicago|rubber"},
    {"--chicago-dealer-vulnerable", "off|on"},
    {"--honours", "0..7"},
    {"--play-for-partner", "off|on"},
    {"--hand-layout", "0..23"},
    {"--dealer", "W|N|E|S"},
    {"--vulnerable", "none|ew|ns|both"},
    {"--chicago-deal", "1..4"},
    {"--below-line", "EW,NS (partscores 0..99)"},
    {"--seed", "0..2147483647"},
    {"--player", "rules|expert (the computer seats' card play)"},
    {"--layouts", "1..1000 (the expert's layouts for each card)"},
};

static bool isCommon(const std::string& key) {
    for (const Option& o : COMMON_OPTIONS)
        if (o.name == key) return true;
    return false;
}

void checkOptions(const Args& args, const std::set<std::string>& own) {
    for (const auto& [key, value] : args.options)
        if (!isCommon(key) && !own.count(key))
            throw UsageError("unknown option " + key + " for " + args.subcommand);
}

namespace {

std::string optionLines(const std::vector<Option>& options) {
    std::string lines;
    for (const Option& o : options) lines += "  " + o.name + " " + o.value + "\n";
    return lines;
}

// The usage of the tool, or of one subcommand, as --help prints it.
std::string helpText(const std::string& subcommand) {
    const std::string shared = "options shared by every subcommand (the game's options):\n" + optionLines(COMMON_OPTIONS);
    auto it = registry().find(subcommand);
    if (it == registry().end()) {
        std::string text = "usage: dududu-auto SUBCOMMAND [--option value]...\n"
                           "Prints one JSON object a line; bad usage gives a one-line message on stderr and exit "
                           "code 2.\nsubcommands:\n";
        for (const auto& [name, r] : registry()) text += "  " + name + "  " + r.usage.summary + "\n";
        return text + shared + "dududu-auto SUBCOMMAND --help shows the subcommand's own options.\n";
    }
    const Usage& u = it->second.usage;
    std::string text = "usage: dududu-auto " + subcommand + " [--option value]...\n" + u.summary + "\n";
    if (!u.options.empty()) text += "options of " + subcommand + ":\n" + optionLines(u.options);
    return text + shared;
}

}  // namespace

static int choice(const Args& a, const std::string& key, std::initializer_list<const char*> words, int fallback) {
    if (!a.has(key)) return fallback;
    int i = 0;
    std::string list;
    for (const char* w : words) {
        if (a.get(key) == w) return i;
        list += (i ? "|" : "") + std::string(w);
        ++i;
    }
    throw UsageError(key + " must be one of " + list + ", not '" + a.get(key) + "'");
}

// Reads a set-up file given with --setup; the set-up file module provides it.
void readSetupForTool(core::GameState& g, const std::string& path);

void applyCommonOptions(core::GameState& g, const Args& a) {
    if (a.has("--setup")) readSetupForTool(g, a.get("--setup"));
    // ---- The expert card play: --player rules|expert, --layouts N ----
    g.expertCardPlay = static_cast<core::i16>(choice(a, "--player", {"rules", "expert"}, g.expertCardPlay));
    g.expertLayouts = static_cast<core::i16>(a.getInt("--layouts", 1, 1000, g.expertLayouts));
    // ---- end of the expert card play ----
    if (a.has("--seed")) g.rng.seed(static_cast<std::uint64_t>(a.getInt("--seed", 0, 2147483647L, 0)));
    g.biddingSystem = static_cast<core::i16>(choice(a, "--system", {"standard", "acol"}, g.biddingSystem));
    g.stayman = static_cast<core::i16>(choice(a, "--stayman", {"off", "on"}, g.stayman));
    g.aceConvention = static_cast<core::i16>(choice(a, "--aces", {"neither", "blackwood", "culbertson"}, g.aceConvention));
    g.partnerStyle = static_cast<core::i16>(
        choice(a, "--partner-style", {"conservative", "standard", "cowboy"}, g.partnerStyle));
    if (a.has("--opposition-style")) {
        const int s = choice(a, "--opposition-style", {"same", "conservative", "standard", "cowboy"}, 0);
        g.oppositionStyle = static_cast<core::i16>(s == 0 ? (g.oppositionStyle & 6) : 1 + 2 * (s - 1));
    }
    if (a.has("--scoring")) g.rubberScoring = static_cast<core::i16>(choice(a, "--scoring", {"chicago", "rubber"}, 1));
    g.chicagoDealerVulnerable =
        static_cast<core::i16>(choice(a, "--chicago-dealer-vulnerable", {"off", "on"}, g.chicagoDealerVulnerable));
    g.honourOptions = static_cast<core::i16>(a.getInt("--honours", 0, 7, g.honourOptions));
    if (a.has("--play-for-partner"))
        g.playOptions = static_cast<core::i16>((g.playOptions & ~1) | choice(a, "--play-for-partner", {"off", "on"}, 0));
    g.handLayout = static_cast<core::i16>(a.getInt("--hand-layout", 0, 23, g.handLayout));
    if (a.has("--dealer")) {
        const std::string d = a.get("--dealer");
        const int seat = d.size() == 1 ? core::seatFromLetter(d[0]) : 0;
        if (seat == 0) throw UsageError("--dealer must be one of W|N|E|S, not '" + d + "'");
        g.dealer = static_cast<core::i16>(seat);
    }
    g.vulnerableTeams = static_cast<core::i16>(choice(a, "--vulnerable", {"none", "ew", "ns", "both"}, g.vulnerableTeams));
    g.chicagoDeal = static_cast<core::i16>(a.getInt("--chicago-deal", 1, 4, g.chicagoDeal));
    if (a.has("--below-line")) {
        const std::string v = a.get("--below-line");
        const std::size_t comma = v.find(',');
        if (comma == std::string::npos) throw UsageError("--below-line must be two numbers EW,NS, not '" + v + "'");
        Args tmp;
        tmp.options["--below-line EW"] = v.substr(0, comma);
        tmp.options["--below-line NS"] = v.substr(comma + 1);
        // A partscore is below game (100): more is a game already won.
        g.belowLineTotals[1] = static_cast<core::i16>(tmp.getInt("--below-line EW", 0, 99, 0));
        g.belowLineTotals[2] = static_cast<core::i16>(tmp.getInt("--below-line NS", 0, 99, 0));
    }
}

void startScoreCard(core::GameState& g) {
    if (g.rubberScoring == 1) g.scoreCard[3] = g.scoreCard[4] = core::RULED_LINE;
    if (g.belowLineTotals[1] == 0 && g.belowLineTotals[2] == 0) return;
    if (g.rubberScoring == 1) core::pushCardUp(g);  // the ruled line stays under the partscores
    core::cell(g, 2, 1) = g.belowLineTotals[1];
    core::cell(g, 2, 2) = g.belowLineTotals[2];
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace cli

int main(int argc, char** argv) {
    using namespace cli;
    try {
        // --help or -h anywhere: the usage of the tool, or of the subcommand named before it.
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            if (word == "--help" || word == "-h") {
                std::cout << helpText(i > 1 ? argv[1] : "");
                return 0;
            }
        }
        if (argc < 2) throw UsageError("usage: dududu-auto SUBCOMMAND [OPTIONS] (dududu-auto --help for more)");
        Args args;
        args.subcommand = argv[1];
        for (int i = 2; i < argc; ++i) {
            std::string key = argv[i];
            if (key.rfind("--", 0) != 0) throw UsageError("expected an option starting with --, not '" + key + "'");
            if (i + 1 >= argc) throw UsageError(key + " needs a value");
            args.options[key] = argv[++i];
        }
        auto it = registry().find(args.subcommand);
        if (it == registry().end()) {
            std::string names;
            for (const auto& [name, r] : registry()) names += (names.empty() ? "" : "|") + name;
            throw UsageError("unknown subcommand '" + args.subcommand + "' (one of " + names + ")");
        }
        const Usage& usage = it->second.usage;
        if (!usage.options.empty()) {
            std::set<std::string> own;
            for (const Option& o : usage.options) own.insert(o.name);
            checkOptions(args, own);
        }
        return it->second.fn(args);
    } catch (const UsageError& e) {
        std::cerr << "dududu-auto: " << e.what() << "\n";
        return 2;
    } catch (const game::ProgramError& e) {
        std::cerr << "dududu-auto: " << e.text() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // Anything else that went wrong (a file that could not be read, memory running out): the
        // same one-line message and exit code as bad usage, never an abort.
        std::cerr << "dududu-auto: " << e.what() << "\n";
        return 2;
    } catch (...) {
        std::cerr << "dududu-auto: an unexpected error ended the run\n";
        return 2;
    }
}
