// export: one deal bid and played through the real game loop, written as a hand record (PBN or
// LIN) on standard output, the engine's explanations with it.
#include <ctime>
#include <iostream>
#include <optional>

#include "auto/cli.h"
#include "auto/one_deal.h"
#include "core/hand_record.h"
#include "game/game_loop.h"
#include "game/headless.h"

namespace {

std::string today() {
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", std::localtime(&now));
    return text;
}

int exportHand(const cli::Args& args) {
    cli::checkOptions(args, {"--deal", "--south", "--format"});
    const std::string format = args.get("--format", "pbn");
    if (format != "pbn" && format != "lin") throw cli::UsageError("--format must be pbn or lin, not '" + format + "'");

    core::GameState g;
    game::Headless h;
    h.keepMessages = false;
    cli::setUpGame(g, h, args);
    core::HandNotes notes;
    core::attachHandNotes(g, notes);
    std::optional<core::HandRecord> record;
    h.onAuctionDone = [&] {
        if (g.contractBid == 0) record = core::handRecordOf(g, notes, today());
    };
    h.onHandScored = [&] { record = core::handRecordOf(g, notes, today()); };
    cli::loadDeal(g, args);
    game::runHands(g, game::LoopLimits{0, false});
    if (!record) throw cli::UsageError("the deal was not played");
    std::cout << (format == "lin" ? core::writeLin(*record) : core::writePbn(*record));
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("export", exportHand,
                  {"one deal bid and played through the game loop, written as a hand record",
                   {{"--deal", "\"N:AKQ2.J5.T83.9742 ...\" (else dealt from the seed)"},
                    {"--south", "CALL,CALL,... South's calls, then the hints'"},
                    {"--format", "pbn|lin"}}});
