// BMP reader: core (12-byte), info (40-byte) and the longer V2 to V5 headers; 1, 4, 8, 16, 24
// and 32 bits; uncompressed, bit fields, RLE8 and RLE4; bottom-up and top-down.
#include "framework/draw/bmp.h"

#include <algorithm>
#include <new>

#include "platform/platform.h"

namespace kzDraw {
namespace {

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Run-length pictures up to 1024 x 1024 pixels are taken whatever their length (the game's
// largest is 640 x 480); a larger one needs a byte of runs for every 128 of its pixels.
constexpr int64_t kRleAnyPixels = int64_t{1} << 20;
constexpr int64_t kRlePixelsPerByte = 128;

class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Has(size_t at, size_t count) const { return at <= size_ && count <= size_ - at; }
    uint8_t U8(size_t at) const { return data_[at]; }
    uint16_t U16(size_t at) const {
        return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    uint32_t U32(size_t at) const {
        return static_cast<uint32_t>(data_[at]) | (static_cast<uint32_t>(data_[at + 1]) << 8) |
               (static_cast<uint32_t>(data_[at + 2]) << 16) |
               (static_cast<uint32_t>(data_[at + 3]) << 24);
    }
    size_t Size() const { return size_; }
    // Only for bytes Has() has vouched for.
    const uint8_t* At(size_t at) const { return data_ + at; }

  private:
    const uint8_t* data_;
    size_t size_;
};

// One channel of a bit-field pixel, placed in the top bits of a byte: truncating it back to
// its own width gives the stored value, as the other 8-bit sources are truncated.
struct Field {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    void Set(uint32_t m) {
        mask = m;
        shift = 0;
        bits = 0;
        if (m == 0) return;
        while (((m >> shift) & 1) == 0) ++shift;
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1) != 0) ++bits;
    }
    uint32_t Get(uint32_t pixel) const {
        if (bits == 0) return 0;
        uint32_t v = (pixel & mask) >> shift;
        if (bits < 32) v &= (1u << bits) - 1;  // a mask with gaps keeps its lowest run
        return bits >= 8 ? (v >> (bits - 8)) & 0xFF : (v << (8 - bits)) & 0xFF;
    }
};

struct Header {
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    int bpp = 0;
    uint32_t compression = kRgb;
    uint32_t paletteCount = 0;
    size_t paletteAt = 0;
    int paletteEntrySize = 4;
    Field red, green, blue;
    size_t pixelsAt = 0;
};

// 5-5-5 for 16 bits, 8-8-8 for 32.
void SetDefaultMasks(Header& h) {
    if (h.bpp == 16) {
        h.red.Set(0x7C00);
        h.green.Set(0x03E0);
        h.blue.Set(0x001F);
    } else if (h.bpp == 32) {
        h.red.Set(0x00FF0000);
        h.green.Set(0x0000FF00);
        h.blue.Set(0x000000FF);
    }
}

int64_t Stride(const Header& h) {
    return ((h.width * h.bpp + 31) / 32) * 4;
}

bool ReadHeader(const Reader& in, Header& h) {
    if (!in.Has(0, 18) || in.U8(0) != 'B' || in.U8(1) != 'M') return false;
    h.pixelsAt = in.U32(10);
    const uint32_t infoSize = in.U32(14);
    if (infoSize < 12 || !in.Has(14, infoSize)) return false;
    size_t after = 14 + infoSize;
    if (infoSize == 12) {
        h.width = in.U16(18);
        h.height = in.U16(20);
        if (in.U16(22) != 1) return false;
        h.bpp = in.U16(24);
        h.paletteEntrySize = 3;
    } else {
        if (infoSize < 40) return false;
        h.width = static_cast<int32_t>(in.U32(18));
        const int32_t height = static_cast<int32_t>(in.U32(22));
        h.topDown = height < 0;
        h.height = h.topDown ? -static_cast<int64_t>(height) : height;
        if (in.U16(26) != 1) return false;
        h.bpp = in.U16(28);
        h.compression = in.U32(30);
        h.paletteCount = in.U32(46);
        if (h.compression == kBitFields) {
            // Headers of 52 bytes and more hold the three masks; shorter ones keep them just
            // after the header, unless the pixels start there (some writers leave them out),
            // and then the format's own masks apply.
            constexpr size_t kMasksAt = 54;
            constexpr size_t kMasksEnd = kMasksAt + 12;
            if (infoSize >= 52 || h.pixelsAt >= kMasksEnd) {
                if (!in.Has(kMasksAt, 12)) return false;
                after = std::max(after, kMasksEnd);
                h.red.Set(in.U32(kMasksAt));
                h.green.Set(in.U32(kMasksAt + 4));
                h.blue.Set(in.U32(kMasksAt + 8));
            } else {
                SetDefaultMasks(h);
            }
        }
    }
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxBmpSide || h.height > kMaxBmpSide)
        return false;
    if (h.width * h.height > kMaxBmpPixels) return false;
    switch (h.compression) {
        case kRgb:
            if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
                return false;
            break;
        case kRle8:
            if (h.bpp != 8 || h.topDown) return false;
            break;
        case kRle4:
            if (h.bpp != 4 || h.topDown) return false;
            break;
        case kBitFields:
            if (h.bpp != 16 && h.bpp != 32) return false;
            break;
        default:
            return false;
    }
    if (h.compression == kRgb) SetDefaultMasks(h);
    if (h.bpp <= 8) {
        if (h.paletteCount > 256) return false;
        if (h.paletteCount == 0) h.paletteCount = 1u << h.bpp;
        h.paletteAt = after;
        // Some writers keep only the colours they use, the pixels following at once.
        if (h.pixelsAt > h.paletteAt) {
            const size_t room = (h.pixelsAt - h.paletteAt) / h.paletteEntrySize;
            if (room < h.paletteCount) h.paletteCount = static_cast<uint32_t>(room);
        }
        if (!in.Has(h.paletteAt, static_cast<size_t>(h.paletteCount) * h.paletteEntrySize))
            return false;
    }
    if (h.pixelsAt >= in.Size()) return false;
    // Uncompressed pixels must all be in the file; checked before the picture is allocated.
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    if (!rle && !in.Has(h.pixelsAt, static_cast<size_t>(Stride(h) * h.height))) return false;
    // A run-length picture may leave any part of itself unwritten, black: a few bytes can declare
    // the largest picture there is. Beyond a size any picture may have, the picture must be in
    // proportion to its runs, which give at most 255 pixels for each two bytes.
    const auto runBytes = static_cast<int64_t>(in.Size() - h.pixelsAt);
    if (rle && h.width * h.height > std::max(kRleAnyPixels, runBytes * kRlePixelsPerByte))
        return false;
    return true;
}

