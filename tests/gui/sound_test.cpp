// The sound players: the recordings read into samples, the voice that speaks each call, the wait
// for a clip, silence without a device, and whole auctions captured into a wave file; the mixer's
// slider scale.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QAudioDevice>
#include <QComboBox>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/clip_table.h"
#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "menus/preferences.h"
#include "sound/clip_player.h"
#include "sound/mixer.h"
#include "sound/wave_file.h"
#include "table/qt_frontend.h"

using namespace core;
using sound::Recording;

namespace {

const std::string DATA = std::string(DUDUDU_DATA) + "/";

// A wave file written byte by byte: `frames` frames of `channels` 16-bit samples, sample k = k.
void writeTestWave(const std::string& path, int rate, int channels, int frames, int bits = 16) {
    std::string b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i, v >>= 8) b += static_cast<char>(v & 0xFF);
    };
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * bits / 8);
    b += "RIFF";
    put(36 + 8 + 4 + data, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    b += "LIST";  // a chunk the reader steps over
    put(4, 4);
    b += "INFO";
    b += "data";
    put(data, 4);
    for (int k = 0; k < frames * channels; ++k) put(static_cast<std::uint32_t>(k), bits / 8);
    std::ofstream(path, std::ios::binary) << b;
}

// The samples of a recording's segment, as the players would play them.
std::vector<std::int16_t> samplesOf(const Recording& r, sound::Segment s) {
    const auto c = static_cast<std::size_t>(r.channels);
    return {r.samples.begin() + static_cast<long>(s.first * c), r.samples.begin() + static_cast<long>(s.last * c)};
}

Recording recordingOf(int player) { return sound::readWave(DATA + sound::recordingFile(player)); }

}  // namespace

// ---------------------------------------------------------------- the recordings as samples

TEST(WaveFile, SegmentsAreCutAtTheRecordingsOwnRate) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("t.wav").toStdString();
    writeTestWave(path, 8000, 2, 1000);  // 125 ms
    const Recording r = sound::readWave(path);
    ASSERT_EQ(r.rate, 8000);
    ASSERT_EQ(r.channels, 2);
    ASSERT_EQ(r.frames(), 1000u);
    EXPECT_EQ(r.samples[1], 1);
    EXPECT_EQ(r.samples[1999], 1999);

    struct Case {
        long from, to;
        std::size_t first, last;
    };
    const Case cases[] = {
        {10, 50, 80, 400},   // 8 frames a millisecond
        {0, 125, 0, 1000},   // the whole recording
        {100, 900, 800, 1000},  // an end past the recording stops at its end
        {50, 50, 0, 0},      // nothing between equal positions
        {60, 20, 0, 0},      // nor between positions out of order
        {200, 300, 0, 0},    // nor beyond the end
    };
    for (const Case& c : cases) {
        const sound::Segment s = sound::segmentOf(r, c.from, c.to);
        EXPECT_EQ(s.first, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(s.last, c.last) << c.from << ".." << c.to;
    }
    EXPECT_EQ(sound::millisecondsOf(r, 400), 50);
    EXPECT_EQ(sound::millisecondsOf(r, 401), 51);  // a part of a millisecond still sounds
}

TEST(WaveFile, AnythingButSixteenBitPcmReadsAsNoRecording) {
    QTemporaryDir dir;
    const std::string eight = dir.filePath("8.wav").toStdString();
    writeTestWave(eight, 8000, 1, 100, 8);
    EXPECT_TRUE(sound::readWave(eight).empty());
    EXPECT_TRUE(sound::readWave(dir.filePath("missing.wav").toStdString()).empty());
    const std::string text = dir.filePath("text.wav").toStdString();
    std::ofstream(text) << "RIFF, but no wave at all";
    EXPECT_TRUE(sound::readWave(text).empty());
    // A file cut short keeps the whole frames it has.
    const std::string whole = dir.filePath("whole.wav").toStdString();
    writeTestWave(whole, 8000, 2, 100);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string cut = dir.filePath("cut.wav").toStdString();
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 41);
    EXPECT_EQ(sound::readWave(cut).frames(), 89u);
}

TEST(WaveFile, RecordingsOfTheGameAreReadWhole) {
    for (int player : sound::PLAYER_NUMBERS) {
        const Recording r = recordingOf(player);
        ASSERT_FALSE(r.empty()) << player;
        EXPECT_EQ(r.rate, 16000);
        EXPECT_EQ(r.channels, 1);
    }
    EXPECT_GE(sound::millisecondsOf(recordingOf(1), recordingOf(1).frames()), 24110);
}

