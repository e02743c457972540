// Small independent readers for the generated data: a BMP, a WAV and a standard MIDI file.
// They check the formats themselves, so that a fault in the generator's writers shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assettest {

std::filesystem::path DataDir();  // TOLVANE_DATA_DIR
std::vector<uint8_t> ReadAll(const std::filesystem::path& path);

struct Pixel {
    uint8_t r, g, b;
    bool Key() const { return r == 0 && g == 0 && b == 0; }
    int Sum() const { return r + g + b; }
};

struct Bmp {
    std::string error;  // empty when the file is a valid 24-bit uncompressed BMP
    int width = 0, height = 0;
    bool bottomUp = false;
    std::vector<Pixel> pixels;  // top row first
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Bmp ReadBmp(const std::vector<uint8_t>& bytes);

struct Wav {
    std::string error;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};
Wav ReadWav(const std::vector<uint8_t>& bytes);

struct MidiEvent {
    uint32_t tick;
    uint8_t status;  // 0xFF for meta, 0xF0/0xF7 for sysex
    uint8_t metaType;
    std::vector<uint8_t> data;
};
struct Midi {
    std::string error;
    int format = 0, division = 0;
    std::vector<std::vector<MidiEvent>> tracks;
};
Midi ReadMidi(const std::vector<uint8_t>& bytes);

}  // namespace assettest
