#include "sound/clip_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace sound {

int voiceOf(int soundChoice, int speaker) {
    if (soundChoice == 5) return speaker >= 1 && speaker <= 3 ? speaker : 1;  // "All 3 Players"
    if (soundChoice >= 2 && soundChoice <= 4) return soundChoice - 1;         // "Wren", "Alder", "Tam"
    return 1;
}

Clip clipOf(const core::GameState& g, int a, int b) {
    if (a == 0 || a > 40) return {EFFECTS_PLAYER, a, b};
    if (a < 0) return {};
    const int voice = voiceOf(g.soundChoice, b);
    const auto& bounds = g.clipBounds[static_cast<std::size_t>(voice)][static_cast<std::size_t>(a)];
    if (bounds[1] <= bounds[0]) return {};
    return {20 + voice, bounds[0], bounds[1]};
}

std::string recordingFile(int player) {
    return player == EFFECTS_PLAYER ? "2.crd" : std::to_string(player) + ".crd";
}

ClipPlayer::ClipPlayer(core::GameState& g, const QString& capturePath) : g_(g), capturePath_(capturePath) {}

ClipPlayer::~ClipPlayer() {
    close();
    capture_.close();
}

bool ClipPlayer::audible() const {
    if (!opened_) return false;
    for (const auto& p : players_)
        if (p && (p->sink || (capture_.isOpen() && !p->recording.empty()))) return true;
    return false;
}

// The players' set-up on first use: every recording read whole, and for each one a sink on the
// default output in the recording's own format (or the capture file, made once for the whole run).
void ClipPlayer::open() {
    if (opened_) return;
    opened_ = true;
    const bool capturing = !capturePath_.isEmpty();
    const QAudioDevice device = capturing ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
    for (std::size_t i = 0; i < players_.size(); ++i) {
        players_[i] = std::make_unique<Player>();
        Player& p = *players_[i];
        p.number = PLAYER_NUMBERS[i];
        p.recording = readWave(g_.appFolder + recordingFile(p.number));
        p.timer = new QTimer(this);
        p.timer->setSingleShot(true);
        p.timer->setTimerType(Qt::PreciseTimer);
        connect(p.timer, &QTimer::timeout, this, [this, &p] { timeUp(p); });
        if (p.recording.empty()) continue;
        if (capturing) {
            if (!capture_.isOpen()) capture_.open(capturePath_.toStdString(), p.recording.rate, p.recording.channels);
            continue;
        }
        if (device.isNull()) continue;
        QAudioFormat format;
        format.setSampleRate(p.recording.rate);
        format.setChannelCount(p.recording.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) continue;
        p.sink = new QAudioSink(device, format, this);
        p.source = new QBuffer(this);
        connect(p.sink, &QAudioSink::stateChanged, this, [this, &p] { sinkStateChanged(p); });
    }
}

void ClipPlayer::close() {
    for (auto& slot : players_) {
        if (!slot) continue;
        stop(*slot);
        delete slot->sink;
        delete slot->source;
        delete slot->timer;
        slot.reset();
    }
    opened_ = false;
    clipPlaying_ = false;
    lastStarted_ = nullptr;
}

void ClipPlayer::play(int a, int b) {
    waitForClip();
    open();
    const Clip clip = clipOf(g_, a, b);
    const auto found = std::find_if(players_.begin(), players_.end(),
                                    [&](const auto& p) { return p && p->number == clip.player; });
    if (found == players_.end()) return;
    Player& p = **found;
    const Segment segment = segmentOf(p.recording, clip.fromMs, clip.toMs);
    if (segment.frames() == 0) return;
    start(p, segment);
    if (!p.playing) return;
    // A sink reports a failure to start at once, so no events need to run here (a window that
    // plays a clip from its own event handler is not entered again).
    clipPlaying_ = true;
    lastStarted_ = &p;
}

void ClipPlayer::waitForClip() {
    QElapsedTimer waited;
    waited.start();
    while (clipPlaying_ && waited.elapsed() < CLIP_WAIT_MS) {
        QCoreApplication::processEvents();
        if (!clipPlaying_) break;
        QThread::msleep(10);
    }
    clipPlaying_ = false;
}

// A new segment on a player cuts off the one it is playing.
void ClipPlayer::start(Player& p, Segment s) {
    stop(p);
    p.segment = s;
    if (capture_.isOpen()) {
        p.playing = true;
        p.started.start();
        p.timer->setSingleShot(true);
        p.timer->start(static_cast<int>(millisecondsOf(p.recording, s.frames())));
        return;
    }
    if (!p.sink) return;
    const auto channels = static_cast<std::size_t>(p.recording.channels);
    const char* bytes = reinterpret_cast<const char*>(p.recording.samples.data() + s.first * channels);
    if (p.sink->state() != QAudio::StoppedState) p.sink->stop();  // idle since its last clip
    p.source->close();
    p.source->setData(QByteArray::fromRawData(bytes, static_cast<qsizetype>(s.frames() * channels * 2)));
    p.source->open(QIODevice::ReadOnly);
    p.playing = true;
    p.started.start();
    // A quarter of a second of sound ahead, asked for anew each time: a sink started again keeps
    // the smaller buffer the sound system last gave it, until it can no longer be fed at all.
    p.sink->setBufferSize(static_cast<qsizetype>(p.recording.rate / 4) * static_cast<qsizetype>(channels) * 2);
    p.sink->start(p.source);
    if (p.sink->error() != QAudio::NoError) {
        p.playing = false;
        p.sink->stop();
        return;
    }
    p.timer->setSingleShot(false);
    p.timer->start(10);
}

void ClipPlayer::stop(Player& p) {
    if (!p.playing) return;
    p.playing = false;
    p.timer->stop();
    if (capture_.isOpen())
        captureUpTo(p, static_cast<std::size_t>(p.started.elapsed() * p.recording.rate / 1000));
    if (p.sink) p.sink->stop();
}

// A sink that stopped with an error ends its clip at once.
void ClipPlayer::sinkStateChanged(Player& p) {
    if (p.playing && p.sink->state() == QAudio::StoppedState && p.sink->error() != QAudio::NoError) finished(p);
}

// The capture's clip has had its length. A device's clip is over once the sink has pulled the
// whole segment and played it (the sound system still holds the end of it when the last bytes are
// pulled), and at least the segment's length has passed; a sound system whose clock stands still
// is given a second more.
void ClipPlayer::timeUp(Player& p) {
    if (!p.sink) return finished(p);
    const qint64 length = millisecondsOf(p.recording, p.segment.frames());
    const qint64 elapsed = p.started.elapsed();
    if (elapsed > length + 1000) return finished(p);
    if (elapsed < length || !p.source->atEnd()) return;
    if (p.sink->processedUSecs() >= length * 1000) finished(p);
}

void ClipPlayer::finished(Player& p) {
    if (!p.playing) return;
    p.playing = false;
    p.timer->stop();
    if (capture_.isOpen()) captureUpTo(p, p.segment.frames());
    // Only the clip last started holds the next one back.
    if (&p == lastStarted_) clipPlaying_ = false;
}

void ClipPlayer::captureUpTo(Player& p, std::size_t frames) {
    capture_.append(p.recording, p.segment.first, std::min(frames, p.segment.frames()));
}

}  // namespace sound
