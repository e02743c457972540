// Backgrounds, the title, menus and ending pictures, the score panel's digits and the ship.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/assetgen/craft.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

// --- backgrounds: dim, low contrast, seamless from bottom to top --------------------------

// Tileable fractal noise over a 440/640 x 480 tile: the lattice wraps every 480 pixels, so
// the cell size must divide 480.
double TileNoise(int x, int y, int cell, uint32_t seed, int octaves) {
    int periodY = 480 / cell;
    return Fbm(static_cast<double>(x) / cell, static_cast<double>(y) / cell, seed, octaves, 0,
               periodY);
}

Canvas Islands() {
    Canvas c(440, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 440; ++x) {
            double n = TileNoise(x, y, 80, 11, 5);
            double detail = TileNoise(x, y, 24, 12, 3);
            if (n < 0.56) continue;  // open sea: black, the stars show through
            Color col;
            if (n < 0.585) {
                col = Lerp(Rgb(8, 26, 34), Rgb(16, 46, 52), (n - 0.56) / 0.025);  // shallows
            } else if (n < 0.597) {
                col = Rgb(62, 58, 42);  // beach
            } else {
                double h = Clamp((n - 0.597) / 0.16, 0, 1);
                col = Lerp(Rgb(26, 50, 24), Rgb(50, 46, 32), h);  // forest to highland
                col = col * (0.75 + 0.5 * detail);
                if (h > 0.75) col = Lerp(col, Rgb(66, 66, 62), (h - 0.75) * 2);  // bare rock
            }
            c.Set(x, y, col);
        }
    }
    return c;
}

void StarDots(Canvas& c, int count, uint32_t seed, double bright) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        int x = rng.Int(0, c.Width() - 1), y = rng.Int(0, c.Height() - 1);
        double b = rng.Range(0.3, 1.0) * bright;
        Color col = Lerp(Rgb(150, 170, 255), Rgb(255, 240, 210), rng.Unit()) * b;
        c.Set(x, y, c.Get(x, y) + col);
    }
}

Canvas Nebula() {
    Canvas c(440, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 440; ++x) {
            double n = TileNoise(x, y, 120, 21, 5);
            double m = TileNoise(x, y, 60, 22, 4);
            double cloud = Smooth(0.42, 0.75, n);
            Color col = Rgb(8, 8, 22);
            col = col + Lerp(Rgb(40, 16, 60), Rgb(16, 40, 70), m) * cloud;
            col = col + Rgb(50, 30, 40) * Smooth(0.68, 0.85, n) * m;
            c.Set(x, y, col);
        }
    }
    StarDots(c, 260, 23, 110);
    return c;
}

Canvas Clouds() {
    Canvas c(440, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 440; ++x) {
            double n = TileNoise(x, y, 80, 31, 5);
            double d = n - 0.5;
            if (d <= 0) continue;
            double shade = TileNoise(x, y + 6, 80, 31, 5) - n;  // lit from above
            double top = Clamp(0.7 + shade * 8, 0.35, 1.2);
            Color col = Lerp(Rgb(40, 46, 64), Rgb(104, 110, 128), Smooth(0.0, 0.2, d)) * top;
            c.Set(x, y, col);
        }
    }
    return c;
}

Canvas Plating() {
    // Panels on a grid that divides 480, so that the tile repeats without a seam.
    Canvas c(640, 480);
    const int cellW = 40, cellH = 60;
    for (int gy = 0; gy < 480 / cellH; ++gy) {
        for (int gx = 0; gx < 640 / cellW; ++gx) {
            Rng rng(HashName("plate") + gy * 131 + gx * 7);
            int kind = rng.Int(0, 9);
            double x0 = gx * cellW, y0 = gy * cellH;
            if (kind == 0) continue;  // an open trench: black, stars show
            Color base = Lerp(Rgb(44, 48, 58), Rgb(62, 64, 72), rng.Unit());
            Sdf panel =
                Box(x0 + cellW / 2.0, y0 + cellH / 2.0, cellW / 2.0 - 1, cellH / 2.0 - 1, 2);
            FillBevel(c, panel, base, 3, 0.5);
            if (kind <= 2) {
                // Vent slots.
                for (int i = 0; i < 5; ++i) {
                    Fill(c, Box(x0 + cellW / 2.0, y0 + 12 + i * 9, 12, 2), Rgb(18, 20, 26));
                }
            } else if (kind == 3) {
                Lamp(c, x0 + cellW / 2.0, y0 + cellH / 2.0, 4, Rgb(120, 60, 40));
            } else {
                for (int i = 0; i < 4; ++i) {
                    double rx = x0 + ((i & 1) ? cellW - 5 : 5), ry = y0 + ((i & 2) ? cellH - 5 : 5);
                    Fill(c, Circle(rx, ry, 1.3), Rgb(86, 88, 98));
                }
            }
        }
    }
    // Pipes running the whole height join across the seam by construction.
    for (int x : {140, 300, 460}) {
        FillWith(c, Box(x, 240, 7, 260), [x](double px, double, double) {
            double t = (px - (x - 7)) / 14.0;
            return Lerp(Rgb(40, 44, 50), Rgb(80, 84, 92), 1 - std::fabs(t - 0.35) * 1.6);
        });
        for (int y = 30; y < 480; y += 60) Fill(c, Box(x, y, 9, 3), Rgb(58, 60, 68));
    }
    return c;
}

