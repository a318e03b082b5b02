// score --contract 4S|3NTX|6HXX --declarer W|N|E|S --tricks 0..13 [--deal D]: what the declaring
// and the defending team score on the hand under the scoring and vulnerability options, honours
// counted from the deal when one is given.
#include <cctype>
#include <iostream>

#include "auto/cli.h"
#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/scoring.h"

namespace {

// A contract as "4S", "3NTX" or "6HXX": the bid and the doubling state.
void parseContract(core::GameState& g, const std::string& text) {
    std::string t;
    for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int doubled = 0;
    if (t.size() > 2 && t.compare(t.size() - 2, 2, "XX") == 0) {
        doubled = 2;
        t.resize(t.size() - 2);
    } else if (t.size() > 1 && t.back() == 'X') {
        doubled = 1;
        t.pop_back();
    }
    const int code = core::parseCall(t);
    if (!core::isBid(code)) throw cli::UsageError("--contract must be a bid such as 4S, 3NTX or 6HXX, not '" + text + "'");
    g.contractBid = static_cast<core::i16>(code);
    g.trumps = static_cast<core::i16>(core::strainOf(code));
    g.doubleState = static_cast<core::i16>(doubled);
}

std::string scoreJson(const core::TeamScore& s) {
    return "{\"below\":" + std::to_string(s.below) + ",\"above\":" + std::to_string(s.above) + "}";
}

int score(const cli::Args& args) {
    for (const char* needed : {"--contract", "--declarer", "--tricks"})
        if (!args.has(needed)) throw cli::UsageError(std::string(needed) + " is needed");
    core::GameState g;
    cli::applyCommonOptions(g, args);
    parseContract(g, args.get("--contract"));

    const std::string d = args.get("--declarer");
    const int declarer = d.size() == 1 ? core::seatFromLetter(d[0]) : 0;
    if (declarer == 0) throw cli::UsageError("--declarer must be one of W|N|E|S, not '" + d + "'");
    g.declarer = static_cast<core::i16>(declarer);
    g.dummy = static_cast<core::i16>(core::partnerOf(declarer));
    g.declaringTeam = static_cast<core::i16>(core::teamOf(declarer));
    g.declarerTricks = static_cast<core::i16>(args.getInt("--tricks", 0, 13, 0));

    if (args.has("--deal")) {
        if (auto fault = core::dealFromText(g, args.get("--deal"))) throw cli::UsageError("--deal: " + *fault);
    }
    if (g.rubberScoring == 0) {
        // A hand is always one of the four deals of a set; without --chicago-deal it is the first.
        if (g.chicagoDeal == 0) g.chicagoDeal = 1;
        if ((g.chicagoDeal == 2 || g.chicagoDeal == 3) && g.dealer == 0)
            throw cli::UsageError("--dealer is needed under Chicago scoring on deals 2 and 3");
    }
    core::setDeclarerVulnerable(g);

    const core::TeamScore declaring = core::scoreForTeamQuietly(g, g.declaringTeam);
    const core::TeamScore defending = core::scoreForTeamQuietly(g, core::otherTeam(g.declaringTeam));
    std::cout << "{\"declaring\":" << scoreJson(declaring) << ",\"defending\":" << scoreJson(defending) << "}\n";
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("score", score,
                  {"what the declaring and the defending team score on a hand",
                   {{"--contract", "4S|3NTX|6HXX (needed)"},
                    {"--declarer", "W|N|E|S (needed)"},
                    {"--tricks", "0..13 (needed)"},
                    {"--deal", "\"N:...\": honours counted from it"}}});
