#include "core/scoring.h"

#include <algorithm>

#include "core/encodings.h"
#include "core/setup_file.h"
#include "core/wait.h"

namespace core {

namespace {

constexpr int CELL_MAX = 32767;

// Adds to a cell without wrapping round: a total that outgrew the cell stays at its largest value.
void addToCell(i16& c, int points) { c = static_cast<i16>(std::clamp(c + points, -32768, CELL_MAX)); }

void playClip(GameState& g, int from, int to) {
    if (g.frontend.playClip) g.frontend.playClip(from, to);
}

void refresh(GameState& g, int mode, int adjustment) {
    if (g.frontend.refreshTable) g.frontend.refreshTable(mode, adjustment);
}

bool isChicago(const GameState& g) { return g.rubberScoring == 0; }
bool vulnerable(const GameState& g) { return g.declarerVulnerable == 1; }
int oddTricks(const GameState& g) { return g.declarerTricks - 6; }
int level(const GameState& g) { return levelOf(g.contractBid); }

// The card in a slot as dealt: its rank and suit while held, else read back from the played-card code.
void cardAsDealt(const GameState& g, int seat, int slot, int& rank, int& suit) {
    if (g.handRank[slot][seat] != 0) {
        rank = g.handRank[slot][seat];
        suit = g.handSuit[slot][seat];
    } else {
        rank = rankOfPlayedCode(g.handSuit[slot][seat]);
        suit = suitOfPlayedCode(g.handSuit[slot][seat]);
    }
}

// Trick score of a made contract, doubled or redoubled.
int trickScore(const GameState& g) {
    const int strain = strainOf(g.contractBid);
    int d = (strain <= DIAMONDS ? 20 : 30) * level(g);
    if (strain == NOTRUMPS) d += 10;
    if (g.doubleState == 1) d *= 2;
    if (g.doubleState == 2) d *= 4;
    return d;
}

int overtrickScore(const GameState& g) {
    const int over = oddTricks(g) - level(g);
    if (over <= 0) return 0;
    if (g.doubleState == 1) return over * (vulnerable(g) ? 200 : 100);
    if (g.doubleState == 2) return over * (vulnerable(g) ? 400 : 200);
    return over * (strainOf(g.contractBid) <= DIAMONDS ? 20 : 30);
}

int slamBonus(const GameState& g) {
    if (level(g) == 6) return vulnerable(g) ? 750 : 500;
    if (level(g) == 7) return vulnerable(g) ? 1500 : 1000;
    return 0;
}

// The defenders' points for u undertricks.
int undertrickScore(const GameState& g, int u) {
    const bool vul = vulnerable(g);
    if (g.doubleState == 1) {
        if (vul) return 300 * u - 100;
        return 200 * u - 100 + (u > 3 ? 100 * (u - 3) : 0);
    }
    if (g.doubleState == 2) {
        if (vul) return 600 * u - 200;
        return 400 * u - 200 + (u > 3 ? 200 * (u - 3) : 0);
    }
    return (vul ? 100 : 50) * u;
}

// Below (d) and above (c) the line before honours, and the scoring's own way of returning them.
TeamScore contractScore(const GameState& g, int team) {
    const int q = oddTricks(g), L = level(g);
    const bool declaring = team == g.declaringTeam;
    int d = 0, c = 0;
    if (declaring && q >= L) {
        d = trickScore(g);
        if (isChicago(g)) d += d >= 100 ? (vulnerable(g) ? 500 : 300) : 50;
        c = overtrickScore(g);
        if (g.doubleState == 1) c += 50;
        if (g.doubleState == 2) c += isChicago(g) ? 100 : 50;
        c += slamBonus(g);
    }
    if (!declaring && q < L) c = undertrickScore(g, L - q);
    return {d, c};
}

TeamScore scoreWithHonours(const GameState& g, int team, GameState* shown) {
    TeamScore s = contractScore(g, team);
    for (int seat : {team, team + 2}) {
        std::string message;
        const int h = honourPoints(g, seat, &message);
        s.above += h;
        if (h != 0 && shown) showMessage(*shown, message);
    }
    if (isChicago(g)) return {s.below + s.above, 0};
    return s;
}

}  // namespace

bool hasContract(const GameState& g) {
    return isBid(g.contractBid) && levelOf(g.contractBid) >= 1 && levelOf(g.contractBid) <= 7 &&
           strainOf(g.contractBid) >= CLUBS && strainOf(g.contractBid) <= NOTRUMPS;
}

bool contractMade(const GameState& g) { return hasContract(g) && oddTricks(g) >= level(g); }

bool teamVulnerable(const GameState& g, int team) {
    if (!isChicago(g)) return (team & g.vulnerableTeams) != 0;
    if (g.chicagoDeal == 4) return true;
    if (g.chicagoDeal != 2 && g.chicagoDeal != 3) return false;
    const bool dealersTeam = g.dealer == team || g.dealer == team + 2;
    return dealersTeam == (g.chicagoDealerVulnerable == 1);
}

void setDeclarerVulnerable(GameState& g) { g.declarerVulnerable = teamVulnerable(g, g.declaringTeam) ? 1 : 0; }

std::string resultText(const GameState& g) {
    const int D = g.declaringTeam;
    const std::string names = g.playerNames[D] + " && " + g.playerNames[D + 2];
    return names + (oddTricks(g) < level(g) ? " didn't make the bid " : " made the bid ");
}

void announceResult(GameState& g) {
    if (g.frontend.setMessageLabel) g.frontend.setMessageLabel(SOUTH, resultText(g));
    if (oddTricks(g) < level(g)) {
        if (g.soundChoice >= 2) {
            if (rnd(g) < 0.5)
                playClip(g, 7970, 8300);
            else
                playClip(g, 23710, 24110);
        }
        return;
    }
    if (g.soundChoice > 1) {
        if (rnd(g) < 0.5)
            playClip(g, 20930, 22180);
        else
            playClip(g, 8300, 11340);
    }
}

int honourPoints(const GameState& g, int seat, std::string* message) {
    int trumpHonours = 0, aces = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        int rank = 0, suit = 0;
        cardAsDealt(g, seat, slot, rank, suit);
        if (suit == g.trumps && rank >= 10) ++trumpHonours;
        if (rank == ACE) ++aces;
    }
    const std::string awarded = g.playerNames[seat] + (seat == SOUTH ? " are awarded" : " is awarded");
    int points = 0;
    std::string text;
    if (g.trumps == NOTRUMPS && (g.honourOptions & 4) && aces == 4) {
        points += 150;
        text = awarded + "\r\n  150 honour\r\n   points for 4 Aces\r\n     in No Trumps.";
    }
    if ((g.honourOptions & 2) && trumpHonours == 5) {
        points += 150;
        text = awarded + "\r\n  150 honour\r\n   points for 5 Honour\r\n      Trump cards.";
    }
    if ((g.honourOptions & 1) && trumpHonours == 4) {
        points += 100;
        text = awarded + "\r\n  100 honour\r\n   points for 4 Honour\r\n      Trump cards.";
    }
    if (message) *message = text;
    return points;
}

