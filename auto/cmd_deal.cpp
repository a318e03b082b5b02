// deal --count N [--skew off|long|high|both] [--skew-for all|you|you-and-partner] [--bias -100..100]:
// N deals by the game's own dealing, one {"deal":"N:..."} per line, North first.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "auto/cli.h"
#include "core/deal_text.h"
#include "core/dealing.h"

namespace {

// The deals are drawn in batches, one after another from the record's generator; above one batch
// the lines of each are written by other threads while the next is drawn, and the batches go out
// in the order drawn.
constexpr long BATCH = 8192;

using Batch = std::vector<core::DrawnDeal>;

// One {"deal":"N:..."} line per deal.
std::string linesOf(const Batch& batch) {
    static constexpr char HEAD[] = "{\"deal\":\"", TAIL[] = "\"}\n";
    std::string lines(batch.size() * (sizeof HEAD + core::DEAL_TEXT_MAX + sizeof TAIL), '\0');
    char* out = lines.data();
    core::GameState g;
    for (const core::DrawnDeal& d : batch) {
        core::placeDeal(g, d);
        out = std::copy(HEAD, HEAD + sizeof HEAD - 1, out);
        out = core::writeDealText(g, out);
        out = std::copy(TAIL, TAIL + sizeof TAIL - 1, out);
    }
    lines.resize(static_cast<std::size_t>(out - lines.data()));
    return lines;
}

void writeOut(const std::string& lines) {
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0)
        throw std::runtime_error(std::string("cannot write the deals: ") + std::strerror(errno));
}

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

    // The skew tables stay as they are for the whole run; the text does not depend on the order
    // of the cards in a hand, so the display sort is left out.
    core::prepareSkewTables(g);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t writers = count > BATCH ? std::min(cores - 1, 3u) : 0;
    // Each batch's task writes its lines once the batch before has been written; a failed write
    // ends every task after it with the same error, which reaches the drawing thread here.
    std::deque<std::shared_future<void>> pending;
    for (long done = 0; done < count;) {
        Batch batch(static_cast<std::size_t>(std::min<long>(BATCH, count - done)));
        for (core::DrawnDeal& d : batch) d = core::drawDeal(g);
        done += static_cast<long>(batch.size());
        if (writers == 0) {
            writeOut(linesOf(batch));
            continue;
        }
        std::shared_future<void> before = pending.empty() ? std::shared_future<void>() : pending.back();
        // The task's state keeps its function until the last future of it goes: the batch and the
        // batch before are taken out of it, so a finished task holds neither.
        pending.push_back(std::async(std::launch::async, [batch = std::move(batch), before]() mutable {
            const std::string lines = linesOf(std::exchange(batch, {}));
            if (const std::shared_future<void> previous = std::exchange(before, {}); previous.valid()) previous.get();
            writeOut(lines);
        }));
        if (pending.size() > writers) {
            pending.front().get();
            pending.pop_front();
        }
    }
    for (; !pending.empty(); pending.pop_front()) pending.front().get();
    return 0;
}

}  // namespace

DUDUDU_SUBCOMMAND("deal", deal,
                  {"N deals by the game's own dealing, one {\"deal\":\"N:...\"} per line, North first",
                   {{"--count", "N (1..100000000, default 1)"},
                    {"--skew", "off|long|high|both"},
                    {"--skew-for", "all|you|you-and-partner"},
                    {"--bias", "-100..100"}}});