// ---------------------------------------------------------------- who speaks

TEST(Voice, EachSoundChoiceAndSpeakerHasItsVoice) {
    struct Case {
        int choice, speaker, voice;
    };
    const Case cases[] = {
        {5, WEST, 1}, {5, NORTH, 2}, {5, EAST, 3}, {5, SOUTH, 1}, {5, 0, 1},  // "All 3 Players"
        {2, EAST, 1}, {3, WEST, 2}, {4, NORTH, 3}, {4, SOUTH, 3}, {4, 0, 3},  // Wren, Alder, Tam
        {1, EAST, 1}, {0, NORTH, 1},                                            // Part Sound, no sound
    };
    for (const Case& c : cases) EXPECT_EQ(sound::voiceOf(c.choice, c.speaker), c.voice) << c.choice << " " << c.speaker;
}

TEST(Voice, PhrasesComeFromTheTableAndEffectsFromTheirPositions) {
    GameState g;
    ASSERT_TRUE(readClipTable(g, DATA + CLIP_TABLE_FILE));
    g.soundChoice = 5;
    const sound::Clip one = sound::clipOf(g, 1, WEST), club = sound::clipOf(g, 31, WEST);
    EXPECT_EQ(one.player, 21);
    EXPECT_EQ(one.fromMs, 14817);
    EXPECT_EQ(one.toMs, 15234);
    EXPECT_EQ(club.player, 21);
    EXPECT_EQ(club.fromMs, 17802);
    EXPECT_EQ(club.toMs, 18428);
    EXPECT_EQ(sound::clipOf(g, 18, EAST).player, 23);
    const sound::Clip trick = sound::clipOf(g, 7260, 7970);
    EXPECT_EQ(trick.player, sound::EFFECTS_PLAYER);
    EXPECT_EQ(trick.fromMs, 7260);
    EXPECT_EQ(trick.toMs, 7970);
    EXPECT_EQ(sound::clipOf(g, 0, 2200).player, sound::EFFECTS_PLAYER);
    g.clipBounds[2][20] = {0, 0};  // a phrase without a place is not played
    g.soundChoice = 3;
    EXPECT_EQ(sound::clipOf(g, 20, 0).player, 0);
}

// Whole hands through the loop, each clip asked for kept as the player it would sound on.
struct Spoken : ::testing::Test {
    GameState g;
    game::Headless h;
    std::vector<std::pair<int, int>> asked;           // playClip(a, b) in order
    std::vector<sound::Clip> clips;

    void SetUp() override {
        game::attachHeadless(g, h);
        g.rng.seed(3);
        g.scoreCard[3] = g.scoreCard[4] = 999;
        ASSERT_TRUE(readClipTable(g, DATA + CLIP_TABLE_FILE));
        g.frontend.playClip = [this](int a, int b) {
            asked.emplace_back(a, b);
            clips.push_back(sound::clipOf(g, a, b));
        };
    }
    void replay(const std::string& deal, int dealer) {
        ASSERT_FALSE(dealFromText(g, deal));
        g.dealer = static_cast<i16>(dealer);
        auto record = savedGameRecord(g);
        ASSERT_TRUE(record);
        g.savedGameImage = *record;
        g.loadRequested = YES;
    }
    long count(int a, int b) const { return std::count(asked.begin(), asked.end(), std::make_pair(a, b)); }
};

// West opens one club; everybody else has nothing (South passes a strong hand by script).
const std::string WEST_ONE_CLUB = "N:T98.T98.T98.T987 7654.765.7652.65 KQJ3.AQJ4.AKQJ.K A2.K32.43.AQJ432";
// South holds a strong hand: the auction ends in a contract, and the hand is played out.
const std::string STRONG = "N:K5432.Q32.J2.K32 QJ.KJ9.KQT9.QJ97 AT.AT54.A843.AT5 9876.876.765.864";

TEST_F(Spoken, AllThreePlayersSpeakWestsOneClubInVoiceOneAndLeaveSouthSilent) {
    g.soundChoice = 5;
    h.southCalls = {PASS};
    replay(WEST_ONE_CLUB, WEST);
    game::runHands(g, game::LoopLimits{0, true});
    ASSERT_EQ(g.auction[1][WEST], 11) << g.bookLog;

    const std::vector<std::pair<int, int>> calls = {{1, WEST}, {31, WEST}, {18, NORTH}, {18, EAST}};
    EXPECT_EQ(asked, calls);
    const std::vector<int> players = {21, 21, 22, 23};
    for (std::size_t i = 0; i < clips.size() && i < players.size(); ++i) EXPECT_EQ(clips[i].player, players[i]);
}

