// Clip-rectangle animations on the 640x480 play field (100, 0)-(540, 480), stepped frame by
// frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

// Compares all four edges at once and prints as (l,t)-(r,b), so a failed EXPECT_EQ on a whole clip
// rectangle shows every edge.
struct Rect {
    int l, t, r, b;
    bool operator==(const Rect& o) const { return l == o.l && t == o.t && r == o.r && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Rect& c) {
    return os << "(" << c.l << "," << c.t << ")-(" << c.r << "," << c.b << ")";
}
// Takes a snapshot of the four clip globals, which the animation changes in place.
Rect Clip() {
    return {clipLeft, clipTop, clipRight, clipBottom};
}
// The clip set in SetUp. Every opening test expects to end on exactly this rectangle.
constexpr Rect kField{100, 0, 540, 480};

class ClipAnim : public testing_support::FrameworkTest {
  protected:
    // With frameSeconds 0.017 and speed 600, each step moves an edge by 11 (0.017 × 600 = 10.2,
    // cut to 10, plus 1). Most traces below rely on that step size. clipAnimState 0 means no
    // animation is running.
    void SetUp() override {
        testing_support::ResetFramework();
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
        kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
        clipAnimState = 0;
        frameSeconds = 0.017f;
    }
    // Steps until the animation ends; the number of steps taken.
    static int StepToEnd(int limit = 10000) {
        // A positive clipAnimState means running and -1 means closed, so the loop stops on either
        // ending. The limit guards against an animation that never finishes.
        int steps = 0;
        while (clipAnimState > 0 && steps < limit) {
            EXPECT_EQ(kzDraw::StepClipAnim(), 1);
            ++steps;
        }
        return steps;
    }
};

// A worked case is 0.016 × 600 = 9.6, which truncates to 9, plus 1 gives 10. Speed 0 and the
// negative speed both still move the edge by 1.
TEST_F(ClipAnim, EdgesMoveTheFrameTimeTimesTheSpeedPlusOne) {
    const struct {
        float seconds, speed;
        int d;
    } cases[] = {{0.016f, 600.0f, 10}, {0.017f, 600.0f, 11}, {0.017f, 0.0f, 1}, {0.1f, -50.0f, 1}};
    for (const auto& c : cases) {
        frameSeconds = c.seconds;
        ASSERT_EQ(kzDraw::StartClipAnim(1, 4, c.speed, 0), 1);  // the right edge moves left
        kzDraw::StepClipAnim();
        EXPECT_EQ(clipRight, 540 - c.d) << c.seconds << " s at " << c.speed;
        // Clears the state and restores the field, because a start is refused while an animation
        // runs and the right edge has already moved.
        clipAnimState = 0;
        kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
    }
}

// Kind 1 collapses the clip onto the bottom edge. After 43 steps the top is 480 − 473 = 7. The
// 44th step would pass 0, so it sets the whole field and ends the animation.
TEST_F(ClipAnim, OpeningFromTheBottomEdge) {
    ASSERT_EQ(kzDraw::StartClipAnim(0, 1, 600.0f, 0), 1);
    EXPECT_EQ(Clip(), (Rect{100, 480, 540, 480}));
    for (int step = 1; step <= 43; ++step) {
        kzDraw::StepClipAnim();
        ASSERT_EQ(clipTop, 480 - 11 * step) << step;
        ASSERT_EQ(clipAnimState, 1);
    }
    EXPECT_EQ(clipTop, 7);
    kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), kField);
    EXPECT_EQ(clipAnimState, 0);
    EXPECT_EQ(clipAnimOpened, 1);
    EXPECT_EQ(kzDraw::StepClipAnim(), 0) << "nothing runs";
}