Canvas SidePanel(uint32_t seed) {
    Canvas c(100, 480);
    for (int i = 0; i < 8; ++i) {
        Rng rng(seed + i);
        Sdf panel = Box(50, 30 + i * 60, 46, 28, 3);
        FillBevel(c, panel, Lerp(Rgb(40, 44, 56), Rgb(58, 62, 74), rng.Unit()), 3, 0.5);
        Stroke(c, panel, Rgb(20, 22, 28), 1);
        Lamp(c, 20, 30 + i * 60, 3, Rgb(60, 140, 200));
    }
    return c;
}

// --- letters ------------------------------------------------------------------------------

// Chrome: a bright sky above the middle line, a dark horizon, warm ground below.
std::function<Color(double, double, double)> Chrome(double top, double height) {
    return [top, height](double, double y, double depth) {
        double t = Clamp((y - top) / height, 0, 1);
        Color col;
        if (t < 0.5) {
            col = Lerp(Rgb(250, 252, 255), Rgb(140, 170, 210), t * 2);
        } else {
            col = Lerp(Rgb(70, 80, 110), Rgb(230, 200, 160), (t - 0.5) * 2);
        }
        return col * (0.8 + 0.2 * Clamp(depth / 2, 0, 1));
    };
}

auto Plain(Color col) {
    return [col](double, double, double) { return col; };
}

// The name in large metallic letters with a dark outline.
void Logo(Canvas& c, double cx, double y, double height) {
    double thick = height * 0.17;
    double w = StrokeTextWidth("TOLVANE", height);
    Sdf outline = StrokeTextShape("TOLVANE", cx - w / 2, y, height, thick + 4);
    Fill(c, outline, Rgb(20, 26, 44));
    StrokeText(c, "TOLVANE", cx - w / 2, y, height, thick, Chrome(y - thick / 2, height + thick));
}

// --- the player's ship --------------------------------------------------------------------

// The ship as flat parts with a height: rolling it about its long axis narrows the side that
// dips and lights the side that turns towards the light.
struct ShipPart {
    std::vector<std::array<double, 3>> pts;  // u, v, z (v: -1 nose, +1 tail)
    Color col;
    bool upright = false;  // a fin standing on the hull rather than lying flat
};

std::vector<ShipPart> ShipParts() {
    const Color hull = Rgb(170, 186, 210), wing = Rgb(130, 146, 176), fin = Rgb(96, 110, 150);
    const Color canopy = Rgb(60, 140, 230);
    return {
        {{{0, -0.15, 0}, {0.95, 0.45, -0.06}, {0.95, 0.62, -0.06}, {0.22, 0.55, 0}}, wing},
        {{{0, -0.15, 0}, {-0.95, 0.45, -0.06}, {-0.95, 0.62, -0.06}, {-0.22, 0.55, 0}}, wing},
        {{{0, -1.0, 0.05},
          {0.16, -0.55, 0.12},
          {0.2, 0.7, 0.12},
          {0.12, 0.95, 0.1},
          {-0.12, 0.95, 0.1},
          {-0.2, 0.7, 0.12},
          {-0.16, -0.55, 0.12}},
         hull},
        {{{0.3, 0.4, 0.05}, {0.36, 0.5, 0.45}, {0.38, 0.82, 0.45}, {0.33, 0.85, 0.05}}, fin, true},
        {{{-0.3, 0.4, 0.05}, {-0.36, 0.5, 0.45}, {-0.38, 0.82, 0.45}, {-0.33, 0.85, 0.05}},
         fin,
         true},
        {{{0, -0.6, 0.2},
          {0.08, -0.4, 0.22},
          {0.07, -0.15, 0.22},
          {-0.07, -0.15, 0.22},
          {-0.08, -0.4, 0.22}},
         canopy},
    };
}

