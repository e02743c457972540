/*
 * Parses BMP, WAV and standard MIDI bytes into the plain structs declared alongside, checking
 * header fields and chunk lengths against the buffer before reading the data they cover. ReadAll
 * supplies the bytes, usually from a path under DataDir(), and each Read function then works only
 * on that vector. On the first failed check a reader stores a message in error and returns the
 * struct at once, so fields filled before that point stay set and later ones keep their defaults.
 * An empty error means every check passed. The little-endian helpers serve BMP and WAV, and the
 * big-endian ones serve MIDI.
 */
#include "tests/tools/readers.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace assettest {

namespace {

// Little-endian reads with no bounds check: the caller must know that at+1 (at+3 for Le32) lies
// inside b. For example, bytes 0x34 0x12 give 0x1234.
uint32_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return Le16(b, at) | (Le16(b, at + 2) << 16);
}
// Big-endian reads for MIDI: bytes 0x00 0x06 give 6, the value the MThd length check expects.
uint32_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return (b[at] << 8) | b[at + 1];
}
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}

}  // namespace

// Returns an empty path when the variable is unset, so DataDir() / "SOUND" becomes a relative path
// resolved against the working directory.
std::filesystem::path DataDir() {
    const char* dir = std::getenv("TOLVANE_DATA_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// A file that cannot be opened yields an empty vector, which every reader rejects through its
// minimum-size check.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f),
                                std::istreambuf_iterator<char>());
}

Bmp ReadBmp(const std::vector<uint8_t>& b) {
    Bmp bmp;
    // 54 bytes is the 14-byte file header plus the 40-byte info header, so every fixed-offset read
    // below stays in range.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp.error = "not a BMP", bmp;
    if (Le32(b, 2) != b.size()) return bmp.error = "file size field differs from the file", bmp;
    uint32_t offset = Le32(b, 10);
    // Larger info headers are accepted, because only fields within the first 40 bytes are read.
    if (Le32(b, 14) < 40) return bmp.error = "no BITMAPINFOHEADER", bmp;
    int32_t w = static_cast<int32_t>(Le32(b, 18)), h = static_cast<int32_t>(Le32(b, 22));
    if (Le16(b, 26) != 1) return bmp.error = "planes != 1", bmp;
    if (Le16(b, 28) != 24) return bmp.error = "not 24 bits per pixel", bmp;
    if (Le32(b, 30) != 0) return bmp.error = "compressed", bmp;
    // A negative height marks rows stored top-down; only the width must be positive.
    if (w <= 0 || h == 0) return bmp.error = "empty", bmp;
    bmp.bottomUp = h > 0;
    bmp.width = w;
    bmp.height = h > 0 ? h : -h;
    // Each row is padded to a multiple of 4 bytes: w = 5 gives 15 bytes, and (15 + 3) & ~3 = 16.
    size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    // Checked before any pixel is read, so every index in the loop below stays inside b.
    if (offset + row * bmp.height > b.size())
        return bmp.error = "pixel data runs past the file", bmp;
    bmp.pixels.resize(static_cast<size_t>(w) * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        // Bottom-up files store the top row last, so output row y reads file row height-1-y; with
        // height 4, y = 0 reads file row 3.
        size_t at = offset + row * (bmp.bottomUp ? bmp.height - 1 - y : y);
        for (int x = 0; x < w; ++x, at += 3) {
            // The file stores blue, green, red; they are reversed into Pixel's r, g, b order.
            bmp.pixels[static_cast<size_t>(y) * w + x] = {b[at + 2], b[at + 1], b[at]};
        }
    }
    return bmp;
}

Wav ReadWav(const std::vector<uint8_t>& b) {
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return wav.error = "not RIFF/WAVE", wav;
    }
    // The RIFF size counts everything after its own 8-byte header, so it must equal the file size
    // minus 8.
    if (Le32(b, 4) + 8 != b.size()) return wav.error = "RIFF size differs from the file", wav;
    bool haveFmt = false, haveData = false;
    // Walks the chunks in order, each with an 8-byte id and size header; the walk stops once fewer
    // than 8 bytes remain.
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) return wav.error = "chunk runs past the file", wav;
        // A fmt chunk shorter than 16 bytes is passed over without error, and haveFmt stays false
        // unless a later one qualifies. The fields sit at chunk offsets +8, +10, +12 and +22.
        if (id == "fmt " && size >= 16) {
            wav.format = Le16(b, at + 8);
            wav.channels = Le16(b, at + 10);
            wav.rate = Le32(b, at + 12);
            wav.bits = Le16(b, at + 22);
            haveFmt = true;
        } else if (id == "data") {
            // Samples are read as 16-bit little-endian whatever wav.bits says, an odd last byte is
            // dropped, and several data chunks append in order.
            for (size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
            }
            haveData = true;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    // Set only after the whole walk, so the format fields and samples stay filled even when this
    // error is reported.
    if (!haveFmt || !haveData) wav.error = "fmt or data chunk missing";
    return wav;
}

