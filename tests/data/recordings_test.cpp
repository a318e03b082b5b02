// The recordings and the phrase table made at build time, the sample saved game, the help pages and
// the default set-up file, as the program finds them in its data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/clip_table.h"
#include "core/deal_text.h"
#include "core/game_state.h"
#include "core/saved_game.h"
#include "core/setup_file.h"

namespace fs = std::filesystem;

namespace {

const std::string DATA = std::string(DUDUDU_DATA) + "/";

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t little(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(b[at + i]);
    return v;
}

// A wave recording as far as the player needs it: its format and its samples.
struct Wave {
    bool ok = false;
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;  // the first channel
    long lengthMs() const { return rate ? static_cast<long>(samples.size() * 1000 / rate) : 0; }
    // Root-mean-square level of the samples between two positions in milliseconds (0..1).
    double level(long fromMs, long toMs) const {
        const std::size_t a = static_cast<std::size_t>(fromMs) * rate / 1000;
        const std::size_t b = std::min(samples.size(), static_cast<std::size_t>(toMs) * rate / 1000);
        if (b <= a) return 0;
        double sum = 0;
        for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(b - a)) / 32768.0;
    }
};

Wave readWave(const std::string& path) {
    Wave w;
    const std::string b = readWhole(path);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            w.format = static_cast<int>(little(b, body, 2));
            w.channels = static_cast<int>(little(b, body + 2, 2));
            w.rate = little(b, body + 4, 4);
            w.bits = static_cast<int>(little(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.bits == 16 && w.channels >= 1) {
            const std::size_t end = std::min<std::size_t>(b.size(), body + size);
            const std::size_t frame = 2 * static_cast<std::size_t>(w.channels);
            for (std::size_t s = body; s + frame <= end; s += frame)
                w.samples.push_back(static_cast<std::int16_t>(little(b, s, 2)));
            w.ok = true;
        }
        at = body + size + (size & 1);
    }
    return w;
}

// The segments of the effects recording, in milliseconds, each played on its own.
struct Segment {
    long from, to;
    const char* use;
};
const Segment EFFECTS[] = {
    {0, 2200, "back to the main menu"},      {2200, 7260, "end of a rubber"},
    {7260, 7970, "end of a trick"},          {7970, 8300, "contract defeated"},
    {8300, 11340, "contract made"},          {12620, 13440, "quitting"},
    {13440, 14300, "main menu greeting"},    {14300, 17120, "revoke"},
    {17120, 18940, "end of a rubber"},       {19440, 20930, "revoke"},
    {20930, 22180, "contract made"},         {22180, 22910, "quitting"},
    {22910, 23710, "play begins"},           {23710, 24110, "contract defeated"},
};

// Every phrase the program speaks.
const int PHRASES[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 31, 32, 33, 34, 35,
                       18, 24, 25, 20, 19, 29, 21, 22, 26, 28, 27};

constexpr double SOUND = 0.02;    // level of a phrase or effect that can be heard
constexpr double QUIET = 0.0005;  // level of the silence between phrases

struct Loaded {
    core::GameState g;
    bool read = false;
    Loaded() { read = core::readClipTable(g, DATA + core::CLIP_TABLE_FILE); }
};

TEST(Recordings, AreMonoPcmWavesLongEnoughForEveryPosition) {
    Loaded table;
    ASSERT_TRUE(table.read);
    for (int recording : {2, 21, 22, 23}) {
        SCOPED_TRACE(recording);
        const Wave w = readWave(DATA + std::to_string(recording) + ".crd");
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.format, 1);  // plain PCM
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        long last = 24110;  // the end of the effects recording's last segment
        if (recording > 20) {  // the end of the voice's last phrase
            last = 0;
            for (int p : PHRASES) last = std::max<long>(last, table.g.clipBounds[recording - 20][p][1]);
        }
        EXPECT_GE(w.lengthMs(), last);
    }
}

TEST(Recordings, EveryEffectsSegmentHasSoundAndTheUnusedRoomIsSilent) {
    const Wave w = readWave(DATA + "2.crd");
    ASSERT_TRUE(w.ok);
    for (const Segment& s : EFFECTS) {
        SCOPED_TRACE(std::to_string(s.from) + ".." + std::to_string(s.to) + " " + s.use);
        EXPECT_GT(w.level(s.from, s.to), SOUND);
        // The sound stays inside its segment: its first and last few milliseconds are quiet, so
        // a clip cut at the segment's ends never starts or stops in the middle of a sound.
        EXPECT_LT(w.level(s.from, s.from + 3), QUIET * 20);
        EXPECT_LT(w.level(s.to - 3, s.to), QUIET * 20);
    }
    EXPECT_LT(w.level(11340, 12620), QUIET);
    EXPECT_LT(w.level(18940, 19440), QUIET);
}