TEST_F(Spoken, EachSoundChoiceMarksTricksAndSpeaksCallsAsItShould) {
    struct Case {
        int choice;
        bool tricksMarked, southSpoken;
        int voice;  // of every call, or 0 for each seat its own
    };
    const Case cases[] = {
        {1, false, true, 1},  // Part Sound: calls in voice 1, no sound at the end of a trick
        {2, true, true, 1},   // Wren
        {4, true, true, 3},   // Tam speaks every call, South's included
        {5, true, false, 0},  // All 3 Players
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        asked.clear();
        clips.clear();
        g.soundChoice = static_cast<i16>(c.choice);
        h.southCalls.clear();
        h.southCallsUsed = 0;
        replay(STRONG, SOUTH);
        const long cardsBefore = h.cards;
        game::runHands(g, game::LoopLimits{0, false});
        ASSERT_EQ(h.cards - cardsBefore, 52);
        EXPECT_EQ(count(7260, 7970), c.tricksMarked ? 12 : 0);
        bool southSpoke = false;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const auto [a, b] = asked[i];
            if (a == 0 || a > 40) continue;
            if (b == SOUTH) southSpoke = true;
            EXPECT_EQ(clips[i].player, 20 + (c.voice ? c.voice : b)) << a << " " << b;
        }
        EXPECT_EQ(southSpoke, c.southSpoken);
    }
}

// ---------------------------------------------------------------- playing and capturing

// A player whose clips go into a capture file in a fresh folder.
struct Captured : ::testing::Test {
    QTemporaryDir dir;
    GameState g;
    std::string file;

    void SetUp() override {
        g.appFolder = DATA;
        ASSERT_TRUE(readClipTable(g, DATA + CLIP_TABLE_FILE));
        file = dir.filePath("capture.wav").toStdString();
    }
};

TEST_F(Captured, AClipLongerThanThreeSecondsHoldsTheNextBackThreeSecondsAndIsCutByIt) {
    const Recording effects = recordingOf(1);
    std::vector<std::int16_t> heard;
    {
        sound::ClipPlayer player(g, QString::fromStdString(file));
        player.play(2200, 7260);  // the long fanfare, 5060 ms
        EXPECT_TRUE(player.clipPlaying());
        QElapsedTimer t;
        t.start();
        player.play(7260, 7970);  // the trick's chime, on the same player
        const qint64 held = t.elapsed();
        EXPECT_GE(held, 2990);
        EXPECT_LT(held, 3300);
        player.waitForClip();
    }
    const Recording captured = sound::readWave(file);
    ASSERT_EQ(captured.rate, 16000);
    // The fanfare's first three seconds or so, then the whole chime.
    const sound::Segment chime = sound::segmentOf(effects, 7260, 7970);
    ASSERT_GT(captured.frames(), chime.frames());
    const std::size_t cutAt = captured.frames() - chime.frames();
    EXPECT_GE(cutAt, 16u * 2990);
    EXPECT_LT(cutAt, 16u * 3300);
    const sound::Segment fanfare = sound::segmentOf(effects, 2200, 7260);
    const std::vector<std::int16_t> start(captured.samples.begin(), captured.samples.begin() + static_cast<long>(cutAt));
    EXPECT_EQ(start, samplesOf(effects, {fanfare.first, fanfare.first + cutAt}));
    const std::vector<std::int16_t> end(captured.samples.begin() + static_cast<long>(cutAt), captured.samples.end());
    EXPECT_EQ(end, samplesOf(effects, chime));
}

