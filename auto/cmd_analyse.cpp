// analyse --deal D [--dealer X] [--vulnerable none|ns|ew|both]: the double-dummy table of a deal
// (the tricks each seat takes as declarer in each strain) and its par for North-South under
// duplicate scoring with the par contracts in the solver's own text, as one JSON line.
#include "auto/cmd_analyse.h"

#include <iostream>

#include "analysis/double_dummy.h"
#include "analysis/played_hand.h"
#include "auto/cli.h"
#include "core/deal_text.h"
#include "core/encodings.h"

namespace {

int analyse(const cli::Args& args) {
    cli::checkOptions(args, {"--deal"});
    if (!args.has("--deal")) throw cli::UsageError("analyse needs --deal, as in --deal \"N:AKQ2.J5.T83.9742 ...\"");
    core::GameState g;
    cli::applyCommonOptions(g, args);
    const std::string text = args.get("--deal");
    if (auto fault = core::dealFromText(g, text)) throw cli::UsageError("the deal is refused: " + *fault);
    if (!args.has("--dealer")) g.dealer = static_cast<core::i16>(core::seatFromLetter(text[0]));

    const analysis::PlayedHand h = analysis::copyOfHand(g);
    if (auto fault = analysis::checkDeal(h.deal)) throw cli::UsageError("the deal is refused: " + *fault);
    const analysis::HandAnalysis a = analysis::analyseHand(h);
    if (!a.fault.empty()) {
        std::cerr << "dududu-auto: the analysis failed: " << a.fault << "\n";
        return 1;
    }

    std::string out = "{\"dd\":{";
    for (int seat : {core::NORTH, core::EAST, core::SOUTH, core::WEST}) {
        if (seat != core::NORTH) out += ",";
        out += "\"" + std::string(1, core::seatLetter(seat)) + "\":{";
        for (int strain = 1; strain <= 5; ++strain)
            out += (strain > 1 ? ",\"" : "\"") + analysis::strainLetter(strain) + "\":" + std::to_string(a.table[seat][strain]);
        out += "}";
    }
    out += "},\"par\":{\"ns\":" + std::to_string(a.par.ns) + ",\"contracts\":[";
    for (std::size_t i = 0; i < a.par.contracts.size(); ++i) out += (i ? "," : "") + cli::jsonString(a.par.contracts[i]);
    out += "]}}\n";
    std::cout << out;
    return 0;
}

}  // namespace

std::optional<std::string> cli::addVerdicts(const core::GameState& g, std::vector<std::string>& cardLines,
                                            std::string& resultFields) {
    analysis::PlayVerdict v;
    if (auto fault = analysis::analysePlay(analysis::copyOfHand(g), v)) return fault;
    if (v.cards.size() != cardLines.size()) return std::string("the play and its card lines differ in length");
    for (std::size_t i = 0; i < cardLines.size(); ++i)
        cardLines[i] += ",\"dd\":" + std::to_string(v.cards[i].tricks) + ",\"cost\":" + std::to_string(v.cards[i].cost);
    resultFields = ",\"dd\":" + std::to_string(v.tricksAtStart) + ",\"lost\":{\"declarer\":" +
                   std::to_string(v.declarerSideLost) + ",\"defence\":" + std::to_string(v.defenceLost) + "}";
    return std::nullopt;
}

DUDUDU_SUBCOMMAND("analyse", analyse,
                  {"the double-dummy table of a deal and its par for North-South",
                   {{"--deal", "\"N:AKQ2.J5.T83.9742 ...\" (needed)"}}});
