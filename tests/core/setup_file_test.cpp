#include <gtest/gtest.h>

#include "temp_folder.h"
#include "tool_run.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/setup_file.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

const std::string REPAIR_TEXT =
    "There is a fatal corruption in your set-up file.   I have created a new one for you.    I am sorry, but I "
    "have had to reset all the adjustable options back to the defaults - set them again in the menus.";

struct Box {
    std::string text, title;
    Icon icon;
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every field the set-up file keeps, so that two records can be compared.
std::string keptFields(const GameState& g) {
    std::ostringstream s;
    s << g.teamWins[1] << ' ' << g.spareTotals[1] << ' ' << g.teamWins[2] << ' ' << g.spareTotals[2] << ' '
      << g.handLayout << ' ' << g.cardSpeed << ' ' << g.soundChoice << ' ' << g.tableColour << ' ' << g.playDelay
      << ' ' << g.aceConvention << ' ' << g.biddingSystem << ' ' << g.partnerStyle << ' ' << g.honourOptions << ' '
      << g.playOptions << ' ' << g.rubberScoring << ' ' << g.showScoreCard << ' ' << g.stayman << ' '
      << g.showToolTips << ' ' << g.chicagoDealerVulnerable << ' ' << g.texture << ' ' << g.playerNames[1] << '|'
      << g.playerNames[2] << '|' << g.playerNames[3] << ' ' << g.oppositionStyle << ' ' << g.cardSize << ' '
      << g.dealSkew << ' ' << g.allowBidHint << ' ' << g.allowPlayHint << ' ' << g.showAllHands << ' '
      << g.alwaysShowBiddingLogic << ' ' << g.skewBias;
    return s.str();
}

// A record with every option away from its default.
void setEveryOption(GameState& g) {
    g.teamWins = {0, 12, 7};
    g.spareTotals = {0, 0, 0};
    g.handLayout = 21;
    g.cardSpeed = 4;
    g.soundChoice = 5;
    g.tableColour = 255;
    g.playDelay = 2.5;
    g.aceConvention = 2;
    g.biddingSystem = 1;
    g.partnerStyle = 2;
    g.honourOptions = 3;
    g.playOptions = 7;
    g.rubberScoring = 0;
    g.showScoreCard = 0;
    g.stayman = 1;
    g.showToolTips = 0;
    g.chicagoDealerVulnerable = 0;
    g.texture = 62;
    g.playerNames[1] = "Ann";
    g.playerNames[2] = "Bob Ray";
    g.playerNames[3] = "Cy";
    g.oppositionStyle = 5;
    g.cardSize = 2;
    g.dealSkew = 23;
    g.allowBidHint = 0;
    g.allowPlayHint = 0;
    g.showAllHands = 1;
    g.alwaysShowBiddingLogic = 1;
    g.skewBias = -100;
}

class SetupFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueTestFolder("setup_");
        path = folder / "scores.vaz";
        watch(g);
    }
    void TearDown() override { fs::remove_all(folder); }

    void watch(GameState& s) {
        s.setupFilePath = path.string();
        s.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon icon, Buttons) {
            boxes.push_back({text, title, icon});
            return Answer::Ok;
        };
    }

    GameState g;
    fs::path folder, path;
    std::vector<Box> boxes;
};

}  // namespace

TEST_F(SetupFile, EveryOptionAndTheWinsSurviveAWriteAndARead) {
    setEveryOption(g);
    ASSERT_TRUE(saveFile(g));
    GameState back;
    watch(back);
    readSetupFile(back);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(keptFields(back), keptFields(g));
}

TEST_F(SetupFile, TheShippedDefaultFileIsWhatTheDefaultsWrite) {
    const std::string shipped = readText(fs::path(DUDUDU_SOURCE) / "data" / "scores.vaz");
    GameState defaults;
    EXPECT_EQ(shipped, setupLine(defaults));
    GameState read;
    setEveryOption(read);
    EXPECT_EQ(readSetupValues(read, std::string(DUDUDU_SOURCE) + "/data/scores.vaz").status, SetupRead::Ok);
    read.teamWins = defaults.teamWins;  // the shipped file has no wins
    EXPECT_EQ(keptFields(read), keptFields(defaults));
}

