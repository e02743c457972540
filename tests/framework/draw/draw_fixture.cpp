/*
 * Builds what the drawing tests need: objects filled from pixel vectors, a screen fixture on the
 * headless platform, and a BMP encoder. EncodeBmp first writes the body (info header, optional
 * masks, palette, then plain rows or RLE). The 14-byte file header goes last, because its file
 * size and data offset depend on the body's length. Palettes come from the picture's distinct
 * colours in order of first appearance.
 */
#include "tests/framework/draw/draw_fixture.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/headless/headless.h"

namespace draw_test {

// pixels must hold width × height values, row by row. If the object has no surface, the test fails
// but the handle is still returned.
ImageHandle MakeObject(int width, int height, const std::vector<uint16_t>& pixels) {
    const ImageHandle h = kzDraw::CreateObject(width, height, 1);
    Surface16* s = kzDraw::ObjectSurface(h);
    EXPECT_NE(s, nullptr);
    if (!s) return h;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s->Row(y)[x] = pixels[static_cast<size_t>(y) * width + x];
    return h;
}

ImageHandle MakeFilledObject(int width, int height, uint16_t value) {
    return MakeObject(width, height,
                      std::vector<uint16_t>(static_cast<size_t>(width) * height, value));
}

uint16_t At(const Surface16& s, int x, int y) {
    return s.Row(y)[x];
}

void ScreenTest::SetUp() {
    testing_support::FrameworkTest::SetUp();
    // Points the executable path into the temporary folder, so files the program looks up beside
    // itself come from dir_.
    plat::headless::SetExecutablePath(dir_.File("Tolvane640"));
    plat::OpenWindow("test");
}

void ScreenTest::TearDown() {
    // Resets the layout flag and colour key so the next test starts from the defaults, whatever
    // this one set.
    kzDraw::Release();
    kzDraw::SetRgb555ForTests(false);
    kzDraw::SetColorKey(0);
}

void ScreenTest::StartScreen(bool rgb555, int width, int height) {
    // The layout flag is set before Screen so the screen is created in that layout.
    kzDraw::SetRgb555ForTests(rgb555);
    ASSERT_EQ(kzDraw::Screen(width, height, 2), 1);
    ASSERT_NE(kzDraw::BackSurface(), nullptr);
}

// An empty byte vector still creates an empty file. On an open failure the path is returned after
// the failed expectation.
std::string ScreenTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir_.File(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (!f) return path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

namespace {

// Little-endian byte writer. U8 keeps the low 8 bits, and U32 writes the low half first.
struct Out {
    std::vector<uint8_t> b;
    void U8(uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // Pads with zeros until the row's length is a multiple of 4. A 3-pixel 24-bit row of 9 bytes
    // gets 3 zeros and becomes 12.
    void Pad4(size_t rowStart) {
        while ((b.size() - rowStart) % 4 != 0) U8(0);
    }
};

// Has no size cap. Callers must keep to 2, 16 or 256 colours for the chosen depth.
std::vector<uint32_t> PaletteOf(const Picture& p) {
    std::vector<uint32_t> palette;
    for (uint32_t c : p.rgb)
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    return palette;
}

// Returns palette.size() for a colour not found. Here every colour comes from the same picture, so
// it is always found.
int IndexOf(const std::vector<uint32_t>& palette, uint32_t c) {
    return static_cast<int>(std::find(palette.begin(), palette.end(), c) - palette.begin());
}

uint32_t Channel(uint32_t c, int shift) {
    return (c >> shift) & 0xFF;
}

// Rows of pixel data in file order, each padded to four bytes.
void WriteRows(Out& out, const Picture& p, int bpp, bool topDown,
               const std::vector<uint32_t>& palette, bool fields565) {
    for (int i = 0; i < p.height; ++i) {
        // BMP rows are stored bottom-up unless the height is negative. File row 0 is then picture
        // row height − 1.
        const int y = topDown ? i : p.height - 1 - i;
        const size_t start = out.b.size();
        uint32_t acc = 0;
        int accBits = 0;
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.rgb[static_cast<size_t>(y) * p.width + x];
            const uint32_t r = Channel(c, 16), g = Channel(c, 8), bl = Channel(c, 0);
            if (bpp <= 8) {
                // Packs indices with the first pixel in the high bits. At 4 bpp, indices 1 then 2
                // give the byte 0x12.
                acc = (acc << bpp) | static_cast<uint32_t>(IndexOf(palette, c));
                accBits += bpp;
                if (accBits == 8) {
                    out.U8(acc);
                    acc = 0;
                    accBits = 0;
                }
            } else if (bpp == 16) {
                // Each channel keeps its top bits. Orange 0xFF8008 becomes 31, 16, 1, which in
                // 5-5-5 is (31<<10)|(16<<5)|1.
                out.U16(fields565 ? ((r >> 3) << 11) | ((g >> 2) << 5) | (bl >> 3)
                                  : ((r >> 3) << 10) | ((g >> 3) << 5) | (bl >> 3));
            } else if (bpp == 24) {
                out.U8(bl);
                out.U8(g);
                out.U8(r);
            } else {
                out.U8(bl);
                out.U8(g);
                out.U8(r);
                out.U8(0xAA);  // the fourth byte means nothing
            }
        }
        // A partly filled last byte is shifted to its high end. At 4 bpp, an odd width leaves the
        // last index in the high nibble.
        if (accBits > 0) out.U8(acc << (8 - accBits));
        out.Pad4(start);
    }
}

// Runs of equal pixels become encoded runs; other pixels go out as literal runs of three or
// more, or as runs of one when fewer remain. Every row ends with end-of-line, the picture with
// end-of-picture.
void WriteRle(Out& out, const Picture& p, bool four, const std::vector<uint32_t>& palette) {
    // RLE data is always written bottom-up.
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<int> idx(static_cast<size_t>(p.width));
        for (int x = 0; x < p.width; ++x)
            idx[x] = IndexOf(palette, p.rgb[static_cast<size_t>(y) * p.width + x]);
        int x = 0;
        while (x < p.width) {
            int run = 1;
            while (x + run < p.width && idx[x + run] == idx[x] && run < 255) ++run;
            if (run >= 2) {
                out.U8(run);
                // In RLE4 both nibbles hold the index, so the alternating pair of colours repeats
                // the same one.
                out.U8(four ? (idx[x] << 4) | idx[x] : idx[x]);
                x += run;
                continue;
            }
            int lit = 1;
            // Extends the literal while the next pixel differs from the one after it, stopping
            // before a pair that can be encoded as a run. For indices 1,2,3,3 this gives a literal
            // of 2 at x = 0.
            while (x + lit < p.width && lit < 255 &&
                   (x + lit + 1 >= p.width || idx[x + lit] != idx[x + lit + 1]))
                ++lit;
            // Absolute mode needs at least 3 pixels, since counts 0, 1 and 2 after a zero byte are
            // the end-of-line, end-of-picture and delta escapes.
            if (lit < 3) {
                out.U8(1);
                out.U8(four ? idx[x] << 4 : idx[x]);
                ++x;
                continue;
            }
            out.U8(0);
            out.U8(lit);
            size_t bytes = 0;
            if (four) {
                // Two indices per byte. An odd last pixel leaves the low nibble 0.
                for (int i = 0; i < lit; i += 2) {
                    out.U8((idx[x + i] << 4) | (i + 1 < lit ? idx[x + i + 1] : 0));
                    ++bytes;
                }
            } else {
                for (int i = 0; i < lit; ++i) out.U8(idx[x + i]);
                bytes = static_cast<size_t>(lit);
            }
            // Absolute runs are padded to an even number of bytes, as BMP RLE requires.
            if (bytes % 2) out.U8(0);
            x += lit;
        }
        out.U8(0);
        out.U8(0);
    }
    out.U8(0);
    out.U8(1);
}

}  // namespace

// The compression codes are the BMP ones: 0 plain, 1 RLE8, 2 RLE4, 3 bit fields. The header size
// picks the layout: 12 core, 40 info, 108 V4, 124 V5.
std::vector<uint8_t> EncodeBmp(const Picture& p, BmpKind kind) {
    int bpp = 24;
    uint32_t compression = 0;
    uint32_t infoSize = 40;
    bool topDown = false;
    bool fields565 = false;
    bool masksAfterHeader = false;
    switch (kind) {
        case BmpKind::Bits1:
            bpp = 1;
            break;
        case BmpKind::Bits4:
            bpp = 4;
            break;
        case BmpKind::Bits8:
            bpp = 8;
            break;
        case BmpKind::Rle4:
            bpp = 4;
            compression = 2;
            break;
        case BmpKind::Rle8:
            bpp = 8;
            compression = 1;
            break;
        case BmpKind::Bits16:
            bpp = 16;
            break;
        case BmpKind::Bits16Fields565:
            bpp = 16;
            compression = 3;
            fields565 = true;
            masksAfterHeader = true;
            break;
        case BmpKind::Bits24:
            bpp = 24;
            break;
        case BmpKind::Bits32:
            bpp = 32;
            break;
        case BmpKind::Bits32Fields:
            bpp = 32;
            compression = 3;
            masksAfterHeader = true;
            break;
        case BmpKind::Core8:
            bpp = 8;
            infoSize = 12;
            break;
        case BmpKind::Core24:
            bpp = 24;
            infoSize = 12;
            break;
        case BmpKind::V4Bits24:
            bpp = 24;
            infoSize = 108;
            break;
        case BmpKind::V5Fields565:
            bpp = 16;
            compression = 3;
            fields565 = true;
            infoSize = 124;
            break;
        case BmpKind::TopDown8:
            bpp = 8;
            topDown = true;
            break;
        case BmpKind::TopDown24:
            bpp = 24;
            topDown = true;
            break;
    }
    const std::vector<uint32_t> palette = bpp <= 8 ? PaletteOf(p) : std::vector<uint32_t>{};
    const bool core = infoSize == 12;
    Out body;
    // Header after the file header.
    body.U32(infoSize);
    if (core) {
        // The 12-byte core header holds width and height as 16-bit values and has no compression
        // field.
        body.U16(p.width);
        body.U16(p.height);
        body.U16(1);
        body.U16(bpp);
    } else {
        body.U32(p.width);
        // A negative height marks a top-down picture.
        body.U32(topDown ? static_cast<uint32_t>(-p.height) : p.height);
        body.U16(1);
        body.U16(bpp);
        body.U32(compression);
        body.U32(0);
        body.U32(2834);
        body.U32(2834);
        body.U32(static_cast<uint32_t>(palette.size()));
        body.U32(0);
        // These masks are used by 5-6-5 fields; otherwise the 8-8-8 masks cover 32-bit fields.
        // V5Fields565 is the only kind with a header over 40 bytes and compression 3, so only it
        // gets masks in the header.
        const uint32_t masks[3] = {fields565 ? 0xF800u : 0x00FF0000u,
                                   fields565 ? 0x07E0u : 0x0000FF00u,
                                   fields565 ? 0x001Fu : 0x000000FFu};
        // V4 and V5 headers carry the masks inside the header (zero without bit fields). They are
        // then zero-filled to their full size, for example from 52 bytes to 108.
        if (infoSize > 40) {
            for (uint32_t m : masks) body.U32(compression == 3 ? m : 0);
            while (body.b.size() < infoSize) body.U8(0);
        } else if (masksAfterHeader) {
            for (uint32_t m : masks) body.U32(m);
        }
    }
    // Palette entries are written blue, green, red, with a fourth zero byte except in the core
    // layout.
    for (uint32_t c : palette) {
        body.U8(Channel(c, 0));
        body.U8(Channel(c, 8));
        body.U8(Channel(c, 16));
        if (!core) body.U8(0);
    }
    // The pixel data begins after the 14-byte file header plus everything written so far, so this
    // is taken before the rows are appended.
    const uint32_t offset = 14 + static_cast<uint32_t>(body.b.size());
    if (compression == 1 || compression == 2)
        WriteRle(body, p, compression == 2, palette);
    else
        WriteRows(body, p, bpp, topDown, palette, fields565);
    Out file;
    file.U8('B');
    file.U8('M');
    // The total file size, the 14-byte header included. The two zero fields that follow are the
    // reserved words.
    file.U32(14 + static_cast<uint32_t>(body.b.size()));
    file.U16(0);
    file.U16(0);
    file.U32(offset);
    file.b.insert(file.b.end(), body.b.begin(), body.b.end());
    return file.b;
}

}  // namespace draw_test
