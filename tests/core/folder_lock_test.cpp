#include <gtest/gtest.h>

#include "temp_folder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/folder_lock.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

class FolderLock : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueTestFolder("lock_");
        g.userFolder = folder.string() + "/";
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon, Buttons) {
            boxes.push_back(title + "|" + text);
            return Answer::Ok;
        };
    }
    void TearDown() override {
        if (other > 0) {
            kill(other, SIGKILL);
            waitpid(other, nullptr, 0);
        }
        fs::remove_all(folder);
    }

    // Another copy of the game: takes the lock, then holds it for `holdMs` (or until killed).
    void startOtherCopy(int holdMs) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            auto lock = tryLockFolder(g.userFolder, 0);
            const char ok = lock ? 'y' : 'n';
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            _exit(0);
        }
        close(ready[1]);
        char ok = 0;
        ASSERT_EQ(read(ready[0], &ok, 1), 1);
        close(ready[0]);
        ASSERT_EQ(ok, 'y');
    }

    GameState g;
    fs::path folder;
    std::vector<std::string> boxes;
    pid_t other = 0;
};

}  // namespace

TEST_F(FolderLock, ASecondCopyIsToldAndRefusedWhileTheFirstRuns) {
    startOtherCopy(60000);
    EXPECT_FALSE(lockUserFolder(g));
    EXPECT_FALSE(g.userFolderLock);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "one game at a time...|Dududu is already running.   Only one game at a time can keep your options and "
              "saved games, so please go back to the game that is open.");
}

TEST_F(FolderLock, ALockLeftByAKilledCopyDoesNotBlock) {
    startOtherCopy(60000);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    other = 0;
    EXPECT_TRUE(fs::exists(folder / "dududu.lock"));
    EXPECT_TRUE(lockUserFolder(g));
    EXPECT_TRUE(g.userFolderLock);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FolderLock, TheCopyStartedByTheScreenTurnWaitsForTheOldOne) {
    startOtherCopy(300);
    g.restarted = YES;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(lockUserFolder(g));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(g.userFolderLock);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FolderLock, TheLockLastsAsLongAsTheGameRecordThatHoldsIt) {
    ASSERT_TRUE(lockUserFolder(g));
    {
        GameState copy = g;  // a copy of the record shares the lock
        g.userFolderLock.reset();
        EXPECT_FALSE(tryLockFolder(g.userFolder, 0));
    }
    EXPECT_TRUE(tryLockFolder(g.userFolder, 0));
    GameState none;
    EXPECT_TRUE(lockUserFolder(none));  // no user folder: nothing to hold
    EXPECT_FALSE(none.userFolderLock);
}
