// Float positions to whole pixels: truncated toward zero on and near the screen, saturated far
// off instead of overflowing, and a position that is no number lands far off too.
#include "framework/draw/to_pixel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kFar = 1'000'000'000;

struct PixelCase {
    const char* what;
    double value;
    int pixel;
};

const PixelCase kCases[] = {
    {"zero", 0.0, 0},
    {"just below one", 0.99, 0},
    {"just above minus one", -0.99, 0},
    {"the bottom edge", 479.9, 479},
    {"the parking place", -500.0, -500},
    {"the parking depth", 2550.0, 2550},
    {"a wide screen's right edge", 799.5, 799},
    {"the far bound itself", 1.0e9, kFar},
    {"past the int range", 3.0e9, kFar},
    {"far below the int range", -3.0e9, -kFar},
    {"a huge float", 1.0e30, kFar},
    {"a huge negative float", -1.0e30, -kFar},
    {"infinity", std::numeric_limits<double>::infinity(), kFar},
    {"minus infinity", -std::numeric_limits<double>::infinity(), -kFar},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), -kFar},
};

TEST(ToPixel, TruncatesTowardZeroAndSaturatesFarOff) {
    for (const PixelCase& c : kCases) {
        EXPECT_EQ(kzDraw::ToPixel(static_cast<float>(c.value)), c.pixel) << c.what << " (float)";
        EXPECT_EQ(kzDraw::ToPixel(c.value), c.pixel) << c.what << " (double)";
    }
}

// A double just under a whole number stays under it: it is not rounded to a float first.
TEST(ToPixel, ADoubleIsTruncatedAsItIs) {
    EXPECT_EQ(kzDraw::ToPixel(89.99999999), 89);
    EXPECT_EQ(kzDraw::ToPixel(-89.99999999), -89);
}

}  // namespace
