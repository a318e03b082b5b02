#include <gtest/gtest.h>

#include "temp_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/scoring.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

const char* const DEAL = "N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK 2.432.8765.Q8765";
const char* const OTHER_DEAL = "N:2.432.8765.Q8765 AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK";
const std::string LOAD_PROBLEM = "There was a problem loading the saved game.   I will start a new game.";

struct Box {
    std::string text, title;
    Icon icon;
};

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Plays the card in the slot as the trick rules do: the slot keeps its played-card code.
void playSlot(GameState& g, int seat, int slot) {
    g.handSuit[slot][seat] = static_cast<i16>(playedCardCode(g.handRank[slot][seat], g.handSuit[slot][seat]));
    g.handRank[slot][seat] = 0;
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueTestFolder("saved_");
        fs::create_directories(folder / "saved games");
        prepare(g);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A game in play: a deal, a dealer, a rubber card with entries.
    void prepare(GameState& s) {
        s.userFolder = folder.string() + "/";
        s.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon icon, Buttons) {
            boxes.push_back({text, title, icon});
            return Answer::Ok;
        };
        s.frontend.chooseLoadFile = [this] { return chosen; };
        clearScoreCard(s);
    }

    void dealGame(GameState& s, const char* deal) {
        ASSERT_EQ(dealFromText(s, deal), std::nullopt);
        s.dealer = EAST;
        s.vulnerableTeams = 2;
        cell(s, 1, 1) = 40;
        cell(s, 1, 2) = 520;
        cell(s, 2, 1) = 40;
        cell(s, 3, 1) = cell(s, 3, 2) = RULED_LINE;
        cell(s, 4, 2) = 500;
    }

    fs::path gamePath(const std::string& name) { return folder / "saved games" / name; }

    GameState g;
    fs::path folder;
    std::string chosen;
    std::vector<Box> boxes;
};

}  // namespace

TEST_F(SavedGame, ADealSavedDuringPlayLoadsBackAsDealtWithItsCard) {
    dealGame(g, DEAL);
    playSlot(g, NORTH, 1);
    playSlot(g, EAST, 5);
    ASSERT_TRUE(saveHand(g, SaveMode::Temporary));
    const std::string file = readBytes(gamePath(TEMP_GAME_NAME));
    ASSERT_EQ(file.size(), 224u);
    EXPECT_EQ(file.substr(222), "\r\n");
    EXPECT_EQ(file[0], EAST);
    EXPECT_EQ(file[1], 2);

    GameState back;
    prepare(back);
    back.restarted = YES;
    back.scoreCard.fill(0);
    back.dummyHidden = 0;
    back.trickNumber = 7;
    back.declarerTricks = 4;
    back.auction[2][3] = 14;
    back.trumps = SPADES;
    ASSERT_EQ(loadGame(back), LoadResult::Loaded);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(back.restarted, 0);
    EXPECT_EQ(dealToText(back), dealToText(g));
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) EXPECT_NE(back.handRank[slot][seat], 0);  // every card held again
    EXPECT_EQ(back.dealer, EAST - 1);  // the auction moves it on before the first call
    EXPECT_EQ(back.vulnerableTeams, 2);
    EXPECT_EQ(back.scoreCard, g.scoreCard);
    EXPECT_EQ(back.belowLineTotals[1], 40);
    EXPECT_EQ(back.belowLineTotals[2], 0);
    EXPECT_EQ(back.gameState, 2);
    EXPECT_EQ(back.trickNumber, 1);
    EXPECT_EQ(back.declarerTricks, 0);
    EXPECT_EQ(back.dummyHidden, YES);
    EXPECT_EQ(back.auction[2][3], 0);
    EXPECT_EQ(back.trumps, 0);
}

