#include "core/user_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/file_store.h"
#include "core/saved_game.h"
#include "core/wait.h"

namespace core {

namespace fs = std::filesystem;

namespace {

const std::string TAIL = "Pomelo Software/Dududu/";
constexpr std::size_t MAX_COPIED_BYTES = 1024 * 1024;

bool isFullPath(const char* p) { return p && p[0] == '/'; }

std::string withSlash(std::string p) { return p.back() == '/' ? p : p + "/"; }

// Copies one of the program's starting files to where the user has none; a failed copy leaves nothing.
void copyIfMissing(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return;
    std::string bytes;
    if (readRegularFile(from, MAX_COPIED_BYTES, bytes)) replaceFile(to, bytes);
}

void cannotKeep(GameState& g, const std::string& why) {
    messageBox(g,
               "Your options and saved games cannot be kept this time, because " + why +
                   ".   You can play on: the options hold until you close the game.",
               "but you can keep playing...", Icon::Information);
}

}  // namespace

std::string userFolderFor(const char* appData, const char* xdgDataHome, const char* home) {
    if (isFullPath(appData)) return withSlash(appData) + TAIL;
    if (isFullPath(xdgDataHome)) return withSlash(xdgDataHome) + TAIL;
    if (isFullPath(home)) return withSlash(home) + ".local/share/" + TAIL;
    return "";
}

std::string prepareUserFolder(const std::string& folder, const std::string& appFolder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return "the folder \"" + folder + "\" cannot be made" + (ec ? " (" + ec.message() + ")" : "");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder \"" + folder + "\" cannot be written to";
    const std::string setup = folder + "scores.vaz", games = folder + "saved games";
    fs::create_directory(games, ec);
    if (!fs::is_directory(games, ec)) return "\"" + games + "\" is not a folder";
    // The program's own copies are the starting point; a file the user already has is kept.
    copyIfMissing(appFolder + "scores.vaz", setup);
    copyIfMissing(appFolder + "saved games/my game", games + "/my game");
    const fs::file_status setupStatus = fs::status(setup, ec);
    if (fs::exists(setupStatus) && !fs::is_regular_file(setupStatus)) return "\"" + setup + "\" is not a file";
    return "";
}

void setUpUserFolder(GameState& g) {
    g.userFolder.clear();
    const std::string folder =
        userFolderFor(std::getenv("APPDATA"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        cannotKeep(g, "no home folder is set for you (HOME is not a full path)");
        return;
    }
    const std::string why = prepareUserFolder(folder, g.appFolder);
    if (!why.empty()) {
        cannotKeep(g, why);
        return;
    }
    g.userFolder = folder;
}

void clearStaleTemporaries(GameState& g) {
    if (g.userFolder.empty()) return;
    removeStaleTemporaries(g.userFolder);
    removeStaleTemporaries(savedGamesFolder(g));
}

}  // namespace core
