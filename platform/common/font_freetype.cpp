// The system's faces through fontconfig and FreeType, measured the way the game's text expects:
// a positive height is the cell height (the face's Windows ascent plus descent), so a 12-pixel
// line really is 12 pixels high. Glyphs are rendered one bit deep, as the text of a keyed
// 16-bit surface needs.
#include "platform/common/font_engines.h"

#if defined(TOLVANE_HAVE_FREETYPE)

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/platform.h"

namespace plat::fontengine::system {
namespace {

// Owns one opened FreeType face and closes it when the last shared owner lets go. Fonts share one
// FaceFile per file and index, and the cache holds it only weakly, so a face lives as long as some
// open font uses it.
struct FaceFile {
    FT_Face face = nullptr;
    ~FaceFile() {
        if (face) FT_Done_Face(face);
    }
};

// One opened font: the shared face plus the sizes worked out once in Open. cell is the line height
// in pixels. ascent is how far the baseline lies below the cell's top.
struct Font {
    std::shared_ptr<FaceFile> file;
    FT_F26Dot6 charSize = 0;  // em size in 26.6 pixels
    int cell = 0;
    int ascent = 0;
    int underlineTop = 0;  // below the cell's top
    int underlineThickness = 1;
    double angle = 0;  // radians, counter-clockwise on the screen
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Set by OnRelease and run first in Library's destructor, so a backend's reading thread is joined
// before the fonts and fontconfig go.
void (*releaseHook)() = nullptr;

// The library, the faces it opened and the fonts made from them, released together at exit:
// fontconfig keeps its configuration until FcFini.
struct Library {
    FT_Library ft = nullptr;
    bool fontconfig = false;
    // Keyed by "file#index". Weak, so closing every font that uses a face frees it, and a later
    // Open of the same file loads it again.
    std::map<std::string, std::weak_ptr<FaceFile>> faceCache;
    // Handles from Open to their fonts. Erasing an entry drops that font's share of its face.
    std::map<int, Font> fonts;
    // Either library may fail to start, and neither is tried again. A null ft or a false
    // fontconfig then makes Available false and LoadFace return null.
    Library() {
        if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
        fontconfig = FcInit() == FcTrue;
    }
    ~Library() {
        if (releaseHook) releaseHook();  // nothing may read the faces past this point
        fonts.clear();                   // the faces go before the library that made them
        if (ft) FT_Done_FreeType(ft);
        if (fontconfig) FcFini();
    }
};

// A function-local static: made on first use and destroyed at program exit, which runs the release
// order below.
Library& Lib() {
    static Library lib;
    return lib;
}

// Open, Close, Measure, Render and Enum take this lock around the fonts, the face cache and
// nextHandle. Measure and Render also take it because each face has a single glyph slot that they
// overwrite glyph by glyph.
std::mutex engineLock;
// Incremented before use, so the first handle is 1 and 0 stays free to mean failure. Handles are
// never reused.
int nextHandle = 0;

// Converts in a single iconv call into room for four output bytes per input byte plus four; a
// 10-byte name gets 44 bytes. Any failure, including an unknown encoding or an unconvertible
// character, gives an empty string, so callers treat empty as failure.
std::string Convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string src(in);
    std::string out(src.size() * 4 + 4, '\0');
    char* inPtr = src.data();
    size_t inLeft = src.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t r = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return {};
    out.resize(out.size() - outLeft);
    return out;
}

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The faces a Japanese program names stand for the installed IPA faces of the same style.
std::string FamilyFor(const std::string& utf8) {
    // Matched by substring on the UTF-8 name, so a name holding both "ゴシック" and the full-width "Ｐ"
    // becomes IPAPGothic. Gothic is tested before Mincho, so a name containing both counts as
    // Gothic.
    const bool gothic = Contains(utf8, "ゴシック") || Contains(utf8, "Gothic");
    const bool mincho = Contains(utf8, "明朝") || Contains(utf8, "Mincho");
    const bool proportional = Contains(utf8, "Ｐ") || Contains(utf8, "Pゴシック") ||
                              Contains(utf8, "P明朝") || Contains(utf8, "PGothic") ||
                              Contains(utf8, "PMincho");
    if (gothic) return proportional ? "IPAPGothic" : "IPAGothic";
    if (mincho) return proportional ? "IPAPMincho" : "IPAMincho";
    // Also reached when the name failed to convert.
    if (utf8.empty()) return "IPAGothic";
    return utf8;
}

// fontconfig picks the closest installed face, so the family is a preference; the "ja" language
// steers the match toward faces that cover Japanese. Null when a library is missing, nothing
// matches, or the face is not scalable.
std::shared_ptr<FaceFile> LoadFace(const std::string& family, bool japanese) {
    if (!Lib().ft || !Lib().fontconfig) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (japanese) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects these configuration and default substitutions on a pattern before it is
    // matched.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    std::shared_ptr<FaceFile> loaded;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The face's index within a collection file; stays 0 when the match names none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const std::string key =
            std::string(reinterpret_cast<const char*>(file)) + "#" + std::to_string(index);
        // An entry that was never filled, or whose face has been freed, locks to null and leads to
        // a fresh load.
        loaded = Lib().faceCache[key].lock();
        if (!loaded) {
            auto made = std::make_shared<FaceFile>();
            // A face that fails to open or is not scalable is never cached; made's destructor
            // closes whatever was opened.
            if (FT_New_Face(Lib().ft, reinterpret_cast<const char*>(file), index, &made->face) ==
                    0 &&
                FT_IS_SCALABLE(made->face)) {
                // A Unicode charmap lets the code points from CodePoints index glyphs directly.
                FT_Select_Charmap(made->face, FT_ENCODING_UNICODE);
                Lib().faceCache[key] = made;
                loaded = made;
            }
        }
    }
    FcPatternDestroy(match);
    return loaded;
}

// Decodes UTF-8 into code points; the converter already replaced what Shift-JIS could not say.
std::vector<uint32_t> CodePoints(const std::string& utf8) {
    // The lead byte alone decides the length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, else four. Continuation bytes are not checked. For example, E3 81 82 gives 0x03, then
    // 0xC1, then (0xC1<<6)|0x02 = 0x3042.
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<uint8_t>(utf8[i]);
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (int k = 0; k < n && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<uint8_t>(utf8[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Set on every call because fonts of different sizes may share one face. At 72 dpi a 26.6 size
// equals pixels, so a charSize of 12*64 makes a 12-pixel em.
bool SetSize(Font& f) {
    return FT_Set_Char_Size(f.file->face, 0, f.charSize, 72, 72) == 0;
}

// Loads one glyph, bold and slanted as asked, hinted for one-bit output; returns its advance.
bool LoadGlyph(Font& f, uint32_t codePoint, bool rotate, int* advance) {
    FT_Face face = f.file->face;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_Pos extra = 0;
    if (f.bold) {
        // At least one whole pixel, else an em/24 rounded down to whole pixels. A 12-pixel em
        // (768) gives 32, raised to 64: one pixel. A 48-pixel em (3072) gives 128: two pixels. The
        // advance grows by the same amount.
        extra = std::max<FT_Pos>(64, f.charSize / 24) & ~63;
        FT_Outline_Embolden(&face->glyph->outline, extra);
    }
    // The design advance, rounded once: hinted advances wander by a pixel between glyphs,
    // which would break the fixed pitch of the Gothic and Mincho faces.
    *advance = static_cast<int>((face->glyph->linearHoriAdvance + 0x8000) >> 16) +
               static_cast<int>(extra >> 6);
    if (f.italic || (rotate && f.angle != 0)) {
        // A shear in 16.16 that moves x in proportion to y, leaning the tops right. It is applied
        // before the rotation, so the slant follows the turned baseline.
        FT_Matrix m{0x10000, f.italic ? 0x0366A : 0, 0, 0x10000};
        FT_Outline_Transform(&face->glyph->outline, &m);
        if (rotate && f.angle != 0) {
            const double c = std::cos(f.angle), s = std::sin(f.angle);
            // Rotates counter-clockwise in FreeType's upward-y outline space: x' = cx − sy and y'
            // = sx + cy.
            FT_Matrix r{static_cast<FT_Fixed>(std::lround(c * 65536.0)),
                        static_cast<FT_Fixed>(std::lround(-s * 65536.0)),
                        static_cast<FT_Fixed>(std::lround(s * 65536.0)),
                        static_cast<FT_Fixed>(std::lround(c * 65536.0))};
            FT_Outline_Transform(&face->glyph->outline, &r);
        }
    }
    return true;
}

// One rendered glyph, unpacked to a byte per pixel and placed in screen pixels relative to the
// text origin at the cell's top-left.
struct Placed {
    int left, top, width, rows;
    std::vector<uint8_t> bits;  // 0 or 255
};

}  // namespace

// True only when both FreeType and fontconfig started; each can fail on its own.
bool Available() {
    return Lib().ft && Lib().fontconfig;
}

void OnRelease(void (*join)()) {
    releaseHook = join;
}

// Returns a new handle, or 0 on failure. A positive height is the cell height, 0 means a 16-pixel
// cell, and a negative height is the em size in pixels.
int Open(const FontRequest& request) {
    std::lock_guard<std::mutex> guard(engineLock);
    const std::string name = Convert("UTF-8", "CP932", request.faceSjis);
    auto file = LoadFace(FamilyFor(name), request.charSet == 128);
    if (!file) return 0;
    FT_Face face = file->face;
    // The face's Windows metrics from its OS/2 table. A face without the table, or with both
    // values zero, falls back to FreeType's ascender and descender.
    int winAscent = 0, winDescent = 0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        winAscent = os2->usWinAscent;
        winDescent = os2->usWinDescent;
    }
    if (winAscent + winDescent <= 0) {
        winAscent = face->ascender;
        winDescent = -face->descender;
    }
    const int units = std::max(1, winAscent + winDescent);
    Font f;
    f.file = file;
    if (request.height >= 0) {
        // For example, cell 12, units_per_EM 1000 and ascent plus descent 1100 give 12*1000/1100 =
        // 10.9, which rounds to an 11-pixel em and a charSize of 704.
        f.cell = request.height > 0 ? request.height : 16;
        // Whole pixels per em, as the Windows rasteriser rounds them.
        f.charSize =
            64 * static_cast<FT_F26Dot6>(std::max(
                     1L, std::lround(f.cell * static_cast<double>(face->units_per_EM) / units)));
    } else {
        // For example, -12 with units_per_EM 2048 and ascent plus descent 2400 gives a cell of
        // lround(12*2400/2048) = 14.
        f.charSize = static_cast<FT_F26Dot6>(-request.height) * 64;
        f.cell = static_cast<int>(
            std::lround(-request.height * static_cast<double>(units) / face->units_per_EM));
    }
    // Also rejects a cell that rounding brought to zero.
    if (f.cell <= 0 || f.charSize <= 0) return 0;
    const double pixelsPerUnit = f.charSize / 64.0 / face->units_per_EM;
    f.ascent = std::min(f.cell, static_cast<int>(std::lround(winAscent * pixelsPerUnit)));
    f.underlineThickness =
        std::max(1, static_cast<int>(std::lround(face->underline_thickness * pixelsPerUnit)));
    // underline_position lies below the baseline as a negative value, so subtracting it moves the
    // line down; taking off half the thickness centres the line there. For example, ascent 10,
    // position -1.2 px and thickness 1 give 11, then the clamp keeps the line inside the cell.
    f.underlineTop = f.ascent -
                     static_cast<int>(std::lround(face->underline_position * pixelsPerUnit)) -
                     f.underlineThickness / 2;
    f.underlineTop = std::clamp(f.underlineTop, 0, f.cell - f.underlineThickness);
    // The escapement is in tenths of a degree, so 900 turns the text by 90 degrees and it runs
    // upward on the screen.
    f.angle = request.escapement / 10.0 * 3.14159265358979323846 / 180.0;
    // Weight 600 and above draws bold; anything lighter draws plain.
    f.bold = request.weight >= 600;
    f.italic = request.italic;
    f.underline = request.underline;
    Lib().fonts[++nextHandle] = f;
    return nextHandle;
}

// An unknown handle is ignored. The face is closed only once no other font shares it.
void Close(int font) {
    std::lock_guard<std::mutex> guard(engineLock);
    Lib().fonts.erase(font);
}

// Sums the same rounded advances that Render uses, so both report the same width. A glyph that
// fails to load adds nothing, and null out-pointers are skipped. Returns false for an unknown
// handle or a size that cannot be set.
bool Measure(int font, std::string_view textSjis, int* width, int* cellHeight) {
    std::lock_guard<std::mutex> guard(engineLock);
    auto it = Lib().fonts.find(font);
    if (it == Lib().fonts.end()) return false;
    Font& f = it->second;
    if (!SetSize(f)) return false;
    int total = 0;
    // SjisToUtf8 replaces bad bytes instead of failing, unlike Convert, so every character still
    // takes a place.
    for (uint32_t cp : CodePoints(SjisToUtf8(textSjis))) {
        int advance = 0;
        if (LoadGlyph(f, cp, false, &advance)) total += advance;
    }
    if (width) *width = total;
    if (cellHeight) *cellHeight = f.cell;
    return true;
}

// out is cleared before anything else, so every failure leaves an empty bitmap. Glyphs are placed
// at pen positions along the turned baseline. The bitmap bounds both the turned cell and all ink,
// with origin marking where the cell's top-left lands.
bool Render(int font, std::string_view textSjis, TextBitmap& out) {
    out = TextBitmap{};
    std::lock_guard<std::mutex> guard(engineLock);
    auto it = Lib().fonts.find(font);
    if (it == Lib().fonts.end()) return false;
    Font& f = it->second;
    if (!SetSize(f)) return false;
    // At 90 degrees c is 0 and s is 1, so text x maps to screen (0, -tx): the text runs upward.
    const double c = std::cos(f.angle), s = std::sin(f.angle);
    // Screen directions of the text's own x (along the baseline) and y (downward) axes.
    auto toScreenX = [&](double tx, double ty) { return tx * c + ty * s; };
    auto toScreenY = [&](double tx, double ty) { return -tx * s + ty * c; };

    std::vector<Placed> glyphs;
    int pen = 0;
    for (uint32_t cp : CodePoints(SjisToUtf8(textSjis))) {
        int advance = 0;
        if (!LoadGlyph(f, cp, true, &advance)) continue;
        FT_GlyphSlot slot = f.file->face->glyph;
        // A glyph with no rows, such as a space, still moves the pen.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0 && slot->bitmap.rows > 0) {
            const FT_Bitmap& bm = slot->bitmap;
            Placed p;
            // The glyph origin is the pen on the baseline, ascent below the cell's top, turned
            // into screen axes. bitmap_top counts upward, so it is subtracted.
            const double ox = toScreenX(pen, f.ascent), oy = toScreenY(pen, f.ascent);
            p.left = static_cast<int>(std::lround(ox)) + slot->bitmap_left;
            p.top = static_cast<int>(std::lround(oy)) - slot->bitmap_top;
            p.width = static_cast<int>(bm.width);
            p.rows = static_cast<int>(bm.rows);
            p.bits.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.rows), 0);
            for (int y = 0; y < p.rows; ++y) {
                const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
                for (int x = 0; x < p.width; ++x)
                    if (row[x >> 3] & (0x80 >> (x & 7)))
                        p.bits[static_cast<size_t>(y) * static_cast<size_t>(p.width) +
                               static_cast<size_t>(x)] = 255;
            }
            glyphs.push_back(std::move(p));
        }
        pen += advance;
    }
    // Measured along the baseline in text axes, so it does not change with the angle.
    out.advance = pen;
    out.cellHeight = f.cell;