TEST_F(SavedGame, ASaveBeforeTheDealIsRefusedAndWritesNothing) {
    for (SaveMode mode : {SaveMode::Named, SaveMode::Replay, SaveMode::Temporary}) {
        boxes.clear();
        g.frontend.askSaveName = [] { return std::string("early"); };
        EXPECT_FALSE(saveHand(g, mode));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "The cards have not been dealt yet, so I cannot save them");
        EXPECT_EQ(boxes[0].title, "patience is a virtue");
        EXPECT_EQ(boxes[0].icon, Icon::Warning);
    }
    EXPECT_TRUE(g.savedGameImage.empty());
    EXPECT_TRUE(fs::is_empty(folder / "saved games"));
}

TEST_F(SavedGame, ANamedSaveUsesTheTrimmedNameAndAnEmptyNameCancels) {
    dealGame(g, DEAL);
    struct Case {
        const char* typed;
        bool saved;
        const char* message;
    } cases[] = {
        {"  my game  ", true,
         "This game has been saved, you can replay it by choosing 'Load Game' from the popup menu"},
        {"   ", false, nullptr},
        {"", false, nullptr},
        {"../outside", false, "There was a problem saving this game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        const std::string typed = c.typed;
        g.frontend.askSaveName = [typed] { return typed; };
        EXPECT_EQ(saveHand(g, SaveMode::Named), c.saved);
        ASSERT_EQ(boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boxes[0].text, c.message);
        }
    }
    EXPECT_EQ(readBytes(gamePath("my game")).size(), 224u);
    EXPECT_FALSE(fs::exists(folder / "outside"));
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder / "saved games")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(SavedGame, ReplayFromTheReviewLoadsTheCardWithoutThatHandsScore) {
    dealGame(g, DEAL);
    takeScoreCardSnapshot(g);
    const auto before = g.scoreCard;
    cell(g, 1, 2) += 620;  // the finished hand scored
    cell(g, 5, 2) = 620;
    g.gameState = 3;       // the user reviews it from the end-of-hand window
    ASSERT_TRUE(saveHand(g, SaveMode::Replay));
    EXPECT_EQ(g.savedGameImage.size(), 222u);

    g.loadRequested = YES;
    ASSERT_EQ(loadGame(g), LoadResult::Loaded);
    EXPECT_TRUE(g.savedGameImage.empty());
    EXPECT_EQ(g.loadRequested, 0);
    EXPECT_EQ(g.scoreCard, before);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SavedGame, ByteTwoIsReadUnderTheScoringInForce) {
    GameState chicago;
    prepare(chicago);
    chicago.rubberScoring = 0;
    dealGame(chicago, DEAL);
    chicago.chicagoDeal = 3;
    ASSERT_TRUE(saveHand(chicago, SaveMode::Replay));

    GameState asRubber;
    prepare(asRubber);
    asRubber.savedGameImage = chicago.savedGameImage;
    ASSERT_EQ(loadGame(asRubber), LoadResult::Loaded);
    EXPECT_EQ(asRubber.vulnerableTeams, 3);

    GameState asChicago;
    prepare(asChicago);
    asChicago.rubberScoring = 0;
    asChicago.chicagoDeal = 1;
    asChicago.savedGameImage = chicago.savedGameImage;
    ASSERT_EQ(loadGame(asChicago), LoadResult::Loaded);
    EXPECT_EQ(asChicago.chicagoDeal, 3);
}

TEST_F(SavedGame, BelowTheLineTotalsAreRebuiltFromTheCard) {
    dealGame(g, DEAL);
    g.scoreCard.fill(0);
    cell(g, 2, 1) = 70;
    cell(g, 3, 1) = 40;
    cell(g, 2, 2) = 60;
    cell(g, 4, 1) = cell(g, 4, 2) = RULED_LINE;
    ASSERT_TRUE(saveHand(g, SaveMode::Replay));
    ASSERT_EQ(loadGame(g), LoadResult::Loaded);
    // West-East's 110 is a game: ruled off under it, and nobody has points towards the next game.
    EXPECT_EQ(cell(g, 2, 1), RULED_LINE);
    EXPECT_EQ(cell(g, 3, 1), 70);
    EXPECT_EQ(cell(g, 4, 1), 40);
    EXPECT_EQ(g.belowLineTotals[1], 0);
    EXPECT_EQ(g.belowLineTotals[2], 0);

    cell(g, 2, 1) = 30;
    cell(g, 2, 2) = 60;
    cell(g, 3, 1) = cell(g, 3, 2) = RULED_LINE;
    ASSERT_TRUE(saveHand(g, SaveMode::Replay));
    ASSERT_EQ(loadGame(g), LoadResult::Loaded);
    EXPECT_EQ(g.belowLineTotals[1], 30);
    EXPECT_EQ(g.belowLineTotals[2], 60);
}

