// The image pack's records: width and height (u16 each), the picture's upper-case file name
// with its zero byte (at most 127 characters), then width x height pixels of X1R5G5B5, rows
// top to bottom. Records follow each other to the end of the file, with no header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kzDraw::pack {

constexpr size_t kMaxRecordName = 127;
// The largest pack we open: six times every picture of the game at 16 bits; larger is refused
// by its size, before its records are walked.
constexpr uint64_t kMaxPackBytes = uint64_t{64} << 20;

struct ImageRecord {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // X1R5G5B5
};

enum class Found { Yes, No };

// Reads records from the file's position until one is named upperName; a record cut short, a
// name without its zero byte or longer than the limit ends the search as not found. Nothing is
// allocated beyond what the file still holds.
Found FindImage(std::FILE* file, const std::string& upperName, ImageRecord& out);

// An 8-bit colour as the pack keeps it: each channel shifted right by 3; black stays 0 (the
// usual key), any other colour that would come out as 0 becomes 1 so it stays visible.
uint16_t PackPixel(uint32_t r, uint32_t g, uint32_t b);

// A name in upper case the way the system's upper-casing does it for Shift-JIS text: ASCII
// letters only, the second bytes of double-byte characters left alone.
std::string UpperName(const char* name);

// Little-endian 16-bit values, as the pack holds them.
bool Read16(std::FILE* f, int& value);
void Write16(std::FILE* f, unsigned value);

}  // namespace kzDraw::pack