    // Bounds: the turned cell rectangle and every glyph.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The four corners of the unturned cell, mapped to the screen. Starting the bounds at 0 is
    // harmless, since the origin is itself a corner.
    for (auto [tx, ty] : {std::pair<double, double>{0, 0}, {pen, 0}, {0, f.cell}, {pen, f.cell}}) {
        minX = std::min(minX, toScreenX(tx, ty));
        maxX = std::max(maxX, toScreenX(tx, ty));
        minY = std::min(minY, toScreenY(tx, ty));
        maxY = std::max(maxY, toScreenY(tx, ty));
    }
    // Floor and ceil keep pixels that the turned cell only partly covers.
    int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
    int right = static_cast<int>(std::ceil(maxX)), bottom = static_cast<int>(std::ceil(maxY));
    for (const Placed& p : glyphs) {
        left = std::min(left, p.left);
        top = std::min(top, p.top);
        right = std::max(right, p.left + p.width);
        bottom = std::max(bottom, p.top + p.rows);
    }
    out.width = right - left;
    out.height = bottom - top;
    // For example, at 90 degrees a 40-pixel advance gives top -40, so originY is 40.
    out.originX = -left;
    out.originY = -top;
    const size_t size = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
    out.ink.assign(size, 0);
    // cell marks the turned cell band on its own, apart from the ink.
    out.cell.assign(size, 0);
    for (const Placed& p : glyphs)
        for (int y = 0; y < p.rows; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.bits[static_cast<size_t>(y) * static_cast<size_t>(p.width) +
                           static_cast<size_t>(x)])
                    out.ink[static_cast<size_t>(p.top + y - top) * static_cast<size_t>(out.width) +
                            static_cast<size_t>(p.left + x - left)] = 255;
    // The cell band and the underline: pixels whose centres fall inside the turned rectangles.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const double sx = x + left + 0.5, sy = y + top + 0.5;
            // The inverse of the toScreen rotation, applied to each pixel's centre.
            const double tx = sx * c - sy * s, ty = sx * s + sy * c;  // back into text axes
            const size_t at =
                static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x);
            if (tx >= 0 && tx < pen && ty >= 0 && ty < f.cell) out.cell[at] = 255;
            // The underline is ink along the whole advance, spaces included, and turns with the
            // text.
            if (f.underline && tx >= 0 && tx < pen && ty >= f.underlineTop &&
                ty < f.underlineTop + f.underlineThickness)
                out.ink[at] = 255;
        }
    return true;
}

