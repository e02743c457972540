// Enemy and boss bullets: small bright cores with soft halos on black (drawn additively).
// Colour tells the kind: round pellets pink-red, aimed shots orange, rings and fans violet,
// beams and chains blue-white; the shape tells the rest.
#include <cmath>

#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

// Selects the branch in DrawBullet. It fixes the shape only; colour and size come from the caller.
enum class Kind { Pellet, Needle, Drop, Arrow, Ring, Link, Sparkle, Crescent, Bead };

// These colours are on a 0..1 scale, the form Glow and GlowLine take directly.
const Color kPink = Rgb(1.0, 0.28, 0.42);
const Color kRed = Rgb(1.0, 0.32, 0.2);
const Color kMagenta = Rgb(1.0, 0.3, 0.75);
const Color kOrange = Rgb(1.0, 0.5, 0.12);
const Color kViolet = Rgb(0.68, 0.32, 1.0);
const Color kBlue = Rgb(0.45, 0.68, 1.0);
const Color kCyan = Rgb(0.3, 0.85, 1.0);
const Color kGreen = Rgb(0.4, 1.0, 0.45);
const Color kAmber = Rgb(1.0, 0.75, 0.25);

// One bullet centred at (cx, cy), `size` across, pointing along (dx, dy) (unit vector),
// at animation phase 0..1.
void DrawBullet(Canvas& c, double cx, double cy, Kind kind, double size, double dx, double dy,
                Color col, double phase) {
    // The heading turned a quarter turn; kDown (0, 1) gives (-1, 0).
    double px = -dy, py = dx;  // across the heading
    double s = size;
    switch (kind) {
        case Kind::Pellet: {
            // The radius swings between 0.88 and 1.12 times its base over one phase cycle, and is
            // exactly 1.0 at phase 0.
            double pulse = 1.0 + 0.12 * Sin(phase * 2 * kPi);
            Glow(c, cx, cy, s * 0.2 * pulse, col, 1.0);
            break;
        }
        case Kind::Bead: {
            Glow(c, cx, cy, s * 0.2, col, 1.0);
            // A smaller white centre over the coloured halo.
            Glow(c, cx, cy, s * 0.09, Rgb(1, 1, 1), 0.6);
            break;
        }
        case Kind::Needle: {
            // The streak runs from 0.36 size ahead to 0.36 size behind the centre. A 30-pixel
            // needle spans about 21.6 pixels, with its head glow just behind the tip.
            double hx = cx + dx * s * 0.36, hy = cy + dy * s * 0.36;
            GlowLine(c, hx, hy, cx - dx * s * 0.36, cy - dy * s * 0.36, s * 0.08, col, 0.9);
            Glow(c, hx - dx * s * 0.06, hy - dy * s * 0.06, s * 0.1, col, 0.9);
            break;
        }
        case Kind::Drop: {
            // The head sits only 0.16 size ahead while the tail trails 0.38 behind, so the bulk of
            // the drop leads.
            double hx = cx + dx * s * 0.16, hy = cy + dy * s * 0.16;
            GlowLine(c, hx, hy, cx - dx * s * 0.38, cy - dy * s * 0.38, s * 0.06, col, 0.7);
            Glow(c, hx, hy, s * 0.15, col, 1.0);
            break;
        }
        case Kind::Arrow: {
            double tx = cx + dx * s * 0.36, ty = cy + dy * s * 0.36;
            double bx = cx - dx * s * 0.22, by = cy - dy * s * 0.22;
            double nx = cx - dx * s * 0.06, ny = cy - dy * s * 0.06;
            double w = s * 0.22;
            // Tip, barb, notch, barb. The notch lies between the barbs and the centre, which makes
            // the outline concave at the back.
            Sdf arrow = Polygon(
                {{tx, ty}, {bx + px * w, by + py * w}, {nx, ny}, {bx - px * w, by - py * w}});
            Glow(c, cx + dx * s * 0.1, cy + dy * s * 0.1, s * 0.14, col, 0.6);
            // Fill gets the 0..1 colour multiplied by 230, unlike the glows, which take it as it
            // is.
            Fill(c, arrow, col * 230, 0.85);
            Glow(c, tx - dx * s * 0.1, ty - dy * s * 0.1, s * 0.06, Rgb(1, 1, 0.8), 0.8);
            break;
        }
        case Kind::Ring: {
            double r = s * 0.27;
            // Sixteen segments of pi/8 close the full circle.
            for (int k = 0; k < 16; ++k) {
                double a0 = k * kPi / 8, a1 = (k + 1) * kPi / 8;
                GlowLine(c, cx + Cos(a0) * r, cy + Sin(a0) * r, cx + Cos(a1) * r, cy + Sin(a1) * r,
                         s * 0.055, col, 0.55);
            }
            // The white spark goes once round the ring per phase cycle; a 16-cell strip moves it
            // 22.5 degrees per cell.
            double a = phase * 2 * kPi;
            Glow(c, cx + Cos(a) * r, cy + Sin(a) * r, s * 0.08, Rgb(1, 1, 1), 0.7);
            Glow(c, cx, cy, s * 0.08, col, 0.6);
            break;
        }
        case Kind::Link: {
            // The link is an ellipse with a long half-axis of 0.34 size along the heading and 0.16
            // across it.
            double ra = s * 0.34, rb = s * 0.16;
            for (int k = 0; k < 16; ++k) {
                double a0 = k * kPi / 8, a1 = (k + 1) * kPi / 8;
                double x0 = cx + dx * Cos(a0) * ra + px * Sin(a0) * rb;
                double y0 = cy + dy * Cos(a0) * ra + py * Sin(a0) * rb;
                double x1 = cx + dx * Cos(a1) * ra + px * Sin(a1) * rb;
                double y1 = cy + dy * Cos(a1) * ra + py * Sin(a1) * rb;
                GlowLine(c, x0, y0, x1, y1, s * 0.05, col, 0.7);
            }
            // The leading end burns brightest, so a chain reads in the way it moves.
            Glow(c, cx + dx * ra * 0.75, cy + dy * ra * 0.75, s * 0.1, col, 1.0);
            break;
        }
        case Kind::Sparkle: {
            // The cross turns a quarter turn over a full phase cycle. Its four arms look the same
            // after that quarter turn, so the last cell runs smoothly back into the first.
            double a = phase * kPi / 2;
            for (int k = 0; k < 2; ++k) {
                double ux = Cos(a + k * kPi / 2), uy = Sin(a + k * kPi / 2);
                GlowLine(c, cx - ux * s * 0.38, cy - uy * s * 0.38, cx + ux * s * 0.38,
                         cy + uy * s * 0.38, s * 0.045, col, 0.7);
            }
            Glow(c, cx, cy, s * 0.16, col, 0.9);
            break;
        }
        case Kind::Crescent: {
            // An arc bulging along the heading, horns trailing.
            double r = s * 0.3;
            // The arc's centre is pulled back so that the arc's middle, at angle 0, sits 0.45 r
            // ahead of (cx, cy).
            double ox = cx - dx * r * 0.55, oy = cy - dy * r * 0.55;
            // k runs from -6 to 5: twelve segments of 0.2 radians, spanning -1.2 to 1.2 about the
            // heading.
            for (int k = -6; k < 6; ++k) {
                double a0 = k * 0.2, a1 = (k + 1) * 0.2;
                double x0 = ox + (dx * Cos(a0) - dy * Sin(a0)) * r;
                double y0 = oy + (dx * Sin(a0) + dy * Cos(a0)) * r;
                double x1 = ox + (dx * Cos(a1) - dy * Sin(a1)) * r;
                double y1 = oy + (dx * Sin(a1) + dy * Cos(a1)) * r;
                // |k + 0.5| runs from 0.5 to 5.5, so fade goes from about 0.92 in the middle to
                // about 0.15 at the horns. Both width and brightness thin towards the horns.
                double fade = 1.0 - std::fabs(k + 0.5) / 6.5;
                GlowLine(c, x0, y0, x1, y1, s * (0.03 + 0.05 * fade), col, 0.4 + 0.5 * fade);
            }
            break;
        }
    }
}

