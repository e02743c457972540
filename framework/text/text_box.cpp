// Text boxes: Japanese text laid out character by character in a rectangle, with lines broken at
// the right edge and at line feeds, punctuation allowed to hang past the edge, a shadow and
// boldening, a smoothed double-size variant, and a typewriter reveal over the recorded cells.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_system.h"
#include "framework/text/kz_text.h"
#include "framework/text/text_internal.h"
#include "framework/text/text_sjis.h"

std::array<kzText::Rect, kzText::kCharCellCount> charCells{};
int cellCount = 0;
int revealCount = 0;
float revealTimer = 0.0f;

namespace kzText {
namespace {

constexpr ImageHandle kFontObject = 2;
constexpr ImageHandle kFontBuffer = 3;

bool IsLead(uint8_t c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// One character of the text at byte i. A lead byte whose second byte is missing (the text ends
// there) stands alone, so nothing is read past the text.
struct Char {
    std::string_view bytes;
    bool lineFeed = false;
};

Char CharAt(std::string_view text, size_t i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c == 10) return Char{text.substr(i, 1), true};
    const size_t length = IsLead(c) && i + 1 < text.size() ? 2 : 1;
    return Char{text.substr(i, length), false};
}

bool Hangs(std::string_view bytes) {
    for (const char* mark : sjis::kHangingMarks)
        if (bytes == mark) return true;
    return false;
}

// The Font object is keyed on black, so text in a near-black colour would vanish.
void LiftNearBlack(ColorRef& color) {
    const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    if (r < 16 && g < 16 && b < 16) color = ::Rgb(16, 16, 16);
}

void Draw(long long x, long long y, std::string_view bytes, ColorRef color) {
    internal::Draw(static_cast<int>(x), static_cast<int>(y), bytes, color);
}

// The shadow, the character and its boldening; shadowStep is how far the shadow falls.
void DrawChar(long long x, long long y, std::string_view bytes, uint16_t flags, int shadowStep) {
    // Far off every surface nothing shows; staying there keeps the offsets below in range.
    constexpr long long kFar = 1 << 30;
    if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;
    const int b = (flags & kBoxBoldAcross) ? 1 : 0;
    const int d = (flags & kBoxBoldDown) ? 1 : 0;
    if (flags & kBoxShadow) Draw(x + shadowStep + b, y + shadowStep + d, bytes, textBackColor);
    Draw(x, y, bytes, textColor);
    if (flags & kBoxBoldAcross) {
        Draw(x + 1, y, bytes, textColor);
        if (flags & kBoxBoldDown) Draw(x + 1, y + 1, bytes, textColor);
    }
    if (flags & kBoxBoldDown) Draw(x, y + 1, bytes, textColor);
}

int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void Raise(int& edge, long long to) {
    edge = std::max(edge, Clamp(to));
}

void StartCells(int left, int top) {
    charCells[0].left = left;
    charCells[0].top = top;
    cellCount = 1;
}

// The layouts check for room before each character.
void AddCell(long long left, long long top, long long right, long long bottom) {
    charCells[static_cast<size_t>(cellCount)] =
        Rect{Clamp(left), Clamp(top), Clamp(right), Clamp(bottom)};
    ++cellCount;
}

void PutArea() {
    const Rect& area = charCells[0];
    kzDraw::Put(area.left, area.top, kFontObject, area.left, area.top, area.right, area.bottom);
}

void Finish() {
    revealCount = 0;
    revealTimer = 0.0f;
    textBoxToScreen = 1;
}

// Positions are worked in 64 bits: the rectangle is the caller's and may lie anywhere.
void LayOut(int left, int top, int right, int bottom, std::string_view text, uint16_t flags) {
    long long penX = left, penY = top;
    long long lineHeight = static_cast<long long>(fontSize) + (flags & 0xFF);
    StartCells(left, top);
    for (size_t i = 0, next = 0; i < text.size(); i = next) {
        // The cell table is full: the rest of the text is not laid out.
        if (cellCount >= kCharCellCount) break;
        const Char c = CharAt(text, i);
        next = i + c.bytes.size();
        int w = 0, h = 0;
        if (!c.lineFeed) {
            internal::Measure(c.bytes, &w, &h);
            if (flags & kBoxShadow) ++w, ++h;
            if (flags & kBoxBoldAcross) ++w;
            if (flags & kBoxBoldDown) ++h;
        }
        AddCell(penX, penY, penX + w, penY + h);
        penX += w;
        lineHeight = std::max<long long>(lineHeight, h);
        if (penX > right || c.lineFeed) {
            --cellCount;
            const bool hanging = penX > right && Hangs(c.bytes);
            if (!c.lineFeed && !hanging) {
                // A character too wide for an empty line never fits: every later line would
                // stay empty too.
                if (penX - w == left) break;
                next = i;  // measured again at the start of the next line
            }
            if (hanging) DrawChar(penX - w, penY, c.bytes, flags, 1);
            penX = left;
            penY += lineHeight;
            if (penY + lineHeight >= bottom) break;
        } else {
            DrawChar(penX - w, penY, c.bytes, flags, 1);
            Raise(charCells[0].right, penX + w);
            Raise(charCells[0].bottom, penY + h);
        }
    }
}

void ShrinkSegment(long long penX, long long penY, int bufX, long long lineHeight, int bottom) {
    long long s = lineHeight;
    if (penY + lineHeight / 2 > bottom) s -= 2 * (penY + lineHeight / 2 - bottom);
    Raise(charCells[0].right, penX + bufX / 2);
    Raise(charCells[0].bottom, penY + s / 2);
    ShrinkLine(Clamp(penX), Clamp(penY), 0, 0, bufX, Clamp(s));
}

void LayOutSmooth(int left, int top, int right, int bottom, std::string_view text, uint16_t flags) {
    Surface16* buffer = kzDraw::ObjectSurface(kFontBuffer);
    const long long baseHeight = static_cast<long long>(fontSize) + (flags & 0xFF);
    long long penX = left, penY = top, lineHeight = baseHeight;
    int bufX = 0;
    StartCells(left, top);
    for (size_t i = 0, next = 0; i < text.size(); i = next) {
        if (cellCount >= kCharCellCount) break;
        const Char c = CharAt(text, i);
        next = i + c.bytes.size();
        int w2 = 0, h2 = 0;
        if (!c.lineFeed) {
            DrawChar(bufX, 0, c.bytes, flags, 2);
            internal::Measure(c.bytes, &w2, &h2);
            w2 += w2 & 1;
            h2 += h2 & 1;
            if (flags & kBoxShadow) w2 += 2, h2 += 2;
            if (flags & kBoxBoldAcross) ++w2;
            if (flags & kBoxBoldDown) ++h2;
        }
        AddCell(penX + bufX / 2, penY, penX + bufX / 2 + w2 / 2, penY + h2 / 2);
        bufX += w2;
        lineHeight = std::max<long long>(lineHeight, h2);
        const bool pastEdge = penX + bufX / 2 >= right;
        if (pastEdge || bufX >= screenWidth || c.lineFeed) {
            --cellCount;
            const bool hanging = pastEdge && Hangs(c.bytes);
            bool again = false;
            if (!c.lineFeed && !hanging) {
                bufX -= w2;
                again = true;
            }
            internal::Close();
            ShrinkSegment(penX, penY, bufX, lineHeight, bottom);
            kzDraw::ClearObject(kFontBuffer);
            internal::OpenOn(buffer);
            // A character that fits neither an empty line nor the empty buffer never will.
            if (again && bufX == 0 && (penX == left || w2 >= screenWidth)) break;
            if (again) next = i;  // the character starts the next segment
            penX += bufX / 2;
            if (penX + w2 / 2 >= right || c.lineFeed) {
                penX = left;
                penY += lineHeight / 2;
            }
            bufX = 0;
            lineHeight = baseHeight;
            if (penY >= bottom) break;
        }
    }
    if (bufX != 0) {
        internal::Close();
        ShrinkSegment(penX, penY, bufX, lineHeight, bottom);
        internal::OpenOn(buffer);
    }
}

}  // namespace

void TextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
    internal::Close();
    kzDraw::ClearObject(kFontObject);
    internal::OpenOn(kzDraw::ObjectSurface(kFontObject));
    LiftNearBlack(textColor);
    LiftNearBlack(textBackColor);
    LayOut(left, top, right, bottom, text ? text : "", flags);
    internal::Close();
    if (textBoxToScreen == 1) PutArea();
    internal::OpenOn(kzDraw::BackSurface());
    Finish();
}

