// Enemy bodies: dull greens, browns and gunmetal, each family with its own coloured light.
// Every body is one of a few hull types drawn in the craft's own frame, nose towards the
// player unless the family flies otherwise.
#include <cmath>

#include "tools/assetgen/craft.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

// Each value selects one case of the switch in DrawHull; kEnemies picks a hull per picture and the
// sweepers always use Dart.
enum class Hull { Dart, Arrowhead, Heavy, Carrier, Wing, Disc, Rotor, Gunship };

// Shared by kEnemies and kSweepers; WithLight copies one of these and changes only its light
// colour.
const Palette kGreen{Rgb(78, 104, 66), Rgb(30, 42, 28), Rgb(104, 120, 84), Rgb(255, 70, 60)};
const Palette kBrown{Rgb(118, 92, 64), Rgb(48, 36, 26), Rgb(140, 116, 86), Rgb(255, 210, 60)};
const Palette kGunmetal{Rgb(92, 100, 114), Rgb(36, 40, 48), Rgb(124, 132, 146), Rgb(60, 230, 255)};
const Palette kOlive{Rgb(104, 106, 62), Rgb(42, 44, 24), Rgb(130, 128, 84), Rgb(255, 140, 40)};
const Palette kRust{Rgb(124, 80, 58), Rgb(50, 30, 22), Rgb(150, 104, 78), Rgb(255, 90, 200)};

// The palette arrives by value, so the shared constant is left untouched and only the returned
// copy carries the new light.
Palette WithLight(Palette p, Color light) {
    p.light = light;
    return p;
}

// A nozzle with its hot throat; kept inside the hull so no halo smears the keyed edge.
void Engine(Canvas& c, const CraftFrame& f, double u, double v, double r) {
    const auto [mx, my] = f.Map(u, v);
    const double x = mx, y = my;  // a lambda below takes them: bindings cannot be captured
    // Scale() converts frame units to pixels, so r = 0.12 on a frame scaled to 38 px gives a
    // nozzle radius of about 4.6 px.
    double rr = r * f.Scale();
    // The dark ring is filled first at full radius, then the throat is painted over it at 0.7 of
    // that radius, leaving a dark rim.
    Fill(c, Circle(x, y, rr), Rgb(30, 26, 24));
    FillWith(c, Circle(x, y, rr * 0.7), [&](double px, double py, double) {
        // d is the distance from the nozzle centre as a fraction of the throat radius: 0 gives the
        // pale centre colour, 1 the orange edge, 0.5 their midpoint.
        double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) / (rr * 0.7);
        return Lerp(Rgb(255, 240, 190), Rgb(230, 100, 30), Clamp(d, 0, 1));
    });
}

