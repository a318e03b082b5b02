// auction and hand: one deal (given, or dealt from the seed) bid — and for hand, played and
// scored — through the real game loop, every seat played by the engines; the seats the user would
// play take the hints' choices. One JSON line per call and per card, then the outcome.
#include <iostream>
#include <sstream>

#include "auto/cli.h"
#include "auto/cmd_analyse.h"
#include "auto/one_deal.h"
#include "bidding/auction.h"
#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/scoring.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/headless.h"

namespace {

using cli::jsonString;
using cli::UsageError;

std::string seatText(int seat) { return std::string(1, core::seatLetter(seat)); }

// The lines of an explanation within a hint message: after " - " up to the closing line break.
std::string hintLines(const std::string& message) {
    const std::string mark = "\r\n - \r\n";
    const std::size_t at = message.find(mark);
    if (at == std::string::npos) return "";
    std::string lines = message.substr(at + mark.size());
    if (lines.size() >= 2 && lines.compare(lines.size() - 2, 2, "\r\n") == 0) lines.resize(lines.size() - 2);
    return lines;
}

std::string contractText(const core::GameState& g) {
    return core::callText(g.contractBid);
}

// One deal: the game of a file when given, else --deal or the seed's. With `analyse` the card
// lines wait for the hand's end, when the solver's verdict joins them; returns its fault, if any.
std::optional<std::string> playOne(const cli::Args& args, bool play, bool analyse, const core::HandRecord* game) {
    core::GameState g;
    game::Headless h;
    cli::setUpGame(g, h, args);
    if (game) cli::loadRecord(g, *game);
    else cli::loadDeal(g, args);
    std::vector<std::string> cardLines;
    std::optional<std::string> analysisFault;

    // One line per call, written when the auction is over (the book of a turn is complete only then).
    struct CallLine {
        int round, seat, call;
        std::string text, hint;
    };
    std::vector<CallLine> lines;
    std::vector<std::string> books;  // the book after each turn's heading
    std::string lastHint;
    g.frontend.showMessage = [&](const std::string& text) {
        if (text.rfind("My suggestion is", 0) == 0) lastHint = text;
        h.messages.push_back(text);
    };
    g.frontend.writeBook = [&](const std::string& text) {
        if (text == "clear") return;
        const bool heading = text.size() >= 4 && text.compare(text.size() - 4, 4, " -  ") == 0;
        if (heading) books.emplace_back();
        else if (!books.empty()) books.back() += text;
    };
    g.frontend.callMade = [&](int seat, int round, int code) {
        CallLine line{round, seat, code, "", ""};
        if (seat == core::SOUTH) {
            line.hint = lastHint;
            line.text = hintLines(lastHint);
            lastHint.clear();
        } else {
            // The whole explanation as the book shows it: the rule's sentence with the driver's
            // corrections after it.
            line.text = books.empty() ? g.bidSentence : books.back();
        }
        lines.push_back(line);
    };
    h.onAuctionDone = [&] {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const CallLine& c = lines[i];
            std::cout << "{\"round\":" << c.round << ",\"seat\":\"" << seatText(c.seat) << "\",\"call\":\""
                      << core::callText(c.call) << "\",\"text\":" << jsonString(c.text)
                      << ",\"book\":" << jsonString(i < books.size() ? books[i] : "");
            if (c.seat == core::SOUTH) std::cout << ",\"hint\":" << jsonString(c.hint);
            std::cout << "}\n";
        }
        if (g.contractBid == 0)
            std::cout << "{\"contract\":\"passed\"}\n";
        else
            std::cout << "{\"contract\":\"" << contractText(g) << "\",\"declarer\":\"" << seatText(g.declarer)
                      << "\",\"doubled\":" << g.doubleState << "}\n";
    };
    h.onCard = [&](int trick, int seat, int rank, int suit) {
        // The user's last card is played without a hint: it has no explanation.
        const bool user = core::userPlaysSeat(g, seat);
        std::string line = "{\"trick\":" + std::to_string(trick) + ",\"seat\":\"" + seatText(seat) + "\",\"card\":\"" +
                           core::cardText(rank, suit) + "\",\"text\":" + jsonString(user && lastHint.empty() ? "" : g.explanation);
        if (user) line += ",\"hint\":" + jsonString(lastHint);
        if (analyse) cardLines.push_back(line);
        else std::cout << line << "}\n";
        lastHint.clear();
    };
    h.onHandScored = [&] {
        const int declaring = g.declaringTeam, defending = 3 - declaring;
        const core::TeamScore a = core::scoreForTeamQuietly(g, declaring);
        const core::TeamScore b = core::scoreForTeamQuietly(g, defending);
        const int ns = declaring == 2 ? a.below + a.above : b.below + b.above;
        const int ew = declaring == 1 ? a.below + a.above : b.below + b.above;
        std::string verdict;
        if (analyse) {
            analysisFault = cli::addVerdicts(g, cardLines, verdict);
            for (const std::string& line : cardLines) std::cout << line << "}\n";
            cardLines.clear();
        }
        std::cout << "{\"result\":{\"contract\":\"" << contractText(g) << "\",\"declarer\":\""
                  << seatText(g.declarer) << "\",\"doubled\":" << g.doubleState
                  << ",\"tricks\":" << g.declarerTricks << ",\"made\":" << (core::contractMade(g) ? "true" : "false") << verdict
                  << ",\"score\":{\"ns\":" << ns << ",\"ew\":" << ew << "}}}\n";
    };