Midi ReadMidi(const std::vector<uint8_t>& b) {
    Midi midi;
    // The header length must be exactly 6, covering the format, track count and division words.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be32(b, 4) != 6) {
        return midi.error = "no MThd header of 6 bytes", midi;
    }
    midi.format = Be16(b, 8);
    uint32_t count = Be16(b, 10);
    midi.division = Be16(b, 12);
    size_t at = 14;
    // Reads exactly the header's count of chunks in sequence, and each must be an MTrk; no other
    // chunk type is skipped over.
    for (uint32_t t = 0; t < count; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk") {
            return midi.error = "track chunk missing", midi;
        }
        // end is one past the track's data, and every event read below is bounded by end, not by
        // b.size().
        size_t end = at + 8 + Be32(b, at + 4);
        if (end > b.size()) return midi.error = "track length runs past the file", midi;
        at += 8;
        std::vector<MidiEvent> events;
        uint32_t tick = 0;
        // Running status and the end flag start fresh for each track.
        uint8_t running = 0;
        bool ended = false;
        // Variable-length quantity: 7 bits per byte, with the high bit meaning more bytes follow.
        // It takes at most 4 bytes and fails on running past end. For example, 0x81 0x00 gives
        // 128.
        auto vlq = [&](uint32_t& v) {
            v = 0;
            for (int i = 0; i < 4; ++i) {
                if (at >= end) return false;
                uint8_t c = b[at++];
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return true;
            }
            return false;
        };
        while (at < end) {
            // Once the end-of-track meta event (type 0x2F) is seen, any further byte in the chunk
            // is an error.
            if (ended) return midi.error = "events after end-of-track", midi;
            uint32_t delta;
            if (!vlq(delta)) return midi.error = "bad delta time", midi;
            tick += delta;
            if (at >= end) return midi.error = "event cut off", midi;
            // tick sums the deltas, so each event carries its absolute tick from the start of the
            // track; metaType stays 0 for non-meta events.
            MidiEvent e{tick, b[at], 0, {}};
            if (e.status == 0xFF) {
                ++at;
                if (at >= end) return midi.error = "meta cut off", midi;
                e.metaType = b[at++];
                uint32_t len;
                if (!vlq(len) || at + len > end) return midi.error = "meta length", midi;
                e.data.assign(b.begin() + at, b.begin() + at + len);
                at += len;
                if (e.metaType == 0x2F) ended = true;
            } else if (e.status == 0xF0 || e.status == 0xF7) {
                ++at;
                uint32_t len;
                if (!vlq(len) || at + len > end) return midi.error = "sysex length", midi;
                e.data.assign(b.begin() + at, b.begin() + at + len);
                at += len;
            } else {
                // A status byte is consumed and remembered. A data byte reuses the last channel
                // status and is left in place as the first data byte: after 93 40 7F, the bytes 3C
                // 64 read as another 0x93 event with data 3C 64.
                if (e.status & 0x80) {
                    running = e.status;
                    ++at;
                } else if (running) {
                    e.status = running;
                } else {
                    return midi.error = "data byte without status", midi;
                }
                int hi = e.status & 0xF0;
                // Program change (0xC_) and channel pressure (0xD_) carry one data byte, and every
                // other channel status carries two.
                size_t n = (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
                if (at + n > end) return midi.error = "channel event cut off", midi;
                e.data.assign(b.begin() + at, b.begin() + at + n);
                at += n;
            }
            events.push_back(std::move(e));
        }
        if (!ended) return midi.error = "track without end-of-track", midi;
        midi.tracks.push_back(std::move(events));
        // The chunk length, not the parse position, decides where the next chunk starts.
        at = end;
    }
    // Trailing bytes are reported, but the parsed tracks are kept.
    if (at != b.size()) midi.error = "bytes after the last track";
    return midi;
}

}  // namespace assettest