// Shapes are given in frame units, where v = 1 is the nose and v = -1 the tail; within each case
// later plates cover earlier ones, so back pieces come first. Each plate gets its own offset of
// the seed so neighbouring plates are textured differently. Only Gunship reads variant.
void DrawHull(Canvas& c, const CraftFrame& f, Hull hull, const Palette& p, uint32_t seed,
              int variant = 0) {
    // k turns lamp sizes into pixels; the constant added in some lamp radii (+0.6, +0.5, +0.8)
    // keeps lights visible on the smallest craft.
    double k = f.Scale();
    switch (hull) {
        case Hull::Dart: {
            // The wings come before the body plate, so the body covers their join along the centre
            // line; each point list runs from u = 0 over positive u and back to u = 0.
            Sdf wings = f.SymmetricPolygon(
                {{0, 0.35}, {0.95, -0.45}, {0.92, -0.72}, {0.25, -0.5}, {0, -0.55}});
            Plate(c, wings, p.body, seed);
            PanelLines(c, wings, p.dark, 3, seed + 1);
            Sdf body = f.SymmetricPolygon(
                {{0, 1.0}, {0.2, 0.45}, {0.24, -0.7}, {0.14, -0.95}, {0, -0.95}});
            Plate(c, body, p.trim, seed + 2);
            // The nozzle at v = -0.92 sits just inside the body's tail edge at -0.95.
            Engine(c, f, 0, -0.92, 0.12);
            auto [lx, ly] = f.Map(0, 0.3);
            Lamp(c, lx, ly, 0.14 * k, p.light);
            // The tip lamps are mirrored by multiplying u by the side sign, matching the symmetric
            // wings.
            for (double side : {-1.0, 1.0}) {
                auto [wx, wy] = f.Map(side * 0.86, -0.56);
                Lamp(c, wx, wy, 0.06 * k + 0.6, p.light);
            }
            break;
        }
        case Hull::Arrowhead: {
            Sdf body = f.SymmetricPolygon({{0, 1.0},
                                           {0.55, 0.1},
                                           {0.95, -0.2},
                                           {0.8, -0.55},
                                           {0.35, -0.4},
                                           {0.28, -0.9},
                                           {0, -0.7}});
            Plate(c, body, p.body, seed);
            PanelLines(c, body, p.dark, 4, seed + 1);
            Sdf spine = f.SymmetricPolygon({{0, 0.8}, {0.14, 0.2}, {0.12, -0.6}, {0, -0.7}});
            Plate(c, spine, p.trim, seed + 2);
            // Twin nozzles sit at u = ±0.28, the same u as the body's tail corners.
            for (double side : {-1.0, 1.0}) Engine(c, f, side * 0.28, -0.86, 0.1);
            auto [lx, ly] = f.Map(0, 0.15);
            Lamp(c, lx, ly, 0.16 * k, p.light);
            break;
        }
        case Hull::Heavy: {
            // The pods are drawn before the body, so the body plate overlaps their inner edges;
            // centred at ±0.68 with half-width 0.3 they reach out to u = 0.98.
            for (double side : {-1.0, 1.0}) {
                Sdf pod = f.Oval(side * 0.68, -0.05, 0.3, 0.85);
                Plate(c, pod, p.trim, seed + 3);
                // A thin dark groove along each pod, blended at 0.8 strength.
                Fill(c, f.Bar(side * 0.68, -0.6, side * 0.68, 0.6, 0.03), p.dark, 0.8);
                Engine(c, f, side * 0.68, -0.86, 0.14);
                auto [gx, gy] = f.Map(side * 0.68, 0.78);
                // A dark gun port at the front of each pod, at v = 0.78.
                Fill(c, Circle(gx, gy, 0.08 * k), p.dark);
            }
            Sdf body =
                f.SymmetricPolygon({{0, 0.9}, {0.42, 0.6}, {0.48, -0.6}, {0.3, -0.85}, {0, -0.85}});
            Plate(c, body, p.body, seed);
            PanelLines(c, body, p.dark, 4, seed + 1);
            // Only an outline is drawn here, giving an inset panel on the body rather than a new
            // plate.
            Stroke(c, f.SymmetricPolygon({{0, 0.55}, {0.25, 0.3}, {0.25, -0.4}, {0, -0.5}}), p.dark,
                   1.2);
            auto [lx, ly] = f.Map(0, 0.05);
            Lamp(c, lx, ly, 0.18 * k, p.light);
            break;
        }
        // The side plate goes first so the long body covers its middle.
        case Hull::Carrier: {
            Sdf side = f.SymmetricPolygon({{0, 0.5}, {0.95, 0.2}, {0.95, -0.35}, {0, -0.45}});
            Plate(c, side, p.trim, seed + 2);
            Sdf body =
                f.SymmetricPolygon({{0, 1.0}, {0.28, 0.72}, {0.38, -0.8}, {0.22, -1.0}, {0, -1.0}});
            Plate(c, body, p.body, seed);
            PanelLines(c, body, p.dark, 4, seed + 1);
            // Four lamps run down the spine at v = 0.55, 0.23, -0.09 and -0.41.
            for (int i = 0; i < 4; ++i) {
                auto [lx, ly] = f.Map(0, 0.55 - i * 0.32);
                Lamp(c, lx, ly, 0.07 * k + 0.5, p.light);
            }
            Fill(c, f.Oval(0, -0.95, 0.18, 0.06), p.dark);
            break;
        }
        case Hull::Wing: {
            Sdf wing = f.SymmetricPolygon({{0, 0.85},
                                           {0.4, 0.35},
                                           {0.98, -0.15},
                                           {0.96, -0.5},
                                           {0.5, -0.4},
                                           {0.2, -0.75},
                                           {0, -0.6}});
            Plate(c, wing, p.body, seed);
            PanelLines(c, wing, p.dark, 4, seed + 1);
            Sdf canopy = f.Oval(0, 0.1, 0.16, 0.35);
            Plate(c, canopy, p.trim, seed + 2, 2);
            for (double s : {-1.0, 1.0}) Engine(c, f, s * 0.2, -0.7, 0.12);
            auto [lx, ly] = f.Map(0, 0.25);
            Lamp(c, lx, ly, 0.13 * k, p.light);
            for (double s : {-1.0, 1.0}) {
                auto [wx, wy] = f.Map(s * 0.9, -0.3);
                Lamp(c, wx, wy, 0.07 * k, p.light);
            }
            break;
        }
        // Three blades at 120° steps, each a quad from radius 0.2 out to about 0.88; the rim
        // outline is stroked again after them so it lies on top of the blades.
        case Hull::Disc: {
            Sdf rim = f.Disc(0, 0, 0.92);
            Plate(c, rim, p.body, seed, 4);
            for (int b = 0; b < 3; ++b) {
                double a = b * 2 * kPi / 3;
                Sdf blade = f.Poly({{Cos(a) * 0.2, Sin(a) * 0.2},
                                    {Cos(a + 0.5) * 0.88, Sin(a + 0.5) * 0.88},
                                    {Cos(a + 0.95) * 0.85, Sin(a + 0.95) * 0.85},
                                    {Cos(a + 0.9) * 0.3, Sin(a + 0.9) * 0.3}});
                Plate(c, blade, p.trim, seed + b);
                Stroke(c, blade, p.dark, 1.0);
            }
            Stroke(c, f.Disc(0, 0, 0.92), p.dark, 1.2);
            auto [lx, ly] = f.Map(0, 0);
            Lamp(c, lx, ly, 0.28 * k, p.light);
            break;
        }
        case Hull::Rotor: {
            // The blade count follows the parity of the seed; as the seed is hashed from the
            // picture's name, a given name always gets the same count, for example an odd seed
            // gives three blades 120° apart, turned by 0.3 rad.
            int blades = (seed & 1) ? 3 : 4;
            for (int b = 0; b < blades; ++b) {
                double a = b * 2 * kPi / blades + 0.3;
                Sdf blade = f.Poly({{Cos(a - 0.25) * 0.25, Sin(a - 0.25) * 0.25},
                                    {Cos(a - 0.08) * 0.92, Sin(a - 0.08) * 0.92},
                                    {Cos(a + 0.1) * 0.92, Sin(a + 0.1) * 0.92},
                                    {Cos(a + 0.35) * 0.25, Sin(a + 0.35) * 0.25}});
                Plate(c, blade, p.body, seed + b);
                PanelLines(c, blade, p.dark, 1, seed + 10 + b);
                // Each tip lamp sits at radius 0.86 along the blade's centre angle a.
                auto [tx, ty] = f.Map(Cos(a) * 0.86, Sin(a) * 0.86);
                Lamp(c, tx, ty, 0.05 * k + 0.8, p.light);
            }
            // The hub is drawn last with radius 0.34, covering the blade roots at radius 0.25.
            Sdf hub = f.Disc(0, 0, 0.34);
            Plate(c, hub, p.trim, seed + 7, 4);
            Stroke(c, f.Disc(0, 0, 0.24), p.dark, 1.2);
            auto [lx, ly] = f.Map(0, 0);
            Lamp(c, lx, ly, 0.16 * k, p.light);
            break;
        }
        case Hull::Gunship: {
            // Five wing plans so that the gunship families differ at a glance.
            static const std::vector<std::pair<double, double>> kPlans[] = {
                {{0, 0.4},
                 {0.7, 0.15},
                 {0.98, -0.1},
                 {0.98, -0.45},
                 {0.6, -0.4},
                 {0.45, -0.75},
                 {0, -0.7}},
                {{0, 0.75}, {0.98, -0.45}, {0.9, -0.7}, {0.3, -0.55}, {0, -0.6}},
                {{0, 0.25}, {0.98, 0.12}, {0.98, -0.25}, {0, -0.32}},
                {{0, 0.15},
                 {0.3, 0.1},
                 {0.95, 0.55},
                 {0.98, 0.35},
                 {0.45, -0.35},
                 {0.35, -0.6},
                 {0, -0.62}},
                {{0, 0.5}, {0.9, 0.45}, {0.98, 0.22}, {0.98, -0.6}, {0.8, -0.75}, {0, -0.7}},
            };
            // The table rows use variants 0 to 4; a larger variant wraps round, so 6 would give
            // plan 1.
            int plan = variant % 5;
            Sdf wings = f.SymmetricPolygon(kPlans[plan]);
            Plate(c, wings, p.body, seed);
            PanelLines(c, wings, p.dark, 7, seed + 1);
            Stroke(c, wings, p.dark, 1.0);
            // Plan 2 is a short straight slab, so its nacelles sit further out (0.62) and run
            // longer (0.85) than the 0.52 and 0.55 of the other plans.
            double podU = plan == 2 ? 0.62 : 0.52, podLen = plan == 2 ? 0.85 : 0.55;
            for (double s : {-1.0, 1.0}) {
                Sdf nacelle = f.Oval(s * podU, -0.2, 0.12, podLen);
                Plate(c, nacelle, p.trim, seed + 4);
                Stroke(c, nacelle, p.dark, 1.0);
                // The nozzle sits 0.1 inside the nacelle's tail: with podLen 0.55 it lands at v =
                // -0.2 - 0.55 + 0.1 = -0.65.
                Engine(c, f, s * podU, -0.2 - podLen + 0.1, 0.07);
            }
            // Plan 4 gets a wider central hull, 0.36 against 0.24.
            double hw = plan == 4 ? 0.36 : 0.24;
            Sdf hull = f.SymmetricPolygon(
                {{0, 0.98}, {hw * 0.8, 0.75}, {hw, -0.2}, {hw * 0.8, -0.95}, {0, -0.95}});
            Plate(c, hull, p.trim, seed + 2);
            PanelLines(c, hull, p.dark, 4, seed + 3);
            Stroke(c, hull, p.dark, 1.0);
            Engine(c, f, 0, -0.88, 0.06);
            auto [lx, ly] = f.Map(0, 0.35);
            Lamp(c, lx, ly, 0.1 * k, p.light);
            // Running lights on the wing tips of each plan.
            static const double kTips[5][2] = {
                {0.92, -0.3}, {0.86, -0.5}, {0.92, -0.06}, {0.9, 0.45}, {0.92, -0.2}};
            // The second lamp mirrors the first by negating u, so a plan needs only one tip entry.
            auto [wx, wy] = f.Map(kTips[plan][0], kTips[plan][1]);
            auto [wx2, wy2] = f.Map(-kTips[plan][0], kTips[plan][1]);
            Lamp(c, wx, wy, 0.035 * k + 0.8, p.light);
            Lamp(c, wx2, wy2, 0.035 * k + 0.8, p.light);
            break;
        }
    }
}

