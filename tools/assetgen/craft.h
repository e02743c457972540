// Drawing a craft in its own frame: u across (-1..1), v along the heading (-1 tail, +1 nose).
// Enemy bodies and the bosses share it.
#pragma once

#include <utility>
#include <vector>

#include "tools/assetgen/kit.h"

namespace assetgen {

struct Palette {
    Color body;   // main plating, dull
    Color dark;   // panel lines and recesses
    Color trim;   // second plating tone
    Color light;  // the coloured light of the family
};

class CraftFrame {
  public:
    // angle: 0 = nose down (towards the player); positive turns the nose towards -x.
    CraftFrame(double cx, double cy, double halfW, double halfH, double angle = 0)
        : cx_(cx), cy_(cy), sx_(halfW), sy_(halfH), c_(Cos(angle)), s_(Sin(angle)) {}
    std::pair<double, double> Map(double u, double v) const {
        double x = u * sx_, y = v * sy_;
        return {cx_ + x * c_ - y * s_, cy_ + x * s_ + y * c_};
    }
    double Scale() const { return sx_ < sy_ ? sx_ : sy_; }
    // A polygon given on the right half (u >= 0), mirrored to a symmetric whole.
    Sdf SymmetricPolygon(const std::vector<std::pair<double, double>>& rightHalf) const;
    Sdf Poly(const std::vector<std::pair<double, double>>& pts) const;
    Sdf Disc(double u, double v, double r) const;  // r in units of Scale()
    Sdf Oval(double u, double v, double ru, double rv) const;
    Sdf Bar(double u0, double v0, double u1, double v1, double r) const;

  private:
    double cx_, cy_, sx_, sy_, c_, s_;
};

// Plating with a little noise so that large areas are not flat.
void Plate(Canvas& c, const Sdf& s, Color base, uint32_t seed, double bevel = 3.0);
// A lit dome or lamp of the family colour.
void Lamp(Canvas& c, double x, double y, double r, Color light);
// A gun turret: a plated dome with a barrel pointing down and a lamp.
void Turret(Canvas& c, double x, double y, double r, const Palette& p);
// Panel lines inside a shape, seeded.
void PanelLines(Canvas& c, const Sdf& s, Color dark, int count, uint32_t seed);

}  // namespace assetgen