TEST_F(SetupFile, AnOptionOutOfRangeIsRepairedOnceWithTheWinsKept) {
    struct Case {
        const char* field;
        void (*spoil)(GameState&);
    } cases[] = {
        {"handLayout", [](GameState& s) { s.handLayout = 24; }},
        {"cardSpeed", [](GameState& s) { s.cardSpeed = 21; }},
        {"soundChoice", [](GameState& s) { s.soundChoice = -1; }},
        {"playDelay", [](GameState& s) { s.playDelay = 5.01; }},
        {"showScoreCard", [](GameState& s) { s.showScoreCard = 1; }},
        {"texture", [](GameState& s) { s.texture = 63; }},
        {"oppositionStyle", [](GameState& s) { s.oppositionStyle = 6; }},
        {"skewBias", [](GameState& s) { s.skewBias = 101; }},
        {"alwaysShowBiddingLogic", [](GameState& s) { s.alwaysShowBiddingLogic = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        boxes.clear();
        GameState written;
        setEveryOption(written);
        c.spoil(written);
        writeText(path, setupLine(written));

        GameState s;
        watch(s);
        s.scaleX = s.scaleY = s.fontScale = 2;
        EXPECT_EQ(readSetupValues(s, path.string()).field, c.field);
        readSetupFile(s);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, REPAIR_TEXT);
        EXPECT_EQ(boxes[0].title, "Dududu from Pomelo");
        EXPECT_EQ(boxes[0].icon, Icon::Warning);

        GameState expected;
        expected.teamWins = written.teamWins;
        EXPECT_EQ(keptFields(s), keptFields(expected));
        EXPECT_EQ(s.scaleX, 1);
        EXPECT_EQ(s.fontScale, 1);
        // The repaired file reads back clean.
        GameState again;
        EXPECT_EQ(readSetupValues(again, path.string()).status, SetupRead::Ok);
        EXPECT_EQ(keptFields(again), keptFields(expected));
    }
}

TEST_F(SetupFile, ANegativeTextureBecomesFourAndIsWrittenBackSilently) {
    GameState written;
    written.texture = -3;
    writeText(path, setupLine(written));
    readSetupFile(g);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g.texture, 4);
    GameState again;
    readSetupValues(again, path.string());
    EXPECT_EQ(again.texture, 4);
}

TEST_F(SetupFile, AnOlderFileKeepsItsOptionsAndGainsTheTutorialDefaultsSilently) {
    GameState written;
    setEveryOption(written);
    const std::string full = setupLine(written);
    const std::string older = full.substr(0, full.find("Cy,") + 3) + "\r\n";
    writeText(path, older);

    readSetupFile(g);
    EXPECT_TRUE(boxes.empty());
    GameState expected = written;
    const GameState defaults;
    expected.oppositionStyle = defaults.oppositionStyle;
    expected.cardSize = defaults.cardSize;
    expected.dealSkew = defaults.dealSkew;
    expected.allowBidHint = defaults.allowBidHint;
    expected.allowPlayHint = defaults.allowPlayHint;
    expected.showAllHands = defaults.showAllHands;
    expected.alwaysShowBiddingLogic = defaults.alwaysShowBiddingLogic;
    expected.skewBias = defaults.skewBias;
    EXPECT_EQ(keptFields(g), keptFields(expected));
    // Upgraded on disk to the full layout.
    GameState again;
    EXPECT_EQ(readSetupValues(again, path.string()).status, SetupRead::Ok);
    EXPECT_EQ(keptFields(again), keptFields(expected));
}

TEST_F(SetupFile, AnOlderFileWithAnOptionOutOfRangeIsRepaired) {
    GameState written;
    written.teamWins = {0, 3, 4};
    written.soundChoice = 9;
    const std::string full = setupLine(written);
    writeText(path, full.substr(0, full.find("EAST,") + 5) + "\n");
    readSetupFile(g);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, REPAIR_TEXT);
    EXPECT_EQ(g.soundChoice, 2);
    EXPECT_EQ(g.teamWins[1], 3);
    EXPECT_EQ(g.teamWins[2], 4);
}

