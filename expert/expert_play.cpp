#include "expert/expert_play.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "analysis/double_dummy.h"
#include "analysis/solver.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "core/wait.h"
#include "expert/layouts.h"
#include "play/play_driver.h"

namespace expert {

namespace {

using analysis::Card;
using analysis::CardScore;

// Every layout solved on the workers; the calling thread pumps events until they are done and
// stops them between two solves when a request arrives.
struct Solving {
    explicit Solving(const std::vector<analysis::Position>& l) : layouts(l) {}
    const std::vector<analysis::Position>& layouts;
    std::vector<std::vector<CardScore>> scores;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::string fault;
};

void solveShare(Solving& s) {
    const analysis::Lease lease = analysis::solver().one();
    for (;;) {
        const std::size_t i = s.next++;
        if (i >= s.layouts.size() || s.stop) break;
        if (auto fault = analysis::solvePosition(s.layouts[i], lease, s.scores[i])) {
            std::lock_guard lock(s.mutex);
            if (s.fault.empty()) s.fault = *fault;
            s.stop = true;
        }
    }
    std::lock_guard lock(s.mutex);
    --s.running;
    s.finished.notify_all();
}

// Solves every layout; false when a request stopped it or the solver refused a position.
bool solveAll(core::GameState& g, Solving& s, int threads) {
    s.scores.assign(s.layouts.size(), {});
    const int workers = std::max(1, std::min<int>(threads, static_cast<int>(s.layouts.size())));
    s.running = workers;
    std::vector<std::thread> pool;
    for (int i = 0; i < workers; ++i) pool.emplace_back(solveShare, std::ref(s));
    // The windows may end the program from inside the pump: the workers are stopped and joined
    // before that goes on.
    try {
        for (;;) {
            {
                std::unique_lock lock(s.mutex);
                if (s.finished.wait_for(lock, std::chrono::milliseconds(10), [&s] { return s.running == 0; })) break;
            }
            core::pumpEvents(g);
            if (core::requestPending(g)) s.stop = true;
        }
    } catch (...) {
        s.stop = true;
        for (std::thread& t : pool) t.join();
        throw;
    }
    for (std::thread& t : pool) t.join();
    return !s.stop;
}

int scoreOf(const std::vector<CardScore>& scores, const Card& c) {
    for (const CardScore& s : scores)
        if (s.card == c) return s.tricks;
    return -1;
}

// The layout as a position for the solver: the cards each seat holds, and the trick in progress.
analysis::Position positionOf(const core::GameState& g, const Holdings& h) {
    analysis::Position p;
    for (int seat = 1; seat <= 4; ++seat)
        for (int suit = 1; suit <= 4; ++suit) p.hands[seat][suit] = h[seat][suit];
    p.trumps = g.trumps;
    const int trick = std::clamp<int>(g.trickNumber, 1, 13);
    p.leader = g.trickLeader[trick] != 0 ? g.trickLeader[trick] : g.leader;
    for (int n = 0, s = p.leader; n < 3; ++n, s = core::nextSeat(s)) {
        if (g.trickRank[trick][s] == 0) break;
        p.trick.push_back({g.trickRank[trick][s], g.trickSuit[trick][s]});
    }
    return p;
}

// A seed from the game's seed and what the viewer knows (never the hidden cards), so that the
// same game gives the same layouts.
std::uint64_t seedOf(const core::GameState& g, int viewer, std::uint64_t gameSeed) {
    std::uint64_t h = 14695981039346656037ull ^ gameSeed;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(viewer));
    const Holdings now = holdingsOf(g);
    for (int seat = 1; seat <= 4; ++seat)
        if (seat == viewer || core::seesHand(g, viewer, seat))
            for (int suit = 1; suit <= 4; ++suit) mix(now[seat][suit] + 65536u * static_cast<unsigned>(seat));
    for (int t = 1; t <= 13; ++t)
        for (int seat = 1; seat <= 4; ++seat) mix(static_cast<std::uint64_t>(g.trickRank[t][seat] * 5 + g.trickSuit[t][seat]));
    return h;
}

std::string oneDecimal(double x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    return buf;
}

std::string explanationOf(const Decision& d, bool declaring, const std::string& rulesLines, bool rulesCard) {
    if (d.nextReached < 0) return rulesLines;
    const std::string average = oneDecimal(d.average), next = oneDecimal(d.nextAverage);
    std::string text;
    if (d.reached == 0)
        text = std::string("No likely layout lets\r\n") + (declaring ? "the contract make" : "the defence beat it");
    else
        text = "In " + std::to_string(d.reached) + " of " + std::to_string(d.layouts) + " likely layouts\r\n" +
               (declaring ? "this card makes the contract" : "this card beats the contract");
    if (d.reached > d.nextReached) return text + "\r\nagainst " + std::to_string(d.nextReached) + " for the next best";
    if (average != next)
        return text + (d.reached == 0 ? ":\r\nthis card takes the most\r\ntricks, " : ",\r\nand takes ") + average +
               (d.reached == 0 ? " on average\r\nagainst " : " tricks\r\non average, against ") + next +
               (d.reached == 0 ? " for the next best" : "\r\nfor the next best");
    if (rulesCard) return text + (d.reached == 0 ? ";\r\nthe next best does as well:\r\n" : ",\r\nas the next best does:\r\n") + rulesLines;
    return text + (d.reached == 0 ? ";\r\nthe next best does as well,\r\n" : ",\r\nas the next best does,\r\n") +
           "where the rules' card\r\ndoes less well";
}

}  // namespace

