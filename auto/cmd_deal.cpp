// deal --count N [--skew off|long|high|both] [--skew-for all|you|you-and-partner] [--bias -100..100]:
// N deals by the game's own dealing, one {"deal":"N:..."} per line, North first.
#include <cstdio>
#include <string>

#include "auto/cli.h"
#include "core/deal_text.h"
#include "core/dealing.h"

namespace {

int deal(const cli::Args& args) {
    const long count = args.getInt("--count", 1, 100000000L, 1);
    core::GameState g;
    core::seedFromClock(g);
    cli::applyCommonOptions(g, args);

    int skew = g.dealSkew;
    if (args.has("--skew")) {
        const std::string s = args.get("--skew");
        skew &= ~7;
        if (s == "long") skew |= 1 | 2;
        else if (s == "high") skew |= 1 | 4;
        else if (s == "both") skew |= 1 | 2 | 4;
        else if (s != "off") throw cli::UsageError("--skew must be one of off|long|high|both, not '" + s + "'");
    }
    if (args.has("--skew-for")) {
        const std::string s = args.get("--skew-for");
        skew &= ~24;
        if (s == "you") skew |= 8;
        else if (s == "you-and-partner") skew |= 16;
        else if (s != "all")
            throw cli::UsageError("--skew-for must be one of all|you|you-and-partner, not '" + s + "'");
    }
    g.dealSkew = static_cast<core::i16>(skew);
    g.skewBias = static_cast<core::i16>(args.getInt("--bias", -100, 100, g.skewBias));

    std::string out;
    for (long n = 0; n < count; ++n) {
        core::dealHands(g);
        out += "{\"deal\":\"";
        out += core::dealToText(g);
        out += "\"}\n";
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("deal", deal,
                  {"N deals by the game's own dealing, one {\"deal\":\"N:...\"} per line, North first",
                   {{"--count", "N (1..100000000, default 1)"},
                    {"--skew", "off|long|high|both"},
                    {"--skew-for", "all|you|you-and-partner"},
                    {"--bias", "-100..100"}}});
