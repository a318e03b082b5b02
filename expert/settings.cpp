#include "expert/settings.h"

#include <sstream>

#include "core/file_store.h"

namespace expert {

std::string cardPlayLine(const core::GameState& g) {
    return std::string(g.expertCardPlay ? "expert " : "rules ") + std::to_string(g.expertLayouts) + "\r\n";
}

bool parseCardPlayLine(const std::string& line, core::GameState& g) {
    std::istringstream in(line);
    std::string player;
    long layouts = 0;
    if (!(in >> player >> layouts) || (player != "rules" && player != "expert") || layouts < 1 || layouts > 1000)
        return false;
    std::string rest;
    if (in >> rest) return false;
    g.expertCardPlay = player == "expert" ? 1 : 0;
    g.expertLayouts = static_cast<core::i16>(layouts);
    return true;
}

void readCardPlaySettings(core::GameState& g) {
    if (g.userFolder.empty()) return;
    std::string text;
    if (!core::readRegularFile(g.userFolder + CARD_PLAY_FILE, 256, text)) return;
    parseCardPlayLine(text, g);
}

bool writeCardPlaySettings(const core::GameState& g) {
    if (g.userFolder.empty()) return false;
    return core::replaceFile(g.userFolder + CARD_PLAY_FILE, cardPlayLine(g));
}

}  // namespace expert
