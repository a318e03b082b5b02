#include "sound/wave_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace sound {

namespace {

const int PCM = 1;
const int EXTENSIBLE = 0xFFFE;  // a format chunk that names its sample format in a sub-format

std::uint32_t little(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

void putLittle(unsigned char* to, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i, v >>= 8) to[i] = static_cast<unsigned char>(v & 0xFF);
}

}  // namespace

Recording readWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return {};

    Recording r;
    bool pcm16 = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            int format = static_cast<int>(little(b, body, 2));
            if (format == EXTENSIBLE && size >= 26 && body + 26 <= b.size()) format = static_cast<int>(little(b, body + 24, 2));
            r.channels = static_cast<int>(little(b, body + 2, 2));
            r.rate = static_cast<int>(little(b, body + 4, 4));
            pcm16 = format == PCM && little(b, body + 14, 2) == 16 && r.channels >= 1 && r.channels <= 8 && r.rate > 0;
        } else if (id == "data") {
            if (!pcm16) return {};
            const std::size_t end = std::min(b.size(), body + size);
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(r.channels);
            const std::size_t frames = end > body ? (end - body) / frameBytes : 0;
            r.samples.resize(frames * static_cast<std::size_t>(r.channels));
            for (std::size_t i = 0; i < r.samples.size(); ++i)
                r.samples[i] = static_cast<std::int16_t>(little(b, body + 2 * i, 2));
            return r;
        }
        at = body + size + (size & 1);
    }
    return {};
}

std::size_t frameAt(const Recording& r, long ms) {
    if (ms <= 0) return 0;
    const std::size_t frame = static_cast<std::size_t>(static_cast<std::int64_t>(ms) * r.rate / 1000);
    return std::min(frame, r.frames());
}

Segment segmentOf(const Recording& r, long fromMs, long toMs) {
    const std::size_t first = frameAt(r, fromMs), last = frameAt(r, toMs);
    if (last <= first) return {};
    return {first, last};
}

long millisecondsOf(const Recording& r, std::size_t frames) {
    if (r.rate <= 0) return 0;
    return static_cast<long>((static_cast<std::int64_t>(frames) * 1000 + r.rate - 1) / r.rate);
}

bool WaveWriter::open(const std::string& path, int rate, int channels) {
    close();
    if (rate <= 0 || channels <= 0) return false;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    rate_ = rate;
    channels_ = channels;
    dataBytes_ = 0;
    writeHeader();
    return true;
}

void WaveWriter::writeHeader() {
    unsigned char h[44];
    const std::uint32_t blockAlign = 2 * static_cast<std::uint32_t>(channels_);
    std::copy_n("RIFF", 4, h);
    putLittle(h + 4, 36 + dataBytes_, 4);
    std::copy_n("WAVEfmt ", 8, h + 8);
    putLittle(h + 16, 16, 4);
    putLittle(h + 20, PCM, 2);
    putLittle(h + 22, static_cast<std::uint32_t>(channels_), 2);
    putLittle(h + 24, static_cast<std::uint32_t>(rate_), 4);
    putLittle(h + 28, static_cast<std::uint32_t>(rate_) * blockAlign, 4);
    putLittle(h + 32, blockAlign, 2);
    putLittle(h + 34, 16, 2);
    std::copy_n("data", 4, h + 36);
    putLittle(h + 40, dataBytes_, 4);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fseek(file_, 0, SEEK_END);
}

void WaveWriter::append(const Recording& r, std::size_t first, std::size_t frames) {
    if (!file_ || r.empty() || first >= r.frames()) return;
    frames = std::min(frames, r.frames() - first);
    const bool sameFormat = r.rate == rate_ && r.channels == channels_;
    // Frames at the writer's rate that the piece lasts.
    const std::size_t out = sameFormat ? frames
                                       : static_cast<std::size_t>(static_cast<std::int64_t>(frames) * rate_ / r.rate);
    std::vector<unsigned char> bytes(out * static_cast<std::size_t>(channels_) * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < out; ++i) {
        const std::size_t from = first + (sameFormat ? i : static_cast<std::size_t>(static_cast<std::int64_t>(i) * r.rate / rate_));
        for (int c = 0; c < channels_; ++c) {
            const int channel = c < r.channels ? c : 0;
            const auto s = static_cast<std::uint16_t>(r.samples[from * static_cast<std::size_t>(r.channels) + static_cast<std::size_t>(channel)]);
            bytes[k++] = static_cast<unsigned char>(s & 0xFF);
            bytes[k++] = static_cast<unsigned char>(s >> 8);
        }
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    dataBytes_ += static_cast<std::uint32_t>(bytes.size());
    writeHeader();
    std::fflush(file_);
}

void WaveWriter::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace sound
