// Explosions, debris, flames and the player's shots: light on black.
#include <cmath>

#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

// Fire colours by heat: smoke red, red, orange, yellow, white.
Color FireRamp(double heat) {
    static const Color stops[] = {Rgb(70, 22, 18), Rgb(170, 40, 16), Rgb(250, 110, 24),
                                  Rgb(255, 200, 70), Rgb(255, 250, 220)};
    heat = Clamp(heat, 0.0, 1.0) * 4.0;
    int i = static_cast<int>(heat);
    if (i >= 4) return stops[4];
    return Lerp(stops[i], stops[i + 1], heat - i);
}

// One frame of a fireball at time t (0 = flash, 1 = last wisps): it grows, breaks up into
// puffs and cools from white through orange to red smoke.
void Fireball(Canvas& c, double cx, double cy, double rmax, double t, uint32_t seed) {
    double grow = 1.0 - (1.0 - t) * (1.0 - t);
    double radius = rmax * (0.28 + 0.72 * grow);
    double scale = 3.2 / rmax;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double q = std::sqrt(dx * dx + dy * dy) / radius;
            if (q > 1.3) continue;
            double n = Fbm(dx * scale + 7.3, dy * scale + 3.1 + t * 1.5, seed, 4);
            double density = (1.0 - q) * 1.25 + (n - 0.5) * 1.1;
            // Late frames tear into holes.
            double cut = t * 0.55;
            if (density <= cut) continue;
            double a = Smooth(cut, cut + 0.18, density);
            double heat = (density - cut) * (1.55 - 1.25 * t) + (1.0 - t) * 0.35;
            Color col = FireRamp(heat) * (1.0 - 0.55 * t * t);
            c.Blend(x, y, col, a);
        }
    }
}

// Bright sparks flying out from the centre, dimming and reddening.
void Sparks(Canvas& c, double cx, double cy, double reach, double t, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double ang = rng.Range(0, 2 * kPi);
        double speed = rng.Range(0.45, 1.0);
        double d = reach * speed * (0.15 + 0.85 * t);
        double x = cx + Cos(ang) * d, y = cy + Sin(ang) * d;
        double tail = reach * 0.18 * (1.0 - t * 0.5);
        double size = rng.Range(1.0, 1.9) * (1.0 - 0.45 * t);
        Color col = Lerp(Rgb(1.0, 0.9, 0.55), Rgb(0.9, 0.3, 0.1), t);
        GlowLine(c, x, y, x - Cos(ang) * tail, y - Sin(ang) * tail, size, col, 1.0 - 0.6 * t);
    }
}

// A flame tongue licking upwards from a base point; phase animates the flicker.
void Flame(Canvas& c, double bx, double by, double w, double h, double phase, uint32_t seed) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            double u = (x + 0.5 - bx) / (w / 2), v = (by - (y + 0.5)) / h;  // v: 0 base, 1 tip
            if (v < -0.15 || v > 1.1) continue;
            double sway = (Noise(v * 3.0 - phase * 2.0, phase, seed) - 0.5) * 0.9 * v;
            double width = (1.0 - v) * (0.6 + 0.4 * Smooth(-0.15, 0.2, v));
            double n = Fbm(u * 1.5, v * 4.0 - phase * 3.0, seed + 9, 3);
            double body = width - std::fabs(u - sway) + (n - 0.5) * 0.5;
            if (body <= 0) continue;
            double heat = body * 2.2 * (1.0 - v * 0.6);
            c.Blend(x, y, FireRamp(heat), Smooth(0.0, 0.12, body));
        }
    }
}

// The player's bolt: a warm white-yellow streak pointing along (dx, dy).
void Bolt(Canvas& c, double cx, double cy, double len, double width, double dirX, double dirY,
          Color halo) {
    double hx = cx + dirX * len / 2, hy = cy + dirY * len / 2;
    double tx = cx - dirX * len / 2, ty = cy - dirY * len / 2;
    GlowLine(c, hx, hy, tx, ty, width, halo, 0.8);
    GlowLine(c, hx, hy, cx, cy, width * 0.55, Rgb(1.0, 0.95, 0.75), 0.9);
    Glow(c, hx, hy, width * 0.9, halo, 0.9);
}