    game::LoopLimits limits;
    limits.deals = 0;
    limits.auctionOnly = !play;
    game::runHands(g, limits);
    if (play && g.contractBid == 0) std::cout << "{\"result\":{\"contract\":\"passed\"}}\n";
    return analysisFault;
}

int runDeal(const cli::Args& args, bool play) {
    // --analyse on: each card's double-dummy trick count and cost, the totals on the result line.
    const std::string analyseWord = args.get("--analyse", "off");
    if (analyseWord != "on" && analyseWord != "off")
        throw UsageError("--analyse must be one of off|on, not '" + analyseWord + "'");
    const bool analyse = play && analyseWord == "on";
    std::optional<std::string> fault;
    const std::vector<core::HandRecord> games = cli::gamesOfFile(args);
    if (games.empty()) fault = playOne(args, play, analyse, nullptr);
    for (std::size_t i = 0; i < games.size() && !fault; ++i) {
        std::cout << "{\"game\":" << i + 1 << ",\"board\":" << jsonString(games[i].board) << "}\n";
        fault = playOne(args, play, analyse, &games[i]);
    }
    if (fault) {
        std::cerr << "dududu-auto: the double-dummy analysis failed: " << *fault << "\n";
        return 1;
    }
    return 0;
}

int auction(const cli::Args& args) { return runDeal(args, false); }
int hand(const cli::Args& args) { return runDeal(args, true); }

}  // namespace

DUDUDU_SUBCOMMAND("auction", auction,
                  {"one deal bid through the game loop: a line per call with its explanation, then the "
                   "contract",
                   {{"--deal", "\"N:AKQ2.J5.T83.9742 ...\" (else dealt from the seed)"},
                    {"--south", "CALL,CALL,... South's calls (1C..7NT, Pass, X, XX), then the hints'"},
                    {"--deals", "FILE.pbn: every game of the file in turn"},
                    {"--analyse", "off|on (for hand)"}}});
DUDUDU_SUBCOMMAND("hand", hand,
                  {"one deal bid, played and scored through the game loop: a line per call and per card, "
                   "then the result",
                   {{"--deal", "\"N:AKQ2.J5.T83.9742 ...\" (else dealt from the seed)"},
                    {"--south", "CALL,CALL,... South's calls (1C..7NT, Pass, X, XX), then the hints'"},
                    {"--deals", "FILE.pbn: every game of the file in turn"},
                    {"--analyse", "off|on: each card's double-dummy verdict"}}});
