#include "core/clip_table.h"

#include <fstream>
#include <sstream>

namespace core {

namespace {

// One "voice phrase start end" line; false when it is not one.
bool parsePhraseLine(const std::string& line, int& voice, int& phrase, long& start, long& end) {
    std::istringstream in(line);
    if (!(in >> voice >> phrase >> start >> end)) return false;
    std::string rest;
    if (in >> rest) return false;
    return voice >= 1 && voice <= 3 && phrase >= 1 && phrase <= 40 && start >= 0 && start < end &&
           end <= 0x7fffffffL;
}

}  // namespace

bool readClipTable(GameState& g, const std::string& path) {
    for (auto& voice : g.clipBounds)
        for (auto& bounds : voice) bounds = {0, 0};

    std::ifstream file(path);
    if (!file) return false;
    bool allRead = true;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        int voice = 0, phrase = 0;
        long start = 0, end = 0;
        if (!parsePhraseLine(line, voice, phrase, start, end)) {
            allRead = false;
            continue;
        }
        g.clipBounds[voice][phrase] = {static_cast<std::int32_t>(start), static_cast<std::int32_t>(end)};
    }
    return allRead && !file.bad();
}

}  // namespace core