// Collects faces under the lock and calls visit only after releasing it, so visit may call Open
// without deadlocking on the non-recursive mutex. Names that do not convert to CP932 are skipped.
// A repeated name is listed once, with the charSet of the face where it was first seen.
void Enum(const std::function<bool(const FontFaceInfo&)>& visit) {
    std::vector<FontFaceInfo> faces;
    {
        std::lock_guard<std::mutex> guard(engineLock);
        if (!Lib().fontconfig) return;
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_CHARSET, nullptr);
        // An empty pattern matches every installed face; the object set limits what each entry
        // carries.
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        std::set<std::string> seen;
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern* p = set->fonts[i];
            int charSet = 0;
            FcLangSet* langs = nullptr;
            FcCharSet* chars = nullptr;
            // 128 is the charSet that Open treats as asking for Japanese; 0 is left for all other
            // faces.
            if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch &&
                FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
                charSet = 128;
            else if (FcPatternGetCharSet(p, FC_CHARSET, 0, &chars) == FcResultMatch &&
                     !FcCharSetHasChar(chars, 'A') && FcCharSetHasChar(chars, 0xF041))
                charSet = 2;  // a symbol face keeps its glyphs in the private area
            FcChar8* family = nullptr;
            // A face may carry several family names, and each one is listed.
            for (int k = 0; FcPatternGetString(p, FC_FAMILY, k, &family) == FcResultMatch; ++k) {
                std::string sjis = Convert("CP932", "UTF-8", reinterpret_cast<const char*>(family));
                if (sjis.empty() || !seen.insert(sjis).second) continue;
                faces.push_back(FontFaceInfo{sjis, charSet});
            }
        }
        if (set) FcFontSetDestroy(set);
    }
    // fontconfig lists in no fixed order; a sorted list keeps the first 200 the same each run.
    std::sort(faces.begin(), faces.end(),
              [](const FontFaceInfo& a, const FontFaceInfo& b) { return a.nameSjis < b.nameSjis; });
    // visit returns false to stop the listing early.
    for (const FontFaceInfo& face : faces)
        if (!visit(face)) break;
}

}  // namespace plat::fontengine::system

#else  // no FreeType: no system faces

namespace plat::fontengine::system {
// Without FreeType every call reports failure, and Render still leaves out empty.
bool Available() {
    return false;
}
int Open(const FontRequest&) {
    return 0;
}
void Close(int) {}
bool Render(int, std::string_view, TextBitmap& out) {
    out = TextBitmap{};
    return false;
}
bool Measure(int, std::string_view, int*, int*) {
    return false;
}
void Enum(const std::function<bool(const FontFaceInfo&)>&) {}
void OnRelease(void (*)()) {}
}  // namespace plat::fontengine::system

#endif