// A crescent of energy bulging towards (dirX, dirY).
void Crescent(Canvas& c, double cx, double cy, double r, double thick, double dirX, double dirY,
              Color col) {
    double n = std::sqrt(dirX * dirX + dirY * dirY);
    dirX /= n, dirY /= n;
    auto point = [&](double a, double& x, double& y) {
        x = cx + (dirX * Cos(a) - dirY * Sin(a)) * r;
        y = cy + (dirX * Sin(a) + dirY * Cos(a)) * r;
    };
    for (int i = -8; i <= 8; ++i) {
        double x0, y0, x1, y1;
        point(i * 0.09, x0, y0);
        point((i + 1) * 0.09, x1, y1);
        double fade = 1.0 - std::fabs(i + 0.5) / 9.0;
        GlowLine(c, x0, y0, x1, y1, thick * (0.4 + 0.6 * fade), col, 0.35 + 0.5 * fade);
    }
}

void AddFireballStrip(PictureSet& out, const char* name, int cells, int size, int variant) {
    uint32_t seed = static_cast<uint32_t>(HashName(name));
    out.push_back({name, MakeStrip(cells, size, size, [&](Canvas& c, int i) {
                       double t = cells > 1 ? static_cast<double>(i) / (cells - 1) : 0.0;
                       double rmax = size * 0.46;
                       Fireball(c, size / 2.0, size / 2.0, rmax, t, seed + variant * 31);
                       if (variant > 0) {
                           // Secondary blasts around the main one.
                           Rng rng(seed + i);
                           for (int k = 0; k < variant; ++k) {
                               double a = rng.Range(0, 2 * kPi);
                               double d = size * 0.2;
                               Canvas puff(size, size);
                               Fireball(puff, size / 2.0 + Cos(a) * d, size / 2.0 + Sin(a) * d,
                                        rmax * 0.5, Clamp(t * 1.2 + 0.1, 0, 1), seed + 77 * k);
                               c.Paste(puff, 0, 0);
                           }
                       }
                       Sparks(c, size / 2.0, size / 2.0, size * 0.46, t, 6 + variant * 2, seed + 5);
                   })});
}

}  // namespace