TEST_F(SetupFile, AMissingOrGarbledFileIsRecreatedWithDefaults) {
    struct Case {
        const char* what;
        std::optional<std::string> content;  // nullopt: no file at all
        int wins1, wins2;                     // the wins after the repair
    } cases[] = {
        {"missing", std::nullopt, 5, 6},             // nothing read: the wins in memory stay
        {"garbled", std::string("hello world\n"), 5, 6},
        {"cut short after the wins", std::string(" 8  0  9  0  1  13 "), 8, 9},
        {"a number too large for its field", std::string(" 1  0  2  0  1  99999 "), 1, 2},
        {"empty", std::string(""), 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        fs::remove(path);
        if (c.content) writeText(path, *c.content);
        GameState s;
        watch(s);
        s.teamWins = {0, 5, 6};
        s.cardSpeed = 20;
        readSetupFile(s);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, REPAIR_TEXT);
        EXPECT_EQ(s.cardSpeed, 13);
        EXPECT_EQ(s.teamWins[1], c.wins1);
        EXPECT_EQ(s.teamWins[2], c.wins2);
        GameState again;
        EXPECT_EQ(readSetupValues(again, path.string()).status, SetupRead::Ok);
        EXPECT_EQ(again.teamWins[1], c.wins1);
    }
}

TEST_F(SetupFile, NamesWithBlanksAndAFileWrittenWithCommasReadBack) {
    writeText(path, "1,0,2,0,1,13,2,8585087,125,0,0,1,7,0,1,-1,0,-1,1,4,Ann Lee,Bo,Cy,2,1,8,1,1,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(readSetupValues(g, path.string()).status, SetupRead::Ok);
    EXPECT_EQ(g.playerNames[1], "Ann Lee");
    EXPECT_EQ(g.playerNames[3], "Cy");
    EXPECT_EQ(g.teamWins[2], 2);
    EXPECT_EQ(g.oppositionStyle, 2);
}

TEST_F(SetupFile, ANameWithACommaIsWrittenWithoutItSoTheFileStaysReadable) {
    setEveryOption(g);
    g.playerNames[2] = "Bob, Jr";
    ASSERT_TRUE(saveFile(g));
    GameState back;
    EXPECT_EQ(readSetupValues(back, path.string()).status, SetupRead::Ok);
    EXPECT_EQ(back.playerNames[2], "Bob Jr");
    g.playerNames[2] = "Bob Jr";
    EXPECT_EQ(keptFields(back), keptFields(g));
}

TEST_F(SetupFile, AFileThatCannotBeWrittenIsRetriedThenReported) {
    g.setupFilePath = (folder / "no such folder" / "scores.vaz").string();
    EXPECT_FALSE(saveFile(g));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "error number 76 (Path not found) at line 1 of saveFile().    I cannot save the preferences.   Has "
              "there been a corruption in your data file?");
    EXPECT_EQ(boxes[0].title, "but you can keep playing...");
    EXPECT_EQ(boxes[0].icon, Icon::Information);
}

TEST_F(SetupFile, AReadOnlyFileIsStillReplaced) {
    writeText(path, setupLine(g));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    g.teamWins[1] = 3;
    EXPECT_TRUE(saveFile(g));
    EXPECT_TRUE(boxes.empty());
    GameState again;
    readSetupValues(again, path.string());
    EXPECT_EQ(again.teamWins[1], 3);
}

