// What the tests of the bosses' aimed bullets share: the screen's leave bounds of both
// programs, spelled out, and a check that a rotation outside 0..359 draws as the same turn.
#pragma once

#include <algorithm>
#include <numbers>

#include "framework/effects/kz_effects.h"
#include "tests/bosses/boss_fixture.h"

namespace aimed_test {

constexpr double kPi = std::numbers::pi;
constexpr float kRight = TOLVANE_SCREEN == 800 ? 800 : 640;
constexpr float kBottom = TOLVANE_SCREEN == 800 ? 600 : 480;

// A bullet's place against the leave bounds: on a bound it is still in.
struct LeaveCase {
    const char* what;
    float x, y;
    bool marginX, marginY;  // add the family's left and top bound
    bool out;
};

inline const LeaveCase kLeaves[] = {
    {"inside", 300, 200, false, false, false},
    {"on the right edge", kRight, 200, false, false, false},
    {"past the right edge", kRight + 0.5f, 200, false, false, true},
    {"on the bottom edge", 300, kBottom, false, false, false},
    {"past the bottom edge", 300, kBottom + 0.5f, false, false, true},
    {"on the left bound", 0, 200, true, false, false},
    {"past the left bound", -0.5f, 200, true, false, true},
    {"on the top bound", 300, 0, false, true, false},
    {"past the top bound", 300, -0.5f, false, true, true},
};

inline float LeaveX(const LeaveCase& l, float margin) {
    return l.x + (l.marginX ? margin : 0);
}
inline float LeaveY(const LeaveCase& l, float margin) {
    return l.y + (l.marginY ? margin : 0);
}

// A square picture whose top part differs from the rest, so that a turn shows.
inline ImageHandle TopMarked(int size) {
    const ImageHandle handle = kzDraw::CreateObject(size, size, 2);
    Surface16* s = kzDraw::ObjectSurface(handle);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) s->Row(y)[x] = y < size / 3 ? 0xF800 : 0x07E0;
    s->colorKey = 0;
    return handle;
}

// A heading, and the rotation in 0..359 that 270 - trunc(its degrees) stands for.
struct RotationCase {
    double headingDegrees;
    int sameTurn;
};

// `draw` draws one bullet of `size` at (left + 0.x, top + 0.x) with the heading in radians.
template <typename Draw>
void ExpectSameTurn(const RotationCase& rc, ImageHandle picture, int size, int left, int top,
                    Draw draw) {
    SCOPED_TRACE(rc.headingDegrees);
    kzDraw::Clear();
    draw(static_cast<float>(rc.headingDegrees * kPi / 180));
    const auto drawn = kzDraw::BackSurface()->pixels;
    kzDraw::Clear();
    kzDraw::PutRotate(left, top, left + size, top + size, rc.sameTurn, picture, 0, 0, size, size);
    const auto& pixels = kzDraw::BackSurface()->pixels;
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), 0xF800), 0);
    EXPECT_TRUE(drawn == pixels);
}

}  // namespace aimed_test
