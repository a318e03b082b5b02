#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "expert/settings.h"

using core::GameState;

namespace {

std::filesystem::path scratchFolder(const char* name) {
    const char* base = std::getenv("TEST_TMPDIR");
    const auto folder = (base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(CardPlaySettings, TheLineReadsBackAndABadLineChangesNothing) {
    struct Case {
        const char* line;
        bool good;
        int player, layouts;
    } cases[] = {
        {"expert 48\r\n", true, 1, 48}, {"rules 16", true, 0, 16},  {"expert 96\n", true, 1, 96},
        {"expert", false, 0, 48},       {"experts 48", false, 0, 48}, {"expert 0", false, 0, 48},
        {"expert 48 x", false, 0, 48},  {"", false, 0, 48},           {"expert 1001", false, 0, 48},
    };
    for (const Case& c : cases) {
        GameState g;
        EXPECT_EQ(expert::parseCardPlayLine(c.line, g), c.good) << c.line;
        EXPECT_EQ(g.expertCardPlay, c.player) << c.line;
        EXPECT_EQ(g.expertLayouts, c.layouts) << c.line;
        if (c.good) {
            EXPECT_TRUE(expert::parseCardPlayLine(expert::cardPlayLine(g), g)) << c.line;
        }
    }
}

TEST(CardPlaySettings, WrittenBesideTheSetUpFileAndReadAtTheNextStart) {
    const auto folder = scratchFolder("dududu-card-play-settings");
    GameState g;
    g.userFolder = folder.string() + "/";
    g.expertCardPlay = 1;
    g.expertLayouts = 96;
    ASSERT_TRUE(expert::writeCardPlaySettings(g));
    EXPECT_FALSE(std::filesystem::exists(folder / "scores.vaz")) << "the set-up file is not touched";

    GameState next;
    next.userFolder = g.userFolder;
    expert::readCardPlaySettings(next);
    EXPECT_EQ(next.expertCardPlay, 1);
    EXPECT_EQ(next.expertLayouts, 96);

    // A file spoilt by hand leaves the rules playing.
    std::ofstream(folder / expert::CARD_PLAY_FILE) << "expert many\r\n";
    GameState spoilt;
    spoilt.userFolder = g.userFolder;
    expert::readCardPlaySettings(spoilt);
    EXPECT_EQ(spoilt.expertCardPlay, 0);
    EXPECT_EQ(spoilt.expertLayouts, 48);
    std::filesystem::remove_all(folder);
}
