// Fonts and text: the font list, text contexts on the back surface and the Font buffer, and the
// debug and frame-rate lines. Glyphs come from the platform as coverage pictures and are
// written here into our 16-bit surfaces, one bit deep: a pixel is either the text colour or
// left alone, as on a keyed surface.
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/text/kz_text.h"
#include "framework/text/text_sjis.h"
#include "platform/platform.h"

int fontSize = 0;
kzText::ColorRef textColor = 0, textBackColor = 0;
char fpsText[64] = {};
float fps = 0.0f, maxFps = 0.0f, minFps = 999.9f;
int fpsFrames = 0;
// The first window ends at the first call: the deadline is the program's start.
uint32_t fpsDeadline = plat::MillisNow();
int textBoxToScreen = 0;

namespace kzText {
namespace {

std::unique_ptr<LogFontRecord> logFontBlock;
std::array<FontEntry, kFontTableSize> fontTable;
int fontCount = 0;
Surface16* enumDC = nullptr;

// The open text context. A fresh device context starts with black text on an opaque white
// background; SetColor changes that.
struct TextContext {
    Surface16* surface = nullptr;
    int font = 0;
    ColorRef text = ::Rgb(0, 0, 0);
    ColorRef back = ::Rgb(255, 255, 255);
    bool opaque = true;
};
TextContext context;
Rect boxRect;
Rect measuredRect;

// Copies at most 31 bytes and never leaves half of a double-byte character at the end.
void CopyFaceName(char (&to)[32], const char* from) {
    size_t n = 0;
    const size_t limit = sizeof to - 1;
    while (from && from[n] != '\0' && n < limit) {
        const auto c = static_cast<uint8_t>(from[n]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead && (n + 1 >= limit || from[n + 1] == '\0')) break;
        n += lead ? 2 : 1;
    }
    std::memcpy(to, from ? from : "", n);
    std::memset(to + n, 0, sizeof to - n);
}

// The Font buffer object, which the double-height contexts write to.
constexpr ImageHandle kFontBuffer = 3;

int WeightOf(int weight) {
    return weight == 0 ? 400 : weight == 1 ? 700 : 0;
}

// The font last made from the record, kept open after its context ends. A debug line makes and
// releases the same font each time, and a text box ends and reopens its context at every
// segment: opening one of the system's faces costs about a millisecond, a line's drawing a
// twentieth of that. A different record, a new font list or freeing it closes the font.
struct KeptFont {
    plat::FontRequest request;
    int font = 0;
};
KeptFont kept;

void CloseKeptFont() {
    if (kept.font) plat::CloseFont(kept.font);
    kept = KeptFont{};
}

// Makes the record's font (or takes the kept one made from the same record) and makes it the
// open context's font on surface.
void OpenContext(Surface16* surface) {
    context = TextContext{};
    context.surface = surface;
    plat::FontRequest request;
    request.faceSjis = logFontBlock->faceName;
    request.height = logFontBlock->height;
    request.escapement = logFontBlock->escapement;
    request.weight = logFontBlock->weight;
    request.italic = logFontBlock->italic != 0;
    request.underline = logFontBlock->underline != 0;
    request.charSet = logFontBlock->charSet;
    if (!kept.font || request != kept.request) {
        CloseKeptFont();
        kept.request = request;
        kept.font = plat::OpenFont(request);
    }
    context.font = kept.font;
}

void CloseContext() {
    context = TextContext{};
}

void LookUpCharSet() {
    for (int i = 0; i < fontCount; ++i)
        if (std::strcmp(fontTable[static_cast<size_t>(i)].faceName, logFontBlock->faceName) == 0) {
            logFontBlock->charSet = fontTable[static_cast<size_t>(i)].charSet;
            return;
        }
}

void SetFaceByNumber(int face) {
    if (face == 0) CopyFaceName(logFontBlock->faceName, sjis::kFaceMincho);
    if (face == 1) CopyFaceName(logFontBlock->faceName, sjis::kFaceGothic);
}

void FillRecord(int height, int angle, int weight, int italic, int underline) {
    fontSize = height;
    logFontBlock->height = height;
    logFontBlock->width = 0;
    logFontBlock->escapement = angle * 10;
    logFontBlock->weight = WeightOf(weight);
    logFontBlock->italic = static_cast<uint8_t>(italic);
    logFontBlock->underline = static_cast<uint8_t>(underline);
    logFontBlock->charSet = 128;
}

void FillBufferRecord(int height) {
    fontSize = 2 * height;
    logFontBlock->height = fontSize;
    logFontBlock->width = 0;
    logFontBlock->escapement = 0;
    logFontBlock->weight = 400;
    logFontBlock->italic = 0;
    logFontBlock->underline = 0;
    logFontBlock->charSet = 128;
}

struct Clip {
    int left, top, right, bottom;
};

// Writes a rendered string with its reference point at (x, y), inside clip and the surface.
void Blend(const plat::TextBitmap& bitmap, int x, int y, Clip clip) {
    Surface16* s = context.surface;
    if (!s || s->pixels.empty() || s->lost) return;  // no device context on a lost surface
    clip.left = std::max(clip.left, 0);
    clip.top = std::max(clip.top, 0);
    clip.right = std::min(clip.right, s->width);
    clip.bottom = std::min(clip.bottom, s->height);
    const auto ink = static_cast<uint16_t>(kzDraw::MatchColor(*s, context.text & 0xFFFFFF));
    const auto back = static_cast<uint16_t>(kzDraw::MatchColor(*s, context.back & 0xFFFFFF));
    const int left = x - bitmap.originX, top = y - bitmap.originY;
    for (int by = 0; by < bitmap.height; ++by) {
        const int sy = top + by;
        if (sy < clip.top || sy >= clip.bottom) continue;
        uint16_t* row = s->Row(sy);
        const size_t base = static_cast<size_t>(by) * static_cast<size_t>(bitmap.width);
        for (int bx = 0; bx < bitmap.width; ++bx) {
            const int sx = left + bx;
            if (sx < clip.left || sx >= clip.right) continue;
            if (bitmap.ink[base + static_cast<size_t>(bx)] >= 128)
                row[sx] = ink;
            else if (context.opaque && bitmap.cell[base + static_cast<size_t>(bx)] >= 128)
                row[sx] = back;
        }
    }
}

constexpr Clip kWholeSurface{0, 0, 1 << 30, 1 << 30};

bool IsLead(uint8_t c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

int CharLength(std::string_view text, size_t i) {
    return IsLead(static_cast<uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

int Width(std::string_view text) {
    int w = 0;
    plat::MeasureText(context.font, text, &w, nullptr);
    return w;
}

// Breaks text into lines no wider than width: at line feeds, at spaces (which the break eats)
// and on either side of a double-byte character. A word wider than the line stays whole.
std::vector<std::string_view> BreakLines(std::string_view text, int width) {
    std::vector<std::string_view> lines;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const size_t start = i;
        bool hasWord = false;
        bool hardBreak = false;
        while (i < n) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(text.substr(start, i - start));
                i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
                hardBreak = true;
                break;
            }
            size_t end = i;
            if (c == ' ') {
                while (end < n && text[end] == ' ') ++end;
                i = end;
                continue;
            }
            if (CharLength(text, i) == 2) {
                end = i + 2;
            } else {
                while (end < n && text[end] != ' ' && text[end] != '\r' && text[end] != '\n' &&
                       CharLength(text, end) == 1)
                    ++end;
            }
            if (hasWord && Width(text.substr(start, end - start)) > width) {
                size_t lineEnd = i;
                while (lineEnd > start && text[lineEnd - 1] == ' ') --lineEnd;
                lines.push_back(text.substr(start, lineEnd - start));
                hardBreak = true;
                break;
            }
            hasWord = true;
            i = end;
        }
        if (!hardBreak) lines.push_back(text.substr(start, i - start));
    }
    return lines;
}

}  // namespace

void ListFonts() {
    // The faces are listed afresh (the platform may have changed its engine): no font is kept.
    CloseContext();
    CloseKeptFont();
    logFontBlock = std::make_unique<LogFontRecord>();
    fontTable.fill(FontEntry{});
    GetBackDC();
    fontCount = 0;
    plat::EnumFontFaces([](const plat::FontFaceInfo& face) {
        return EnumFontProc(face.nameSjis.c_str(), face.charSet) != 0;
    });
    ReleaseBackDC();
    textBoxToScreen = 1;
}

int EnumFontProc(const char* faceName, int charSet) {
    if (fontCount >= kFontTableSize) return 0;
    FontEntry& entry = fontTable[static_cast<size_t>(fontCount)];
    CopyFaceName(entry.faceName, faceName);
    entry.fontType = charSet == 128 ? 1 : charSet == 2 ? 3 : 2;
    entry.charSet = static_cast<uint8_t>(charSet);
    ++fontCount;
    return 1;
}

void FreeFontList() {
    CloseContext();
    CloseKeptFont();
    logFontBlock.reset();
}

void GetBackDC() {
    enumDC = kzDraw::BackSurface();
}
void ReleaseBackDC() {
    enumDC = nullptr;
}

void SetFont(int face, int height, int angle, int weight, int italic, int underline) {
    if (!logFontBlock) return;  // no record before the list is made or after it is freed
    SetFaceByNumber(face);
    FillRecord(height, angle, weight, italic, underline);
    OpenContext(kzDraw::BackSurface());
}

void SetFontByName(const char* face, int height, int angle, int weight, int italic, int underline) {
    if (!logFontBlock) return;
    CopyFaceName(logFontBlock->faceName, face);
    FillRecord(height, angle, weight, italic, underline);
    LookUpCharSet();
    OpenContext(kzDraw::BackSurface());
}

void ReleaseFont() {
    CloseContext();
}

void SetBufferFont(int face, int height) {
    if (!logFontBlock) return;
    SetFaceByNumber(face);
    FillBufferRecord(height);
    OpenContext(kzDraw::ObjectSurface(kFontBuffer));
}

void SetBufferFontByName(const char* face, int height) {
    if (!logFontBlock) return;
    CopyFaceName(logFontBlock->faceName, face);
    FillBufferRecord(height);
    LookUpCharSet();
    OpenContext(kzDraw::ObjectSurface(kFontBuffer));
}

void ReleaseBufferFont() {
    CloseContext();
}

void SetColor(ColorRef text, ColorRef back, int transparent) {
    context.text = text;
    context.back = back;
    textColor = text;
    textBackColor = back;
    context.opaque = transparent == 0;
}

void Print(int x, int y, const char* text) {
    if (!context.font || !text) return;
    plat::TextBitmap bitmap;
    if (plat::RenderText(context.font, text, bitmap)) Blend(bitmap, x, y, kWholeSurface);
}

void PrintBox(int left, int top, int right, int bottom, const char* text, int align) {
    boxRect = Rect{left, top, right, bottom};
    if (!context.font || !text || align < 0 || align > 2) return;
    int cell = 0;
    plat::MeasureText(context.font, "", nullptr, &cell);
    int y = top;
    for (std::string_view line : BreakLines(text, right - left)) {
        if (y >= bottom) break;
        const int w = Width(line);
        const int x = align == 0 ? left : align == 1 ? left + (right - left - w) / 2 : right - w;
        plat::TextBitmap bitmap;
        if (plat::RenderText(context.font, line, bitmap))
            Blend(bitmap, x, y, Clip{left, top, right, bottom});
        y += cell;
    }
}

void MeasureBox(int left, int top, int right, int bottom, const char* text) {
    measuredRect = Rect{left, top, right, bottom};
    if (!context.font || !text) return;
    int cell = 0;
    plat::MeasureText(context.font, "", nullptr, &cell);
    int widest = 0;
    const auto lines = BreakLines(text, right - left);
    for (std::string_view line : lines) widest = std::max(widest, Width(line));
    measuredRect.right = left + widest;
    measuredRect.bottom = top + cell * static_cast<int>(lines.size());
}

void DebugPrint(int x, int y, const char* text) {
    SetFont(1, 12, 0, 0, 0, 0);
    SetColor(::Rgb(255, 255, 255), ::Rgb(0, 0, 128), 0);
    Print(x, y, text);
    ReleaseFont();
}

void DebugPrintf(int x, int y, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    DebugPrint(x, y, buffer);
}

void ShowFps() {
    const uint32_t now = plat::MillisNow();
    if (static_cast<int32_t>(now - fpsDeadline) >= 0) {
        fps = static_cast<float>(fpsFrames / 2.0);
        if (fps > maxFps) maxFps = fps;
        if (fps > 0.0f && fps < minFps) minFps = fps;
        fpsDeadline = now + 2000;
        fpsFrames = 0;
    }
    fpsFrames = std::min(fpsFrames + 1, 999);
    std::snprintf(fpsText, sizeof fpsText, "%3.1f fps ( max %3.1f / min %3.1f )", fps, maxFps,
                  minFps);
    DebugPrint(0, 0, fpsText);
}

const Rect& MeasuredRect() {
    return measuredRect;
}
const FontEntry* FontTable() {
    return fontTable.data();
}
int FontCount() {
    return fontCount;
}
const LogFontRecord* LogFont() {
    return logFontBlock.get();
}

namespace internal {

bool OpenOn(Surface16* surface) {
    if (!logFontBlock) return false;
    OpenContext(surface);
    return context.font != 0;
}

void Close() {
    CloseContext();
}

void Measure(std::string_view text, int* width, int* height) {
    *width = 0;
    *height = 0;
    if (context.font) plat::MeasureText(context.font, text, width, height);
}

void Draw(int x, int y, std::string_view text, ColorRef color) {
    if (!context.font) return;
    plat::TextBitmap bitmap;
    if (!plat::RenderText(context.font, text, bitmap)) return;
    const TextContext kept = context;
    context.text = color;
    context.opaque = false;
    Blend(bitmap, x, y, kWholeSurface);
    context = kept;
}

}  // namespace internal

}  // namespace kzText