TeamScore scoreForTeam(GameState& g, int team) { return scoreWithHonours(g, team, &g); }

TeamScore scoreForTeamQuietly(const GameState& g, int team) { return scoreWithHonours(g, team, nullptr); }

i16& cell(GameState& g, int row, int team) { return g.scoreCard[2 * row - 2 + team]; }

void pushCardUp(GameState& g) {
    for (int i = 38; i >= 1; --i) g.scoreCard[i + 2] = g.scoreCard[i];
}

void writeAboveTheLine(GameState& g, int team, int points) {
    for (int r = 18; r >= 2; --r) {
        if (cell(g, r, team) != 0) {
            addToCell(cell(g, r + 1, team), points);
            return;
        }
    }
}

void clearScoreCard(GameState& g) {
    g.scoreCard.fill(0);
    if (!isChicago(g)) g.scoreCard[3] = g.scoreCard[4] = RULED_LINE;
}

void writeHandOnCard(GameState& g, const TeamScore& declaring, const TeamScore& defending) {
    const int D = g.declaringTeam, O = otherTeam(D);
    addToCell(cell(g, 1, D), declaring.below + declaring.above);
    addToCell(cell(g, 1, O), defending.below + defending.above);
    if (isChicago(g)) {
        pushCardUp(g);
        return;
    }
    if ((declaring.below != 0 && cell(g, 2, D) != 0) || (defending.below != 0 && cell(g, 2, O) != 0)) {
        pushCardUp(g);
        cell(g, 2, 1) = cell(g, 2, 2) = 0;
    }
    if (declaring.below != 0) {
        cell(g, 2, D) = static_cast<i16>(std::min(declaring.below, CELL_MAX));
        g.belowLineTotals[D] = static_cast<i16>(std::min(g.belowLineTotals[D] + declaring.below, CELL_MAX));
    }
    writeAboveTheLine(g, D, declaring.above);
    writeAboveTheLine(g, O, defending.above);
}

