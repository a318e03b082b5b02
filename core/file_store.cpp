#include "core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace core {

namespace fs = std::filesystem;

namespace {

// Error numbers and descriptions for what the file system reported.
void describe(int err, WriteError& e) {
    switch (err) {
        case EACCES:
        case EPERM:
        case EROFS:
            e.number = 70;
            e.description = "Permission denied";
            return;
        case ENOENT:
        case ENOTDIR:
            e.number = 76;
            e.description = "Path not found";
            return;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            e.number = 61;
            e.description = "Disk full";
            return;
        default:
            e.number = 75;
            e.description = "Path/File access error";
    }
}

bool fail(WriteError* error, int err, int label) {
    if (error) {
        describe(err, *error);
        error->label = label;
    }
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The permissions a file made by the program gets: what the user's umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is only on the disk once the folder itself is flushed.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    // Opened without waiting, so a FIFO in the file's place cannot hold the game up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::vector<char> buffer(maxBytes + 1);
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        got = maxBytes;
        if (tooLarge) *tooLarge = true;
    }
    text.assign(buffer.data(), got);
    return true;
}

bool isReplaceTemporary(const std::string& fileName) {
    const std::string tail = ".tmp";
    return fileName.size() > 1 + tail.size() && fileName[0] == '.' &&
           fileName.compare(fileName.size() - tail.size(), tail.size(), tail) == 0;
}

bool replaceFile(const std::string& path, const std::string& bytes, WriteError* error) {
    const fs::path target(path);
    const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    // A name of its own for every writer, however many copies of the game save into the folder;
    // short enough that the longest file name still leaves room for it.
    std::string temp = folder + "/." + target.filename().string().substr(0, 32) + "-XXXXXX.tmp";
    const int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);  // fills in the XXXXXX
    if (fd < 0) return fail(error, errno, 1);

    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    ::fchmod(fd, mode);

    auto discard = [&](int err, int label) {
        ::unlink(temp.c_str());
        return fail(error, err, label);
    };
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return discard(err, 2);
    }
    if (::close(fd) != 0) return discard(errno, 3);
    if (::rename(temp.c_str(), path.c_str()) != 0) return discard(errno, 4);
    syncFolder(folder);
    return true;
}

int removeStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isReplaceTemporary(it->path().filename().string())) continue;
        if (it->symlink_status(ec).type() == fs::file_type::directory) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace core
