// The generator's small drawing kit: a float canvas, anti-aliased shapes given as signed
// distance functions, gradients, tileable noise, two fonts and the BMP writer.
// Everything here is deterministic: our own random generator and our own sine, so that every
// build writes the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// Deterministic trigonometry (argument in radians): plain +, * and a fixed polynomial.
double Sin(double x);
double Cos(double x);
double Exp(double x);
double Clamp(double v, double lo, double hi);
double Smooth(double e0, double e1, double x);  // smoothstep
double Mix(double a, double b, double t);

// Our own seeded generator (xorshift-multiply); never the C library's.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t Next();
    double Unit();                       // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
    int Int(int lo, int hi);             // [lo, hi]

  private:
    uint64_t state_;
};

// Seed from a name, so that a picture's look does not depend on the order of generation.
uint64_t HashName(std::string_view name);

struct Color {
    double r = 0, g = 0, b = 0;
};
Color operator*(Color c, double k);
Color operator+(Color a, Color b);
Color Lerp(Color a, Color b, double t);
constexpr Color Rgb(double r, double g, double b) {
    return Color{r, g, b};
}

class Canvas {
  public:
    Canvas() = default;
    Canvas(int w, int h);
    int Width() const { return w_; }
    int Height() const { return h_; }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    void Blend(int x, int y, Color c, double a);  // a = coverage 0..1
    void Add(int x, int y, Color c);              // additive light
    // Copy another canvas in, optionally keyed (black skipped).
    void Paste(const Canvas& src, int dx, int dy, bool keyed = true);
    // Quantise for the 16-bit screen: a colour too dark to survive becomes either pure black
    // (transparent) or the darkest colour that does survive.
    void Finish();

  private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// Signed distance (negative inside, in pixels of the canvas) with a bounding box, so that a
// fill only visits the pixels the shape can touch.
struct Sdf {
    std::function<double(double x, double y)> d;
    double x0 = -1e9, y0 = -1e9, x1 = 1e9, y1 = 1e9;
    double operator()(double x, double y) const { return d(x, y); }
};

Sdf Circle(double cx, double cy, double r);
Sdf Box(double cx, double cy, double hw, double hh, double round = 0);
Sdf Segment(double x0, double y0, double x1, double y1, double radius);
Sdf Polygon(std::vector<std::pair<double, double>> pts);
Sdf Ring(double cx, double cy, double r, double thickness);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
// The shape turned by `angle` about (cx, cy).
Sdf Rotated(Sdf s, double cx, double cy, double angle);

// Fill with one colour, anti-aliased.
void Fill(Canvas& c, const Sdf& s, Color col, double alpha = 1.0);
// Fill with a colour function of the pixel (x, y) and the depth inside the shape (>= 0).
void FillWith(Canvas& c, const Sdf& s,
              const std::function<Color(double x, double y, double depth)>& f);
// Metallic fill: lit from the upper left along a bevel of the given width.
void FillBevel(Canvas& c, const Sdf& s, Color base, double bevel = 3.0, double gloss = 0.55);
// Outline of a shape (a line along its edge).
void Stroke(Canvas& c, const Sdf& s, Color col, double width);
// Additive radial glow: a bright core and a soft halo.
void Glow(Canvas& c, double cx, double cy, double radius, Color col, double intensity = 1.0);
// Additive glow along a segment.
void GlowLine(Canvas& c, double x0, double y0, double x1, double y1, double radius, Color col,
              double intensity = 1.0);

// Value noise, tileable with the given periods (in lattice cells; 0 = no wrap).
double Noise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);
// Fractal sum, range about 0..1. Periods are for the first octave; each octave doubles them.
double Fbm(double x, double y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);

// Text. The stroke font scales cleanly (height = cap height in pixels); the pixel font is
// for the tiny digits and labels (5x7 cells).
double StrokeTextWidth(std::string_view text, double height);
void StrokeText(Canvas& c, std::string_view text, double x, double y, double height,
                double thickness, const std::function<Color(double x, double y, double depth)>& f);
void StrokeTextCentered(Canvas& c, std::string_view text, double cx, double y, double height,
                        double thickness,
                        const std::function<Color(double x, double y, double depth)>& f);
Sdf StrokeTextShape(std::string_view text, double x, double y, double height, double thickness);
int PixelTextWidth(std::string_view text);
void PixelText(Canvas& c, std::string_view text, int x, int y, Color col, int scale = 1);

// 24-bit bottom-up BMP.
std::vector<uint8_t> EncodeBmp(const Canvas& c);

}  // namespace assetgen
