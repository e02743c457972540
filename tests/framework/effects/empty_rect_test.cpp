// The sprite effects given rectangles that are empty, or that clip to nothing. The rules of the
// locked-effect frame: a sprite clipped to a negative width or height returns 1 and locks
// nothing; one clipped to a width or height of exactly 0 still locks both surfaces (so a lost
// frame answers 0) and draws nothing. The rotations test their visible window the same way:
// an end before its start returns 1 unlocked, an end at its start still locks.
#include <functional>
#include <string>
#include <vector>

#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

// The clip every case runs under.
constexpr int kClipLeft = 20, kClipTop = 10, kClipRight = 100, kClipBottom = 90;
constexpr int kSide = 8;  // the picture is kSide x kSide, every pixel drawn

// A sprite of the picture at (x, y), its source rectangle, and what the frame's clipping makes
// of it, worked by hand from the clip above.
struct SpriteCase {
    const char* what;
    int x, y, srcLeft, srcTop, srcRight, srcBottom;
    bool locks;  // clipped to a size of exactly 0 (true) or below 0 (false)
};
const SpriteCase kSprites[] = {
    {"no width", 30, 30, 2, 2, 2, 6, true},
    {"no height", 30, 30, 2, 2, 6, 2, true},
    {"neither", 30, 30, 3, 3, 3, 3, true},
    {"negative width", 30, 30, 5, 2, 2, 6, false},
    {"negative height", 30, 30, 2, 6, 6, 2, false},
    {"no height, cut to a negative width on the left", 12, 30, 2, 2, 6, 2, false},
    {"right edge on the clip's left", 12, 30, 0, 0, kSide, kSide, true},
    {"one column further left", 11, 30, 0, 0, kSide, kSide, false},
    {"left edge on the clip's right", 100, 30, 0, 0, kSide, kSide, true},
    {"one column further right", 101, 30, 0, 0, kSide, kSide, false},
    {"bottom edge on the clip's top", 30, 2, 0, 0, kSide, kSide, true},
    {"one row further up", 30, 1, 0, 0, kSide, kSide, false},
    {"top edge on the clip's bottom", 30, 90, 0, 0, kSide, kSide, true},
    {"one row further down", 30, 91, 0, 0, kSide, kSide, false},
};

using SpriteCall = std::function<int(int x, int y, ImageHandle, int, int, int, int)>;
struct SpriteEffect {
    const char* name;
    SpriteCall call;
};

#define ARGS int x, int y, ImageHandle i, int l, int t, int r, int b
#define SPRITE i, l, t, r, b
const std::vector<SpriteEffect>& SpriteEffects() {
    static const std::vector<SpriteEffect> effects = {
        {"PutAdd", [](ARGS) { return kzDraw::PutAdd(x, y, SPRITE); }},
        {"PutHalf", [](ARGS) { return kzDraw::PutHalf(x, y, SPRITE); }},
        {"PutAddLevel", [](ARGS) { return kzDraw::PutAddLevel(x, y, 0.5f, SPRITE); }},
        {"PutSub", [](ARGS) { return kzDraw::PutSub(x, y, SPRITE); }},
        {"PutShade", [](ARGS) { return kzDraw::PutShade(x, y, 16, SPRITE); }},
        {"PutFade", [](ARGS) { return kzDraw::PutFade(x, y, 16, SPRITE); }},
        {"PutFadeRGB", [](ARGS) { return kzDraw::PutFadeRGB(x, y, 10, 20, 30, SPRITE); }},
        {"PutFadeRamp(across)",
         [](ARGS) { return kzDraw::PutFadeRamp(x, y, 10, 20, 30, 0, 0, 1, SPRITE); }},
        {"PutFadeRamp(down)",
         [](ARGS) { return kzDraw::PutFadeRamp(x, y, 10, 20, 30, 1, 0, 1, SPRITE); }},
        {"PutFlip(0)", [](ARGS) { return kzDraw::PutFlip(x, y, 0, SPRITE); }},
        {"PutFlip(1)", [](ARGS) { return kzDraw::PutFlip(x, y, 1, SPRITE); }},
        {"PutFlip(2)", [](ARGS) { return kzDraw::PutFlip(x, y, 2, SPRITE); }},
        {"PutFlip(3)", [](ARGS) { return kzDraw::PutFlip(x, y, 3, SPRITE); }},
        {"PutFlip(4)", [](ARGS) { return kzDraw::PutFlip(x, y, 4, SPRITE); }},
        {"PutAlpha", [](ARGS) { return kzDraw::PutAlpha(x, y, 0.5f, SPRITE); }},
        {"PutAlphaRGB", [](ARGS) { return kzDraw::PutAlphaRGB(x, y, 1.0f, 0.5f, 0.0f, SPRITE); }},
        {"PutAlphaRamp(across)",
         [](ARGS) { return kzDraw::PutAlphaRamp(x, y, 0.0f, 0.5f, 1.0f, 0, 0, 1, SPRITE); }},
        {"PutAlphaRamp(down)",
         [](ARGS) { return kzDraw::PutAlphaRamp(x, y, 0.0f, 0.5f, 1.0f, 1, 0, 1, SPRITE); }},
        {"PutChannels", [](ARGS) { return kzDraw::PutChannels(x, y, 1, 0, 1, SPRITE); }},
        {"PutBright", [](ARGS) { return kzDraw::PutBright(x, y, 0.5f, SPRITE); }},
        {"PutBrightRGB", [](ARGS) { return kzDraw::PutBrightRGB(x, y, 1.0f, 0.5f, 0.0f, SPRITE); }},
        {"PutSoftEdge", [](ARGS) { return kzDraw::PutSoftEdge(x, y, SPRITE); }},
        {"PutShadeRGB", [](ARGS) { return kzDraw::PutShadeRGB(x, y, 10, 20, 30, SPRITE); }},
        {"PutBlur", [](ARGS) { return kzDraw::PutBlur(x, y, 3, SPRITE); }},
        {"PutGray", [](ARGS) { return kzDraw::PutGray(x, y, SPRITE); }},
        {"PutGlow", [](ARGS) { return kzDraw::PutGlow(x, y, 1, 1, 1, 0xFF, 1, SPRITE); }},
        {"PutRipple", [](ARGS) { return kzDraw::PutRipple(x, y, 3, 4, 1, 1.0f, 0.0f, SPRITE); }},
        {"PutSmear(4)", [](ARGS) { return kzDraw::PutSmear(x, y, 4, 1, SPRITE); }},
        {"PutDisplace", [](ARGS) { return kzDraw::PutDisplace(x, y, 1.0f, SPRITE); }},
    };
    return effects;
}
#undef ARGS
#undef SPRITE

