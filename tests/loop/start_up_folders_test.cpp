// Start-up's folder steps through the whole game: one copy of the game per user folder, and the
// leftovers of a save cut short swept away before anything is read.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/folder_lock.h"
#include "core/saved_game.h"
#include "core/wait.h"
#include "game/game_loop.h"
#include "game/headless.h"

using namespace core;
using namespace game;
namespace fs = std::filesystem;

namespace {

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

struct StartUpFolders : ::testing::Test {
    GameState g;
    Headless h;
    fs::path root, user;
    std::vector<std::string> boxes;

    void SetUp() override {
        attachHeadless(g, h);
        root = uniqueTestFolder("startup_");
        user = root / "Pomelo Software" / "Dududu";
        fs::create_directories(user / "saved games");
        setenv("APPDATA", root.c_str(), 1);
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon, Buttons) {
            boxes.push_back(title + "|" + text);
            return Answer::Ok;
        };
    }
    void TearDown() override {
        unsetenv("APPDATA");
        fs::remove_all(root);
    }
};

}  // namespace

TEST_F(StartUpFolders, ASecondCopyOfTheGameEndsAtOnceAndTouchesNothing) {
    GameState first;
    first.userFolder = user.string() + "/";
    ASSERT_TRUE(lockUserFolder(first));
    writeText(user / "scores.vaz", "the first copy's options\n");
    writeText(user / ".scores.vaz-Ab12Cd.tmp", "the first copy saving");
    long pumps = 0;
    g.frontend.pumpEvents = [&] { ++pumps; };
    EXPECT_EQ(runGame(g, {}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("one game at a time...|Dududu is already running.", 0), 0u) << boxes[0];
    EXPECT_EQ(pumps, 0);
    EXPECT_EQ(readText(user / "scores.vaz"), "the first copy's options\n");
    EXPECT_TRUE(fs::exists(user / ".scores.vaz-Ab12Cd.tmp"));  // the first copy's save in progress
}

TEST_F(StartUpFolders, StartUpHoldsTheFolderAndSweepsWhatAKilledSaveLeft) {
    writeText(user / ".scores.vaz-Ab12Cd.tmp", " 9  0  9  0");
    writeText(user / "saved games" / ".my game-x1Y2z3.tmp", "half a game");
    writeText(user / "saved games" / TEMP_GAME_NAME, "the restart's hand");
    startUp(g, {});
    EXPECT_EQ(g.userFolder, user.string() + "/");
    EXPECT_EQ(g.setupFilePath, user.string() + "/scores.vaz");
    EXPECT_TRUE(g.userFolderLock);
    EXPECT_FALSE(tryLockFolder(g.userFolder, 0));
    EXPECT_FALSE(fs::exists(user / ".scores.vaz-Ab12Cd.tmp"));
    EXPECT_FALSE(fs::exists(user / "saved games" / ".my game-x1Y2z3.tmp"));
    EXPECT_TRUE(fs::exists(user / "saved games" / TEMP_GAME_NAME));
}

TEST_F(StartUpFolders, WithoutAUsableFolderTheGamePlaysOnWithTheOptionsInMemory) {
    fs::remove_all(user);
    writeText(user, "a file where the folder should be");
    startUp(g, {});
    EXPECT_EQ(g.userFolder, "");
    EXPECT_EQ(g.setupFilePath, "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("but you can keep playing...|Your options and saved games cannot be kept this time", 0), 0u)
        << boxes[0];
    EXPECT_EQ(g.cardSpeed, 13);  // the default options, read from nowhere and not repaired
    runHands(g, {1, true});
    EXPECT_EQ(boxes.size(), 1u);
}
