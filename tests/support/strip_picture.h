// Stand-in pictures made in memory: a strip of cells, each painted by the test, so that a blit
// taking a cell one pixel off, or its neighbour, shows where a solid picture would not.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "framework/draw/kz_draw.h"

namespace testing_support {

// Cell n in a red of its own, none of them black (the colour key), for up to 31 cells; drawn on
// black, additively or not, it shows as itself.
constexpr uint16_t RedCell(int n) {
    return static_cast<uint16_t>((n + 1) << 11);
}

// A strip of `cells` cells of cellWidth x height side by side. Pixel x of cell n (x counted
// within the cell) is paint(n, x), or paint(n) for a paint that takes the cell alone. memType
// goes to CreateObject; a key, when given, replaces the one the load rule set.
template <typename Paint>
ImageHandle Strip(int cellWidth, int cells, int height, Paint paint, int memType = 1,
                  std::optional<uint16_t> key = std::nullopt) {
    const ImageHandle handle = kzDraw::CreateObject(cellWidth * cells, height, memType);
    Surface16* surface = kzDraw::ObjectSurface(handle);
    EXPECT_NE(surface, nullptr);
    if (!surface) return handle;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < cellWidth * cells; ++x) {
            if constexpr (std::is_invocable_v<Paint&, int, int>) {
                surface->Row(y)[x] = paint(x / cellWidth, x % cellWidth);
            } else {
                surface->Row(y)[x] = paint(x / cellWidth);
            }
        }
    }
    if (key) surface->colorKey = *key;
    return handle;
}

// A picture of one colour.
inline ImageHandle Filled(int width, int height, uint16_t colour, int memType = 1,
                          std::optional<uint16_t> key = std::nullopt) {
    return Strip(
        width, 1, height, [colour](int) { return colour; }, memType, key);
}

}  // namespace testing_support
