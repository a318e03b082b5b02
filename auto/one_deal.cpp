#include "auto/one_deal.h"

#include <sstream>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/saved_game.h"

namespace cli {

namespace {

std::vector<int> parseSouthCalls(const std::string& list) {
    std::vector<int> calls;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const int code = core::parseCall(item);
        if (code == 0) throw UsageError("--south holds '" + item + "', which is not a call (1C..7NT, Pass, X, XX)");
        calls.push_back(code);
    }
    return calls;
}

}  // namespace

void setUpGame(core::GameState& g, game::Headless& h, const Args& args) {
    game::attachHeadless(g, h);
    g.rng.seed(1);
    applyCommonOptions(g, args);
    if (g.rubberScoring == 1) g.scoreCard[3] = g.scoreCard[4] = 999;
    if (g.rubberScoring == 0 && g.chicagoDeal == 0) g.chicagoDeal = 1;
    if (args.has("--south")) h.southCalls = parseSouthCalls(args.get("--south"));
}

void loadDeal(core::GameState& g, const Args& args) {
    int dealer = core::WEST;
    if (args.has("--deal")) {
        const std::string deal = args.get("--deal");
        if (auto fault = core::dealFromText(g, deal)) throw UsageError("the deal is refused: " + *fault);
        dealer = core::seatFromLetter(deal[0]);
    } else {
        core::dealHands(g);
    }
    if (args.has("--dealer")) dealer = g.dealer;
    g.dealer = static_cast<core::i16>(dealer);
    auto record = core::savedGameRecord(g);
    if (!record) throw UsageError("the deal is incomplete");
    g.savedGameImage = *record;
    g.loadRequested = core::YES;
}

}  // namespace cli
