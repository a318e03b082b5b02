// The game's four sound players behind the playClip slot: the effects recording "2.crd" and the
// three voices' phrase recordings "21.crd" ... "23.crd", each read once into memory and played a
// segment at a time through Qt Multimedia. Commands return at once; completion comes through the
// event loop, which the game's waits keep running.
//
// Without an audio output (no PulseAudio or PipeWire server), or with a recording missing, the
// players stay silent and the game goes on. With a capture file the players write exactly the
// samples they would play into that wave file instead, with the same timing.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "sound/wave_file.h"

class QAudioSink;
class QBuffer;
class QTimer;

namespace sound {

// The numbers of the players: the effects, then the voices 1..3 as 20 + voice.
const int EFFECTS_PLAYER = 1;
const std::array<int, 4> PLAYER_NUMBERS = {1, 21, 22, 23};
// The recording of a player, in appFolder: "2.crd" for the effects, "21.crd" ... "23.crd".
std::string recordingFile(int player);

// The voice (1..3) that speaks phrase clips for a sound choice: with "All 3 Players" the speaking
// seat's own (seats 1..3; any other value means voice 1); with "Wren", "Alder" or "Tam" that voice;
// otherwise voice 1.
int voiceOf(int soundChoice, int speaker);

// What Play(a, b) means: a segment of one player's recording, in milliseconds.
struct Clip {
    int player = 0;  // 0 when nothing is to be played
    long fromMs = 0, toMs = 0;
};
// a of 0 or above 40: a and b are positions in the effects recording; otherwise a is a phrase
// number and b the speaker, found in the phrase table (a phrase without a place there is nothing).
Clip clipOf(const core::GameState& g, int a, int b);

// The most a clip holds back the next one.
const int CLIP_WAIT_MS = 3000;

class ClipPlayer : public QObject {
public:
    // An empty capturePath plays to the default audio output.
    explicit ClipPlayer(core::GameState& g, const QString& capturePath = {});
    ~ClipPlayer() override;

    // Play(a, b): waits for the clip before (at most 3 s), then starts this one and returns.
    void play(int a, int b);
    // While a clip plays, lets the event loop run, at most 3 s; then the clip counts as over.
    void waitForClip();
    // "close" to the four players: a clip still playing stops, the recordings are let go; the
    // next play opens them again.
    void close();

    bool clipPlaying() const { return clipPlaying_; }
    void clearClipPlaying() { clipPlaying_ = false; }
    // The players have been opened and can be heard (or captured).
    bool audible() const;

private:
    struct Player {
        int number = 0;
        Recording recording;
        Segment segment;
        bool playing = false;
        QElapsedTimer started;
        QAudioSink* sink = nullptr;   // with an audio output
        QBuffer* source = nullptr;    // the segment the sink pulls from
        QTimer* timer = nullptr;      // watches for the clip's end
    };

    void open();
    void start(Player& p, Segment s);
    void stop(Player& p);
    void sinkStateChanged(Player& p);
    void timeUp(Player& p);
    void finished(Player& p);
    void captureUpTo(Player& p, std::size_t frames);

    core::GameState& g_;
    QString capturePath_;
    WaveWriter capture_;
    bool opened_ = false;
    bool clipPlaying_ = false;
    Player* lastStarted_ = nullptr;
    std::array<std::unique_ptr<Player>, 4> players_;
};

}  // namespace sound
