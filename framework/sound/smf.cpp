// The standard MIDI file reader (see smf.h).
#include "framework/sound/smf.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace kzMidi {
namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 a minute

uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// One event of one track before the tracks are merged.
struct RawEvent {
    uint64_t tick;
    uint32_t order;  // keeps tracks, and events within a track, in file order at equal ticks
    bool tempo;      // a tempo change (data holds the tempo) rather than a message
    uint32_t tempoValue;
    SongEvent event;
};

class Reader {
  public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool AtEnd() const { return pos_ >= n_; }
    bool Byte(uint8_t& b) {
        if (pos_ >= n_) return false;
        b = p_[pos_++];
        return true;
    }
    bool Peek(uint8_t& b) const {
        if (pos_ >= n_) return false;
        b = p_[pos_];
        return true;
    }
    // A variable-length quantity: at most four bytes.
    bool VarLen(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            v = (v << 7) | (b & 0x7Fu);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Skip(uint32_t count, const uint8_t** start) {
        if (count > n_ - pos_) return false;
        *start = p_ + pos_;
        pos_ += count;
        return true;
    }

  private:
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

// Reads one track's events; a track that breaks off keeps what came before the break.
bool ReadTrack(const uint8_t* data, size_t size, uint32_t& order, std::vector<RawEvent>& out,
               std::vector<uint8_t>& sysex, uint64_t& endTick) {
    Reader r(data, size);
    uint64_t tick = 0;
    uint8_t running = 0;
    while (!r.AtEnd()) {
        uint32_t delta;
        if (!r.VarLen(delta)) break;
        tick += delta;
        uint8_t status;
        if (!r.Peek(status)) break;
        if (status & 0x80) {
            r.Byte(status);
        } else if (running) {
            status = running;
        } else {
            break;  // a data byte with no status to run on
        }
        RawEvent raw{tick, order++, false, 0, {}};
        if (status == 0xFF) {
            running = 0;
            uint8_t type;
            uint32_t length;
            const uint8_t* body;
            if (!r.Byte(type) || !r.VarLen(length) || !r.Skip(length, &body)) break;
            if (type == 0x2F) {
                endTick = tick;
                return true;
            }
            if (type == 0x51 && length >= 3) {
                raw.tempo = true;
                raw.tempoValue = (static_cast<uint32_t>(body[0]) << 16) | (body[1] << 8) | body[2];
                if (raw.tempoValue == 0) continue;
            } else {
                continue;  // other meta events mean nothing to the synthesiser
            }
        } else if (status == 0xF0 || status == 0xF7) {
            running = 0;
            uint32_t length;
            const uint8_t* body;
            if (!r.VarLen(length) || !r.Skip(length, &body)) break;
            if (status == 0xF7) continue;  // an escape: raw bytes no synthesiser needs
            // The stored message drops its closing F7.
            uint32_t keep = length > 0 && body[length - 1] == 0xF7 ? length - 1 : length;
            if (sysex.size() + keep > kMaxMidiFileBytes) return false;
            raw.event.status = 0xF0;
            raw.event.sysexOffset = static_cast<uint32_t>(sysex.size());
            raw.event.sysexSize = keep;
            sysex.insert(sysex.end(), body, body + keep);
        } else if (status >= 0xF1) {
            break;  // system common and real-time bytes have no place in a file
        } else {
            running = status;
            uint8_t d1 = 0, d2 = 0;
            if (!r.Byte(d1)) break;
            uint8_t kind = status & 0xF0;
            if (kind != 0xC0 && kind != 0xD0 && !r.Byte(d2)) break;
            raw.event.status = status;
            raw.event.data1 = d1 & 0x7F;
            raw.event.data2 = d2 & 0x7F;
        }
        if (out.size() >= kMaxSongEvents) return false;
        out.push_back(raw);
        endTick = std::max(endTick, tick);
    }
    endTick = std::max(endTick, tick);
    return true;
}

}  // namespace

void Song::SetRate(int rate) {
    SongTime perSecond = static_cast<SongTime>(divisor) * 1'000'000u;
    auto frameOf = [&](SongTime t) {
        return static_cast<uint64_t>(t * static_cast<unsigned>(rate) / perSecond);
    };
    for (auto& e : events) e.frame = frameOf(e.time);
    endFrame = frameOf(endTime);
}

bool ParseSmf(const uint8_t* data, size_t size, Song& song) {
    song = Song{};
    if (!data || size < 14 || size > kMaxMidiFileBytes) return false;
    if (std::memcmp(data, "MThd", 4) != 0) return false;
    uint32_t headerLength = Be32(data + 4);
    if (headerLength < 6 || headerLength > size - 8) return false;
    uint16_t format = Be16(data + 8);
    uint16_t tracks = Be16(data + 10);
    uint16_t division = Be16(data + 12);
    if (format > 1) return false;

    // Time in microseconds = accumulated (ticks x scale) / divisor.
    bool smpte = division & 0x8000;
    uint64_t divisor;
    uint64_t smpteScale = 1'000'000;
    if (smpte) {
        int fps = -static_cast<int8_t>(division >> 8);
        int ticksPerFrame = division & 0xFF;
        if (fps <= 0 || ticksPerFrame == 0) return false;
        divisor = static_cast<uint64_t>(fps) * static_cast<uint64_t>(ticksPerFrame);
        if (fps == 29) {  // drop-frame: 29.97 frames a second
            divisor = 2997u * static_cast<uint64_t>(ticksPerFrame);
            smpteScale = 100'000'000;
        }
    } else {
        divisor = division;
        if (divisor == 0) return false;
    }

    std::vector<RawEvent> raw;
    uint64_t endTick = 0;
    uint32_t order = 0;
    size_t pos = 8 + headerLength;
    int found = 0;
    while (found < tracks && pos + 8 <= size) {
        uint32_t length = Be32(data + pos + 4);
        size_t start = pos + 8;
        // A last track cut short by the end of the file is read as far as it goes.
        size_t end = length > size - start ? size : start + length;
        if (std::memcmp(data + pos, "MTrk", 4) == 0) {
            uint64_t trackEnd = 0;
            if (!ReadTrack(data + start, end - start, order, raw, song.sysex, trackEnd))
                return false;
            endTick = std::max(endTick, trackEnd);
            ++found;
        }
        pos = end;
    }
    if (found == 0) return false;

    std::stable_sort(raw.begin(), raw.end(), [](const RawEvent& a, const RawEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // Walk the merged events through the tempo map.
    SongTime acc = 0;
    uint64_t lastTick = 0;
    uint32_t tempo = kDefaultTempo;
    song.divisor = divisor;
    auto advance = [&](uint64_t tick) {
        uint64_t scale = smpte ? smpteScale : tempo;
        acc += static_cast<SongTime>(tick - lastTick) * scale;
        lastTick = tick;
    };
    song.events.reserve(raw.size());
    for (const RawEvent& e : raw) {
        advance(e.tick);
        if (e.tempo) {
            tempo = e.tempoValue;
            continue;
        }
        SongEvent out = e.event;
        out.time = acc;
        song.events.push_back(out);
    }
    advance(std::max(endTick, lastTick));
    song.endTime = acc;
    return true;
}

bool ReadSmf(const char* path, Song& song) {
    song = Song{};
    std::vector<uint8_t> bytes;
    return plat::ReadDataFile(path, kMaxMidiFileBytes, bytes) &&
           ParseSmf(bytes.data(), bytes.size(), song);
}

}  // namespace kzMidi