// Rows are written top row first whatever the file's order. Without an image nothing is
// written: a run-length picture is walked once that way to check it before it is allocated.
struct Canvas {
    BmpImage* image;
    const Header& h;
    uint32_t* Row(int64_t fileRow) {
        if (!image) return nullptr;
        const int64_t y = h.topDown ? fileRow : h.height - 1 - fileRow;
        return image->rgb.data() + y * h.width;
    }
};

// One row of uncompressed pixels; ReadHeader has checked that every row is in the file.
void DecodeRow(const uint8_t* in, const Header& h, const std::vector<uint32_t>& palette,
               uint32_t* out) {
    const int64_t width = h.width;
    switch (h.bpp) {
        case 1:
            for (int64_t x = 0; x < width; ++x) out[x] = palette[(in[x / 8] >> (7 - x % 8)) & 1];
            break;
        case 4:
            for (int64_t x = 0; x < width; ++x)
                out[x] = palette[(in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF];
            break;
        case 8:
            for (int64_t x = 0; x < width; ++x) out[x] = palette[in[x]];
            break;
        case 16:
            for (int64_t x = 0; x < width; ++x) {
                const uint32_t p = in[x * 2] | (static_cast<uint32_t>(in[x * 2 + 1]) << 8);
                out[x] = (h.red.Get(p) << 16) | (h.green.Get(p) << 8) | h.blue.Get(p);
            }
            break;
        case 24:
            for (int64_t x = 0; x < width; ++x, in += 3)
                out[x] = (static_cast<uint32_t>(in[2]) << 16) |
                         (static_cast<uint32_t>(in[1]) << 8) | in[0];
            break;
        default:
            for (int64_t x = 0; x < width; ++x, in += 4) {
                const uint32_t p = in[0] | (static_cast<uint32_t>(in[1]) << 8) |
                                   (static_cast<uint32_t>(in[2]) << 16) |
                                   (static_cast<uint32_t>(in[3]) << 24);
                out[x] = (h.red.Get(p) << 16) | (h.green.Get(p) << 8) | h.blue.Get(p);
            }
            break;
    }
}

bool DecodeRaw(const Reader& in, const Header& h, const std::vector<uint32_t>& palette,
               Canvas& canvas) {
    const int64_t stride = Stride(h);
    for (int64_t row = 0; row < h.height; ++row)
        DecodeRow(in.At(h.pixelsAt + static_cast<size_t>(row * stride)), h, palette,
                  canvas.Row(row));
    return true;
}

// Run-length pictures: pixels that no run reaches stay black. A run past the padded row, a
// delta out of the picture or data ending before the end-of-picture mark refuse the file.
bool DecodeRle(const Reader& in, const Header& h, const std::vector<uint32_t>& palette,
               Canvas& canvas) {
    const bool four = h.compression == kRle4;
    size_t at = h.pixelsAt;
    int64_t x = 0, row = 0;
    // Some writers run on to the end of the padded row; those pixels are dropped. A run past
    // the padding is damage.
    const int64_t paddedWidth = ((h.width * h.bpp + 31) / 32) * 32 / h.bpp;
    auto put = [&](uint32_t index) -> bool {
        if (x >= paddedWidth || row >= h.height) return false;
        if (uint32_t* out = canvas.Row(row); out && x < h.width) out[x] = palette[index];
        ++x;
        return true;
    };
    for (;;) {
        if (!in.Has(at, 2)) return false;
        const int count = in.U8(at);
        const int value = in.U8(at + 1);
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                const uint32_t index = four ? ((i % 2 == 0) ? (value >> 4) : (value & 0xF)) : value;
                if (!put(index)) return false;
            }
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of picture
            return true;
        } else if (value == 2) {  // delta
            if (!in.Has(at, 2)) return false;
            x += in.U8(at);
            row += in.U8(at + 1);
            at += 2;
            if (x > h.width || row > h.height) return false;
        } else {  // a run of literal pixels, padded to a whole word
            const size_t bytes =
                four ? (static_cast<size_t>(value) + 1) / 2 : static_cast<size_t>(value);
            if (!in.Has(at, bytes)) return false;
            for (int i = 0; i < value; ++i) {
                const uint32_t index =
                    four ? ((in.U8(at + i / 2) >> (i % 2 == 0 ? 4 : 0)) & 0xF) : in.U8(at + i);
                if (!put(index)) return false;
            }
            at += bytes + (bytes & 1);
        }
    }
}

