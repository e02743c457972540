// w / 360 truncated toward zero, four at a time, for the rotate loop. The float product with
// the float just above 1/360 lands at or above every exact quotient and, for whole numbers w
// with |w| <= kQuotient360Limit, below the next integer under any rounding mode; the
// conversion then truncates toward zero as the integer division does.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

namespace kzDraw::effects {

constexpr int kQuotient360Limit = 1 << 21;
constexpr float kInverse360 = 0x1.6c16c2p-9f;
static_assert(kInverse360 >= 1.0 / 360 && 0x1.6c16c0p-9 < 1.0 / 360, "the float just above");

// w: whole numbers held exactly as floats.
inline __m128i Quotient360(__m128 w) {
    return _mm_cvttps_epi32(_mm_mul_ps(w, _mm_set1_ps(kInverse360)));
}

}  // namespace kzDraw::effects
#endif