TEST_F(SetupFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    setEveryOption(g);
    ASSERT_TRUE(saveFile(g));
    const std::string before = readText(path);

    // Any file may now grow to 16 bytes only: the new line cannot be written whole.
    g.teamWins[1] = 99;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = saveFile(g);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("error number 61 (Disk full)"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(readText(path), before);
    // Nothing half-written is left beside it either.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(SetupFile, EveryNameReadsBackAsWritten) {
    struct Case {
        const char *west, *north, *east;
    } cases[] = {
        {"", "NORTH", "EAST"},
        {"WEST", "", "EAST"},
        {"WEST", "NORTH", ""},
        {"", "", ""},
        {"Ann Lee", "Bo\tRay ", "Zo\xC3\xAB"},  // inner and trailing blanks are kept
        {"1", "-2", "3.5"},                      // names that look like numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.west) + "|" + c.north + "|" + c.east);
        boxes.clear();
        GameState written;
        setEveryOption(written);
        watch(written);
        written.playerNames[1] = c.west;
        written.playerNames[2] = c.north;
        written.playerNames[3] = c.east;
        ASSERT_TRUE(saveFile(written));
        GameState back;
        watch(back);
        readSetupFile(back);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(keptFields(back), keptFields(written));
    }
}

TEST_F(SetupFile, WhatTheFileCannotHoldIsLeftOutOfAName) {
    setEveryOption(g);
    g.playerNames[1] = "  Ann";
    g.playerNames[2] = "Bob,\r\nJr";
    g.playerNames[3] = " \t ";
    ASSERT_TRUE(saveFile(g));
    GameState back;
    EXPECT_EQ(readSetupValues(back, path.string()).status, SetupRead::Ok);
    EXPECT_EQ(back.playerNames[1], "Ann");
    EXPECT_EQ(back.playerNames[2], "BobJr");
    EXPECT_EQ(back.playerNames[3], "");
    EXPECT_EQ(back.oppositionStyle, g.oppositionStyle);
}

// Whatever the reader takes from a file, the writer writes so that it reads back the same.
TEST_F(SetupFile, EveryRecordTheReaderAcceptsSurvivesAWriteAndARead) {
    const char* texts[] = {
        " 1  0  2  0  1  13  2  8585087  125  0  0  1  7  0  1 -1  0 -1  1  4 WEST,NORTH,EAST, 2  1  8  1  1  0  0  0  0  0  0  0 \n",
        "1,0,2,0,1,13,2,8585087,125,0,0,1,7,0,1,-1,0,-1,1,4,,,,2,1,8,1,1,0,0,0,0,0,0,0\r\n",
        "1 0 2 0 1 13 2 8585087 125 0 0 1 7 0 1 -1 0 -1 1 4 ,,Ann,  Bo ,2 1 8 1 1 0 0 0 0 0 0 0",
        "+1 -0 2 0 1 13 2 -1 125.4 0 0 1 7 0 1 -1 0 -1 1 -7 W,N,E\r\n",  // older layout, odd numbers
        "1\t0\n2\r\n0 1 13 2 16777215 0 2 1 2 7 7 0 0 0 0 0 62 \t x ,y\t,\tz,5 2 23 0 0 1 1 9 -100 9 9 9",
        "32767 -32768 0 0 23 20 5 2147483647 500 2 1 2 7 7 1 -1 1 -1 1 0 W,N,E,0 0 0 0 0 0 0 0 100 0 0 0 trailing",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        GameState first;
        const SetupReading r = readSetupText(first, text);
        ASSERT_TRUE(r.status == SetupRead::Ok || r.status == SetupRead::OlderLayout) << r.field;
        const std::string line = setupLine(first);
        GameState second;
        EXPECT_EQ(readSetupText(second, line).status, SetupRead::Ok);
        EXPECT_EQ(keptFields(second), keptFields(first));
        EXPECT_EQ(setupLine(second), line);
    }
}

TEST_F(SetupFile, OnlyARegularFileOfASaneSizeIsRead) {
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);  // opening it to read would wait for a writer
    fs::create_directory(folder / "folder");
    GameState written;
    writeText(folder / "large", setupLine(written) + std::string(70000, ' '));
    for (const char* name : {"fifo", "folder", "large", "/dev/zero"}) {
        SCOPED_TRACE(name);
        GameState s;
        EXPECT_EQ(readSetupValues(s, (folder / name).string()).status, SetupRead::Unreadable);
    }
}

TEST_F(SetupFile, WithoutASetUpFileTheOptionsStayInMemory) {
    GameState s;
    watch(s);
    s.setupFilePath.clear();
    s.cardSpeed = 7;
    readSetupFile(s);
    EXPECT_EQ(s.cardSpeed, 7);
    EXPECT_FALSE(saveFile(s));
    EXPECT_TRUE(boxes.empty());
}

// ---- The headless tool's --setup ----

namespace {

struct ToolRun {
    int status;
    std::string out;
};

ToolRun runTool(const std::string& arguments) {
    ToolRun r{-1, ""};
    r.status = ::runTool(arguments, r.out);
    return r;
}

}  // namespace

TEST_F(SetupFile, TheToolTakesASoundFileAndRefusesADamagedOneWithoutTouchingIt) {
    if (!fs::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    GameState chicago;
    chicago.rubberScoring = 0;
    writeText(path, setupLine(chicago));
    const std::string score = "score --contract 2HX --declarer N --tricks 8 --setup '" + path.string() + "'";
    ToolRun ok = runTool(score);
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(ok.out, "{\"declaring\":{\"below\":470,\"above\":0},\"defending\":{\"below\":0,\"above\":0}}\n");

    GameState spoilt;
    spoilt.cardSpeed = 21;
    const std::string damaged = setupLine(spoilt);
    writeText(path, damaged);
    ToolRun bad = runTool(score);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("cardSpeed is out of range"), std::string::npos) << bad.out;
    EXPECT_EQ(readText(path), damaged);

    ToolRun missing = runTool("score --contract 2H --declarer N --tricks 8 --setup '" + (folder / "none").string() + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("missing or damaged"), std::string::npos) << missing.out;
}
