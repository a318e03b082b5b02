#include <gtest/gtest.h>

#include "temp_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/deal_text.h"
#include "core/file_store.h"
#include "core/saved_game.h"
#include "core/setup_file.h"
#include "core/user_folder.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

class FileStore : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueTestFolder("store_");
        fs::create_directories(folder / "saved games");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string read(const fs::path& p) {
        std::string text;
        EXPECT_TRUE(readRegularFile(p.string(), 1 << 20, text)) << p;
        return text;
    }

    int temporaries() {
        int n = 0;
        for (const fs::path& f : {folder, folder / "saved games"})
            for (const auto& e : fs::directory_iterator(f)) n += isReplaceTemporary(e.path().filename().string());
        return n;
    }

    fs::path folder;
};

}  // namespace

TEST_F(FileStore, ReadingTakesOnlyRegularFilesAndNeverWaits) {
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string text = "left alone";
    for (const std::string& p : std::vector<std::string>{(folder / "fifo").string(), folder.string(), std::string("/dev/zero"),
                                (folder / "none").string()})
        EXPECT_FALSE(readRegularFile(p, 100, text)) << p;
    EXPECT_EQ(text, "left alone");
    ASSERT_TRUE(replaceFile((folder / "f").string(), "0123456789"));
    bool tooLarge = false;
    EXPECT_TRUE(readRegularFile((folder / "f").string(), 4, text, &tooLarge));
    EXPECT_EQ(text, "0123");
    EXPECT_TRUE(tooLarge);
    EXPECT_TRUE(readRegularFile((folder / "f").string(), 10, text, &tooLarge));
    EXPECT_EQ(text, "0123456789");
    EXPECT_FALSE(tooLarge);
}

TEST_F(FileStore, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    const fs::path p = folder / "scores.vaz";
    const mode_t mask = umask(022);
    ASSERT_TRUE(replaceFile(p.string(), "new"));
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(chmod(p.c_str(), 0640), 0);
    ASSERT_TRUE(replaceFile(p.string(), "again"));
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    umask(mask);
    EXPECT_EQ(read(p), "again");
    EXPECT_EQ(temporaries(), 0);
}

// Two copies of the game saving into one folder: a reader meets one copy's whole file or the
// other's, never an empty or a partial one.
TEST_F(FileStore, TwoWritersInOneFolderNeverShowAReaderAPartialFile) {
    const fs::path p = folder / "scores.vaz";
    const std::string mine(300, 'a'), theirs(700, 'b');
    ASSERT_TRUE(replaceFile(p.string(), mine));
    std::vector<pid_t> writers;
    for (const std::string* bytes : {&mine, &theirs}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
            while (std::chrono::steady_clock::now() < end)
                if (!replaceFile(p.string(), *bytes)) _exit(1);
            _exit(0);
        }
        writers.push_back(pid);
    }
    long reads = 0, wrong = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < end) {
        const std::string text = read(p);
        ++reads;
        wrong += text != mine && text != theirs;
    }
    for (pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
    EXPECT_EQ(temporaries(), 0);
}

// A copy of the game killed at a random moment while it saves its options and a hand, a few
// hundred times: each file is the old or the new one whole, and the next start sweeps away
// whatever temporary the kill left.
TEST_F(FileStore, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextStartSweepsItsTemporary) {
    GameState g;
    g.userFolder = folder.string() + "/";
    g.setupFilePath = g.userFolder + "scores.vaz";
    g.frontend.askSaveName = [] { return std::string("my game"); };
    ASSERT_EQ(dealFromText(g, "N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK 2.432.8765.Q8765"), std::nullopt);
    g.dealer = 1;
    const std::string oldSetup = setupLine(g), oldGame = *savedGameRecord(g) + "\r\n";
    GameState next = g;
    next.teamWins[1] = 12345;
    next.playerNames[1] = "A much longer name";
    next.dealer = 3;
    const std::string newSetup = setupLine(next), newGame = *savedGameRecord(next) + "\r\n";
    const fs::path setup = folder / "scores.vaz", game = folder / "saved games" / "my game";

    std::mt19937 random(17);
    const int trials = 300;
    int torn = 0, leftBehind = 0, swept = 0;
    for (int trial = 0; trial < trials; ++trial) {
        ASSERT_TRUE(replaceFile(setup.string(), oldSetup));
        ASSERT_TRUE(replaceFile(game.string(), oldGame));
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) {
                saveFile(next);
                saveHand(next, SaveMode::Named);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string s = read(setup), h = read(game);
        if ((s != oldSetup && s != newSetup) || (h != oldGame && h != newGame)) ++torn;
        const int left = temporaries();
        leftBehind += left > 0;
        clearStaleTemporaries(g);
        swept += left;
        EXPECT_EQ(temporaries(), 0);
    }
    EXPECT_EQ(torn, 0);
    std::printf("kills: %d, torn files: %d, kills that left a temporary: %d, temporaries swept: %d\n", trials, torn,
                leftBehind, swept);
}
