// Writes the sample saved game "saved games/my game" into the data folder given as the argument.
//
// The hand: South deals and holds a six-card spade suit with 17 points opposite partner's 16; the
// two hands have thirteen top tricks between them, so the question is how high to bid: a hand for
// the ace and king asks. The rubber is under way: East and West have made a game (they are
// vulnerable) and North and South have a part score of 60 below the line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"

namespace {

const char* const SAMPLE_DEAL = "N:Q72.KQ84.A92.A63 83.65.T643.JT754 AKJ954.A3.KQ7.82 T6.JT972.J85.KQ9";

// The score card after two hands of the rubber: East-West 4 hearts made (120 below the line, a game,
// so a line is ruled under it), then North-South 2 spades with an overtrick (60 below, 30 above).
void sampleScoreCard(core::GameState& g) {
    g.scoreCard = {};
    g.scoreCard[1] = 120;  // running totals of the rubber
    g.scoreCard[2] = 90;
    g.scoreCard[4] = 60;   // North-South's part score in the current game
    g.scoreCard[5] = g.scoreCard[6] = 999;    // the line under East-West's game
    g.scoreCard[7] = 120;                     // East-West's game
    g.scoreCard[9] = g.scoreCard[10] = 999;   // the line between above and below
    g.scoreCard[12] = 30;                     // North-South's overtrick
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_game DATA_FOLDER\n";
        return 2;
    }
    core::GameState g;
    g.rubberScoring = 1;
    g.dealer = core::SOUTH;
    g.vulnerableTeams = 1;  // East-West
    if (const std::optional<std::string> fault = core::dealFromText(g, SAMPLE_DEAL)) {
        std::cerr << "make_sample_game: the sample deal is wrong: " << *fault << "\n";
        return 1;
    }
    sampleScoreCard(g);
    const std::optional<std::string> record = core::savedGameRecord(g);
    if (!record || !core::recordFault(*record, true).empty()) {
        std::cerr << "make_sample_game: the sample record cannot be loaded\n";
        return 1;
    }

    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "saved games";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "my game", std::ios::binary | std::ios::trunc);
    out << *record << "\r\n";
    out.close();
    if (!out) {
        std::cerr << "make_sample_game: cannot write " << (folder / "my game") << "\n";
        return 1;
    }
    return 0;
}