TEST(PhraseTable, EveryPhraseOfEveryVoiceLiesInItsRecordingWithSoundAndNoOverlap) {
    Loaded table;
    ASSERT_TRUE(table.read);
    for (int voice = 1; voice <= 3; ++voice) {
        const Wave w = readWave(DATA + std::to_string(20 + voice) + ".crd");
        ASSERT_TRUE(w.ok);
        std::vector<std::pair<long, long>> taken;
        for (int p : PHRASES) {
            SCOPED_TRACE("voice " + std::to_string(voice) + " phrase " + std::to_string(p));
            const long from = table.g.clipBounds[voice][p][0], to = table.g.clipBounds[voice][p][1];
            ASSERT_LT(from, to);
            EXPECT_LE(to, w.lengthMs());
            EXPECT_GT(w.level(from, to), SOUND);
            taken.emplace_back(from, to);
        }
        std::sort(taken.begin(), taken.end());
        for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_LE(taken[i - 1].second, taken[i].first);
        // Between phrases there is only silence, so no phrase clip catches the end of another word.
        for (std::size_t i = 1; i < taken.size(); ++i) {
            if (taken[i].first - taken[i - 1].second >= 20) {
                EXPECT_LT(w.level(taken[i - 1].second + 5, taken[i].first - 5), QUIET);
            }
        }
    }
}

TEST(PhraseTable, WrensWordsSitAtTheirKnownPlaces) {
    struct Place {
        int phrase;
        int from, to;
    };
    const Place places[] = {{1, 14817, 15234}, {2, 15234, 15694}, {3, 15694, 16113}, {4, 16113, 16630},
                            {5, 16630, 17136}, {6, 0, 465},       {7, 465, 1060},     {11, 3049, 3755},
                            {12, 3755, 4395},  {13, 4395, 5079},  {14, 2304, 3049},   {15, 5079, 6008},
                            {18, 6008, 6665},  {24, 20798, 21656}, {25, 21656, 22493}, {31, 17802, 18428}};
    Loaded table;
    ASSERT_TRUE(table.read);
    for (const Place& p : places) {
        EXPECT_EQ(table.g.clipBounds[1][p.phrase][0], p.from) << "phrase " << p.phrase;
        EXPECT_EQ(table.g.clipBounds[1][p.phrase][1], p.to) << "phrase " << p.phrase;
    }
}

TEST(PhraseTable, TheThreeVoicesSoundDifferent) {
    // The same word by each voice: different lengths show different speeds and voices.
    Loaded table;
    ASSERT_TRUE(table.read);
    std::set<long> lengths;
    for (int voice = 1; voice <= 3; ++voice)
        lengths.insert(table.g.clipBounds[voice][20][1] - table.g.clipBounds[voice][20][0]);
    EXPECT_EQ(lengths.size(), 3u);
    EXPECT_NE(readWhole(DATA + "21.crd"), readWhole(DATA + "22.crd"));
    EXPECT_NE(readWhole(DATA + "22.crd"), readWhole(DATA + "23.crd"));
}

// ---- The reader itself, on small files ----

class ClipTableFile : public ::testing::Test {
protected:
    fs::path path = fs::temp_directory_path() / ("clip_table_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    void TearDown() override { fs::remove(path); }
};

TEST_F(ClipTableFile, ReadsPositionsSkippingCommentsBlankLinesAndCarriageReturns) {
    write("# voice phrase start end\r\n\r\n1 1 14817 15234\r\n  3 40 0 5\n2 20 100 2000");
    core::GameState g;
    EXPECT_TRUE(core::readClipTable(g, path.string()));
    EXPECT_EQ(g.clipBounds[1][1][0], 14817);
    EXPECT_EQ(g.clipBounds[1][1][1], 15234);
    EXPECT_EQ(g.clipBounds[3][40][1], 5);
    EXPECT_EQ(g.clipBounds[2][20][0], 100);
    EXPECT_EQ(g.clipBounds[2][20][1], 2000);
}

TEST_F(ClipTableFile, ABadLineIsReportedAndLeavesOnlyItsOwnPhraseEmpty) {
    const char* bad[] = {
        "0 1 10 20",     // voice 0
        "4 1 10 20",     // voice 4
        "1 0 10 20",     // phrase 0
        "1 41 10 20",    // phrase 41
        "1 2 20 20",     // empty
        "1 2 30 20",     // backwards
        "1 2 -5 20",     // before the start
        "1 2 10",        // short
        "1 2 10 20 30",  // a number too many
        "1 2 ten 20",    // not a number
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        write(std::string("1 1 100 200\n") + line + "\n1 3 300 400\n");
        core::GameState g;
        g.clipBounds[2][2] = {7, 8};  // anything from before is cleared
        EXPECT_FALSE(core::readClipTable(g, path.string()));
        EXPECT_EQ(g.clipBounds[1][1][1], 200);
        EXPECT_EQ(g.clipBounds[1][3][1], 400);
        EXPECT_EQ(g.clipBounds[2][2][0], 0);
        EXPECT_EQ(g.clipBounds[2][2][1], 0);
        EXPECT_EQ(g.clipBounds[1][2][1], 0);
    }
}

TEST_F(ClipTableFile, AMissingFileLeavesEveryPhraseEmpty) {
    core::GameState g;
    g.clipBounds[1][1] = {1, 2};
    EXPECT_FALSE(core::readClipTable(g, path.string()));
    EXPECT_EQ(g.clipBounds[1][1][1], 0);
}

// ---- The sample saved game ----

TEST(SampleGame, LoadsAsARubberHandDealtBySouth) {
    const std::string path = DATA + "saved games/my game";
    const std::string bytes = readWhole(path);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(core::SAVED_GAME_BYTES + 2));
    EXPECT_EQ(bytes.substr(core::SAVED_GAME_BYTES), "\r\n");