void DrawShip(Canvas& c, double cx, double cy, double halfW, double halfH, double roll) {
    double cr = Cos(roll), sr = Sin(roll);
    for (const ShipPart& part : ShipParts()) {
        std::vector<std::pair<double, double>> pts;
        for (const auto& p : part.pts) {
            double x = p[0] * cr - p[2] * sr;
            pts.push_back({cx + x * halfW, cy + p[1] * halfH});
        }
        // The normal of a flat part (0, 0, 1) rolled; an upright fin faces outwards (+-1, 0, 0).
        double side = part.pts[0][0] > 0 ? 1.0 : -1.0;
        double nx = part.upright ? side * cr : -sr;
        double nz = part.upright ? -side * sr : cr;
        double lit = Clamp(0.55 + 0.45 * (nz * 0.8 - nx * 0.6), 0.3, 1.25);
        Sdf shape = Polygon(pts);
        FillBevel(c, shape, part.col * lit, 2, 0.45);
        Stroke(c, shape, Rgb(30, 36, 56), 0.8);
    }
    // Engine glows at the tail and a nose light.
    Glow(c, cx - 0.08 * halfW * cr, cy + 0.97 * halfH, halfW * 0.11, Rgb(0.4, 0.7, 1.0), 1.0);
    Glow(c, cx + 0.08 * halfW * cr, cy + 0.97 * halfH, halfW * 0.11, Rgb(0.4, 0.7, 1.0), 1.0);
}

Canvas ShipSheet() {
    // Column 3 level; 4, 5, 6 rolling further while moving left; 2, 1, 0 while moving right.
    return MakeStrip(7, 60, 70, [](Canvas& c, int col) {
        double roll = (col - 3) * 0.3;
        DrawShip(c, 30, 35, 27, 32, roll);
    });
}

// --- score panel pictures -----------------------------------------------------------------

Canvas BigDigits() {
    Canvas c(200, 25);
    for (int d = 0; d < 10; ++d) {
        std::string s(1, static_cast<char>('0' + d));
        StrokeText(c, s, 20 * d + 4.5, 2.5, 19, 3.2, Chrome(1, 21));
    }
    return c;
}

Canvas Panel() {
    Canvas c(224, 80);
    // Small digits, 7 x 10 each from x 8.
    for (int d = 0; d < 10; ++d) {
        std::string s(1, static_cast<char>('0' + d));
        PixelText(c, s, 8 + 7 * d + 1, 71, Rgb(200, 230, 255));
    }
    // The game-over banner, 55 x 10 at (81, 70), stretched up to 300 x 270 by the game: letters
    // only, so that the field stays visible between them.
    Canvas text(55, 10);
    PixelText(text, "GAME OVER", 1, 1, Rgb(255, 255, 255));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 55; ++x) {
            if (text.Get(x, y).r > 0)
                c.Set(81 + x, 70 + y, Lerp(Rgb(255, 230, 120), Rgb(255, 70, 40), y / 8.0));
        }
    }
    // Star streaks: 3 x 10, bright head at the bottom (they fall), seven tints.
    const Color tints[7] = {Rgb(255, 255, 255), Rgb(170, 190, 255), Rgb(255, 230, 170),
                            Rgb(120, 140, 200), Rgb(200, 200, 220), Rgb(255, 180, 180),
                            Rgb(90, 100, 140)};
    for (int v = 0; v < 7; ++v) {
        for (int y = 0; y < 10; ++y) {
            double k = (y + 1) / 10.0;
            c.Set(139 + 3 * v + 1, 70 + y, tints[v] * (0.15 + 0.85 * k * k));
            if (y >= 7) {
                c.Set(139 + 3 * v, 70 + y, tints[v] * 0.3);
                c.Set(139 + 3 * v + 2, 70 + y, tints[v] * 0.3);
            }
        }
    }
    // Labels: a bomb and "x" (bomb counter), a small ship and "x" (life counter).
    Fill(c, Circle(176, 75, 4), Rgb(255, 150, 60));
    Fill(c, Segment(178, 71, 181, 69.5, 0.7), Rgb(255, 230, 140));
    PixelText(c, "x", 184, 71, Rgb(200, 230, 255));
    Fill(c, Polygon({{206, 70.5}, {211, 79}, {201, 79}}), Rgb(180, 200, 230));
    PixelText(c, "x", 214, 71, Rgb(200, 230, 255));
    // The name in the unused top part, for whoever opens the file.
    PixelText(c, "TOLVANE", 8, 8, Rgb(90, 100, 130), 2);
    return c;
}

// --- full-field pictures ------------------------------------------------------------------

void Frame(Canvas& c, double cx, double cy, double hw, double hh, Color edge) {
    Sdf box = Box(cx, cy, hw, hh, 6);
    Fill(c, box, Rgb(12, 16, 30), 0.95);
    Stroke(c, box, edge, 2);
}

Canvas Title() {
    Canvas c(440, 480);
    StarDots(c, 120, 41, 160);
    // The ship climbing out of a glow.
    Glow(c, 220, 360, 60, Rgb(0.15, 0.25, 0.5), 0.6);
    DrawShip(c, 220, 330, 70, 84, 0);
    Logo(c, 220, 96, 58);
    StrokeTextCentered(c, "VERTICAL SHOOTING", 220, 176, 12, 2, Plain(Rgb(150, 180, 230)));
    StrokeTextCentered(c, "PRESS ENTER", 220, 446, 14, 2.4, Plain(Rgb(255, 220, 120)));
    return c;
}

