// Boss bodies (large, symmetric, panel lines, glowing cores), their intro pictures and arms.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/craft.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

struct BossRow {
    const char* name;
    int w, h;
    Palette palette;
    double span;      // wing reach across, 0..1
    double sweep;     // how far back the wing tips sit
    double hullW;     // width of the central hull
    int podsPerSide;  // engine pods / gun pods on each wing
    int cores;        // glowing cores down the spine
    double noseLen;   // how far the nose reaches
    int turrets;      // gun domes on each wing
    bool claws;       // prongs reaching forward beside the nose
    bool ring;        // an armoured ring round the cores
};

const Palette kMoss{Rgb(96, 108, 92), Rgb(34, 40, 34), Rgb(126, 138, 118), Rgb(255, 80, 60)};
const Palette kBronze{Rgb(112, 92, 74), Rgb(44, 34, 28), Rgb(140, 118, 96), Rgb(255, 190, 60)};
const Palette kSteel{Rgb(88, 96, 114), Rgb(32, 36, 46), Rgb(120, 128, 150), Rgb(70, 220, 255)};
const Palette kPlum{Rgb(100, 86, 110), Rgb(38, 30, 44), Rgb(132, 114, 142), Rgb(220, 90, 255)};
const Palette kKhaki{Rgb(104, 104, 70), Rgb(40, 40, 26), Rgb(136, 134, 96), Rgb(120, 255, 120)};
const Palette kRust{Rgb(116, 84, 70), Rgb(46, 30, 26), Rgb(146, 110, 94), Rgb(255, 120, 40)};

// clang-format off
const BossRow kBosses[] = {
    //  name     w    h    palette  span  sweep hullW pods cores nose turrets claws  ring
    {"BOSS11", 440, 360, kMoss,   0.98, 0.35, 0.28, 1, 1, 0.95, 1, true,  false},
    {"BOSS31", 460, 380, kBronze, 0.96, 0.55, 0.34, 2, 2, 0.8,  2, true,  true},
    {"BOSS41", 440, 380, kSteel,  0.9,  0.2,  0.3,  2, 1, 0.7,  2, false, true},
    {"BOSS51", 380, 460, kPlum,   0.96, 0.1,  0.3,  1, 3, 0.9,  0, false, false},
    {"BOSS61", 460, 400, kKhaki,  0.97, 0.45, 0.26, 3, 2, 0.85, 3, false, false},
    {"BOSS71", 500, 400, kRust,   0.98, 0.6,  0.32, 2, 2, 0.9,  1, true,  false},
};
// clang-format on