TEST_F(SavedGame, ADamagedRecordIsRefusedAndNothingChanges) {
    GameState source;
    prepare(source);
    dealGame(source, OTHER_DEAL);
    const std::string good = *savedGameRecord(source);

    // Byte offsets (0-based): 0 dealer, 1 vulnerability, 2 + 2 * (seat * 14 + slot) the rank then the suit.
    auto at = [](int seat, int slot) { return 2 + 2 * (seat * 14 + slot); };
    auto spoil = [&](auto change) {
        std::string r = good;
        change(r);
        return r;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"cut short in the hands", good.substr(0, 100)},
        {"cut short in the score card", good.substr(0, 200)},
        {"dealer 0", spoil([](std::string& r) { r[0] = 0; })},
        {"dealer 5", spoil([](std::string& r) { r[0] = 5; })},
        {"vulnerability 9", spoil([](std::string& r) { r[1] = 9; })},
        {"a card dealt twice", spoil([&](std::string& r) { r[at(3, 4)] = r[at(1, 1)], r[at(3, 4) + 1] = r[at(1, 1) + 1]; })},
        {"rank 15", spoil([&](std::string& r) { r[at(2, 7)] = 15; })},
        {"rank 1", spoil([&](std::string& r) { r[at(2, 7)] = 1; })},
        {"suit 0", spoil([&](std::string& r) { r[at(4, 13) + 1] = 0; })},
        {"suit 5", spoil([&](std::string& r) { r[at(4, 13) + 1] = 5; })},
        {"a cell beyond its range", spoil([](std::string& r) { r[142 + 2 * 7] = static_cast<char>(255); })},
        {"a negative cell", spoil([](std::string& r) { r[142] = 0; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        EXPECT_FALSE(recordFault(c.bytes, true).empty());
        writeBytes(gamePath("damaged"), c.bytes);
        chosen = gamePath("damaged").string();
        dealGame(g, DEAL);
        g.loadRequested = YES;
        const std::string deal = dealToText(g);
        const auto card = g.scoreCard;
        const auto below = g.belowLineTotals;

        EXPECT_EQ(loadGame(g), LoadResult::Problem);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, LOAD_PROBLEM);
        EXPECT_EQ(boxes[0].title, "them's the breaks");
        EXPECT_EQ(boxes[0].icon, Icon::Warning);
        EXPECT_EQ(g.loadRequested, 0);
        EXPECT_EQ(dealToText(g), deal);
        EXPECT_EQ(g.dealer, EAST);
        EXPECT_EQ(g.vulnerableTeams, 2);
        EXPECT_EQ(g.scoreCard, card);
        EXPECT_EQ(g.belowLineTotals, below);
    }
    EXPECT_EQ(recordFault(good, true), "");
}

TEST_F(SavedGame, AFileThatCannotBeOpenedIsAProblemAndNoFileIsACancel) {
    dealGame(g, DEAL);
    const auto card = g.scoreCard;
    chosen = (folder / "saved games" / "gone").string();
    EXPECT_EQ(loadGame(g), LoadResult::Problem);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, LOAD_PROBLEM);
    EXPECT_EQ(g.scoreCard, card);

    // The user picks nothing: no message, and a dummy already on the table stays face up.
    boxes.clear();
    chosen = "";
    g.dummyHidden = 0;
    g.loadRequested = YES;
    g.menuRequested = YES;
    EXPECT_EQ(loadGame(g), LoadResult::Cancelled);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g.dummyHidden, 0);
    EXPECT_EQ(g.loadRequested, 0);
    EXPECT_EQ(g.menuRequested, 0);
}