void MenuLine(Canvas& c, double y, const char* key, const char* text) {
    double half = StrokeTextWidth(key, 14) / 2 + 7;
    Sdf keyBox = Box(96, y + 7, half, 12, 4);  // wide enough for SPACE
    FillBevel(c, keyBox, Rgb(70, 80, 110), 2, 0.5);
    StrokeTextCentered(c, key, 96, y, 14, 2.4, Plain(Rgb(255, 230, 140)));
    StrokeText(c, text, 150, y, 14, 2.2, Plain(Rgb(210, 220, 240)));
}

Canvas LevelSelect() {
    Canvas c(440, 480);
    StarDots(c, 80, 51, 120);
    Logo(c, 220, 34, 40);
    StrokeTextCentered(c, "SELECT LEVEL", 220, 108, 16, 2.6, Plain(Rgb(150, 200, 255)));
    Frame(c, 220, 188, 190, 54, Rgb(90, 130, 200));
    MenuLine(c, 156, "F1", "LEVEL 1");
    MenuLine(c, 196, "F2", "LEVEL 3");
    StrokeTextCentered(c, "OPTIONS", 220, 262, 14, 2.4, Plain(Rgb(150, 200, 255)));
    Frame(c, 220, 360, 190, 76, Rgb(90, 130, 200));
    MenuLine(c, 300, "SPACE", "NO BACKGROUND");
    MenuLine(c, 330, "M", "MOUSE");
    MenuLine(c, 360, "K", "KEYBOARD");
    MenuLine(c, 390, "O", "NO DEATH");
    return c;
}

Canvas ShipSelect() {
    Canvas c(440, 480);
    StarDots(c, 80, 61, 120);
    Logo(c, 220, 34, 40);
    StrokeTextCentered(c, "SELECT SHIP", 220, 108, 16, 2.6, Plain(Rgb(150, 200, 255)));
    DrawShip(c, 130, 250, 50, 60, 0);
    DrawShip(c, 310, 250, 50, 60, 0.35);
    StrokeTextCentered(c, "F5", 130, 340, 16, 2.6, Plain(Rgb(255, 230, 140)));
    StrokeTextCentered(c, "F6", 310, 340, 16, 2.6, Plain(Rgb(255, 230, 140)));
    return c;
}

Canvas Ending(const char* line) {
    Canvas c(300, 100);
    Logo(c, 150, 10, 36);
    StrokeTextCentered(c, line, 150, 68, 13, 2.2, Plain(Rgb(255, 220, 140)));
    return c;
}

Canvas Continue() {
    Canvas c(200, 100);
    Frame(c, 100, 50, 96, 46, Rgb(255, 200, 90));
    StrokeTextCentered(c, "CONTINUE?", 100, 20, 18, 3, Chrome(20, 18));
    StrokeTextCentered(c, "Y / N", 100, 58, 18, 3, Plain(Rgb(255, 220, 120)));
    return c;
}

Canvas Message() {
    Canvas c(200, 100);
    Frame(c, 100, 50, 96, 46, Rgb(120, 200, 255));
    StrokeTextCentered(c, "STAGE CLEAR", 100, 40, 16, 2.6, Chrome(40, 16));
    return c;
}

Canvas FlyIn() {
    Canvas c(440, 380);
    Glow(c, 220, 330, 50, Rgb(0.15, 0.3, 0.6), 0.7);
    DrawShip(c, 220, 190, 150, 180, 0);
    return c;
}

}  // namespace

void AddScreenPictures(PictureSet& out) {
    out.push_back({"BBACK1S", Islands()});
    out.push_back({"BBACK2S", Nebula()});
    out.push_back({"BBACK3S", Clouds()});
    out.push_back({"BBACK6S", Plating()});
    out.push_back({"RPANEL3R", SidePanel(301)});
    out.push_back({"RPANEL2R", SidePanel(302)});
    out.push_back({"TITLEC", Title()});
    out.push_back({"LEVEL1", LevelSelect()});
    out.push_back({"LEVEL0", ShipSelect()});
    out.push_back({"MYGOODN", Ending("MISSION COMPLETE")});
    out.push_back({"MYEND", Ending("THE END")});
    out.push_back({"MYENDF", Ending("SEE YOU AGAIN")});
    out.push_back({"CONTINU1", Continue()});
    out.push_back({"MESO1", Message()});
    out.push_back({"OPMY1", FlyIn()});
    out.push_back({"SUJI09", BigDigits()});
    out.push_back({"MYMY", Panel()});
    out.push_back({"MYME1", ShipSheet()});
}

}  // namespace assetgen