struct EnemyRow {
    const char* name;
    int w, h;
    Hull hull;
    Palette palette;
    double angleDeg;  // 0 = nose down; 180 = nose up; -90 = nose right
    bool spins;       // drawn by the rotating blit: stay inside its circle
    int variant = 0;  // the gunships' wing plan
};

// Rows with no variant keep the default 0; the rows with spins set also have their pictures cut to
// the rotation circle.
const EnemyRow kEnemies[] = {
    {"SZAK1", 60, 60, Hull::Dart, kGreen, 0, false},
    {"SZAK2", 80, 80, Hull::Dart, kBrown, 0, false},
    {"SZAK3", 80, 100, Hull::Heavy, kGunmetal, 180, false},
    {"SZAK4", 100, 120, Hull::Heavy, WithLight(kBrown, Rgb(255, 130, 40)), 180, false},
    {"SZAK5", 80, 80, Hull::Heavy, kOlive, 0, false},
    {"SZAK6", 79, 79, Hull::Disc, WithLight(kGunmetal, Rgb(255, 80, 220)), 0, true},
    {"SZAK7", 80, 80, Hull::Disc, kBrown, 0, false},
    {"SZAK8", 80, 80, Hull::Wing, kGreen, 0, false},
    {"SZAK9", 80, 80, Hull::Arrowhead, WithLight(kGunmetal, Rgb(255, 220, 60)), 0, false},
    {"SZAK10", 70, 80, Hull::Carrier, kOlive, 0, false},
    {"SZAK12", 80, 100, Hull::Heavy, kGreen, 0, false},
    {"SZAK13", 80, 60, Hull::Wing, kGunmetal, 0, false},
    {"SZAK14", 80, 60, Hull::Wing, kBrown, 0, false},
    {"SZAK15", 80, 60, Hull::Wing, kOlive, 0, false},
    {"SZAK16", 80, 60, Hull::Wing, kRust, 0, false},
    {"SZAK21", 90, 90, Hull::Heavy, WithLight(kBrown, Rgb(90, 255, 90)), -45, false},
    {"SZAK22", 90, 90, Hull::Heavy, WithLight(kBrown, Rgb(90, 255, 90)), 45, false},
    {"SZAK23", 90, 90, Hull::Heavy, kOlive, -45, false},
    {"SZAK24", 90, 90, Hull::Heavy, kOlive, 45, false},
    {"SZAK40", 119, 119, Hull::Rotor, kGunmetal, 0, true},
    {"SZAK41", 119, 119, Hull::Rotor, kRust, 0, true},
    {"SZAK50", 200, 160, Hull::Gunship, kGunmetal, 0, false, 0},
    {"SZAK51", 240, 220, Hull::Gunship, kGreen, 0, false, 0},
    {"SZAK52", 200, 160, Hull::Gunship, kBrown, 0, false, 1},
    {"SZAK53", 200, 160, Hull::Gunship, kOlive, 0, false, 2},
    {"SZAK54", 200, 160, Hull::Gunship, kRust, 0, false, 3},
    {"SZAK55", 200, 160, Hull::Gunship, kGreen, 0, false, 1},
    {"SZAK60", 300, 300, Hull::Gunship, WithLight(kRust, Rgb(255, 150, 40)), 0, false, 4},
};