TEST(ScoreCardPacking, TwoCharactersPerCellOffsetBy10000) {
    std::array<i16, 41> card{};
    card[1] = 0;
    card[2] = RULED_LINE;
    card[40] = 32767;
    const std::string packed = packScoreCard(card);
    ASSERT_EQ(packed.size(), 80u);
    auto byte = [&](int i) { return static_cast<unsigned char>(packed[i]); };
    EXPECT_EQ(byte(0) * 256 + byte(1), 10000);
    EXPECT_EQ(byte(2), 10999 / 256);
    EXPECT_EQ(byte(3), 10999 % 256);
    EXPECT_EQ(byte(78) * 256 + byte(79), 42767);
}

TEST(SavedGameNames, OnlyANameThatStaysInsideTheFolderAndReadsAsTextIsTaken) {
    const std::string longest(255, 'n');
    for (const std::string& ok : std::vector<std::string>{"my game", "Rubber 2", "x", "Zo\xC3\xAB's slam", "\xE2\x99\xA0 spades \xF0\x9F\x82\xA1", longest,
          std::string(85, ' ') + std::string(170, 'n'), "zzzqvxtempgame 2"})
        EXPECT_TRUE(savedGameNameOk(ok)) << ok;
    for (const std::string& bad : std::vector<std::string>{
             "", "  ", "a/b", "a\\b", "..", "game.sav", ".hidden", "a*", "a?", "a:b", "a\"b", "a<b", "a>b",
             longest + "n",                                      // longer than a file name can be
             "zzzqvxtempgame", "ZZZQVXTempGame",                 // the restart's own file
             "a\nb", "a\rb", "tab\there", std::string("nul\0x", 5), "del\x7F",  // control characters
             "nel\xC2\x85", "ls\xE2\x80\xA8", "ps\xE2\x80\xA9",           // line breaks beyond ASCII
             "\xFF", "cut\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",  // not UTF-8
         })
        EXPECT_FALSE(savedGameNameOk(bad)) << bad;
}

TEST_F(SavedGame, TheLongestNameSavesAndLoads) {
    dealGame(g, DEAL);
    const std::string name(255, 'n');
    g.frontend.askSaveName = [name] { return name; };
    ASSERT_TRUE(saveHand(g, SaveMode::Named));
    ASSERT_EQ(readBytes(gamePath(name)).size(), 224u);
    GameState back;
    prepare(back);
    chosen = gamePath(name).string();
    EXPECT_EQ(loadGame(back), LoadResult::Loaded);
    EXPECT_EQ(dealToText(back), dealToText(g));
}

TEST_F(SavedGame, WithoutAUserFolderNothingIsSavedAnywhere) {
    dealGame(g, DEAL);
    g.userFolder.clear();
    g.frontend.askSaveName = [] { return std::string("my game"); };
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    const bool named = saveHand(g, SaveMode::Named), temporary = saveHand(g, SaveMode::Temporary);
    fs::current_path(here);
    EXPECT_FALSE(named);
    EXPECT_FALSE(temporary);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "There was a problem saving this game");
    EXPECT_TRUE(fs::is_empty(folder / "saved games"));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(folder)) entries += e.path().filename() != "saved games";
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(saveHand(g, SaveMode::Replay));  // Replay needs no file
}

TEST_F(SavedGame, AFifoOrAFolderInASavedGamesPlaceIsAProblemNotAWait) {
    dealGame(g, DEAL);
    ASSERT_EQ(mkfifo(gamePath("fifo").c_str(), 0600), 0);
    fs::create_directory(gamePath("folder"));
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        chosen = gamePath(name).string();
        EXPECT_EQ(loadGame(g), LoadResult::Problem);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, LOAD_PROBLEM);
    }
}
