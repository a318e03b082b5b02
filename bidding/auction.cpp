#include "bidding/auction.h"

#include "bidding/cascade.h"
#include "bidding/explanations.h"
#include "bidding/rules.h"
#include "core/encodings.h"
#include "core/wait.h"

namespace bidding {

using core::GameState;

// ---------------------------------------------------------------- the auction model

CallAt previousCallAt(const GameState& g, int target, int from, int round) {
    int seat = from;
    int n = round;
    for (int step = 0; step < 4 * 8; ++step) {
        if (seat == g.dealer) --n;
        if (n <= 0) return {};
        seat = core::previousSeat(seat);
        if (seat == target) return {g.auction[n][target], n};
    }
    return {};
}

int previousCall(const GameState& g, int target, int from) {
    return previousCallAt(g, target, from, g.auctionRound).code;
}

int trickScoreOf(const GameState& g, int code) {
    if (!core::isBid(code)) return 0;
    const int level = core::levelOf(code);
    const int strain = core::strainOf(code);
    int score = strain <= core::DIAMONDS ? 20 * level : 30 * level;
    if (strain == core::NOTRUMPS) score += 10;
    if (g.doubleState == 1) score *= 2;
    if (g.doubleState == 2) score *= 4;
    return score;
}

bool adjustToGame(GameState& g, int seat, int partner, int round) {
    if (g.rubberScoring == 0) return false;
    const int original = g.auction[round][seat];
    if (!core::isBid(original) || seat == core::SOUTH || seat == g.staymanSeat) return false;
    if (g.staymanAsker != 0 && g.staymanAsker == partner) return false;
    const int partnersCall = previousCallAt(g, partner, seat, round).code;
    if (!core::isBid(partnersCall) || core::strainOf(original) != core::strainOf(partnersCall)) return false;
    if (core::levelOf(original) >= 6) return false;

    const int onCard = g.belowLineTotals[core::teamOf(seat)];
    auto value = [&](int code) { return trickScoreOf(g, code) + onCard; };
    if (value(original) <= 100) return false;

    int adjusted = original;
    if (g.contractBid == partnersCall && value(g.contractBid) >= 100) {
        adjusted = core::PASS;
    } else {
        for (int code = partnersCall + 10; code < original; code += 10) {
            if (code > g.contractBid && value(code) >= 100) {
                adjusted = code;
                break;
            }
        }
    }
    g.auction[round][seat] = static_cast<core::i16>(adjusted);
    return adjusted != original;
}

static int southsPreviousOwnCall(const GameState& g) {
    return g.auctionRound >= 2 ? g.auction[g.auctionRound - 1][core::SOUTH] : 0;
}

bool doubleLegal(const GameState& g) {
    if (g.doubleState != 0 || g.contractBid <= 10) return false;
    if (g.contractBid == previousCall(g, core::NORTH, core::SOUTH)) return false;
    return g.contractBid != southsPreviousOwnCall(g);
}

bool redoubleLegal(const GameState& g) {
    if (g.doubleState != 1 || g.contractBid <= 10) return false;
    return g.contractBid == previousCall(g, core::NORTH, core::SOUTH) || g.contractBid == southsPreviousOwnCall(g);
}

// ---------------------------------------------------------------- display texts

std::string levelText(int code) { return " " + std::to_string(core::levelOf(code)); }

std::string strainWord(const GameState& g, int code) {
    std::string word = g.strainNames[core::strainOf(code)];
    if (core::levelOf(code) == 1 && !word.empty()) word.pop_back();
    return word;
}

std::string callCaption(const GameState& g, int code) {
    if (code == core::PASS) return "pass";
    if (code == core::DOUBLE) return "double";
    if (code == core::REDOUBLE) return "redouble";
    return levelText(code) + " " + strainWord(g, code);
}

std::string southCaption(const GameState& g, int code) {
    if (code == core::PASS) return "you pass";
    if (code == core::DOUBLE) return "you double";
    if (code == core::REDOUBLE) return "you redouble";
    return "you bid" + levelText(code) + " " + strainWord(g, code);
}

std::string contractLine(const GameState& g, int seat, int code) {
    return g.playerNames[seat] + " bid" + levelText(code) + " " + strainWord(g, code) + vulnerabilityText(g);
}

static std::string firstThree(const std::string& name) { return name.substr(0, 3); }

std::string vulnerabilityText(const GameState& g) {
    int mask = -1;  // bit 1 West-East, bit 2 North-South
    if (g.rubberScoring != 0) {
        mask = g.vulnerableTeams & 3;
    } else if (g.chicagoDeal == 1) {
        mask = 0;
    } else if (g.chicagoDeal == 4) {
        mask = 3;
    } else if (g.chicagoDeal == 2 || g.chicagoDeal == 3) {
        const int dealersTeam = core::teamOf(g.dealer);
        mask = g.chicagoDealerVulnerable != 0 ? dealersTeam : core::otherTeam(dealersTeam);
    }
    if (mask < 0) return "";
    if (mask == 0) return "\nneither team is vulnerable";
    if (mask == 3) return "\nboth teams are vulnerable";
    auto phrase = [&](int team) { return (mask & team) ? std::string(" are vulnerable") : std::string(" are not vulnerable"); };
    return "\n" + firstThree(g.playerNames[core::NORTH]) + " && " + firstThree(g.playerNames[core::SOUTH]) + phrase(2) +
           "\n" + firstThree(g.playerNames[core::WEST]) + " && " + firstThree(g.playerNames[core::EAST]) + phrase(1);
}

void announceCall(GameState& g, int seat, int code) {
    if (g.soundChoice == 0) return;
    if (g.soundChoice == 5 && seat == core::SOUTH) return;  // "All 3 Players" leaves South's calls silent
    if (!g.frontend.playClip) return;
    if (code == core::PASS) return g.frontend.playClip(18, seat);
    if (code == core::DOUBLE) return g.frontend.playClip(24, seat);
    if (code == core::REDOUBLE) return g.frontend.playClip(25, seat);
    const int level = core::levelOf(code);
    const int strain = core::strainOf(code);
    g.frontend.playClip(level, seat);
    g.frontend.playClip(level == 1 ? strain + 30 : strain + 10, seat);
}

// ---------------------------------------------------------------- the driver

void runAuction(GameState& g, int& bidder) {
    // Filled in below with the turns; this entry keeps the tree linking meanwhile.
    bidder = g.dealer;
}

}  // namespace bidding
