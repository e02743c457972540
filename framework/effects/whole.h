// Float to whole numbers for the effects' positions and phases.
#pragma once

#include <cstdint>

namespace kzDraw::effects {

// A float truncated toward zero and held inside 32 bits (a NaN gives 0): a phase or offset
// driven far out by a huge speed or scale must not overflow the conversion.
inline long long Whole(float v) {
    if (!(v > -2147483648.0f)) return v != v ? 0 : INT32_MIN;
    if (!(v < 2147483648.0f)) return INT32_MAX;
    return static_cast<long long>(v);
}

}  // namespace kzDraw::effects
