#include "analysis/double_dummy.h"

#include <dds/dll.h>

#include <algorithm>

#include "analysis/dds_encoding.h"
#include "analysis/solver.h"
#include "core/deal_text.h"
#include "core/encodings.h"

namespace analysis {

namespace {

std::optional<std::string> fault(int code) {
    if (code == RETURN_NO_FAULT) return std::nullopt;
    return solverMessage(code);
}

bool isTeamOf(int seat, int declarer) { return core::teamOf(seat) == core::teamOf(declarer); }

}  // namespace

std::string strainLetter(int strain) {
    static const char* LETTERS[] = {"", "C", "D", "H", "S", "NT"};
    return strain >= 1 && strain <= 5 ? LETTERS[strain] : "?";
}

std::optional<std::string> solveTable(const Holdings& deal, DoubleDummyTable& out) {
    if (auto bad = checkDeal(deal)) return bad;
    ddTableDeal d{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int suit = 1; suit <= 4; ++suit) d.cards[ddsHand(seat)][ddsStrain(suit)] = deal[seat][suit];
    ddTableResults r{};
    {
        const Lease all = solver().all();  // the table is solved on all the solver's threads
        if (auto bad = fault(CalcDDtable(d, &r))) return bad;
    }
    for (int seat = 1; seat <= 4; ++seat)
        for (int strain = 1; strain <= 5; ++strain) out[seat][strain] = r.resTable[ddsStrain(strain)][ddsHand(seat)];
    return std::nullopt;
}

std::optional<std::string> findPar(const DoubleDummyTable& table, int dealer, int vulnerable, Par& out) {
    if (dealer < 1 || dealer > 4) return std::string("the deal has no dealer");
    if (vulnerable < 0 || vulnerable > 3) return std::string("the vulnerability is not one of none, EW, NS, both");
    ddTableResults r{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int strain = 1; strain <= 5; ++strain) {
            const int tricks = table[seat][strain];
            if (tricks < 0 || tricks > 13) return std::string("the double-dummy table holds a count outside 0..13");
            r.resTable[ddsStrain(strain)][ddsHand(seat)] = tricks;
        }
    parResultsDealer p{};
    if (auto bad = fault(DealerPar(&r, &p, ddsHand(dealer), ddsVulnerability(vulnerable)))) return bad;
    out.ns = p.score;
    out.contracts.clear();
    for (int i = 0; i < std::min(p.number, 10); ++i) out.contracts.emplace_back(p.contracts[i]);
    return std::nullopt;
}

std::optional<std::string> analysePlay(const PlayedHand& h, PlayVerdict& out) {
    if (auto bad = checkPlay(h)) return bad;
    deal d{};
    d.trump = ddsStrain(h.trumps);
    d.first = ddsHand(core::nextSeat(h.declarer));
    for (int seat = 1; seat <= 4; ++seat)
        for (int suit = 1; suit <= 4; ++suit) d.remainCards[ddsHand(seat)][ddsStrain(suit)] = h.deal[seat][suit];
    playTraceBin trace{};
    trace.number = static_cast<int>(h.play.size());
    for (std::size_t i = 0; i < h.play.size(); ++i) {
        trace.suit[i] = ddsStrain(h.play[i].suit);
        trace.rank[i] = h.play[i].rank;
    }
    solvedPlay solved{};
    {
        const Lease lease = solver().one();
        if (auto bad = fault(AnalysePlayBin(d, trace, &solved, lease.index()))) return bad;
    }
    // The solver answers up to the end of the last trick but one: the last trick's cards are forced.
    const int answered = std::min(trace.number, 4 * cardsEach(h.deal) - 4) + 1;
    if (solved.number != answered) return std::string("the solver answered for a different number of cards");

    const std::vector<int> players = playersOf(h);
    out = PlayVerdict{};
    out.tricksAtStart = solved.tricks[0];
    for (std::size_t i = 0; i < h.play.size(); ++i) {
        CardVerdict v;
        v.seat = players[i];
        v.card = h.play[i];
        const int before = solved.tricks[std::min<int>(static_cast<int>(i), answered - 1)];
        v.tricks = solved.tricks[std::min<int>(static_cast<int>(i) + 1, answered - 1)];
        const int change = v.tricks - before;
        // Double dummy no card can gain its side a trick, so the cost is never below 0.
        v.cost = std::max(0, isTeamOf(v.seat, h.declarer) ? -change : change);
        (isTeamOf(v.seat, h.declarer) ? out.declarerSideLost : out.defenceLost) += v.cost;
        out.cards.push_back(v);
    }
    return std::nullopt;
}

std::optional<std::string> checkPosition(const Position& p) {
    if (p.trumps < 1 || p.trumps > 5) return std::string("the position has no strain");
    if (p.leader < 1 || p.leader > 4) return std::string("the position has no leader");
    if (p.trick.size() > 3) return std::string("the trick in progress holds more than three cards");
    // With the trick's cards given back, the hands are those at the start of the trick.
    Holdings all = p.hands;
    int seat = p.leader;
    for (const Card& c : p.trick) {
        if (c.suit < 1 || c.suit > 4 || c.rank < 2 || c.rank > 14) return std::string("a card of the trick is not a card");
        const auto bit = static_cast<std::uint16_t>(1u << c.rank);
        if ((all[seat][c.suit] & bit) != 0) return "a card of the trick (" + core::cardText(c.rank, c.suit) + ") is still in a hand";
        all[seat][c.suit] = static_cast<std::uint16_t>(all[seat][c.suit] | bit);
        seat = core::nextSeat(seat);
    }
    return checkDeal(all);
}

std::optional<std::string> solvePosition(const Position& p, const Lease& lease, std::vector<CardScore>& out) {
    if (auto bad = checkPosition(p)) return bad;
    if (lease.index() < 0) return std::string("a position is solved on one thread, not with every thread held");
    deal d{};
    d.trump = ddsStrain(p.trumps);
    d.first = ddsHand(p.leader);
    for (std::size_t i = 0; i < p.trick.size(); ++i) {
        d.currentTrickSuit[i] = ddsStrain(p.trick[i].suit);
        d.currentTrickRank[i] = p.trick[i].rank;
    }
    for (int seat = 1; seat <= 4; ++seat)
        for (int suit = 1; suit <= 4; ++suit) d.remainCards[ddsHand(seat)][ddsStrain(suit)] = p.hands[seat][suit];
    futureTricks f{};
    if (auto bad = fault(SolveBoard(d, -1, 3, 1, &f, lease.index()))) return bad;
    out.clear();
    for (int i = 0; i < f.cards; ++i) {
        const int suit = strainOfDds(f.suit[i]);
        out.push_back({{f.rank[i], suit}, f.score[i]});
        for (int rank = 2; rank <= 14; ++rank)  // lower cards of the same worth come as a bit mask
            if (f.equals[i] & (1 << rank)) out.push_back({{rank, suit}, f.score[i]});
    }
    return std::nullopt;
}

HandAnalysis analyseHand(const PlayedHand& h) {
    HandAnalysis a;
    if (auto bad = solveTable(h.deal, a.table)) {
        a.fault = *bad;
        return a;
    }
    if (auto bad = findPar(a.table, h.dealer, h.vulnerable, a.par)) {
        a.fault = *bad;
        return a;
    }
    if (h.declarer == 0 || h.play.empty()) return a;
    if (auto bad = analysePlay(h, a.play)) a.fault = *bad;
    return a;
}

}  // namespace analysis
