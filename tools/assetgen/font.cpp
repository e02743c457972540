// Two fonts of our own: a stroke font on a 4x6 grid with cut corners (scales to any size, for
// the title and menus) and a 5x7 pixel font (for the tiny panel digits and labels).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit.h"

namespace assetgen {

namespace {

// Each glyph is a set of polylines on a grid 4 units wide and 6 tall, with decimal coordinates
// allowed. A polyline of two equal points draws a dot.
struct StrokeGlyph {
    char ch;
    const char* strokes;  // polylines "x,y x,y ..." separated by '|'
};

constexpr StrokeGlyph kStrokeGlyphs[] = {
    {'A', "0,6 0,1.5 1.5,0 2.5,0 4,1.5 4,6|0,3.6 4,3.6"},
    {'B', "0,0 3,0 4,1 4,2 3,3 0,3|3,3 4,4 4,5 3,6 0,6 0,0"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 2.6,0 4,1.4 4,4.6 2.6,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.3 2.2,3.3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 0,4|1.3,2.8 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3.2 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.4,4.4 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,2.5 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|1,4.6 3,1.4"},
    {'1', "0.8,1.2 2,0 2,6|0.8,6 3.2,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2.2 0,6 4,6"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 1.2,3|3,3 4,4 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4.2 4,4.2"},
    {'5', "4,0 0,0 0,2.8 3,2.8 4,3.8 4,5 3,6 1,6 0,5"},
    {'6', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1.4,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3|1,3 0,2 0,1 1,0"},
    {'9', "0,5 1,6 3,6 4,5 4,1 3,0 1,0 0,1 0,2 1,3 4,3"},
    {'/', "3.6,0 0.4,6"},
    {'-', "0.8,3 3.2,3"},
    {'.', "2,6 2,6"},
    {':', "2,1.6 2,1.6|2,4.6 2,4.6"},
    {'!', "2,0 2,4|2,6 2,6"},
    {'(', "2.6,0 1.4,1.5 1.4,4.5 2.6,6"},
    {')', "1.4,0 2.6,1.5 2.6,4.5 1.4,6"},
    {'=', "0.6,2 3.4,2|0.6,4 3.4,4"},
    {'?', "0,1 1,0 3,0 4,1 4,2 2,3.4 2,4.2|2,6 2,6"},
};

// 4 grid units for the glyph plus a 1.8-unit gap.
constexpr double kAdvance = 5.8;  // grid units per character, the gap included

const char* FindStrokes(char ch) {
    // The table holds only capitals, digits and punctuation, so lower case is folded to upper.
    // Anything else, space included, returns null and is drawn as an empty cell.
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    for (const StrokeGlyph& g : kStrokeGlyphs) {
        if (g.ch == ch) return g.strokes;
    }
    return nullptr;
}

// A plain decimal "12.5" (no locale, no sign, no exponent).
double ParseNumber(const char*& s) {
    // Advances s past what it consumes and stops at the first character that is not a digit:
    // "12.5" gives 12, then adds 0.5.
    double v = 0;
    while (*s >= '0' && *s <= '9') v = v * 10 + (*s++ - '0');
    if (*s == '.') {
        ++s;
        double scale = 0.1;
        while (*s >= '0' && *s <= '9') {
            v += (*s++ - '0') * scale;
            scale *= 0.1;
        }
    }
    return v;
}

// Parse "x,y x,y|x,y ..." into polylines.
std::vector<std::vector<std::pair<double, double>>> ParseStrokes(const char* s) {
    // Starts with one empty polyline so points before the first '|' have a home; each '|' opens a
    // new one.
    std::vector<std::vector<std::pair<double, double>>> lines(1);
    while (*s) {
        if (*s == '|') {
            lines.emplace_back();
            ++s;
            continue;
        }
        if (*s == ' ') {
            ++s;
            continue;
        }
        double x = ParseNumber(s);
        // Relies on the comma following x directly, with no spaces around it.
        ++s;  // the comma
        double y = ParseNumber(s);
        lines.back().push_back({x, y});
    }
    return lines;
}

}  // namespace

// The width is n·5.8 − 1.8 units, dropping the last gap. With height 12 the unit is 2, so "AB"
// gives (11.6 − 1.8)·2 = 19.6. Stroke thickness is not counted.
double StrokeTextWidth(std::string_view text, double height) {
    double unit = height / 6.0;
    if (text.empty()) return 0;
    return (text.size() * kAdvance - (kAdvance - 4.0)) * unit;
}

Sdf StrokeTextShape(std::string_view text, double x, double y, double height, double thickness) {
    // x, y is the top-left of the first cell, and each glyph spans y to y + height.
    double unit = height / 6.0;
    Sdf shape;
    bool any = false;
    double pen = x;
    for (char ch : text) {
        if (const char* strokes = FindStrokes(ch)) {
            for (const auto& line : ParseStrokes(strokes)) {
                for (size_t i = 0; i < line.size(); ++i) {
                    // A polyline of k points gives k−1 segments from each point to the next. A
                    // single point uses j = 0, a zero-length segment drawn as a round dot.
                    size_t j = line.size() == 1 ? 0 : i + 1;
                    if (line.size() > 1 && j >= line.size()) break;
                    Sdf seg = Segment(pen + line[i].first * unit, y + line[i].second * unit,
                                      pen + line[j].first * unit, y + line[j].second * unit,
                                      thickness / 2);
                    // The first segment becomes the shape, and later ones are unioned into it.
                    shape = any ? Union(std::move(shape), std::move(seg)) : std::move(seg);
                    any = true;
                }
            }
        }
        // The pen advances for unknown characters too, so they leave a blank cell.
        pen += kAdvance * unit;
    }
    // With no drawable character, a zero-radius circle far from the canvas is returned, so callers
    // still get a shape but it covers nothing.
    if (!any) return Circle(-1e6, -1e6, 0);
    return shape;
}

void StrokeText(Canvas& c, std::string_view text, double x, double y, double height,
                double thickness, const std::function<Color(double, double, double)>& f) {
    // One character at a time keeps every fill small.
    double unit = height / 6.0;
    // Each character lands at x + i·5.8·unit, the same place StrokeTextShape would put it in the
    // whole string.
    for (size_t i = 0; i < text.size(); ++i) {
        // A space would only produce the empty far-off circle, so it is skipped.
        if (text[i] == ' ') continue;
        FillWith(c,
                 StrokeTextShape(text.substr(i, 1), x + i * kAdvance * unit, y, height, thickness),
                 f);
    }
}

void StrokeTextCentered(Canvas& c, std::string_view text, double cx, double y, double height,
                        double thickness, const std::function<Color(double, double, double)>& f) {
    // Moves half the grid width left of cx; the stroke overhang is equal on both sides, so the ink
    // stays centred.
    StrokeText(c, text, cx - StrokeTextWidth(text, height) / 2, y, height, thickness, f);
}

// --- pixel font ---------------------------------------------------------------------------

namespace {

// Seven rows from top to bottom, five characters each, where '#' marks a lit pixel.
struct PixelGlyph {
    char ch;
    const char* rows[7];
};

constexpr PixelGlyph kPixelGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
};

const PixelGlyph* FindPixel(char ch) {
    // Exact matches come first, so 'l', 'w' and 'x' use their own lower-case glyphs. Other lower
    // case falls back to capitals ('a' draws 'A'), and anything unknown returns null.
    for (const PixelGlyph& g : kPixelGlyphs) {
        if (g.ch == ch) return &g;
    }
    if (ch >= 'a' && ch <= 'z') return FindPixel(static_cast<char>(ch - 'a' + 'A'));
    return nullptr;
}

}  // namespace

int PixelTextWidth(std::string_view text) {
    // Five columns plus a one-pixel gap per character, without the last gap: "12" gives 11. This
    // is the width at scale 1; PixelText at scale s covers (6n − 1)·s pixels.
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 - 1;
}

void PixelText(Canvas& c, std::string_view text, int x, int y, Color col, int scale) {
    for (char ch : text) {
        if (const PixelGlyph* g = FindPixel(ch)) {
            for (int row = 0; row < 7; ++row) {
                for (int colm = 0; colm < 5; ++colm) {
                    // Each lit cell becomes a scale-by-scale block of pixels.
                    if (g->rows[row][colm] != '#') continue;
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            c.Set(x + colm * scale + sx, y + row * scale + sy, col);
                        }
                    }
                }
            }
        }
        // Advances even for a missing glyph, keeping later characters in their columns.
        x += 6 * scale;
    }
}

}  // namespace assetgen