// The start rectangles of kinds 1 to 9: bottom, top, right and left edges, centre row, centre
// column, centre point, a 100-wide centre row and a 100-tall centre column. The last argument sets
// that 100.
TEST_F(ClipAnim, EveryKindOpensToTheWholeRectangle) {
    const Rect starts[] = {
        {100, 480, 540, 480}, {100, 0, 540, 0},     {540, 0, 540, 480},
        {100, 0, 100, 480},   {100, 240, 540, 240}, {320, 0, 320, 480},
        {320, 240, 320, 240}, {270, 240, 370, 240}, {320, 190, 320, 290},
    };
    for (int kind = 1; kind <= 9; ++kind) {
        clipAnimState = 0;
        kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
        ASSERT_EQ(kzDraw::StartClipAnim(0, kind, 600.0f, 100), 1);
        EXPECT_EQ(Clip(), starts[kind - 1]) << "kind " << kind;
        EXPECT_LT(StepToEnd(), 100) << "kind " << kind;
        EXPECT_EQ(Clip(), kField) << "kind " << kind;
    }
}

// Kind 8 first grows its band 11 rows each way (240 ± 11 gives 229 and 251). Only once it spans
// the full height do the sides move out by 11 (270 to 259).
TEST_F(ClipAnim, TheCentreLineGrowsToABandFirst) {
    ASSERT_EQ(kzDraw::StartClipAnim(0, 8, 600.0f, 100), 1);
    EXPECT_EQ(Clip(), (Rect{270, 240, 370, 240}));
    kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), (Rect{270, 229, 370, 251}));
    while (clipTop != 0) kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), (Rect{270, 0, 370, 480})) << "the band, the full height";
    kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), (Rect{259, 0, 381, 480}));
    StepToEnd();
    EXPECT_EQ(Clip(), kField);
}

// A closing starts from the whole field and runs until the edges meet. The start call here returns
// 0 because one is already running.
TEST_F(ClipAnim, ClosingEndsEmptyAndTheNextStartRestores) {
    ASSERT_EQ(kzDraw::StartClipAnim(1, 5, 600.0f, 0), 1);
    EXPECT_EQ(Clip(), kField) << "a closing starts from the whole rectangle";
    EXPECT_EQ(kzDraw::StartClipAnim(0, 1, 600.0f, 0), 0) << "refused while one runs";
    StepToEnd();
    EXPECT_EQ(clipAnimState, -1);
    EXPECT_EQ(clipAnimClosed, 1);
    EXPECT_GE(clipTop, clipBottom);
    // The meeting row may overshoot 240 by up to one step, hence the tolerance of 11.
    EXPECT_NEAR(clipTop, 240, 11);
    EXPECT_NEAR(clipBottom, 240, 11);
    // Nothing clipped is drawn now.
    const ImageHandle block = kzDraw::CreateObject(50, 50, 0);
    // The back buffer is cleared to 0 and the block filled with 0xFFFF, so any pixel drawn through
    // the empty clip would show.
    std::fill(kzDraw::BackSurface()->pixels.begin(), kzDraw::BackSurface()->pixels.end(), 0);
    std::fill(kzDraw::ObjectSurface(block)->pixels.begin(),
              kzDraw::ObjectSurface(block)->pixels.end(), 0xFFFF);
    kzDraw::Put(300, 220, block, 0, 0, 50, 50);
    EXPECT_EQ(kzDraw::BackSurface()->Row(240)[320], 0);
    // An opening from here starts from the remembered rectangle.
    ASSERT_EQ(kzDraw::StartClipAnim(0, 2, 600.0f, 0), 1);
    EXPECT_EQ(Clip(), (Rect{100, 0, 540, 0}));
    StepToEnd();
    EXPECT_EQ(Clip(), kField);
}