void TextBoxHidden(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
    textBoxToScreen = 0;
    TextBox(left, top, right, bottom, text, flags);
}

void SmoothTextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
    kzDraw::ClearObject(kFontObject);
    internal::Close();
    kzDraw::ClearObject(kFontBuffer);
    internal::OpenOn(kzDraw::ObjectSurface(kFontBuffer));
    LiftNearBlack(textColor);
    LiftNearBlack(textBackColor);
    LayOutSmooth(left, top, right, bottom, text ? text : "", flags);
    if (textBoxToScreen == 1) PutArea();
    Finish();
}

void SmoothTextBoxHidden(int left, int top, int right, int bottom, const char* text,
                         uint16_t flags) {
    textBoxToScreen = 0;
    SmoothTextBox(left, top, right, bottom, text, flags);
}

int ShrinkLine(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const Surface16* src = kzDraw::ObjectSurface(kFontBuffer);
    Surface16* dst = kzDraw::ObjectSurface(kFontObject);
    const Surface16* back = kzDraw::BackSurface();
    // The clip normally lies on the screen; it is cut to the surfaces as well, since the
    // arguments and the clip may come from anywhere.
    long long left = clipLeft, top = clipTop, right = clipRight, bottom = clipBottom;
    if (dst && back) {
        left = std::max(left, 0LL);
        top = std::max(top, 0LL);
        right = std::min<long long>(right, std::min(dst->width, back->width));
        bottom = std::min<long long>(bottom, std::min(dst->height, back->height));
    }
    long long w = (static_cast<long long>(srcRight) - srcLeft) / 2;
    long long h = (static_cast<long long>(srcBottom) - srcTop) / 2;
    long long dx = x, dy = y, sl = srcLeft, st = srcTop;
    if (dx + w > right) w = right - dx;
    if (dy + h > bottom) h = bottom - dy;
    if (dx < left) {
        sl += 2 * (left - dx);
        w -= left - dx;
        dx = left;
    }
    if (dy < top) {
        st += 2 * (top - dy);
        h -= top - dy;
        dy = top;
    }
    if (w < 0 || h < 0) return 1;
    for (const Surface16* s : {src, static_cast<const Surface16*>(dst), back})
        if (!s || s->lost) return 0;
    // Samples outside the Font buffer count as empty.
    auto sample = [&](long long sx, long long sy) -> uint16_t {
        if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height) return 0;
        return src->Row(static_cast<int>(sy))[sx];
    };
    const uint16_t shifts[3] = {redShift5, greenShift5, blueShift5};
    constexpr int kFull = 31;
    for (long long oy = 0; oy < h; ++oy) {
        uint16_t* out = dst->Row(static_cast<int>(dy + oy));
        const uint16_t* under = back->Row(static_cast<int>(dy + oy));
        for (long long ox = 0; ox < w; ++ox) {
            int sum[3] = {0, 0, 0};
            int n = 0;
            for (int ny = -1; ny <= 1; ++ny) {
                if ((ny < 0 && 2 * oy == 0) || (ny > 0 && 2 * oy >= 2 * h - 1)) continue;
                for (int nx = -1; nx <= 1; ++nx) {
                    if ((nx < 0 && 2 * ox == 0) || (nx > 0 && 2 * ox >= 2 * w - 1)) continue;
                    const uint16_t p = sample(sl + 2 * ox + nx, st + 2 * oy + ny);
                    if (p == 0) continue;
                    for (int k = 0; k < 3; ++k) sum[k] += (p >> shifts[k]) & 31;
                    ++n;
                }
            }
            if (n == 0) continue;
            const uint16_t below = under[dx + ox];
            int pixel = 0;
            for (int k = 0; k < 3; ++k) {
                const int weightBelow = n < 8 ? (8 - n) * ((below >> shifts[k]) & 31) : 0;
                pixel |= std::min(kFull, (sum[k] + kFull + weightBelow) / 8) << shifts[k];
            }
            out[dx + ox] = static_cast<uint16_t>(pixel);
        }
    }
    return 1;
}

int Reveal(float secondsPerChar) {
    if (secondsPerChar == 0.0f || revealCount > cellCount) {
        PutArea();
        revealCount = cellCount + 1;
    } else {
        for (int k = 1; k < revealCount; ++k) {
            const Rect& cell = charCells[static_cast<size_t>(k)];
            kzDraw::Put(cell.left, cell.top, kFontObject, cell.left, cell.top, cell.right,
                        cell.bottom);
        }
    }
    if (revealCount > cellCount) return 1;
    revealTimer += frameSeconds;
    if (revealTimer >= secondsPerChar) {
        ++revealCount;
        revealTimer = 0.0f;
    }
    return 0;
}

}  // namespace kzText