class EmptyRect : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        if (HasFatalFailure()) return;
        picture = MakePicture(kSide, kSide, [&](int px, int py) {
            return layout.Pack5(31 - px, 3 + py, 17);  // bright red on the left: displaces
        });
        kzDraw::SetClip(kClipLeft, kClipTop, kClipRight, kClipBottom);
        // A frame with no pixel of 0, so that any write shows.
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px)
                Back().Row(py)[px] = layout.Pack5(1 + px % 29, 1 + py % 29, 5);
        floor = BackPixels();
    }
    ImageHandle picture = 0;
    std::vector<uint16_t> floor;
};

TEST_P(EmptyRect, SpriteEffectsLockOnlyForASizeOfZeroAndDrawNothing) {
    for (const SpriteEffect& e : SpriteEffects())
        for (const SpriteCase& c : kSprites) {
            const std::string where = std::string(e.name) + ", " + c.what;
            Back().lost = true;
            EXPECT_EQ(e.call(c.x, c.y, picture, c.srcLeft, c.srcTop, c.srcRight, c.srcBottom),
                      c.locks ? 0 : 1)
                << where << " on a lost frame";
            Back().lost = false;
            EXPECT_EQ(e.call(c.x, c.y, picture, c.srcLeft, c.srcTop, c.srcRight, c.srcBottom), 1)
                << where;
            EXPECT_EQ(BackPixels(), floor) << where;
        }
}

// Kind 1 sets the row's pixels left of the sprite after each of its rows, kind 3 the column's
// pixels above it before its rows, even where the other side has no pixels to draw.
TEST_P(EmptyRect, SmearMarginsFollowTheRowsOrColumnsOfAnEmptySprite) {
    const Surface16& pic = *kzDraw::ObjectSurface(picture);
    auto at = [](std::vector<uint16_t>& frame, int px, int py) -> uint16_t& {
        return frame[static_cast<size_t>(py) * kWidth + px];
    };
    // Kind 1, edge 1, no width at (30, 30): screen rows 30 to 33 take pixel (2 + 1, 2 + j) of
    // the picture in columns 0 to 29.
    std::vector<uint16_t> expected = floor;
    for (int j = 0; j < 4; ++j)
        for (int px = 0; px < 30; ++px) at(expected, px, 30 + j) = pic.Row(2 + j)[3];
    EXPECT_EQ(kzDraw::PutSmear(30, 30, 1, 1, picture, 2, 2, 2, 6), 1);
    EXPECT_EQ(BackPixels(), expected) << "kind 1";
    // Kind 3, edge 1, no height at (30, 30): screen rows 0 to 29 take row 2 + 1 of the picture
    // in columns 30 to 33.
    Back().pixels = floor;
    expected = floor;
    for (int py = 0; py < 30; ++py)
        for (int i = 0; i < 4; ++i) at(expected, 30 + i, py) = pic.Row(3)[2 + i];
    EXPECT_EQ(kzDraw::PutSmear(30, 30, 3, 1, picture, 2, 2, 6, 2), 1);
    EXPECT_EQ(BackPixels(), expected) << "kind 3";
}

