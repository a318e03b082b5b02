#include "auto/one_deal.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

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
    startScoreCard(g);
    if (g.rubberScoring == 0 && g.chicagoDeal == 0) g.chicagoDeal = 1;
    if (args.has("--south")) h.southCalls = parseSouthCalls(args.get("--south"));
}

namespace {

void handToLoop(core::GameState& g) {
    auto record = core::savedGameRecord(g);
    if (!record) throw UsageError("the deal is incomplete");
    // The loop would refuse the record as a damaged saved game and play nothing: say so instead.
    const std::string fault = core::recordFault(*record, g.rubberScoring == 1);
    if (!fault.empty()) throw UsageError("the deal cannot be played: " + fault);
    g.savedGameImage = *record;
    g.loadRequested = core::YES;
}

}  // namespace

void loadDeal(core::GameState& g, const Args& args) {
    int dealer = core::WEST;
    if (args.has("--deal")) {
        const std::string deal = args.get("--deal");
        if (auto fault = core::dealFromText(g, deal)) throw UsageError("the deal is refused: " + *fault);
        dealer = core::firstSeatOfDeal(deal);  // the seat the parser took the first hand for
    } else {
        core::dealHands(g);
    }
    if (args.has("--dealer")) dealer = g.dealer;
    g.dealer = static_cast<core::i16>(dealer);
    handToLoop(g);
}

std::vector<core::HandRecord> gamesOfFile(const Args& args) {
    if (!args.has("--deals")) return {};
    if (args.has("--deal")) throw UsageError("--deal and --deals cannot be given together");
    const std::string path = args.get("--deals");
    // Only a regular file of a sane size: a FIFO or a device would block or never end.
    struct stat info {};
    constexpr long MAX_BYTES = 16L << 20;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw UsageError("--deals: '" + path + "' is not a file that can be read");
    if (info.st_size > MAX_BYTES) throw UsageError("--deals: '" + path + "' is larger than a hand record can be");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw UsageError("--deals: '" + path + "' could not be read");
    core::PbnGames read = core::readPbn(text.str());
    if (!read.error.empty()) throw UsageError("--deals: " + read.error);
    return read.games;
}

void loadRecord(core::GameState& g, const core::HandRecord& r) {
    core::dealRecordInto(g, r);
    handToLoop(g);
}

}  // namespace cli
