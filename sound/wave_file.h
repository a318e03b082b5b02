// The game's recordings as the players hold them: a plain 16-bit PCM wave file read whole into
// memory, and the arithmetic that turns a segment between two millisecond positions into samples.
// The players also write wave files of what they would have played (the capture for tests and for
// checking by ear).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sound {

struct Recording {
    int rate = 0;                        // frames a second
    int channels = 0;
    std::vector<std::int16_t> samples;   // interleaved, channels samples per frame

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    bool empty() const { return frames() == 0; }
};

// Reads a RIFF/WAVE file of 16-bit PCM; an empty Recording when the file is missing, unreadable or
// of any other kind.
Recording readWave(const std::string& path);

// The frame at a position in milliseconds, held within the recording.
std::size_t frameAt(const Recording& r, long ms);

// The frames of the segment from one position to another, [first, last); empty when the positions
// are out of order or outside the recording.
struct Segment {
    std::size_t first = 0, last = 0;
    std::size_t frames() const { return last - first; }
};
Segment segmentOf(const Recording& r, long fromMs, long toMs);

// The length of a number of frames in milliseconds, rounded up.
long millisecondsOf(const Recording& r, std::size_t frames);

// A wave file written piece by piece: the header is brought up to date after every piece, so the
// file is whole at any moment.
class WaveWriter {
public:
    // Creates (or empties) the file for frames of this rate and channel count; false when it
    // cannot be written.
    bool open(const std::string& path, int rate, int channels);
    bool isOpen() const { return file_ != nullptr; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Appends frames of a recording from `first` on; a recording of another rate or channel count
    // is brought to the writer's (nearest frame, first channel or the one channel repeated).
    void append(const Recording& r, std::size_t first, std::size_t frames);
    void close();
    ~WaveWriter() { close(); }

private:
    void writeHeader();
    std::FILE* file_ = nullptr;
    int rate_ = 0, channels_ = 0;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace sound
