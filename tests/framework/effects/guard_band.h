// Guard memory round a surface: padding at the end of every row and extra rows below, filled
// with a canary that no drawing may touch.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/draw/kz_draw.h"

namespace effects_test {

constexpr int kGuardPad = 9;
constexpr int kGuardRows = 3;

// Gives the surface padded rows and extra rows, the guard filled with canary and the
// picture itself with inside.
inline void AddGuardBand(Surface16& s, uint16_t canary, uint16_t inside) {
    const int stride = s.width + kGuardPad;
    s.pitch = stride * 2;
    s.pixels.assign(static_cast<size_t>(stride) * (s.height + kGuardRows), canary);
    for (int y = 0; y < s.height; ++y) std::fill_n(s.Row(y), s.width, inside);
}

// How many guard pixels no longer hold the canary.
inline int GuardDamage(const Surface16& s, uint16_t canary) {
    int damaged = 0;
    const int stride = s.pitch / 2;
    for (int y = 0; y < s.height; ++y)
        for (int x = s.width; x < stride; ++x)
            damaged += s.pixels[static_cast<size_t>(y) * stride + x] != canary;
    for (size_t i = static_cast<size_t>(s.height) * stride; i < s.pixels.size(); ++i)
        damaged += s.pixels[i] != canary;
    return damaged;
}

}  // namespace effects_test