    core::GameState g;
    g.rubberScoring = 1;
    std::vector<std::string> messages;
    g.frontend.chooseLoadFile = [&] { return path; };
    g.frontend.messageBox = [&](const std::string& text, const std::string&, core::Icon, core::Buttons) {
        messages.push_back(text);
        return core::Answer::Ok;
    };
    ASSERT_EQ(core::loadGame(g), core::LoadResult::Loaded);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(g.dealer, 3);  // the auction moves it on to South
    EXPECT_EQ(g.vulnerableTeams, 1);
    EXPECT_EQ(g.belowLineTotals[1], 0);
    EXPECT_EQ(g.belowLineTotals[2], 60);

    core::GameState expected;
    ASSERT_FALSE(core::dealFromText(expected, "N:Q72.KQ84.A92.A63 83.65.T643.JT754 AKJ954.A3.KQ7.82 T6.JT972.J85.KQ9"));
    EXPECT_EQ(core::dealToText(g), core::dealToText(expected));
}

TEST(SampleGame, LoadsUnderChicagoScoringAsTheFirstDealOfASet) {
    core::GameState g;
    g.rubberScoring = 0;
    bool problem = false;
    g.frontend.chooseLoadFile = [] { return DATA + "saved games/my game"; };
    g.frontend.messageBox = [&](const std::string&, const std::string&, core::Icon, core::Buttons) {
        problem = true;
        return core::Answer::Ok;
    };
    ASSERT_EQ(core::loadGame(g), core::LoadResult::Loaded);
    EXPECT_FALSE(problem);
    EXPECT_EQ(g.chicagoDeal, 1);
}

// ---- The help pages ----

TEST(Help, TheIndexPageExistsAndEveryLinkOfEveryPageLeadsToAFileOrPlaceThatExists) {
    const fs::path help = fs::path(DATA) / "help";
    ASSERT_TRUE(fs::is_regular_file(help / "index.html"));
    const std::regex link(R"((?:href|src)\s*=\s*"([^"]*)\")", std::regex::icase);
    const std::regex anchor(R"(id\s*=\s*"([^"]*)\")", std::regex::icase);
    for (const auto& entry : fs::recursive_directory_iterator(help)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = readWhole(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NE(text.find("<title>"), std::string::npos);
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            if (target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0 || target.rfind("mailto:", 0) == 0)
                continue;
            const std::size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path resolved = file.empty() ? entry.path() : entry.path().parent_path() / file;
            EXPECT_TRUE(fs::is_regular_file(resolved)) << target;
            if (hash != std::string::npos && fs::is_regular_file(resolved)) {
                const std::string other = readWhole(resolved);
                const std::string id = target.substr(hash + 1);
                bool found = false;
                for (std::sregex_iterator a(other.begin(), other.end(), anchor); a != std::sregex_iterator(); ++a)
                    found = found || (*a)[1] == id;
                EXPECT_TRUE(found) << target;
            }
        }
    }
}

// ---- The default set-up file ----

TEST(DefaultSetupFile, ReadsWithoutRepair) {
    core::GameState g;
    const core::SetupReading reading = core::readSetupValues(g, DATA + "scores.vaz");
    EXPECT_EQ(reading.status, core::SetupRead::Ok) << reading.field;
    EXPECT_FALSE(reading.textureReplaced);
}

}  // namespace
