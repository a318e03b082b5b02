#include <gtest/gtest.h>

#include "temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/saved_game.h"
#include "core/setup_file.h"
#include "core/user_folder.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

const std::string CANNOT_KEEP = "Your options and saved games cannot be kept this time, because ";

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

// Every file below a folder with its contents, to see that nothing in it changed.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().string()] = e.is_regular_file() ? readText(e.path()) : "<folder>";
    return files;
}

}  // namespace

TEST(UserFolder, ComesFromAFullPathOfAppDataElseTheXdgDataFolderElseHome) {
    struct Case {
        const char *appData, *xdg, *home, *expected;
    } cases[] = {
        {"/users/ann/AppData", "/x", "/home/ann", "/users/ann/AppData/Pomelo Software/Dududu/"},
        {"/users/ann/AppData/", nullptr, nullptr, "/users/ann/AppData/Pomelo Software/Dududu/"},
        {"C", "/data", "/home/ann", "/data/Pomelo Software/Dududu/"},  // not a full path
        {"AppData", nullptr, "/home/ann", "/home/ann/.local/share/Pomelo Software/Dududu/"},
        {"", "", "/home/ann", "/home/ann/.local/share/Pomelo Software/Dududu/"},
        {nullptr, "/data/", "/home/ann", "/data/Pomelo Software/Dududu/"},
        {nullptr, "", "/home/ann", "/home/ann/.local/share/Pomelo Software/Dududu/"},
        {nullptr, "relative", "/home/ann", "/home/ann/.local/share/Pomelo Software/Dududu/"},
        {nullptr, nullptr, "home/ann", ""},  // a relative home would put the folder under the current one
        {nullptr, "relative", "", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(userFolderFor(c.appData, c.xdg, c.home), c.expected);
    }
}

class UserFolderSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        root = uniqueTestFolder("userfolder_");
        fs::create_directories(root / "app" / "saved games");
        fs::create_directories(root / "cwd");
        writeText(root / "app" / "scores.vaz", " 0  0  0  0 shipped\n");
        writeText(root / "app" / "saved games" / "my game", "sample");
        g.appFolder = (root / "app").string() + "/";
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon icon, Buttons) {
            boxes.push_back(title + "|" + text);
            EXPECT_EQ(icon, Icon::Information);
            return Answer::Ok;
        };
        for (const char* name : {"APPDATA", "XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(name);
        }
        setenv("APPDATA", (root / "appdata").string().c_str(), 1);
        here = fs::current_path();
        fs::current_path(root / "cwd");
    }
    void TearDown() override {
        fs::current_path(here);
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        fs::remove_all(root);
    }

    fs::path user() const { return root / "appdata" / "Pomelo Software" / "Dududu"; }

    GameState g;
    fs::path root, here;
    std::vector<std::string> boxes;
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(UserFolderSetUp, FirstRunMakesTheFolderAndCopiesTheProgramsFiles) {
    setUpUserFolder(g);
    EXPECT_EQ(g.userFolder, user().string() + "/");
    EXPECT_EQ(readText(user() / "scores.vaz"), " 0  0  0  0 shipped\n");
    EXPECT_EQ(readText(user() / "saved games" / "my game"), "sample");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UserFolderSetUp, AUsersOwnSetUpFileIsNeverReplacedByTheProgramsCopy) {
    // The user's file is there but the saved-games folder was removed.
    fs::create_directories(user());
    writeText(user() / "scores.vaz", " 4  0  9  0 mine\n");
    setUpUserFolder(g);
    EXPECT_EQ(g.userFolder, user().string() + "/");
    EXPECT_EQ(readText(user() / "scores.vaz"), " 4  0  9  0 mine\n");
    EXPECT_TRUE(fs::is_directory(user() / "saved games"));
}

// The program's folder is shared by every player and holds what each new one starts from: an
// unusable user folder leaves the game without one, says why, and writes nowhere.
TEST_F(UserFolderSetUp, AFolderThatCannotBeUsedIsReportedOnceAndNothingIsWrittenElsewhere) {
    struct Case {
        const char* what;
        void (*arrange)(const fs::path& root, const fs::path& user);
        const char* reason;  // the start of the reason given
    } cases[] = {
        {"XDG_DATA_HOME is a file",
         [](const fs::path& root, const fs::path&) {
             unsetenv("APPDATA");
             writeText(root / "xdg", "a file");
             setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
         },
         "the folder \""},
        {"no HOME",
         [](const fs::path&, const fs::path&) {
             unsetenv("APPDATA");
             unsetenv("HOME");
         },
         "no home folder is set for you"},
        {"relative APPDATA and HOME",
         [](const fs::path&, const fs::path&) {
             setenv("APPDATA", "appdata", 1);
             setenv("HOME", "home", 1);
         },
         "no home folder is set for you"},
        {"scores.vaz is a folder",
         [](const fs::path&, const fs::path& user) { fs::create_directories(user / "scores.vaz"); },
         "\""},
        {"scores.vaz is a FIFO",
         [](const fs::path&, const fs::path& user) {
             fs::create_directories(user);
             ASSERT_EQ(mkfifo((user / "scores.vaz").c_str(), 0600), 0);
         },
         "\""},
        {"saved games is a file",
         [](const fs::path&, const fs::path& user) {
             fs::create_directories(user);
             writeText(user / "saved games", "a file");
         },
         "\""},
    };
    const auto program = snapshot(root / "app");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        fs::remove_all(root / "appdata");
        fs::remove_all(root / "xdg");
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        setenv("APPDATA", (root / "appdata").string().c_str(), 1);
        c.arrange(root, user());
        GameState s = g;
        s.userFolder = "stale/";
        setUpUserFolder(s);
        EXPECT_EQ(s.userFolder, "");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("but you can keep playing...|" + CANNOT_KEEP + c.reason, 0), 0u) << boxes[0];
        EXPECT_NE(boxes[0].find("You can play on"), std::string::npos);
        // The options in memory are used and kept nowhere; a save finds no folder.
        s.setupFilePath = "";
        s.cardSpeed = 3;
        readSetupFile(s);
        EXPECT_FALSE(saveFile(s));
        EXPECT_EQ(s.cardSpeed, 3);
        EXPECT_EQ(savedGamesFolder(s), "");
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(snapshot(root / "app"), program);
        EXPECT_TRUE(fs::is_empty(root / "cwd"));
    }
}

TEST_F(UserFolderSetUp, TheTemporariesOfASaveCutShortAreSweptButNoSavedGame) {
    setUpUserFolder(g);
    const fs::path games = user() / "saved games";
    for (const fs::path& p : {user() / ".scores.vaz.tmp", user() / ".scores.vaz-Ab12Cd.tmp",
                              games / ".my game-x1Y2z3.tmp", games / ".never reused.tmp"})
        writeText(p, "half");
    writeText(games / TEMP_GAME_NAME, "the restart's hand");
    writeText(games / "a.tmp", "a saved game");
    clearStaleTemporaries(g);
    std::vector<std::string> left;
    for (const fs::path& folder : {user(), games})
        for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.tmp", "my game", "saved games", "scores.vaz", TEMP_GAME_NAME}));
}
