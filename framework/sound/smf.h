// Standard MIDI files (formats 0 and 1): read into one time-ordered list of events for the
// sequencer. Every read is bounded by the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kzMidi {

// Times are kept exactly as microseconds x divisor (divisor: Song::divisor) from the start.
using SongTime = unsigned __int128;

struct SongEvent {
    SongTime time = 0;
    uint64_t frame = 0;  // the same at the output rate (Song::SetRate)
    uint8_t status = 0;  // 0x80-0xEF channel message, 0xF0 system exclusive
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t sysexOffset = 0;  // into Song::sysex, without the framing bytes
    uint32_t sysexSize = 0;
};

struct Song {
    std::vector<SongEvent> events;
    std::vector<uint8_t> sysex;
    uint64_t divisor = 1;
    SongTime endTime = 0;  // the end of the longest track
    uint64_t endFrame = 0;
    // Works out the events' frames at this output rate.
    void SetRate(int rate);
};

// Larger files are refused by their size; the game's largest piece is 30 kB.
constexpr size_t kMaxMidiFileBytes = size_t{16} << 20;
constexpr size_t kMaxSongEvents = size_t{4} << 20;

// Reads a standard MIDI file image; false when it is not one this sequencer plays.
bool ParseSmf(const uint8_t* data, size_t size, Song& song);
// Reads a standard MIDI file; false when it cannot be read or is not one this sequencer plays.
bool ReadSmf(const char* path, Song& song);

}  // namespace kzMidi
