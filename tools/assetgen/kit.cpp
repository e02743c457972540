/*
 * Implements the kit's deterministic math, seeded generator and name hash, a float RGB canvas,
 * signed-distance shapes, painters, value noise and a 24-bit BMP encoder. Each shape is an Sdf
 * whose lambda captures its parameters, or the shapes it combines, by value, together with a box
 * that painters use to limit which pixels they visit. Painters walk that box grown by a margin,
 * sample the distance at each pixel centre and turn it into coverage for Canvas::Blend, while
 * glows pile up light with Canvas::Add. Finish then quantises the canvas in place, and EncodeBmp
 * rounds and clamps each channel again as it writes rows bottom-up.
 */
#include "tools/assetgen/kit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// A NaN v fails both comparisons and comes back unchanged.
double Clamp(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

double Smooth(double e0, double e1, double x) {
    // t is x's position from e0 to e1, clamped to [0, 1], so e1 may lie below e0 for a falling
    // edge, as GlowLight uses it: Smooth(2.2, 0, 1.1) gives t = 0.5 and returns 0.25 * 2 = 0.5.
    double t = Clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Mix(double a, double b, double t) {
    // Linear interpolation: t = 0 gives a and t = 1 gives b. t is not clamped, so values outside
    // [0, 1] extrapolate.
    return a + (b - a) * t;
}

double Sin(double x) {
    // Reduce to [-pi, pi], then to [-pi/2, pi/2]; a Taylor series is exact enough there.
    double turns = std::floor(x / (2.0 * kPi) + 0.5);
    // turns is x / 2pi rounded to the nearest integer; for x = 7 it is floor(1.114 + 0.5) = 1,
    // leaving x = 7 - 6.283 = 0.717.
    x -= turns * 2.0 * kPi;
    // These use sin(x) = sin(pi - x) and sin(x) = sin(-pi - x) to bring |x| to at most pi/2; for
    // example, 2.5 becomes 0.642.
    if (x > kPi / 2) x = kPi - x;
    if (x < -kPi / 2) x = -kPi - x;
    double x2 = x * x;
    double term = x, sum = x;
    // Nine terms follow x, each being the previous one times -x^2 / ((2n)(2n + 1)): -x^3/3!,
    // x^5/5!, and so on up to x^19/19!.
    for (int n = 1; n < 10; ++n) {
        term = -term * x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

double Cos(double x) {
    // cos(x) = sin(x + pi/2), so Cos shares Sin's range reduction.
    return Sin(x + kPi / 2);
}

double Exp(double x) {
    // Halve the argument until it is small, sum a short series, square back up.
    int halvings = 0;
    // Each halving is undone later by one squaring, because e^x = (e^(x/2))^2. The loop stops
    // after at most 61 halvings even when halving never brings x into range. A NaN fails both
    // tests and is not halved at all.
    while (x < -0.5 || x > 0.5) {
        x *= 0.5;
        ++halvings;
        if (halvings > 60) break;
    }
    double term = 1.0, sum = 1.0;
    // Taylor series 1 + x + x^2/2! + ... + x^11/11! on |x| <= 0.5.
    for (int n = 1; n < 12; ++n) {
        term = term * x / n;
        sum += term;
    }
    // For x = 3, three halvings reach 0.375, and squaring e^0.375 three times gives e^3.
    for (int i = 0; i < halvings; ++i) sum *= sum;
    return sum;
}

uint32_t Rng::Next() {
    // Xorshift with shifts 12, 25 and 27 advances state_. The output is the top 32 bits of state_
    // times a fixed constant, while state_ itself keeps only the xorshift result.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::Unit() {
    // Dividing by 2^32 maps the largest Next, 4294967295, just below 1.
    return Next() / 4294967296.0;
}
double Rng::Range(double lo, double hi) {
    // With lo > hi the results fall in (hi, lo] instead.
    return lo + (hi - lo) * Unit();
}
int Rng::Int(int lo, int hi) {
    // The range holds hi - lo + 1 values, picked by modulo: Int(2, 6) takes Next() % 5 and adds 2.
    return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
}

uint64_t HashName(std::string_view name) {
    // FNV-1a: each byte is xored in and then multiplied by the 64-bit FNV prime. Bytes are read as
    // unsigned, so chars above 127 hash alike whether char is signed or not.
    uint64_t h = 1469598103934665603ull;
    for (char ch : name) {
        h ^= static_cast<unsigned char>(ch);
        h *= 1099511628211ull;
    }
    return h;
}

// Channels are not clamped here, so values may pass 255 until Finish or EncodeBmp.
Color operator*(Color c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
// Per-channel Mix with t unclamped.
Color Lerp(Color a, Color b, double t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

// Pixels are stored row-major at index y * w + x and start black. The width is widened to size_t
// before the multiply.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

Color Canvas::Get(int x, int y) const {
    // Out-of-range coordinates read as black.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Canvas::Set(int x, int y, Color c) {
    // Writes outside the canvas are dropped, so shapes may hang over the edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Canvas::Blend(int x, int y, Color c, double a) {
    // Coverage at or below 0 does nothing, and coverage above 1 counts as 1; a = 0.25 moves the
    // pixel a quarter of the way toward c.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Color& p = px_[static_cast<size_t>(y) * w_ + x];
    p = Lerp(p, c, a > 1 ? 1 : a);
}

// Light is summed without limit; channels can pass 255 here and are clamped later by Finish or
// EncodeBmp.
void Canvas::Add(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Color& p = px_[static_cast<size_t>(y) * w_ + x];
    p = p + c;
}

// Copies src with its top-left corner at (dx, dy). When keyed, a pixel whose three channels are
// all below 0.5 (so all would round to 0) is skipped, which makes black transparent. Pixels that
// fall off this canvas are dropped by Set.
void Canvas::Paste(const Canvas& src, int dx, int dy, bool keyed) {
    for (int y = 0; y < src.h_; ++y) {
        for (int x = 0; x < src.w_; ++x) {
            Color c = src.Get(x, y);
            if (keyed && c.r < 0.5 && c.g < 0.5 && c.b < 0.5) continue;
            Set(dx + x, dy + y, c);
        }
    }
}

// Each channel is clamped to [0, 255] and rounded, and then the brightest channel m decides the
// case. Below 4 the pixel becomes pure black. From 4 to 7 the colour is scaled by 8 / m so that
// its brightest channel reaches 8. From 8 up it is kept as rounded. For example, (6, 3, 0) becomes
// (8, 4, 0).
void Canvas::Finish() {
    for (Color& p : px_) {
        double r = std::round(Clamp(p.r, 0, 255));
        double g = std::round(Clamp(p.g, 0, 255));
        double b = std::round(Clamp(p.b, 0, 255));
        double m = std::max(r, std::max(g, b));
        if (m < 8) {
            if (m < 4) {
                r = g = b = 0;
            } else {
                // Keep the hue, lift the brightest channel to the first visible step.
                double k = 8.0 / m;
                // k is at most 2, at m = 4, so (4, 1, 1) becomes (8, 2, 2); the cap at 255 keeps
                // each channel within a byte.
                r = std::min(255.0, std::round(r * k));
                g = std::min(255.0, std::round(g * k));
                b = std::min(255.0, std::round(b * k));
                // If no channel reaches 8 after scaling, the pixel becomes grey 8, the darkest
                // level kept.
                if (std::max(r, std::max(g, b)) < 8) r = g = b = 8;
            }
        }
        p = {r, g, b};
    }
}

// --- shapes -------------------------------------------------------------------------------

namespace {

double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Bundles a distance function with its box from (x0, y0) to (x1, y1).
Sdf Make(std::function<double(double, double)> d, double x0, double y0, double x1, double y1) {
    return Sdf{std::move(d), x0, y0, x1, y1};
}

}  // namespace

// Distance from the centre minus r. Circle(10, 10, 3) is negative within radius 3, and its box
// runs from 7 to 13 on both axes.
Sdf Circle(double cx, double cy, double r) {
    return Make([=](double x, double y) { return Length(x - cx, y - cy) - r; }, cx - r, cy - r,
                cx + r, cy + r);
}

Sdf Box(double cx, double cy, double hw, double hh, double round) {
    return Make(
        [=](double x, double y) {
            // q is how far the point lies past a rectangle shrunk by round on each side. With
            // centre (0, 0), hw = 5, hh = 3, round = 0 and point (7, 0), qx = 2 and qy = -3,
            // giving distance 2.
            double qx = std::fabs(x - cx) - hw + round, qy = std::fabs(y - cy) - hh + round;
            double outside = Length(std::max(qx, 0.0), std::max(qy, 0.0));
            // Inside, both q are negative and min(max(qx, qy), 0) is minus the distance to the
            // nearest side. Outside, that term is 0 and the Euclidean part carries the distance.
            // Subtracting round again rounds the corners while the outer size stays hw by hh.
            return outside + std::min(std::max(qx, qy), 0.0) - round;
        },
        cx - hw, cy - hh, cx + hw, cy + hh);
}

Sdf Segment(double x0, double y0, double x1, double y1, double radius) {
    return Make(
        [=](double x, double y) {
            double px = x - x0, py = y - y0, bx = x1 - x0, by = y1 - y0;
            double bb = bx * bx + by * by;
            // h is the point's projection onto the segment as a fraction of its length, clamped so
            // that points past an end measure to that end. A zero-length segment uses its start
            // point, which gives a circle.
            double h = bb > 0 ? Clamp((px * bx + py * by) / bb, 0.0, 1.0) : 0.0;
            return Length(px - bx * h, py - by * h) - radius;
        },
        std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
        std::max(y0, y1) + radius);
}

Sdf Polygon(std::vector<std::pair<double, double>> pts) {
    // The box is the vertices' extent; starting from plus and minus 1e9 lets the first vertex set
    // all four sides.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [px, py] : pts) {
        x0 = std::min(x0, px), y0 = std::min(y0, py);
        x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    return Make(
        [pts](double x, double y) {
            size_t n = pts.size();
            double d = 1e18;
            bool inside = false;
            // Edges run from vertex j to vertex i, with j starting at the last vertex so that the
            // closing edge is included.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                double ax = pts[j].first, ay = pts[j].second;
                double bx = pts[i].first, by = pts[i].second;
                double ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
                double ee = ex * ex + ey * ey;
                double h = ee > 0 ? Clamp((wx * ex + wy * ey) / ee, 0.0, 1.0) : 0.0;
                double dx = wx - ex * h, dy = wy - ey * h;
                // This is the squared distance to the nearest point on the edge, found as in
                // Segment; the root is taken once, after the loop.
                d = std::min(d, dx * dx + dy * dy);
                // Even-odd rule: a ray running right from the point crosses this edge when the
                // edge straddles y and the crossing x lies to the right of the point, and each
                // crossing flips inside. The straddle test also guarantees ey is nonzero before
                // the division.
                if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
            }
            double dist = std::sqrt(d);
            return inside ? -dist : dist;
        },
        x0, y0, x1, y1);
}

// The absolute distance to the circle of radius r, less half the thickness, gives a band centred
// on r. The box spans the outer radius ro.
Sdf Ring(double cx, double cy, double r, double thickness) {
    double ro = r + thickness / 2;
    return Make(
        [=](double x, double y) { return std::fabs(Length(x - cx, y - cy) - r) - thickness / 2; },
        cx - ro, cy - ro, cx + ro, cy + ro);
}

Sdf Union(Sdf a, Sdf b) {
    // The box covers both boxes, and the distance is the smaller of the two.
    double x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0);
    double x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
    return Make([a = std::move(a), b = std::move(b)](
                    double x, double y) { return std::min(a(x, y), b(x, y)); },
                x0, y0, x1, y1);
}

Sdf Intersect(Sdf a, Sdf b) {
    // The distance is the larger of the two, so a point is inside only where it is inside both.
    // The box is the overlap of the two boxes and may be empty when they do not meet.
    double x0 = std::max(a.x0, b.x0), y0 = std::max(a.y0, b.y0);
    double x1 = std::min(a.x1, b.x1), y1 = std::min(a.y1, b.y1);
    return Make([a = std::move(a), b = std::move(b)](
                    double x, double y) { return std::max(a(x, y), b(x, y)); },
                x0, y0, x1, y1);
}

Sdf Rotated(Sdf s, double cx, double cy, double angle) {
    double c = Cos(angle), sn = Sin(angle);
    // Bounds: turn the four corners.
    double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
    double xs[2] = {s.x0, s.x1}, ys[2] = {s.y0, s.y1};
    for (double px : xs) {
        for (double py : ys) {
            double dx = px - cx, dy = py - cy;
            // Each corner of the old box is turned by angle about (cx, cy), and the new box holds
            // all four turned corners. For example, pi/2 turns (cx + 1, cy) to (cx, cy + 1).
            double rx = cx + dx * c - dy * sn, ry = cy + dx * sn + dy * c;
            bx0 = std::min(bx0, rx), by0 = std::min(by0, ry);
            bx1 = std::max(bx1, rx), by1 = std::max(by1, ry);
        }
    }
    return Make(
        [s = std::move(s), cx, cy, c, sn](double x, double y) {
            double dx = x - cx, dy = y - cy;
            // The query point gets the inverse turn, by -angle, so the shape itself appears turned
            // by +angle.
            return s(cx + dx * c + dy * sn, cy - dx * sn + dy * c);
        },
        bx0, by0, bx1, by1);
}

// --- painting -----------------------------------------------------------------------------

namespace {

template <typename F>
void ForBounds(const Canvas& c, const Sdf& s, double pad, F f) {
    // Visits each pixel in the box grown by pad on every side and clipped to the canvas. Callers
    // pass a pad of at least 1 because the anti-aliased fringe reaches half a pixel past the edge.
    int x0 = std::max(0, static_cast<int>(std::floor(s.x0 - pad)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.y0 - pad)));
    int x1 = std::min(c.Width() - 1, static_cast<int>(std::ceil(s.x1 + pad)));
    int y1 = std::min(c.Height() - 1, static_cast<int>(std::ceil(s.y1 + pad)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) f(x, y);
    }
}

}  // namespace

void Fill(Canvas& c, const Sdf& s, Color col, double alpha) {
    ForBounds(c, s, 1, [&](int x, int y) {
        // Samples at the pixel centre. Coverage 0.5 - d, clamped, gives a one-pixel ramp: d = 0
        // gives half coverage, d <= -0.5 full coverage and d >= 0.5 none. alpha then scales the
        // result.
        double d = s(x + 0.5, y + 0.5);
        double a = Clamp(0.5 - d, 0.0, 1.0) * alpha;
        if (a > 0) c.Blend(x, y, col, a);
    });
}

void FillWith(Canvas& c, const Sdf& s, const std::function<Color(double, double, double)>& f) {
    ForBounds(c, s, 1, [&](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        double d = s(px, py);
        double a = Clamp(0.5 - d, 0.0, 1.0);
        // f runs only where coverage is positive. It receives the depth inside the shape, which is
        // 0 on or outside the edge.
        if (a > 0) c.Blend(x, y, f(px, py, std::max(0.0, -d)), a);
    });
}

void FillBevel(Canvas& c, const Sdf& s, Color base, double bevel, double gloss) {
    // (lx, ly) is a unit vector toward the upper left, since y grows downward on the canvas
    // (EncodeBmp writes row 0 at the top).
    const double lx = -0.6, ly = -0.8;
    ForBounds(c, s, 1, [&](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        double d = s(px, py);
        double a = Clamp(0.5 - d, 0.0, 1.0);
        if (a <= 0) return;
        double depth = std::max(0.0, -d);
        double k = 1.0;
        if (depth < bevel) {
            // Central differences one pixel apart estimate the distance gradient, which points
            // away from the shape.
            double gx = s(px + 0.5, py) - s(px - 0.5, py);
            double gy = s(px, py + 0.5) - s(px, py - 0.5);
            double gl = Length(gx, gy);
            if (gl > 1e-6) {
                // The outward normal facing the light brightens; the far edge darkens.
                double lit = -(gx * lx + gy * ly) / gl;
                // The lighting fades linearly from full at the edge to nothing at depth bevel.
                // With gloss 0.55, lit 1, depth 1.5 and bevel 3, k = 1.275.
                k += gloss * lit * (1.0 - depth / bevel);
            }
        }
        // The brightness factor is held to [0.25, 2] before it scales base.
        c.Blend(x, y, base * Clamp(k, 0.25, 2.0), a);
    });
}

void Stroke(Canvas& c, const Sdf& s, Color col, double width) {
    // The pad is width + 1 because the line reaches width / 2 outside the box. |d| - width / 2 is
    // the distance to a band of that width centred on the edge, anti-aliased as in Fill.
    ForBounds(c, s, width + 1, [&](int x, int y) {
        double d = std::fabs(s(x + 0.5, y + 0.5)) - width / 2;
        double a = Clamp(0.5 - d, 0.0, 1.0);
        if (a > 0) c.Blend(x, y, col, a);
    });
}

namespace {

// Light at r radii from a glow's centre: a white-hot core inside half a radius, the colour out
// to about one radius, a soft halo to 2.2 radii.
Color GlowLight(double r, Color col, double intensity) {
    // t falls from 1 at the centre to 0 at r = 2.2, and halo = t^1.5 steepens it. core is 1 inside
    // r = 0.1 and 0 beyond 0.6. col is scaled by 255, so its channels act as fractions, while the
    // white is already in 0..255. At r = 1.1, t = 0.5 and halo is about 0.354, giving col * 90 *
    // intensity.
    double t = Smooth(2.2, 0.0, r);
    double halo = t * std::sqrt(t);
    double core = Smooth(0.6, 0.1, r);
    return col * (halo * 255.0 * intensity) + Rgb(255, 255, 255) * (core * 0.85 * intensity);
}

}  // namespace

void Glow(Canvas& c, double cx, double cy, double radius, Color col, double intensity) {
    // The box spans 2.2 radii around the centre plus one pixel, truncated to int and clipped to
    // the canvas.
    int x0 = std::max(0, static_cast<int>(cx - radius * 2.2) - 1);
    int x1 = std::min(c.Width() - 1, static_cast<int>(cx + radius * 2.2) + 1);
    int y0 = std::max(0, static_cast<int>(cy - radius * 2.2) - 1);
    int y1 = std::min(c.Height() - 1, static_cast<int>(cy + radius * 2.2) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // r is the pixel centre's distance in radii; from 2.2 on the halo is zero, so the
            // pixel is skipped.
            double r = Length(x + 0.5 - cx, y + 0.5 - cy) / radius;
            if (r >= 2.2) continue;
            // White-hot core fading into the colour of the halo.
            c.Add(x, y, GlowLight(r, col, intensity));
        }
    }
}

void GlowLine(Canvas& c, double x0, double y0, double x1, double y1, double radius, Color col,
              double intensity) {
    // A radius of 0 measures distance to the line itself, so the GlowLight falloff runs along its
    // length and rounds off at the ends.
    Sdf seg = Segment(x0, y0, x1, y1, 0);
    ForBounds(c, seg, radius * 2.2 + 1, [&](int x, int y) {
        double r = seg(x + 0.5, y + 0.5) / radius;
        if (r >= 2.2) return;
        c.Add(x, y, GlowLight(r, col, intensity));
    });
}

// --- noise --------------------------------------------------------------------------------

namespace {

// Mixes the integer corner and the seed with wrapping 32-bit arithmetic and keeps 24 bits as a
// value in [0, 1). The same corner and seed always give the same value.
double Lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

// Non-negative modulo, so -1 with period 4 gives 3. A period of 0 or less leaves v as it is.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

double Noise(double x, double y, uint32_t seed, int periodX, int periodY) {
    // Blends the values at the four corners of the cell holding (x, y). tx and ty are eased by
    // smoothstep so that slopes match across cell edges.
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // Wrapping the corner indices makes cell periodX - 1 blend into cell 0, so the noise repeats
    // every periodX cells.
    int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    double a = Lattice(x0, y0, seed), b = Lattice(x1, y0, seed);
    double c = Lattice(x0, y1, seed), d = Lattice(x1, y1, seed);
    return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

double Fbm(double x, double y, uint32_t seed, int octaves, int periodX, int periodY) {
    // Octave o samples at 2^o times the frequency, with half the previous weight and its own seed.
    // The sum is divided by the total weight; for three octaves the weights 0.5, 0.25 and 0.125
    // sum to 0.875.
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(x, y, seed + o * 101u, periodX, periodY);
        norm += amp;
        amp *= 0.5;
        x *= 2, y *= 2;
        // The periods double along with the coordinates, so every octave repeats at the same size
        // in input units; a period of 0 stays 0.
        periodX *= 2, periodY *= 2;
    }
    return sum / norm;
}

// --- BMP ----------------------------------------------------------------------------------

namespace {

// Little-endian, as BMP headers require.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Canvas& c) {
    // Each row, at 3 bytes per pixel, is padded up to a multiple of 4: width 5 needs 15 bytes and
    // gets 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(c.Width()) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(c.Height());
    std::vector<uint8_t> v;
    // The headers take 54 bytes: 14 for the file header and 40 for the info header.
    v.reserve(54 + dataBytes);
    v.push_back('B');
    v.push_back('M');
    // File size, two reserved 16-bit zeros, then the pixel data offset.
    Put32(v, 54 + dataBytes);
    Put32(v, 0);
    Put32(v, 54);
    // Info header: its own size, width, height, one plane and 24 bits per pixel.
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(c.Width()));
    Put32(v, static_cast<uint32_t>(c.Height()));  // positive: bottom-up
    Put16(v, 1);
    Put16(v, 24);
    Put32(v, 0);  // BI_RGB
    Put32(v, dataBytes);
    // 2835 pixels per metre on both axes, followed by zero palette colours and zero important
    // colours.
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 0);
    Put32(v, 0);
    // Rows go out from last to first because a positive height means bottom-up. Each pixel is
    // written as blue, green, red, rounded and clamped to a byte.
    for (int y = c.Height() - 1; y >= 0; --y) {
        uint32_t n = 0;
        for (int x = 0; x < c.Width(); ++x, n += 3) {
            Color p = c.Get(x, y);
            v.push_back(static_cast<uint8_t>(Clamp(std::round(p.b), 0, 255)));
            v.push_back(static_cast<uint8_t>(Clamp(std::round(p.g), 0, 255)));
            v.push_back(static_cast<uint8_t>(Clamp(std::round(p.r), 0, 255)));
        }
        // n counts the bytes written in the row, so this pads the row with zeros up to rowBytes.
        for (; n < rowBytes; ++n) v.push_back(0);
    }
    return v;
}

}  // namespace assetgen