// Gun positions of the gunships (top-left of the bullet pictures they launch).
struct GunRow {
    const char* name;
    // Pixel coordinates in the enemy's canvas, with r passed on to Turret as the turret's size.
    double x, y, r;
};
// A name may appear on several rows; every row matching an enemy adds one turret, and enemies
// without rows get none.
const GunRow kGuns[] = {
    {"SZAK51", 113, 138, 9}, {"SZAK51", 33, 138, 8},   {"SZAK51", 193, 138, 8},
    {"SZAK51", 120, 78, 9},  {"SZAK51", 12, 78, 7},    {"SZAK51", 230, 78, 7},
    {"SZAK53", 50, 115, 11}, {"SZAK53", 150, 115, 11},
};

// The sweepers turn through five headings; the four families are the mirror images.
struct SweeperRow {
    const char* name;
    // Cell i of the strip faces startDeg + stepDeg * i, so SZAK30 runs 0, -22.5, -45, -67.5 and
    // -90 degrees.
    double startDeg, stepDeg;
    Palette palette;
};
// Rows pair up as mirror images: same start with opposite step signs.
const SweeperRow kSweepers[] = {
    {"SZAK30", 0, -22.5, WithLight(kGreen, Rgb(80, 220, 255))},
    {"SZAK31", 0, 22.5, WithLight(kGreen, Rgb(80, 220, 255))},
    {"SZAK32", 180, 22.5, WithLight(kGunmetal, Rgb(255, 120, 60))},
    {"SZAK33", 180, -22.5, WithLight(kGunmetal, Rgb(255, 120, 60))},
};

}  // namespace