void DrawBossBody(Canvas& c, const BossRow& b, double cx, double cy, double hw, double hh) {
    const Palette& p = b.palette;
    uint32_t seed = static_cast<uint32_t>(HashName(b.name));
    CraftFrame f(cx, cy, hw, hh);
    double k = f.Scale();
    // Wings: swept back from the hull, squared tips with armour.
    double sw = b.sweep;
    Sdf wings = f.SymmetricPolygon({{0, 0.45},
                                    {b.hullW + 0.1, 0.5},
                                    {b.span, 0.15 - sw},
                                    {b.span, -0.2 - sw},
                                    {b.span - 0.12, -0.32 - sw},
                                    {b.hullW + 0.15, -0.55},
                                    {0, -0.6}});
    Plate(c, wings, p.body, seed, 5);
    PanelLines(c, wings, p.dark, 12, seed + 1);
    Stroke(c, wings, p.dark, 1.2);
    // Trailing armour plates on the wings.
    for (double s : {-1.0, 1.0}) {
        Sdf plate = f.Poly({{s * (b.hullW + 0.12), 0.25},
                            {s * (b.span - 0.08), 0.02 - sw},
                            {s * (b.span - 0.08), -0.14 - sw},
                            {s * (b.hullW + 0.12), -0.05}});
        Plate(c, plate, p.trim, seed + 5, 4);
        Stroke(c, plate, p.dark, 1.0);
    }
    // Pods along the wings, each with an engine at the back and a gun at the front.
    for (int i = 0; i < b.podsPerSide; ++i) {
        double t = (i + 1.0) / (b.podsPerSide + 1);
        double u = b.hullW + 0.08 + (b.span - b.hullW - 0.15) * t;
        double v = 0.1 - sw * t * 0.9;
        for (double s : {-1.0, 1.0}) {
            Sdf pod = f.Oval(s * u, v, 0.07, 0.3);
            Plate(c, pod, p.trim, seed + 10 + i, 4);
            Stroke(c, pod, p.dark, 1.0);
            auto [ex, ey] = f.Map(s * u, v - 0.3);
            Glow(c, ex, ey, 0.05 * k, Rgb(1.0, 0.55, 0.2), 0.7);
            auto [gx, gy] = f.Map(s * u, v + 0.22);
            Lamp(c, gx, gy, 0.035 * k, p.light);
        }
    }
    // Prongs reaching forward beside the nose.
    if (b.claws) {
        for (double s : {-1.0, 1.0}) {
            double u0 = s * (b.hullW + 0.02), u1 = s * (b.hullW + 0.2);
            Sdf prong =
                f.Poly({{u0, 0.1}, {u1, 0.2}, {s * (b.hullW + 0.12), b.noseLen}, {u0, 0.7}});
            Plate(c, prong, p.trim, seed + 20, 4);
            Stroke(c, prong, p.dark, 1.2);
            auto [tx, ty] = f.Map(s * (b.hullW + 0.11), b.noseLen - 0.12);
            Lamp(c, tx, ty, 0.03 * k + 1, p.light);
        }
    }
    // Gun domes along the wings' leading edges.
    for (int i = 0; i < b.turrets; ++i) {
        double t = (i + 0.5) / b.turrets;
        double u = b.hullW + 0.12 + (b.span - b.hullW - 0.25) * t;
        double v = 0.38 - (sw + 0.35) * t;
        for (double s : {-1.0, 1.0}) {
            auto [x, y] = f.Map(s * u, v);
            Turret(c, x, y, 0.05 * k + 3, p);
        }
    }
    // The central hull.
    Sdf hull = f.SymmetricPolygon({{0, b.noseLen},
                                   {b.hullW * 0.5, b.noseLen - 0.2},
                                   {b.hullW, 0.35},
                                   {b.hullW, -0.55},
                                   {b.hullW * 0.7, -0.9},
                                   {0, -0.95}});
    Plate(c, hull, p.trim, seed + 2, 6);
    PanelLines(c, hull, p.dark, 8, seed + 3);
    Stroke(c, hull, p.dark, 1.5);
    // A raised spine with the cores.
    Sdf spine = f.SymmetricPolygon(
        {{0, b.noseLen - 0.12}, {b.hullW * 0.45, 0.3}, {b.hullW * 0.45, -0.7}, {0, -0.8}});
    Plate(c, spine, p.body, seed + 4, 4);
    Stroke(c, spine, p.dark, 1.0);
    if (b.ring) {
        auto [x, y] = f.Map(0, 0);
        double r = (b.hullW + 0.1) * k;
        Sdf ring = Ring(x, y, r, r * 0.22);
        Plate(c, ring, p.trim, seed + 30, 4);
        Stroke(c, Circle(x, y, r * 1.11), p.dark, 1.2);
        Stroke(c, Circle(x, y, r * 0.89), p.dark, 1.2);
        for (int j = 0; j < 8; ++j) {
            double a = j * kPi / 4 + kPi / 8;
            Lamp(c, x + Cos(a) * r, y + Sin(a) * r, r * 0.06 + 1, p.light);
        }
    }
    for (int i = 0; i < b.cores; ++i) {
        double v = b.cores == 1 ? 0.0 : 0.3 - 0.6 * i / (b.cores - 1);
        auto [x, y] = f.Map(0, v);
        double r = (b.cores == 1 ? 0.16 : 0.11) * k;
        Fill(c, Circle(x, y, r * 1.3), p.dark);
        Lamp(c, x, y, r, p.light);
        Glow(c, x, y, r * 1.4, p.light * (1.0 / 255.0), 0.4);
    }
    // Vents at the back.
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            auto [x, y] = f.Map(s * b.hullW * (0.3 + 0.2 * i), -0.82);
            Glow(c, x, y, 0.03 * k, Rgb(1.0, 0.5, 0.2), 0.6);
        }
    }
    // Running lights at the wing tips.
    for (double s : {-1.0, 1.0}) {
        auto [x, y] = f.Map(s * (b.span - 0.04), -0.05 - sw);
        Lamp(c, x, y, 0.025 * k + 1, p.light);
    }
}

// An arm drawn additively: bright plating with a glowing claw, pointing along (dx, dy).
void DrawArm(Canvas& c, double cx, double cy, double len, double width, double angle, Color tone,
             Color light) {
    CraftFrame f(cx, cy, width / 2, len / 2, angle);
    Sdf forearm =
        f.SymmetricPolygon({{0, 0.3}, {0.45, 0.25}, {0.55, -0.7}, {0.3, -0.98}, {0, -0.98}});
    FillBevel(c, forearm, tone, 4, 0.7);
    Stroke(c, forearm, light * 0.8, 1.2);
    for (int i = -1; i <= 1; ++i) {
        Sdf finger = f.Poly({{i * 0.35 - 0.12, 0.25},
                             {i * 0.35 + 0.12, 0.25},
                             {i * 0.6 + 0.04, 0.98},
                             {i * 0.5 - 0.06, 0.9}});
        FillBevel(c, finger, tone * 1.15, 3, 0.7);
        Stroke(c, finger, light * 0.7, 1.0);
    }
    auto [jx, jy] = f.Map(0, 0.2);
    Glow(c, jx, jy, f.Scale() * 0.35, light * (1.0 / 255.0), 0.9);
    for (int i = 0; i < 3; ++i) {
        auto [x, y] = f.Map(0, -0.2 - i * 0.25);
        Glow(c, x, y, f.Scale() * 0.12, light * (1.0 / 255.0), 0.6);
    }
}