void AddEffectPictures(PictureSet& out) {
    // Explosion strips: one function over their sizes.
    AddFireballStrip(out, "ZBAK1B", 10, 60, 0);
    AddFireballStrip(out, "ZBAK2B", 8, 80, 0);
    AddFireballStrip(out, "ZBAK3B", 10, 80, 2);
    AddFireballStrip(out, "ZBAK5B", 8, 80, 1);
    AddFireballStrip(out, "BBAK1B", 4, 160, 3);
    AddFireballStrip(out, "FBAK1", 8, 80, 1);

    // Damage fire of the bosses: a flickering flame, one phase per cell.
    out.push_back({"ZBAK4B", MakeStrip(10, 80, 80, [](Canvas& c, int i) {
                       Flame(c, 40, 76, 46, 70, i * 0.37, 404);
                       Flame(c, 28, 78, 22, 40, i * 0.53 + 2, 405);
                       Flame(c, 54, 78, 24, 46, i * 0.41 + 5, 406);
                   })});

    // Debris: hot fragments tumbling outwards and cooling.
    auto debris = [](const char* name, uint32_t seed) {
        return Picture{name, MakeStrip(8, 40, 40, [seed](Canvas& c, int i) {
                           double t = i / 7.0;
                           Rng rng(seed);
                           for (int k = 0; k < 5; ++k) {
                               double a = rng.Range(0, 2 * kPi);
                               double d = rng.Range(3, 9) + t * 6;
                               double x = 20 + Cos(a) * d, y = 20 + Sin(a) * d;
                               double spin = a + t * 4;
                               double s = rng.Range(2.0, 3.2) * (1.0 - 0.3 * t);
                               Sdf chip = Rotated(Polygon({{x - s, y - s * 0.6},
                                                           {x + s, y - s * 0.3},
                                                           {x + s * 0.4, y + s},
                                                           {x - s * 0.8, y + s * 0.5}}),
                                                  x, y, spin);
                               Fill(c, chip, Lerp(Rgb(255, 220, 140), Rgb(150, 50, 30), t));
                               Glow(c, x, y, s * 0.9,
                                    Lerp(Rgb(1, 0.7, 0.3), Rgb(0.6, 0.15, 0.05), t),
                                    0.5 * (1 - 0.5 * t));
                           }
                       })};
    };
    out.push_back(debris("ZBAK6B", 61));
    out.push_back(debris("HAHEN", 62));

    // The ship's death: a blue-white core bursting into orange, 15 steps over two rows.
    {
        Canvas sheet(480, 120);
        for (int step = 0; step < 16; ++step) {
            // Step k of the cycle: row 0 holds steps 0..7, row 1 columns 1..7 steps 8..14.
            int col = step < 8 ? step : step - 7;
            int row = step < 8 ? 0 : 1;
            if (step == 15) col = 0, row = 1;  // the cell the cycle never reaches
            double t = Clamp(step / 14.0, 0, 1);
            Canvas cell(60, 60);
            Fireball(cell, 30, 30, 27, t, 812);
            Glow(cell, 30, 30, 9 * (1 - t) + 2, Rgb(0.4, 0.7, 1.0), 1.0 - t * 0.8);
            Sparks(cell, 30, 30, 28, t, 8, 813);
            sheet.Paste(cell, col * 60, row * 60, false);
        }
        out.push_back({"GFBAK1", sheet});
    }

    // Carrier exhaust: a flame pointing up from the nozzle at the bottom.
    out.push_back({"ZFIRE1", MakeStrip(20, 20, 70, [](Canvas& c, int i) {
                       Flame(c, 10, 68, 14, 62 - (i % 4) * 3, i * 0.31, 1400);
                       Glow(c, 10, 64, 4, Rgb(1.0, 0.8, 0.4), 0.6);
                   })});

    // Bomb fragment: a large blue-white plasma ball.
    {
        Canvas c(80, 80);
        Glow(c, 40, 40, 22, Rgb(0.35, 0.55, 1.0), 1.0);
        Glow(c, 40, 40, 10, Rgb(0.8, 0.9, 1.0), 0.8);
        KeepInsideRotationCircle(c);
        out.push_back({"FBOM1", c});
    }

    // Main shots: level 1 single bolts, level 3 twin bolts with a hotter halo; the side
    // streams lean the way they drift.
    struct ShotRow {
        const char* name;
        double lean;  // sideways pixels per pixel climbed
        bool twin;
        Color halo;
    };
    const ShotRow shots[] = {
        {"SFLH1", 0, false, Rgb(1.0, 0.8, 0.3)},     {"SFLH2", -0.2, false, Rgb(1.0, 0.8, 0.3)},
        {"SFLH3", 0.2, false, Rgb(1.0, 0.8, 0.3)},   {"SFLH4", 0, false, Rgb(1.0, 0.6, 0.2)},
        {"SFLH5", 0, true, Rgb(1.0, 0.6, 0.2)},      {"SFLH11", 0, true, Rgb(1.0, 0.65, 0.2)},
        {"SFLH22", -0.2, true, Rgb(1.0, 0.65, 0.2)}, {"SFLH33", 0.2, true, Rgb(1.0, 0.65, 0.2)},
    };
    for (const ShotRow& s : shots) {
        Canvas c(60, 60);
        double n = std::sqrt(1 + s.lean * s.lean);
        double dx = s.lean / n, dy = -1 / n;
        if (s.twin) {
            Bolt(c, 22, 30, 36, 3.4, dx, dy, s.halo);
            Bolt(c, 38, 30, 36, 3.4, dx, dy, s.halo);
        } else {
            Bolt(c, 30, 30, 34, 3.2, dx, dy, s.halo);
        }
        out.push_back({s.name, c});
    }

    // Muzzle flashes: a fan of light from the gun at the bottom centre.
    struct FlashRow {
        const char* name;
        Color col;
        double spread;
    };
    const FlashRow flashes[] = {{"FLHST", Rgb(1.0, 0.8, 0.3), 0.5},
                                {"FLHST2", Rgb(1.0, 0.5, 0.25), 0.8},
                                {"FLHST3", Rgb(1.0, 0.7, 0.25), 0.75}};
    for (const FlashRow& f : flashes) {
        Canvas c(70, 36);
        for (int k = -3; k <= 3; ++k) {
            double a = -kPi / 2 + k * f.spread / 3;
            double len = 26 - std::abs(k) * 4;
            GlowLine(c, 35, 33, 35 + Cos(a) * len, 33 + Sin(a) * len, 2.2, f.col, 0.5);
        }
        Glow(c, 35, 31, 6, f.col, 0.9);
        out.push_back({f.name, c});
    }

    // Second shots: amber crescents, the centre one wide.
    {
        Canvas c(120, 60);
        Crescent(c, 60, 56, 46, 3.5, 0, -1, Rgb(1.0, 0.55, 0.2));
        Crescent(c, 60, 60, 40, 2.0, 0, -1, Rgb(1.0, 0.8, 0.4));
        out.push_back({"FLW1_3", c});
    }
    {
        Canvas c(60, 60);
        Crescent(c, 36, 46, 26, 3.0, -0.3, -0.95, Rgb(1.0, 0.55, 0.2));
        out.push_back({"FLW2_1", c});
    }
    {
        Canvas c(60, 60);
        Crescent(c, 24, 46, 26, 3.0, 0.3, -0.95, Rgb(1.0, 0.55, 0.2));
        out.push_back({"FLW3_2", c});
    }

    // Special shots: cyan orbs.
    {
        Canvas c(30, 30);
        Glow(c, 15, 15, 6.5, Rgb(0.2, 0.9, 1.0), 1.0);
        out.push_back({"KOR1", c});
    }
    {
        Canvas c(20, 20);
        Glow(c, 10, 10, 4.5, Rgb(0.2, 0.9, 1.0), 1.0);
        out.push_back({"KOR2", c});
    }
    // Homing laser segment: green-cyan.
    {
        Canvas c(20, 20);
        Glow(c, 10, 10, 4, Rgb(0.3, 1.0, 0.6), 1.0);
        out.push_back({"KOR10", c});
    }
    // Lock laser: a thin cyan beam.
    {
        Canvas c(20, 60);
        GlowLine(c, 10, 3, 10, 57, 2.5, Rgb(0.3, 0.8, 1.0), 0.9);
        out.push_back({"FLZ01_l", c});
    }
    // Power-up capsule: a glowing green pod with a P.
    {
        Canvas c(60, 60);
        Sdf pod = Box(30, 30, 19, 13, 12);
        FillWith(c, pod, [](double, double y, double depth) {
            return Lerp(Rgb(30, 120, 40), Rgb(90, 230, 110), Clamp((38 - y) / 20, 0, 1)) *
                   (0.6 + 0.4 * Clamp(depth / 5, 0, 1));
        });
        Stroke(c, pod, Rgb(180, 255, 190), 1.6);
        StrokeTextCentered(c, "P", 30, 22, 16, 3.2,
                           [](double, double, double) { return Rgb(255, 255, 230); });
        Glow(c, 30, 30, 16, Rgb(0.2, 0.6, 0.25), 0.35);
        out.push_back({"SPOWER1", c});
    }
    // Lock-on marker: corner brackets round a ring.
    {
        Canvas c(60, 60);
        Color red = Rgb(255, 70, 60);
        Stroke(c, Circle(30, 30, 14), red, 1.5);
        for (int k = 0; k < 4; ++k) {
            double sx = (k & 1) ? 1 : -1, sy = (k & 2) ? 1 : -1;
            double x = 30 + sx * 26, y = 30 + sy * 26;
            Fill(c, Segment(x, y, x - sx * 9, y, 1.2), red);
            Fill(c, Segment(x, y, x, y - sy * 9, 1.2), red);
        }
        Fill(c, Segment(30, 12, 30, 20, 1), red);
        Fill(c, Segment(30, 40, 30, 48, 1), red);
        Fill(c, Segment(12, 30, 20, 30, 1), red);
        Fill(c, Segment(40, 30, 48, 30, 1), red);
        out.push_back({"ROCK1", c});
    }
}

}  // namespace assetgen