// A heading in canvas coordinates, with y growing downwards, so kUp is (0, -1).
struct Dir {
    double x, y;
};
constexpr Dir kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

// Still bullets, one picture each. `turned` marks pictures drawn by the rotating blit.
struct BulletRow {
    const char* name;
    int w, h;
    Kind kind;
    Dir dir;
    Color col;
    bool turned;
};

// Rows marked turned are cut to the rotation circle after drawing, which clears their corners,
// first row and first column.
const BulletRow kBullets[] = {
    {"VAL11", 16, 16, Kind::Pellet, kUp, kPink, false},
    {"VAL12", 16, 16, Kind::Pellet, kUp, kRed, false},
    {"VAL13", 16, 16, Kind::Pellet, kUp, kMagenta, false},
    {"VALL20", 20, 20, Kind::Pellet, kUp, kPink, false},
    {"VAL20", 20, 20, Kind::Pellet, kUp, kRed, false},
    {"ZAL20", 20, 20, Kind::Sparkle, kUp, kAmber, false},
    {"VAL30w", 30, 30, Kind::Ring, kUp, kViolet, false},
    {"VAL15L", 15, 30, Kind::Needle, kDown, kPink, false},
    {"VAL30L", 30, 60, Kind::Needle, kDown, kPink, false},
    {"VAL40L", 39, 39, Kind::Arrow, kUp, kOrange, true},
    {"VAL20w", 19, 19, Kind::Drop, kLeft, kViolet, true},
    {"VAL21w", 19, 19, Kind::Drop, kRight, kViolet, true},
    {"VALL301", 30, 30, Kind::Needle, kUp, kOrange, true},
    {"VALL302", 30, 30, Kind::Arrow, kUp, kRed, true},
    {"VALL3011", 30, 30, Kind::Needle, kUp, kBlue, true},
    {"VALL3013", 30, 30, Kind::Drop, kLeft, kViolet, true},
    {"VALL3014", 30, 30, Kind::Drop, kRight, kViolet, true},
    {"VALL3015", 30, 30, Kind::Link, kLeft, kBlue, true},
    {"VALL3016", 30, 30, Kind::Link, kRight, kBlue, true},
    {"VAL3015A", 30, 30, Kind::Link, kLeft, kCyan, true},
    {"VAL3016A", 30, 30, Kind::Link, kRight, kCyan, true},
    {"VALL3017", 30, 30, Kind::Drop, kLeft, kBlue, true},
    {"VALL3018", 30, 30, Kind::Drop, kRight, kBlue, true},
    {"VAL3017A", 30, 30, Kind::Needle, kLeft, kCyan, true},
    {"VAL3018A", 30, 30, Kind::Needle, kRight, kCyan, true},
    {"VALL3019", 30, 30, Kind::Needle, kUp, kGreen, true},
    {"VALL3020", 30, 30, Kind::Arrow, kUp, kGreen, true},
    {"KOR3", 20, 20, Kind::Bead, kUp, kBlue, false},
    {"KOR4", 30, 30, Kind::Bead, kUp, kBlue, false},
    {"KOR5", 40, 40, Kind::Bead, kUp, kBlue, false},
    {"KOR6", 50, 50, Kind::Bead, kUp, kBlue, false},
    {"KOR7", 20, 20, Kind::Bead, kUp, Rgb(0.85, 0.35, 1.0), false},  // the beads that hurt
    {"KOR8", 20, 20, Kind::Bead, kUp, kCyan, false},
};