// A destination rectangle (left, top, right, bottom) of a rotation under the clip above.
struct RotationCase {
    const char* what;
    int left, top, right, bottom;
    bool locks;  // the window's end lies on its start (true) or before it (false)
};
const RotationCase kRotations[] = {
    {"no width", 30, 30, 30, 40, true},
    {"no height", 30, 30, 40, 30, true},
    {"negative width", 30, 30, 29, 40, false},
    {"negative height", 30, 30, 40, 29, false},
    {"right edge on the clip's left", 10, 30, 20, 40, true},
    {"one column further left", 9, 30, 19, 40, false},
    {"left edge on the clip's right", 100, 30, 110, 40, true},
    {"one column further right", 101, 30, 111, 40, false},
    {"bottom edge on the clip's top", 30, 0, 40, 10, true},
    {"one row further up", 30, -1, 40, 9, false},
    {"top edge on the clip's bottom", 30, 90, 40, 100, true},
    {"one row further down", 30, 91, 40, 101, false},
};

using RotationCall = std::function<int(int l, int t, int r, int b, ImageHandle)>;
struct Rotation {
    const char* name;
    RotationCall call;
};

TEST_P(EmptyRect, RotationsLockOnlyForAWindowOfZeroAndDrawNothing) {
    const Rotation rotations[] = {
        {"PutRotate",
         [](int l, int t, int r, int b, ImageHandle i) {
             return kzDraw::PutRotate(l, t, r, b, 30, i, 0, 0, kSide, kSide);
         }},
        {"PutRotateTiled",
         [](int l, int t, int r, int b, ImageHandle i) {
             return kzDraw::PutRotateTiled(l, t, r, b, 30, i, 0, 0, kSide, kSide);
         }},
        {"PutRotateScaled",
         [](int l, int t, int r, int b, ImageHandle i) {
             return kzDraw::PutRotateScaled(l, t, r, b, 30, 1.5f, i, 0, 0, kSide, kSide);
         }},
        {"PutRotateScaledTiled",
         [](int l, int t, int r, int b, ImageHandle i) {
             return kzDraw::PutRotateScaledTiled(l, t, r, b, 30, 0.5f, i, 0, 0, kSide, kSide);
         }},
        {"PutRotateTiledRamp",
         [](int l, int t, int r, int b, ImageHandle i) {
             return kzDraw::PutRotateTiledRamp(l, t, r, b, 30, 1.0f, 0.1f, 1.0f, 0.1f, 1.0f, 0.5f,
                                               0.25f, i, 0, 0, kSide, kSide);
         }},
    };
    for (const Rotation& rot : rotations)
        for (const RotationCase& c : kRotations) {
            const std::string where = std::string(rot.name) + ", " + c.what;
            Back().lost = true;
            EXPECT_EQ(rot.call(c.left, c.top, c.right, c.bottom, picture), c.locks ? 0 : 1)
                << where << " on a lost frame";
            Back().lost = false;
            EXPECT_EQ(rot.call(c.left, c.top, c.right, c.bottom, picture), 1) << where;
            EXPECT_EQ(BackPixels(), floor) << where;
        }
    // An empty source rectangle into a real window: locked, and no pixel maps into it.
    Back().lost = true;
    EXPECT_EQ(kzDraw::PutRotate(30, 30, 40, 40, 30, picture, 2, 2, 2, 6), 0);
    EXPECT_EQ(kzDraw::PutRotateScaled(30, 30, 40, 40, 30, 1.0f, picture, 2, 2, 6, 2), 0);
    Back().lost = false;
    EXPECT_EQ(kzDraw::PutRotate(30, 30, 40, 40, 30, picture, 2, 2, 2, 6), 1);
    EXPECT_EQ(kzDraw::PutRotateScaled(30, 30, 40, 40, 30, 1.0f, picture, 2, 2, 6, 2), 1);
    EXPECT_EQ(BackPixels(), floor);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, EmptyRect, ::testing::Bool(), effects_test::FormatName);

}  // namespace