// A failed read leaves an empty picture; the pixels' memory is kept for the next one.
void Empty(BmpImage& image) {
    image.width = 0;
    image.height = 0;
    image.rgb.clear();
}

// Buffers up to this many bytes are kept between files.
constexpr size_t kKeptBuffer = size_t{16} << 20;

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& out) {
    Empty(out);
    if (!data) return false;
    const Reader in(data, size);
    Header h;
    if (!ReadHeader(in, h)) return false;
    // Indices past the palette's end read as black.
    std::vector<uint32_t> palette(256, 0);
    for (uint32_t i = 0; i < h.paletteCount && h.bpp <= 8; ++i) {
        const size_t at = h.paletteAt + static_cast<size_t>(i) * h.paletteEntrySize;
        palette[i] = (static_cast<uint32_t>(in.U8(at + 2)) << 16) |
                     (static_cast<uint32_t>(in.U8(at + 1)) << 8) | in.U8(at);
    }
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    Canvas check{nullptr, h};
    if (rle && !DecodeRle(in, h, palette, check)) return false;
    try {
        out.rgb.assign(static_cast<size_t>(h.width * h.height), 0);
    } catch (const std::bad_alloc&) {
        Empty(out);
        return false;  // reported as a picture that cannot be read
    }
    Canvas canvas{&out, h};
    const bool ok = rle ? DecodeRle(in, h, palette, canvas) : DecodeRaw(in, h, palette, canvas);
    if (!ok) {
        Empty(out);
        return false;
    }
    out.width = static_cast<int>(h.width);
    out.height = static_cast<int>(h.height);
    return true;
}

bool LoadBmpFile(const std::string& path, BmpImage& out) {
    Empty(out);
    // One buffer for the files read on this thread: fresh memory for every picture costs more
    // in page faults than reading the picture does.
    thread_local std::vector<uint8_t> bytes;
    const bool ok = plat::ReadDataFile(path.c_str(), kMaxBmpFileBytes, bytes) &&
                    DecodeBmp(bytes.data(), bytes.size(), out);
    if (bytes.capacity() > kKeptBuffer) std::vector<uint8_t>().swap(bytes);
    return ok;
}

}  // namespace kzDraw