// Animated strips: `cells` frames of one bullet, or one member per cell whose heading turns
// from `fromDeg` to `toDeg` (0 = straight down, positive = drifting right).
struct StripRow {
    const char* name;
    int cells, size;
    Kind kind;
    Color col;
    bool members;
    double fromDeg, toDeg;
};

// In members rows, fromDeg and toDeg set each cell's heading and the phase stays 0. Other rows
// draw a straight-down bullet whose phase steps with the cell, and they ignore the angles.
const StripRow kStrips[] = {
    {"VAL1", 16, 16, Kind::Pellet, Rgb(1.0, 0.35, 0.85), false, 0, 0},
    {"VAL2", 16, 16, Kind::Sparkle, kAmber, false, 0, 0},
    {"VAL3", 16, 16, Kind::Ring, kViolet, false, 0, 0},
    {"VAL16241", 24, 16, Kind::Ring, kOrange, false, 0, 0},
    {"VAL20241", 24, 20, Kind::Ring, Rgb(0.85, 0.3, 1.0), false, 0, 0},
    {"VAL201", 7, 20, Kind::Pellet, kGreen, false, 0, 0},
    {"VAL401", 5, 40, Kind::Crescent, kViolet, true, -36, 36},
    {"VAL402", 5, 40, Kind::Crescent, kBlue, true, -36, 36},
    {"VAL404", 7, 40, Kind::Crescent, kMagenta, true, -42, 42},
    {"VAL405", 7, 40, Kind::Drop, kCyan, true, -42, 42},
    {"VAL151L", 2, 30, Kind::Needle, kPink, true, 45, -45},
};

}  // namespace

void AddBulletPictures(PictureSet& out) {
    for (const BulletRow& b : kBullets) {
        Canvas c(b.w, b.h);
        // Square rows get their side. For the 15x30 and 30x60 needles both lines give the height,
        // so the streak runs the long way.
        double size = b.w < b.h ? b.h : b.w;
        if (b.w != b.h) size = b.h;  // the long side carries the streak
        DrawBullet(c, b.w / 2.0, b.h / 2.0, b.kind, size, b.dir.x, b.dir.y, b.col, 0);
        if (b.turned) KeepInsideRotationCircle(c);
        out.push_back({b.name, c});
    }
    for (const StripRow& s : kStrips) {
        // The lambda holds the row by reference. MakeStrip calls it before returning, while the
        // row is still in scope.
        out.push_back({s.name, MakeStrip(s.cells, s.size, s.size, [&](Canvas& c, int i) {
                           double dx = 0, dy = 1;
                           if (s.members) {
                               // A straight-line step from fromDeg to toDeg, so members rows need
                               // at least two cells. VAL401 with five cells gives -36, -18, 0, 18
                               // and 36 degrees; VAL151L with two gives 45 and then -45.
                               double deg = s.fromDeg + (s.toDeg - s.fromDeg) * i / (s.cells - 1);
                               // A left member drifts towards -x, so its heading turns that way.
                               double a = deg * kPi / 180;
                               // Sine for x and cosine for y make 0 degrees point to (0, 1),
                               // straight down, and positive angles lean towards +x.
                               dx = Sin(a), dy = Cos(a);
                           }
                           // Frame strips step the phase by i / cells and never reach 1. VAL1 runs
                           // 0, 1/16, up to 15/16, so the loop wraps without a repeated frame.
                           double phase = s.members ? 0.0 : static_cast<double>(i) / s.cells;
                           DrawBullet(c, s.size / 2.0, s.size / 2.0, s.kind, s.size, dx, dy, s.col,
                                      phase);
                       })});
    }
}

}  // namespace assetgen