// Each enemy is drawn into one picture at its own size; the sweepers each become a five-cell strip
// of headings.
void AddEnemyPictures(PictureSet& out) {
    for (const EnemyRow& e : kEnemies) {
        Canvas c(e.w, e.h);
        // Half extents leave a 2 px margin: an 80 by 100 canvas gives 38 by 48.
        double hw = e.w / 2.0 - 2, hh = e.h / 2.0 - 2;
        // Diagonal craft get equal, smaller extents so the rotated hull keeps clear of the
        // corners: a 90 px canvas gives 34.2 instead of 43.
        if (e.angleDeg == 45 || e.angleDeg == -45) hw = hh = e.w * 0.38;
        // Spinning craft use 1 px more margin, so 119 px gives 56.5, before the cut to the
        // rotation circle.
        if (e.spins) hw = hh = e.w / 2.0 - 3;
        CraftFrame f(e.w / 2.0, e.h / 2.0, hw, hh, e.angleDeg * kPi / 180);
        // The seed comes from the name, so each picture always gets the same panel texture and,
        // for rotors, the same blade count.
        DrawHull(c, f, e.hull, e.palette, static_cast<uint32_t>(HashName(e.name)), e.variant);
        // Turrets are drawn after the hull, so they sit on top of it, and before the circle cut,
        // so they are clipped with it.
        for (const GunRow& g : kGuns) {
            if (std::string_view(g.name) == e.name) Turret(c, g.x, g.y, g.r, e.palette);
        }
        // The cut runs after all drawing, so it also clips turrets and halos.
        if (e.spins) KeepInsideRotationCircle(c);
        out.push_back({e.name, c});
    }
    for (const SweeperRow& s : kSweepers) {
        out.push_back({s.name, MakeStrip(5, 100, 100, [&](Canvas& c, int i) {
                           double a = (s.startDeg + s.stepDeg * i) * kPi / 180;
                           // The frame is the same for every cell; only the heading angle changes
                           // along the strip.
                           CraftFrame f(50, 50, 38, 44, a);
                           // The fixed seed gives all four families identical plate texture, so
                           // only heading and palette tell them apart.
                           DrawHull(c, f, Hull::Dart, s.palette, 3000);
                       })});
    }
}

}  // namespace assetgen
