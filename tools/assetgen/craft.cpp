/*
 * Maps shapes given in a craft's own u/v frame onto canvas coordinates and builds distance-field
 * shapes from them, together with paint helpers shared by enemies and bosses. Every CraftFrame
 * builder passes its points through Map, which scales u by the half width and v by the half height
 * and then rotates about the centre by the frame angle. Radii are given in units of Scale(), the
 * smaller half extent. Plate, Lamp and Turret paint onto a Canvas in layers, and Turret is built
 * from Plate and Lamp.
 */
#include "tools/assetgen/craft.h"

#include <cmath>

namespace assetgen {

// The right half is traced as given, then mirrored in reverse so the outline closes. Points with u
// exactly 0 lie on the axis and are not repeated: (0,1), (0.5,0), (0,-1) gives the four vertices
// (0,1), (0.5,0), (0,-1), (-0.5,0).
Sdf CraftFrame::SymmetricPolygon(const std::vector<std::pair<double, double>>& rightHalf) const {
    std::vector<std::pair<double, double>> pts;
    for (auto [u, v] : rightHalf) pts.push_back(Map(u, v));
    for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
        if (it->first != 0.0) pts.push_back(Map(-it->first, it->second));
    }
    return Polygon(pts);
}

Sdf CraftFrame::Poly(const std::vector<std::pair<double, double>>& pts) const {
    std::vector<std::pair<double, double>> mapped;
    for (auto [u, v] : pts) mapped.push_back(Map(u, v));
    return Polygon(mapped);
}

// The radius is in Scale units, so with halfW 10 and halfH 20, r = 0.5 gives a 5-pixel circle that
// stays round however the frame is stretched.
Sdf CraftFrame::Disc(double u, double v, double r) const {
    auto [x, y] = Map(u, v);
    return Circle(x, y, r * Scale());
}

Sdf CraftFrame::Oval(double u, double v, double ru, double rv) const {
    // A 24-sided polygon, so that it turns with the frame.
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < 24; ++k) {
        // 24 steps of 15 degrees. Unlike Disc, ru and rv are stretched separately by the half
        // width and half height.
        double a = k * kPi / 12;
        pts.push_back(Map(u + Cos(a) * ru, v + Sin(a) * rv));
    }
    return Polygon(pts);
}

Sdf CraftFrame::Bar(double u0, double v0, double u1, double v1, double r) const {
    auto [x0, y0] = Map(u0, v0);
    auto [x1, y1] = Map(u1, v1);
    return Segment(x0, y0, x1, y1, r * Scale());
}

void Plate(Canvas& c, const Sdf& s, Color base, uint32_t seed, double bevel) {
    // The bevelled fill goes to a separate full-size layer, so it can be mottled per pixel before
    // it reaches the canvas.
    Canvas layer(c.Width(), c.Height());
    FillBevel(layer, s, base, bevel, 0.6);
    // Mottle the plating slightly, then lay it over the canvas with the shape's coverage.
    for (int y = static_cast<int>(std::max(0.0, s.y0 - 1)); y < c.Height() && y <= s.y1 + 1; ++y) {
        for (int x = static_cast<int>(std::max(0.0, s.x0 - 1)); x < c.Width() && x <= s.x1 + 1;
             ++x) {
            double d = s(x + 0.5, y + 0.5);
            // Coverage is 1 where d is at most -0.5 and 0 where d is at least 0.5, ramping
            // linearly across one pixel at the edge.
            double a = Clamp(0.5 - d, 0.0, 1.0);
            if (a <= 0) continue;
            double n = Fbm(x * 0.12, y * 0.12, seed, 3);
            // The multiplier is 0.85 + 0.3·n, so n = 0.5 leaves the layer colour unchanged.
            c.Blend(x, y, layer.Get(x, y) * (0.85 + 0.3 * n), a);
        }
    }
}

void Lamp(Canvas& c, double x, double y, double r, Color light) {
    Fill(c, Circle(x, y, r), light * 0.55);
    // The highlight centre is shifted 0.3r towards -x and -y. k falls from 1 there to 0 at
    // distance r, blending from the dim base towards halfway between the light and white.
    FillWith(c, Circle(x, y, r), [&](double px, double py, double) {
        double dx = px - (x - r * 0.3), dy = py - (y - r * 0.3);
        double k = Clamp(1.0 - std::sqrt(dx * dx + dy * dy) / r, 0.0, 1.0);
        return Lerp(light * 0.55, Lerp(light, Rgb(255, 255, 255), 0.5), k);
    });
    Glow(c, x, y, r * 1.1, light * (1.0 / 255.0), 0.35);
}

void Turret(Canvas& c, double x, double y, double r, const Palette& p) {
    // With the fixed seed 99, the mottle on a turret depends only on where it sits on the canvas.
    Plate(c, Circle(x, y, r), p.trim, 99, 2);
    Stroke(c, Circle(x, y, r), p.dark, 1.0);
    // The barrel is drawn after the outline so it covers the lower rim, and the lamp goes last, on
    // top.
    Fill(c, Segment(x, y, x, y + r * 1.5, r * 0.3), p.dark);
    Lamp(c, x, y, r * 0.4, p.light);
}

void PanelLines(Canvas& c, const Sdf& s, Color dark, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each line independently spans the shape's bounding box either across or along, at a
        // random offset; the same seed gives the same lines.
        bool across = rng.Int(0, 1) == 0;
        double x0, y0, x1, y1;
        if (across) {
            double y = rng.Range(s.y0, s.y1);
            x0 = s.x0, x1 = s.x1, y0 = y1 = y;
        } else {
            double x = rng.Range(s.x0, s.x1);
            y0 = s.y0, y1 = s.y1, x0 = x1 = x;
        }
        // Only inside the shape, short of its edge.
        Sdf line = Intersect(Segment(x0, y0, x1, y1, 0.5), [&] {
            Sdf inner = s;
            auto d = inner.d;
            // Adding 2.5 moves the zero contour to where the original distance is -2.5, so lines
            // stop short of the edge. The copy keeps s's bounds, and d is captured by value so the
            // lambda can outlive inner.
            inner.d = [d](double x, double y) { return d(x, y) + 2.5; };
            return inner;
        }());
        Fill(c, line, dark, 0.8);
    }
}

}  // namespace assetgen
