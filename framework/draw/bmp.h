// Our own reader of BMP pictures: every layout a player may drop in, read from memory with
// every offset checked, so a damaged file is refused instead of read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kzDraw {

struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // 0x00RRGGBB, top row first
};

// The largest picture we take, and so the largest surface we make (created objects and the
// screen included); the object table keeps sizes as 16-bit values anyway.
constexpr int kMaxBmpSide = 16384;
constexpr int64_t kMaxBmpPixels = int64_t{1} << 25;
// The largest picture file we read: seventy times the largest the game has (a 640 x 480 picture
// at 24 bits, 0.9 MB); a 4096 x 4096 picture at 24 bits fits. Larger is refused by its size.
constexpr uint64_t kMaxBmpFileBytes = uint64_t{64} << 20;

// Decodes a whole BMP file held in memory. False (and an empty image) for anything damaged
// or of a kind we do not read.
bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& out);
bool LoadBmpFile(const std::string& path, BmpImage& out);

}  // namespace kzDraw