// Each kind must close in under 100 steps and leave an empty rectangle: left ≥ right or top ≥
// bottom.
TEST_F(ClipAnim, EveryKindClosesAndTheCentreLineComesFirst) {
    for (int kind = 1; kind <= 9; ++kind) {
        clipAnimState = 0;
        kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
        ASSERT_EQ(kzDraw::StartClipAnim(1, kind, 600.0f, 100), 1);
        EXPECT_LT(StepToEnd(), 100) << "kind " << kind;
        EXPECT_EQ(clipAnimState, -1) << "kind " << kind;
        EXPECT_TRUE(clipLeft >= clipRight || clipTop >= clipBottom) << "kind " << kind;
    }
    // Kind 9 narrows the height to the centre line 190..290 before the sides move.
    clipAnimState = 0;
    kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
    kzDraw::StartClipAnim(1, 9, 600.0f, 100);
    while (clipTop != 190) {
        kzDraw::StepClipAnim();
        ASSERT_EQ(clipLeft, 100);
    }
    EXPECT_EQ(clipBottom, 290);
    // Once the rows reach 190..290, the sides start moving in by 11: 100 to 111 and 540 to 529.
    kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), (Rect{111, 190, 529, 290}));
    // Kind 7 sets a pair that meets to the centre.
    clipAnimState = 0;
    kzDraw::SetClip(kField.l, kField.t, kField.r, kField.b);
    kzDraw::StartClipAnim(1, 7, 600.0f, 0);
    StepToEnd();
    EXPECT_EQ(Clip(), (Rect{320, 240, 320, 240}));
}

// HideClip empties the clip at once to a zero-size rectangle at the field's top left, and leaves
// nothing to step.
TEST_F(ClipAnim, HideEmptiesAtOnceAndKindZeroDrawsAKind) {
    kzDraw::HideClip();
    EXPECT_EQ(clipAnimState, -1);
    EXPECT_EQ(Clip(), (Rect{100, 0, 100, 0}));
    EXPECT_EQ(kzDraw::StepClipAnim(), 0);
    kzRandom::Seed(3);
    // Kind 0 draws its kind from kzRandom, so the expected kind comes from the reference
    // generator's first value with the same seed: value % 9 + 1.
    const int kind = testing_support::ReferenceRand{3}.Next() % 9 + 1;
    ASSERT_EQ(kzDraw::StartClipAnim(0, 0, 600.0f, 40), 1);
    EXPECT_EQ(clipAnimKind, kind);
    StepToEnd();
    EXPECT_EQ(Clip(), kField) << "the hidden rectangle reopens";
    EXPECT_EQ(kzDraw::StartClipAnim(0, 10, 600.0f, 0), 0) << "no kind 10";
    EXPECT_EQ(clipAnimState, 0);
}

TEST_F(ClipAnim, RectanglesAtTheIntLimitsOpenAndCloseWithoutOverflowing) {
    // d = 11 a frame. Opening kind 5 on (0, 53)-(640, INT_MIN): the centre row is
    // 53 + (INT_MIN - 53) / 2 = 53 - 1073741850 = -1073741797; the first step passes the
    // saved top and sets the whole rectangle.
    kzDraw::SetClip(0, 53, 640, INT_MIN);
    ASSERT_EQ(kzDraw::StartClipAnim(0, 5, 600.0f, 0), 1);
    EXPECT_EQ(Clip(), (Rect{0, -1073741797, 640, -1073741797}));
    kzDraw::StepClipAnim();
    EXPECT_EQ(Clip(), (Rect{0, 53, 640, INT_MIN}));
    EXPECT_EQ(clipAnimState, 0);
    // Closing kind 1 from a top 3 below INT_MAX: the top stops at INT_MAX, past the bottom.
    kzDraw::SetClip(0, INT_MAX - 3, 640, 480);
    ASSERT_EQ(kzDraw::StartClipAnim(1, 1, 600.0f, 0), 1);
    kzDraw::StepClipAnim();
    EXPECT_EQ(clipTop, INT_MAX);
    EXPECT_EQ(clipAnimState, -1) << "closed";
    // Kind 8 with a centre line longer than an int reaches: the centre column is
    // INT_MIN + 15, half the span 1073741823; the left end stops at INT_MIN.
    clipAnimState = 0;
    kzDraw::SetClip(INT_MIN + 10, 0, INT_MIN + 20, 480);
    ASSERT_EQ(kzDraw::StartClipAnim(0, 8, 600.0f, INT_MAX), 1);
    // The right end is INT_MIN + 15 + 1073741823 = −1073741810. The left end, INT_MIN + 15 −
    // 1073741823, would underflow and is expected to clamp at INT_MIN.
    EXPECT_EQ(Clip(), (Rect{INT_MIN, 240, -1073741810, 240}));
}

}  // namespace