struct ArmRow {
    const char* name;
    int w, h;
    double angleDeg;  // 0 = claw down; positive swings the claw towards -x
    Color tone, light;
};

const ArmRow kArms[] = {
    {"VALARM11", 150, 180, -12, Rgb(110, 100, 80), Rgb(255, 110, 70)},
    {"VALARM12", 150, 180, 12, Rgb(110, 100, 80), Rgb(255, 110, 70)},
    {"VALARM31", 80, 120, 0, Rgb(120, 96, 70), Rgb(255, 200, 80)},
    {"VALARM32", 80, 120, 0, Rgb(120, 96, 70), Rgb(255, 200, 80)},
    {"VALARM33", 120, 120, -35, Rgb(120, 96, 70), Rgb(255, 200, 80)},
    {"VALARM34", 120, 120, 35, Rgb(120, 96, 70), Rgb(255, 200, 80)},
    {"VALARM70", 120, 120, 0, Rgb(130, 84, 66), Rgb(255, 90, 50)},
    {"VALARM7", 120, 120, 0, Rgb(90, 90, 100), Rgb(120, 200, 255)},
    {"VALARM71", 120, 120, 40, Rgb(80, 80, 96), Rgb(120, 200, 255)},
    {"VALARM72", 120, 120, -40, Rgb(80, 80, 96), Rgb(120, 200, 255)},
    {"VALARM73", 60, 120, 0, Rgb(130, 84, 66), Rgb(255, 90, 50)},
    {"VALARM74", 60, 60, 40, Rgb(80, 80, 96), Rgb(120, 200, 255)},
    {"VALARM75", 60, 60, -40, Rgb(80, 80, 96), Rgb(120, 200, 255)},
};

// Hazard stripes and a WARNING banner over a boss seen from below, for the intro pictures.
void DrawIntro(Canvas& c, const BossRow& b) {
    DrawBossBody(c, b, 240, 250, 226, 200);
    for (double y0 : {20.0, 440.0}) {
        Sdf band = Box(240, y0 + 10, 236, 10);
        FillWith(c, band, [](double x, double y, double) {
            int stripe = static_cast<int>(std::floor((x + y) / 14.0));
            return (stripe & 1) ? Rgb(230, 180, 30) : Rgb(40, 34, 20);
        });
    }
    Sdf plate = Box(240, 250, 170, 30, 6);
    Fill(c, plate, Rgb(60, 10, 10), 0.85);
    Stroke(c, plate, Rgb(255, 80, 60), 2);
    StrokeTextCentered(c, "WARNING", 240, 232, 36, 6, [](double, double y, double) {
        return Lerp(Rgb(255, 240, 200), Rgb(255, 60, 40), Clamp((y - 232) / 36, 0, 1));
    });
}

}  // namespace

void AddBossPictures(PictureSet& out) {
    for (const BossRow& b : kBosses) {
        Canvas c(b.w, b.h);
        DrawBossBody(c, b, b.w / 2.0, b.h / 2.0, b.w / 2.0 - 4, b.h / 2.0 - 4);
        if (std::string_view(b.name) == "BOSS51") {
            // Two arm cannons whose flashes start at (36, 205) and (254, 205), 90 wide.
            for (double x : {81.0, 299.0}) {
                Sdf mount = Box(x, 185, 30, 24, 6);
                Plate(c, mount, b.palette.trim, 51, 4);
                Stroke(c, mount, b.palette.dark, 1.2);
                Lamp(c, x, 200, 9, b.palette.light);
            }
        }
        out.push_back({b.name, c});
    }
    for (auto [name, row] : {std::pair{"BOS111", 0}, std::pair{"BOS511", 3}}) {
        Canvas c(480, 480);
        DrawIntro(c, kBosses[row]);
        out.push_back({name, c});
    }
    for (const ArmRow& a : kArms) {
        Canvas c(a.w, a.h);
        double len = a.h * 0.92, width = a.w * 0.62;
        if (a.angleDeg != 0) len = std::min(a.w, a.h) * 0.9, width = len * 0.5;
        if (a.w == a.h && a.angleDeg == 0) width = a.w * 0.55;
        DrawArm(c, a.w / 2.0, a.h / 2.0, len, width, a.angleDeg * kPi / 180, a.tone, a.light);
        out.push_back({a.name, c});
    }
    // Boss 5's arm flash: a tall beam that flares and dies over the cells.
    out.push_back({"VALARM51", MakeStrip(4, 90, 400, [](Canvas& c, int i) {
                       const double widths[] = {5, 16, 11, 4};
                       const double power[] = {0.7, 1.0, 0.75, 0.4};
                       GlowLine(c, 45, 6, 45, 396, widths[i], Rgb(0.75, 0.4, 1.0), power[i]);
                       Glow(c, 45, 12, widths[i] * 1.6, Rgb(0.9, 0.6, 1.0), power[i]);
                   })});
}

}  // namespace assetgen