void scoreHand(GameState& g) {
    if (!hasContract(g)) return;  // a passed-out hand is never scored
    announceResult(g);
    const int D = g.declaringTeam;
    const TeamScore declaring = scoreForTeam(g, D);
    const TeamScore defending = scoreForTeam(g, otherTeam(D));
    writeHandOnCard(g, declaring, defending);
}

int findGameAndRubber(GameState& g) {
    const int D = g.declaringTeam;
    int sum = 0, lines = 0;
    for (int r = 2; r <= 14; ++r) {
        const int v = cell(g, r, D);
        if (v != RULED_LINE) {
            sum += v;
            continue;
        }
        if (r == 2) continue;
        if (sum < 100 && lines == 0) return 0;
        if (sum < 100) {
            ++lines;
            sum = 0;
            continue;
        }
        if (lines == 0) {
            // A game: rule it off under the points that made it and go on above the line just passed.
            pushCardUp(g);
            g.scoreCard[3] = g.scoreCard[4] = RULED_LINE;
            g.belowLineTotals[1] = g.belowLineTotals[2] = 0;
            g.vulnerableTeams = static_cast<i16>((g.vulnerableTeams | D) & 3);
            lines = 1;
            sum = 0;
            ++r;
            continue;
        }
        // The rubber: 700 when it was won two games to none.
        bool furtherLine = false;
        for (int above = r + 1; above <= 19; ++above)
            if (cell(g, above, D) == RULED_LINE) furtherLine = true;
        return lines == 1 && !furtherLine ? 700 : 500;
    }
    return 0;
}

void endOfRubberOrSet(GameState& g) {
    int winner = 0;
    if (cell(g, 1, 1) > cell(g, 1, 2)) winner = 1;
    if (cell(g, 1, 2) > cell(g, 1, 1)) winner = 2;
    if (winner == 0) {
        showMessage(g, "It is a draw!\r\n\r\n    Time to start\r\n    a new game.");
    } else {
        if (g.soundChoice != 0) {
            if (rnd(g) < 0.5)
                playClip(g, 17120, 18940);
            else
                playClip(g, 2200, 7260);
        }
        showMessage(g, g.playerNames[winner] + " and " + g.playerNames[winner + 2] + "\r\n  WON !");
        g.teamWins[winner] = static_cast<i16>(g.teamWins[winner] + 1);
    }
    saveFile(g);
    refresh(g, 2, 0);
    if (isChicago(g)) g.scoreCard[1] = g.scoreCard[2] = RULED_LINE;
    pushCardUp(g);
    showMessage(g, "Team " + g.playerNames[1] + " and " + g.playerNames[3] + "\r\n\r\nTotal wins = " +
                       std::to_string(g.teamWins[1]) + "\r\n\r\n\r\n       Team " + g.playerNames[2] +
                       " and yourself \r\n\r\n                Total wins = " + std::to_string(g.teamWins[2]));
    if (g.frontend.showScoreCard) g.frontend.showScoreCard(true);
    if (!isChicago(g)) {
        clearScoreCard(g);
        g.belowLineTotals[1] = g.belowLineTotals[2] = 0;
    }
    g.scoreCard[1] = g.scoreCard[2] = 0;
}

void rubberAndChicagoBookkeeping(GameState& g) {
    if (isChicago(g)) {
        if (g.chicagoDeal == 4) endOfRubberOrSet(g);
        return;
    }
    if (!contractMade(g)) return;
    const int bonus = findGameAndRubber(g);
    if (bonus == 0) return;
    g.vulnerableTeams = 0;
    writeAboveTheLine(g, g.declaringTeam, bonus);
    addToCell(cell(g, 1, g.declaringTeam), bonus);
    endOfRubberOrSet(g);
}

}  // namespace core
