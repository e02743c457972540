// A float position as the blits and lines take it: truncated toward zero, as a plain cast does
// for every position on or near the screen. A record that drifts without bound, or a point
// flung far off along a heading, would overflow the cast; here it saturates far outside every
// surface instead, so the draw that follows clips it away. NaN lands there too.
#pragma once

#include <type_traits>

namespace kzDraw {

// Far enough off that no sprite or pen reaches the screen, near enough that adding a picture's
// width to it cannot overflow.
inline constexpr int kFarPixel = 1'000'000'000;

template <typename Real>
constexpr int ToPixel(Real v) {
    static_assert(std::is_floating_point_v<Real>);
    if (!(v > -static_cast<Real>(kFarPixel))) return -kFarPixel;  // NaN too
    if (v >= static_cast<Real>(kFarPixel)) return kFarPixel;
    return static_cast<int>(v);
}

}  // namespace kzDraw
