#include "core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "core/wait.h"

namespace core {

namespace {

const std::string LOCK_FILE = "dududu.lock";

// The number of the process holding the lock, for whoever looks into the file.
void writeOwner(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)n;
    }
}

}  // namespace

std::shared_ptr<const int> tryLockFolder(const std::string& folder, double seconds, bool* failed) {
    if (failed) *failed = false;
    const int fd = ::open((folder + LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (failed) *failed = true;
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            if (failed) *failed = true;
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= until) {
            ::close(fd);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    writeOwner(fd);
    return std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);
        delete held;
    });
}

bool lockUserFolder(GameState& g) {
    if (g.userFolder.empty()) return true;
    bool failed = false;
    g.userFolderLock = tryLockFolder(g.userFolder, g.restarted ? RESTART_LOCK_WAIT_SECONDS : 0, &failed);
    if (g.userFolderLock || failed) return true;
    messageBox(g,
               "Dududu is already running.   Only one game at a time can keep your options and saved games, so "
               "please go back to the game that is open.",
               "one game at a time...", Icon::Warning);
    return false;
}

}  // namespace core