int chooseCard(core::GameState& g, const play::Turn& t, const Options& o, Decision* decision) {
    const int seat = t.seat;
    std::vector<int> legal;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0 && core::followsSuit(g, seat, slot, t.position)) legal.push_back(slot);
    // A forced card needs no search: the rules play it and say why.
    if (legal.size() <= 1) return play::chooseCard(g, t);

    // The rules' card and its lines, worked out on a scratch copy (its plans are for its own card).
    core::GameState scratch = g;
    scratch.frontend = core::Frontend{};
    play::Turn quiet = t;
    quiet.hint = false;
    const int rulesSlot = play::chooseCard(scratch, quiet);
    const std::string rulesLines = scratch.explanation;
    g.playHintChecked = 0;
    if (g.frontend.uncheckPlayHint) g.frontend.uncheckPlayHint();
    if (rulesSlot == 0 || core::requestPending(g)) return 0;

    Decision d;
    const int viewer = seat == g.dummy && g.dummy != 0 ? g.declarer : seat;  // declarer plays dummy's cards
    expert::SampleRequest request;
    request.viewer = viewer;
    request.wanted = o.layouts;
    request.drawBudget = o.drawBudget;
    request.seed = seedOf(g, viewer, o.seed);
    const Sample sample = sampleLayouts(g, request);
    d.draws = sample.draws;
    d.fellBack = sample.fellBack();
    std::vector<analysis::Position> layouts;
    for (const Holdings& h : sample.layouts) layouts.push_back(positionOf(g, h));
    Solving s(layouts);
    const int threads = o.threads > 0 ? o.threads : analysis::solver().threads();
    if (layouts.empty() || !solveAll(g, s, threads)) {
        d.stopped = core::requestPending(g);
        d.fault = s.fault;
        if (d.stopped) {
            if (decision) *decision = d;
            return 0;
        }
        g.explanation = rulesLines;  // nothing to weigh: the rules' card
        d.slot = rulesSlot;
        if (decision) *decision = d;
        return rulesSlot;
    }
    d.layouts = static_cast<int>(layouts.size());

    // The side's goal in tricks, and the tricks it has already.
    const bool declaring = core::teamOf(seat) == g.declaringTeam;
    const int level = core::levelOf(g.contractBid);
    const int need = declaring ? level + 6 : 8 - level;
    const int done = std::max(0, g.trickNumber - 1);
    const int won = declaring ? g.declarerTricks : done - g.declarerTricks;

    struct Tally {
        int slot, reached = 0;
        double average = 0;
    };
    std::vector<Tally> tallies;
    for (int slot : legal) {
        const Card c{g.handRank[slot][seat], g.handSuit[slot][seat]};
        Tally tally{slot};
        for (const auto& scores : s.scores) {
            const int tricks = won + std::max(0, scoreOf(scores, c));
            tally.reached += tricks >= need;
            tally.average += tricks;
        }
        tally.average /= d.layouts;
        tallies.push_back(tally);
    }
    auto better = [rulesSlot](const Tally& a, const Tally& b) {
        if (a.reached != b.reached) return a.reached > b.reached;
        if (std::abs(a.average - b.average) > 1e-9) return a.average > b.average;
        return a.slot == rulesSlot && b.slot != rulesSlot;
    };
    std::stable_sort(tallies.begin(), tallies.end(), better);
    d.slot = tallies[0].slot;
    d.reached = tallies[0].reached;
    d.average = tallies[0].average;
    d.nextReached = tallies[1].reached;
    d.nextAverage = tallies[1].average;
    g.explanation = explanationOf(d, declaring, rulesLines, d.slot == rulesSlot);
    if (decision) *decision = d;
    if (t.hint) {
        g.playHintSlot = static_cast<core::i16>(d.slot);
        core::showMessage(g, play::hintText(g, seat, d.slot));
    }
    return d.slot;
}

int computerCard(core::GameState& g, const play::Turn& t) {
    if (g.expertCardPlay == 0) return play::chooseCard(g, t);
    Options o;
    o.layouts = std::max<int>(1, g.expertLayouts);
    return chooseCard(g, t, o);
}

}  // namespace expert