TEST_F(Captured, MissingRecordingsLeaveTheGameSilent) {
    g.appFolder = dir.path().toStdString() + "/nothing here/";
    sound::ClipPlayer player(g, QString::fromStdString(file));
    QElapsedTimer t;
    t.start();
    for (int phrase : {1, 31, 18}) player.play(phrase, WEST);
    player.play(7260, 7970);
    EXPECT_FALSE(player.clipPlaying());
    EXPECT_FALSE(player.audible());
    EXPECT_LT(t.elapsed(), 500);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST(Silence, WithoutAnAudioOutputEveryClipReturnsAtOnceAndNothingPlays) {
    if (!QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "this machine has an audio output";
    GameState g;
    g.appFolder = DATA;
    ASSERT_TRUE(readClipTable(g, DATA + CLIP_TABLE_FILE));
    sound::ClipPlayer player(g);
    QElapsedTimer t;
    t.start();
    for (int phrase : {1, 31, 18, 24, 25}) player.play(phrase, WEST);
    player.play(2200, 7260);
    player.waitForClip();
    EXPECT_FALSE(player.clipPlaying());
    EXPECT_FALSE(player.audible());
    EXPECT_LT(t.elapsed(), 500);
}

// The auction of a whole hand through the loop, captured: the words one after the other, each whole.
TEST_F(Captured, AnAuctionsWordsFollowEachOtherWhole) {
    game::Headless h;
    game::attachHeadless(g, h);
    g.soundChoice = 5;
    h.southCalls = {PASS};
    ASSERT_FALSE(dealFromText(g, WEST_ONE_CLUB));
    g.dealer = WEST;
    auto record = savedGameRecord(g);
    ASSERT_TRUE(record);
    g.savedGameImage = *record;
    g.loadRequested = YES;

    std::vector<std::pair<int, int>> asked;
    {
        sound::ClipPlayer player(g, QString::fromStdString(file));
        g.frontend.playClip = [&](int a, int b) {
            asked.emplace_back(a, b);
            player.play(a, b);
        };
        game::runHands(g, game::LoopLimits{0, true});
        player.waitForClip();
        g.frontend.playClip = nullptr;
    }
    ASSERT_EQ(asked.size(), 4u);
    std::vector<std::int16_t> expected;
    for (const auto& [a, b] : asked) {
        const sound::Clip clip = sound::clipOf(g, a, b);
        const Recording r = recordingOf(clip.player);
        const std::vector<std::int16_t> words = samplesOf(r, sound::segmentOf(r, clip.fromMs, clip.toMs));
        expected.insert(expected.end(), words.begin(), words.end());
    }
    const Recording captured = sound::readWave(file);
    EXPECT_EQ(captured.frames(), expected.size());
    EXPECT_EQ(captured.samples, expected);
}

// The game's own front end with the capture switch: choosing "Tam" in Preferences speaks her sample.
TEST_F(Captured, ChoosingAVoiceInPreferencesSpeaksItsSampleThroughTheGamesPlayer) {
    qputenv("DUDUDU_AUDIO_CAPTURE", QByteArray::fromStdString(file));
    table::QtFrontend f;
    table::installQtFrontend(g, f, {});
    qunsetenv("DUDUDU_AUDIO_CAPTURE");
    g.soundChoice = 1;
    {
        menus::Preferences w(g, nullptr);
        w.ComboSound->setCurrentIndex(4);  // Tam
    }
    const Recording tam = recordingOf(23);
    const sound::Segment sample = sound::segmentOf(tam, g.clipBounds[3][20][0], g.clipBounds[3][20][1]);
    QTest::qWait(static_cast<int>(sound::millisecondsOf(tam, sample.frames())) + 200);
    g.frontend = {};  // the players go with the front end's slots
    EXPECT_EQ(sound::readWave(file).samples, samplesOf(tam, sample));
}

// ---------------------------------------------------------------- the mixer

TEST(Mixer, TheSliderSpansTheControlsBounds) {
    struct Case {
        long minimum, maximum;
    };
    for (const Case c : {Case{0, 65536}, Case{0, 88}, Case{-10240, 400}}) {
        SCOPED_TRACE(c.maximum);
        EXPECT_EQ(sound::volumeOfSlider(256, c.minimum, c.maximum), c.maximum);
        EXPECT_EQ(sound::volumeOfSlider(0, c.minimum, c.maximum), c.minimum);
        EXPECT_EQ(sound::volumeOfSlider(300, c.minimum, c.maximum), c.maximum);  // held on the scale
        EXPECT_EQ(sound::sliderOfVolume(c.maximum, c.minimum, c.maximum), 256);
        EXPECT_EQ(sound::sliderOfVolume(c.minimum, c.minimum, c.maximum), 0);
        EXPECT_EQ(sound::sliderOfVolume((c.minimum + c.maximum) / 2, c.minimum, c.maximum), 128);
        for (int s : {0, 10, 128, 255, 256})  // a slider set and read back stays where it was
            EXPECT_NEAR(sound::sliderOfVolume(sound::volumeOfSlider(s, c.minimum, c.maximum), c.minimum, c.maximum), s,
                        256.0 / static_cast<double>(c.maximum - c.minimum) + 1);
    }
    EXPECT_EQ(sound::sliderOfVolume(5, 3, 3), -1);  // a control without a range cannot be read
}

TEST(Mixer, TheVolumeReadsOnTheSlidersScaleOrNotAtAll) {
    const int v = sound::readVolume();
    EXPECT_GE(v, -1);
    EXPECT_LE(v, 256);
}
