// Rotated sprites against a plain rendering of their rule written here: every destination pixel
// of the rectangle maps back into the picture with the integer sine of (int)(360 sin i°).
#include <climits>
#include <cmath>
#include <functional>

#include "framework/draw/pixel_format.h"
#include "framework/effects/quotient360.h"
#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

// Returns sin(degrees) scaled by 360 and truncated toward zero. For example, Sine(90) is 360,
// Sine(270) is -360, and Sine(180) is 0, because the tiny remainder left by the floating-point
// sine of pi truncates away. The cosine is taken as Sine(angle + 90).
int Sine(int degrees) {
    return static_cast<int>(std::sin((3.141592653589793 * 2 * degrees) / 360) * 360);
}
// Rounds toward negative infinity, unlike n / 2, which rounds toward zero. FloorHalf(-5) is -3
// where -5 / 2 is -2, so a rectangle narrower than the picture is centred one pixel further left.
int FloorHalf(int n) {
    return static_cast<int>(std::floor(n / 2.0));
}

// Right and bottom are exclusive, so width is right - left. A rectangle whose right is at or below
// its left has no columns.
struct Rect {
    int left, top, right, bottom;
};

// Where destination-local pixel (x, y) reads the picture, from a = u / 360 - offX and
// b = v / 360 - offY; false: nothing drawn there.
using Pick = std::function<bool(int a, int b, int y, int& sx, int& sy)>;

// The rule, pixel by pixel over the whole rectangle, painted on the frame.
void Paint(std::vector<uint16_t>& frame, int frameWidth, Rect clip, Rect dst, int angle,
           const Surface16& picture, Rect src, int offX, int offY, const Pick& pick,
           const std::function<uint16_t(uint16_t)>& color = nullptr) {
    // hw and hh are the rotation centre in destination-local pixels. For a 30 x 30 rectangle it is
    // (15, 15).
    const int W = dst.right - dst.left, H = dst.bottom - dst.top;
    const int hw = FloorHalf(W), hh = FloorHalf(H);
    const int C = Sine(angle + 90), S = Sine(angle);
    // These bounds intersect the clip with the rectangle in destination-local coordinates. If the
    // clip misses the rectangle, x1 <= x0 or y1 <= y0 and nothing is painted.
    const int x0 = std::max(0, clip.left - dst.left), x1 = std::min(W, clip.right - dst.left);
    const int y0 = std::max(0, clip.top - dst.top), y1 = std::min(H, clip.bottom - dst.top);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Rotates (x, y) about the centre in fixed point scaled by 360. At angle 0, C is 360
            // and S is 0, so u / 360 is x. At angle 180, C is -360, so u / 360 is 2 * hw - x. For
            // a width of 30, destination column 0 asks for source column 30, which is just outside
            // the picture.
            const int u = 360 * hw + (x - hw) * C - (y - hh) * S;
            const int v = 360 * hh + (x - hw) * S + (y - hh) * C;
            int sx = 0, sy = 0;
            // Integer division truncates toward zero, so any u between -359 and 359 gives column
            // 0. The pick decides whether the pixel is drawn and which source pixel it shows, and
            // it may use the destination row y.
            if (!pick(u / 360 - offX, v / 360 - offY, y, sx, sy)) continue;
            // The pick's coordinates are relative to the source rectangle's top-left corner. Every
            // pick written here keeps them inside it.
            const uint16_t p = picture.Row(src.top + sy)[src.left + sx];
            // The value 0 is transparent. The optional colour function is applied only to pixels
            // that are actually written.
            if (p != 0)
                frame[static_cast<size_t>(dst.top + y) * frameWidth + dst.left + x] =
                    color ? color(p) : p;
        }
}

// The same on a copy of the frame.
std::vector<uint16_t> Reference(std::vector<uint16_t> frame, int frameWidth, Rect clip, Rect dst,
                                int angle, const Surface16& picture, Rect src, int offX, int offY,
                                const Pick& pick,
                                const std::function<uint16_t(uint16_t)>& color = nullptr) {
    // The frame is taken by value, so the caller's floor stays unchanged for the next angle.
    Paint(frame, frameWidth, clip, dst, angle, picture, src, offX, offY, pick, color);
    return frame;
}

// Non-repeating source: anything that maps outside the srcW x srcH rectangle leaves the frame as
// it is.
Pick PlainPick(int srcW, int srcH) {
    return [=](int a, int b, int, int& sx, int& sy) {
        sx = a;
        sy = b;
        return sx >= 0 && sx < srcW && sy >= 0 && sy < srcH;
    };
}

// The fixture is parameterised by a bool, one value for each pixel layout. Each test starts with a
// fresh 64 x 48 picture made in SetUp.
class Rotate : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        picture = MakePicture(64, 48, PicturePixel);
    }
    // A picture with no symmetry, holes of value 0 and a frame of distinct colours.
    static uint16_t PicturePixel(int x, int y) {
        // This leaves holes of value 0 scattered with no symmetry; pixel (0, 0) is one of them.
        // Every other value 1 + x + 64y is distinct and at most 3072.
        if ((x * 7 + y * 3) % 11 == 0) return uint16_t{0};
        return static_cast<uint16_t>(1 + x + 64 * y);
    }
    // Fills the back buffer with values that all have the top bit set. The picture's values stay
    // at or below 3072, so they can never equal a floor value. The product i * 13 wraps inside 16
    // bits. The method returns a copy of the buffer for later comparison.
    std::vector<uint16_t> Floor() {
        for (size_t i = 0; i < Back().pixels.size(); ++i)
            Back().pixels[i] = static_cast<uint16_t>(0x8000 | (i * 13));
        return BackPixels();
    }
    // Reads the picture's pixels for the reference rendering.
    const Surface16& Pic() const { return *kzDraw::ObjectSurface(picture); }
    ImageHandle picture = 0;
};

// For each case, the engine's output at every whole angle from 0 to 359 must match Reference pixel
// for pixel across the whole back buffer.
TEST_P(Rotate, EveryAngleMatchesTheRule) {
    struct Case {
        Rect dst, src, clip;
    };
    const Case cases[] = {
        {{20, 20, 50, 50}, {3, 4, 33, 34}, {0, 0, kWidth, kHeight}},      // 30 x 30 bullet
        {{60, 30, 97, 63}, {10, 2, 41, 31}, {0, 0, kWidth, kHeight}},     // odd sizes, room
        {{100, 70, 125, 98}, {0, 0, 30, 30}, {0, 0, kWidth, kHeight}},    // smaller rectangle
        {{15, 10, 75, 70}, {2, 2, 62, 42}, {30, 25, 120, 100}},           // half outside the clip
        {{140, 100, 200, 160}, {0, 0, 60, 40}, {0, 0, kWidth, kHeight}},  // over the screen edge
    };
    // The clip is set once per case and applies to all 360 angles.
    for (const Case& c : cases) {
        const int srcW = c.src.right - c.src.left, srcH = c.src.bottom - c.src.top;
        const int W = c.dst.right - c.dst.left, H = c.dst.bottom - c.dst.top;
        kzDraw::SetClip(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        for (int angle = 0; angle < 360; ++angle) {
            // Repainting the floor before each angle keeps pixels drawn at the previous angle out
            // of the comparison.
            const auto floor = Floor();
            ASSERT_EQ(kzDraw::PutRotate(c.dst.left, c.dst.top, c.dst.right, c.dst.bottom, angle,
                                        picture, c.src.left, c.src.top, c.src.right, c.src.bottom),
                      1);
            // The picture is centred with floor-halved margins. In the second case, W = 37 and
            // srcW = 31 give offX = 3. In the third case, W = 25 and srcW = 30 give FloorHalf(-5)
            // = -3.
            const auto expected =
                Reference(floor, kWidth, c.clip, c.dst, angle, Pic(), c.src, FloorHalf(W - srcW),
                          FloorHalf(H - srcH), PlainPick(srcW, srcH));
            ASSERT_EQ(BackPixels(), expected) << "angle " << angle << " rect " << c.dst.left;
        }
    }
}

// Where each row's run starts and ends: over every edge of the play field and of the screen
// (its last pixels included), runs shorter than eight pixels, rectangles smaller and far larger
// than the picture, a picture as wide as pictures can be, on both programs' screens.
TEST_P(Rotate, EveryAngleMatchesTheRuleAtEveryEdgeOfBothScreens) {
    // The pictures' first pixels are not 0: whatever reads them by mistake draws.
    auto sheetPixel = [](int x, int y) {
        // No pixel of this sheet is 0 unless (x + y) % 9 == 4, and all other values lie between 1
        // and 0x7FFF. Pixel (0, 0) is 1.
        return static_cast<uint16_t>((x + y) % 9 == 4 ? 0 : 1 + (x * 5 + y * 977) % 0x7FFF);
    };
    // Mirrored left to right, so pixel (0, 0) comes from PicturePixel(63, 0). That pixel is 64,
    // not a hole.
    auto picturePixel = [](int x, int y) { return PicturePixel(63 - x, y); };
    struct Case {
        const char* what;
        int screenW, screenH;
        Rect clip, dst, src;
        // Left false, the case uses the mirrored 64 x 48 picture.
        bool fromSheet = false;
    };
    const Rect field800{180, 0, 620, 600}, screen800{0, 0, 800, 600};
    const Rect field640{120, 0, 520, 480}, screen640{0, 0, 640, 480};
    const Case cases[] = {
        {"bullet in the field", 800, 600, field800, {300, 200, 330, 230}, {0, 0, 30, 30}},
        {"over the field's left edge", 800, 600, field800, {165, 100, 195, 130}, {0, 0, 30, 30}},
        {"over the field's right edge", 800, 600, field800, {603, 90, 634, 121}, {2, 3, 33, 34}},
        {"over the top", 800, 600, field800, {400, -13, 430, 17}, {0, 0, 30, 30}},
        {"over the bottom", 800, 600, field800, {400, 586, 430, 616}, {0, 0, 30, 30}},
        {"the screen's last pixels", 800, 600, screen800, {781, 583, 811, 613}, {0, 0, 30, 30}},
        {"larger than the picture", 800, 600, field800, {260, 300, 340, 380}, {0, 0, 64, 48}},
        {"far larger than the screen",
         800,
         600,
         {230, 150, 370, 250},
         {-2700, -2300, 3300, 2700},
         {0, 0, 64, 48}},
        {"the far end of a wide sheet",
         800,
         600,
         field800,
         {300, 300, 330, 330},
         {16354, 0, 16384, 4},
         true},
        {"odd sizes", 640, 480, field640, {200, 101, 237, 134}, {10, 2, 41, 31}},
        {"smaller than the picture", 640, 480, field640, {300, 200, 319, 213}, {3, 5, 60, 45}},
        {"runs under eight pixels", 640, 480, field640, {250, 60, 257, 65}, {20, 20, 27, 25}},
        {"over the field's left edge", 640, 480, field640, {105, 200, 136, 229}, {0, 0, 31, 29}},
        {"the screen's last pixels", 640, 480, screen640, {622, 463, 653, 492}, {1, 1, 32, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.screenW << "x" << c.screenH);
        // The screen is switched before the clip is set and before the picture is made for this
        // screen.
        ASSERT_EQ(kzDraw::Screen(c.screenW, c.screenH, 0), 1);  // pictures are made again
        kzDraw::SetClip(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        const ImageHandle image =
            c.fromSheet ? MakePicture(16384, 4, sheetPixel) : MakePicture(64, 48, picturePixel);
        const int srcW = c.src.right - c.src.left, srcH = c.src.bottom - c.src.top;
        const int W = c.dst.right - c.dst.left, H = c.dst.bottom - c.dst.top;
        // The floor is computed once per case and then copied back before each angle, instead of
        // being regenerated each time.
        const auto floor = Floor();
        std::vector<uint16_t> expected;
        for (int angle = 0; angle < 360; ++angle) {
            // The whole screen is compared: stray writes anywhere show. Its buffers are reused,
            // as screens of this size would take most of the time to allocate.
            std::copy(floor.begin(), floor.end(), Back().pixels.begin());
            ASSERT_EQ(kzDraw::PutRotate(c.dst.left, c.dst.top, c.dst.right, c.dst.bottom, angle,
                                        image, c.src.left, c.src.top, c.src.right, c.src.bottom),
                      1);
            // The expected frame is reassigned from the floor in place, reusing its storage for
            // each angle.
            expected.assign(floor.begin(), floor.end());
            // The screen's own width is the row stride here, not kWidth, because the frames come
            // from the case's screen.
            Paint(expected, c.screenW, c.clip, c.dst, angle, *kzDraw::ObjectSurface(image), c.src,
                  FloorHalf(W - srcW), FloorHalf(H - srcH), PlainPick(srcW, srcH));
            // A reference avoids copying a full-screen buffer for each angle.
            const std::vector<uint16_t>& drawn = Back().pixels;
            ASSERT_EQ(drawn, expected) << "angle " << angle;
        }
        // After the loop, the buffer holds angle 359's drawing. This check confirms that that
        // angle changed something.
        EXPECT_NE(BackPixels(), floor) << "something was drawn";
        kzDraw::ReleaseObject(image);
    }
}

#if defined(__SSE2__)
// The turn's division four lanes at a time agrees with the integer division for every whole
// number it may be given.
TEST(TurnQuotient, AgreesWithIntegerDivisionOverItsWholeRange) {
    constexpr int kLimit = kzDraw::effects::kQuotient360Limit;
    int wrong = 0, firstWrong = 0;
    // Steps of four fill four lanes. In the last group, lanes past kLimit are held at kLimit, so
    // every integer from -kLimit to kLimit is tested at least once.
    for (int w = -kLimit; w <= kLimit; w += 4) {
        const int lanes[4] = {w, std::min(w + 1, kLimit), std::min(w + 2, kLimit),
                              std::min(w + 3, kLimit)};
        // The aligned store _mm_store_si128 needs a 16-byte-aligned destination.
        alignas(16) int32_t got[4];
        // The integers go in as float lanes. The expected result is C++ division, which truncates
        // toward zero, so -359 must give 0 and -360 must give -1.
        _mm_store_si128(reinterpret_cast<__m128i*>(got),
                        kzDraw::effects::Quotient360(_mm_cvtepi32_ps(
                            _mm_setr_epi32(lanes[0], lanes[1], lanes[2], lanes[3]))));
        // Every mismatch is counted, and the first wrong dividend is kept for the failure message.
        for (int i = 0; i < 4; ++i)
            if (got[i] != lanes[i] / 360 && wrong++ == 0) firstWrong = lanes[i];
    }
    EXPECT_EQ(wrong, 0) << "first at " << firstWrong;
}
#endif

TEST_P(Rotate, AnglesOutsideTheTurnAreTakenModulo360) {
    const int angles[] = {-18, -1, 360, 377, 719, -3000, 123456789, INT_MIN, INT_MAX};
    for (int angle : angles) {
        // The result of % keeps the dividend's sign, so -18 becomes -18 + 360 = 342. The first
        // remainder lies strictly between -360 and 360, so adding 360 cannot overflow, even for
        // INT_MIN, which reduces to 232.
        const int reduced = ((angle % 360) + 360) % 360;
        const auto floor = Floor();
        // The expected picture is drawn with the already reduced angle onto a fresh floor.
        kzDraw::PutRotate(40, 30, 70, 60, reduced, picture, 0, 0, 30, 30);
        const auto expected = BackPixels();
        // Only the repaint is needed here; the returned copy equals the earlier floor.
        Floor();
        EXPECT_EQ(kzDraw::PutRotate(40, 30, 70, 60, angle, picture, 0, 0, 30, 30), 1);
        EXPECT_EQ(BackPixels(), expected) << angle;
        // This check ensures the angle drew something, so the equality above is not two untouched
        // floors.
        EXPECT_NE(expected, floor) << angle;
    }
}

TEST_P(Rotate, TheTurnsTheGameRelieson) {
    const auto floor = Floor();
    // 0: the picture unchanged, transparent where it is 0.
    kzDraw::PutRotate(10, 10, 40, 40, 0, picture, 0, 0, 30, 30);
    // At angle 0, each pixel is the source pixel, or the floor where the source is 0.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const uint16_t p = Pic().Row(y)[x];
            const size_t at = static_cast<size_t>(10 + y) * kWidth + 10 + x;
            EXPECT_EQ(Back().pixels[at], p ? p : floor[at]) << x << "," << y;
        }
    // 180: column 0 and row 0 untouched; column x shows source column 30 - x.
    Floor();
    kzDraw::PutRotate(10, 10, 40, 40, 180, picture, 0, 0, 30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const size_t at = static_cast<size_t>(10 + y) * kWidth + 10 + x;
            // At angle 180, destination (x, y) reads source (30 - x, 30 - y). Column 0 and row 0
            // would read index 30, outside the 30 x 30 source, so they keep the floor.
            const uint16_t p = x == 0 || y == 0 ? 0 : Pic().Row(30 - y)[30 - x];
            EXPECT_EQ(Back().pixels[at], p ? p : floor[at]) << x << "," << y;
        }
    // 90: the right edge faces up; row 0 untouched.
    Floor();
    // At angle 90, C is 0 and S is 360, so destination (x, y) reads source (30 - y, x). Row 0 asks
    // for column 30 and is left untouched. Destination (1, 1) reads source (29, 1).
    kzDraw::PutRotate(10, 10, 40, 40, 90, picture, 0, 0, 30, 30);
    for (int x = 0; x < 30; ++x) EXPECT_EQ(Back().Row(10)[10 + x], floor[10 * kWidth + 10 + x]);
    EXPECT_EQ(Back().Row(11)[11], Pic().Row(1)[29]) << "top-left shows the source's right edge";
    // A larger rectangle: the picture centred at floor((W - srcW) / 2), margins untouched.
    Floor();
    // A 41 x 35 rectangle around a 30 x 30 source gives offX = FloorHalf(11) = 5 and offY =
    // FloorHalf(5) = 2. Local (5, 2) shows source (0, 0), while (5, 1) and (4, 2) map to -1 and
    // stay floor.
    kzDraw::PutRotate(10, 10, 51, 45, 0, picture, 0, 0, 30, 30);
    EXPECT_EQ(Back().Row(10 + 2)[10 + 5],
              Pic().Row(0)[0] ? Pic().Row(0)[0] : floor[12 * kWidth + 15]);
    EXPECT_EQ(Back().Row(10 + 1)[10 + 5], floor[11 * kWidth + 15]);
    EXPECT_EQ(Back().Row(12)[14], floor[12 * kWidth + 14]);
}

TEST_P(Rotate, ValueZeroIsTransparentWhateverTheKey) {
    // Even with a white colour key, only value 0 is skipped by the rotated draw.
    kzDraw::SetObjectKey(picture, Rgb(255, 255, 255));
    const auto floor = Floor();
    kzDraw::PutRotate(0, 0, 64, 48, 0, picture, 0, 0, 64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            if (Pic().Row(y)[x] == 0) {
                EXPECT_EQ(Back().Row(y)[x], floor[static_cast<size_t>(y) * kWidth + x]);
            }
}

// These rectangles are far off screen, inverted, or have a width that does not fit in an int. Each
// call returns 1 and leaves every pixel alone.
TEST_P(Rotate, FarAwayAndEmptyRectanglesDrawNothing) {
    const auto floor = Floor();
    const Rect rects[] = {
        {-500, 2550, -470, 2580},
        {-500, 500, -470, 530},
        {10000, -10000, 10030, -9970},
        {40, 40, 20, 70},
        {40, 40, 70, 20},
        {INT_MIN, INT_MIN, INT_MIN + 30, INT_MIN + 30},
        {INT_MAX - 30, 0, INT_MAX, 30},
        {INT_MIN, 0, INT_MAX, 30},
    };
    for (const Rect& r : rects) {
        EXPECT_EQ(kzDraw::PutRotate(r.left, r.top, r.right, r.bottom, 45, picture, 0, 0, 30, 30), 1)
            << r.left << "," << r.top;
        EXPECT_EQ(BackPixels(), floor) << r.left << "," << r.top;
    }
    // With the back buffer marked lost, an off-screen rectangle still returns 1 while a visible
    // one returns 0. The flag is cleared before the next check.
    Back().lost = true;
    EXPECT_EQ(kzDraw::PutRotate(-500, 2550, -470, 2580, 0, picture, 0, 0, 30, 30), 1);
    EXPECT_EQ(kzDraw::PutRotate(10, 10, 40, 40, 0, picture, 0, 0, 30, 30), 0) << "lost: no lock";
    Back().lost = false;
    // Handle 900 names no picture, so the call returns 0 and draws nothing.
    EXPECT_EQ(kzDraw::PutRotate(10, 10, 40, 40, 0, 900, 0, 0, 30, 30), 0) << "no picture";
    EXPECT_EQ(BackPixels(), floor);
}

// Source rectangles at the ends of the int range lie far outside any picture: every variant
// draws nothing, and no size or offset may wrap on the way.
TEST_P(Rotate, SourceRectanglesAtTheEndsOfTheIntRangeDrawNothing) {
    const auto floor = Floor();
    const Rect sources[] = {
        {INT_MIN, 0, 30, 30},
        {0, INT_MIN, 30, 30},
        {0, 0, INT_MAX, 30},
        {0, 0, 30, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    };
    // Return values are ignored here. Only an untouched buffer after all five variants counts.
    for (const Rect& s : sources) {
        SCOPED_TRACE(testing::Message()
                     << s.left << "," << s.top << "," << s.right << "," << s.bottom);
        kzDraw::PutRotate(10, 10, 40, 40, 45, picture, s.left, s.top, s.right, s.bottom);
        kzDraw::PutRotateTiled(10, 10, 40, 40, 45, picture, s.left, s.top, s.right, s.bottom);
        kzDraw::PutRotateScaled(10, 10, 40, 40, 45, 1.5f, picture, s.left, s.top, s.right,
                                s.bottom);
        kzDraw::PutRotateScaledTiled(10, 10, 40, 40, 45, 1.5f, picture, s.left, s.top, s.right,
                                     s.bottom);
        kzDraw::PutRotateTiledRamp(10, 10, 40, 40, 45, 1.0f, 0.1f, 1.0f, 0.1f, 1.0f, 1.0f, 1.0f,
                                   picture, s.left, s.top, s.right, s.bottom);
        EXPECT_EQ(BackPixels(), floor);
    }
}

TEST_P(Rotate, VariantsFollowTheirRules) {
    const Rect dst{20, 15, 100, 95}, src{5, 6, 35, 26}, clip{0, 0, kWidth, kHeight};
    const int srcW = 30, srcH = 20, W = 80, H = 80;
    // The rectangle is 80 x 80 around a 30 x 20 source, so offX is 25 and offY is 30.
    const int offX = FloorHalf(W - srcW), offY = FloorHalf(H - srcH);
    // Negative coordinates fold by absolute value rather than wrapping: -3 becomes 3, not 27.
    auto absMod = [](int v, int m) { return std::abs(v) % m; };
    for (int angle : {0, 33, 90, 181, 270, 359}) {
        auto floor = Floor();
        kzDraw::PutRotateTiled(dst.left, dst.top, dst.right, dst.bottom, angle, picture, src.left,
                               src.top, src.right, src.bottom);
        EXPECT_EQ(BackPixels(), Reference(floor, kWidth, clip, dst, angle, Pic(), src, offX, offY,
                                          [&](int a, int b, int, int& sx, int& sy) {
                                              // Tiled picks always return true, so every pixel
                                              // inside the clip reads the picture.
                                              sx = absMod(a, srcW);
                                              sy = absMod(b, srcH);
                                              return true;
                                          }))
            << "tiled " << angle;

        for (float scale : {0.5f, 1.5f, 2.0f, -1.0f}) {
            floor = Floor();
            kzDraw::PutRotateScaled(dst.left, dst.top, dst.right, dst.bottom, angle, scale, picture,
                                    src.left, src.top, src.right, src.bottom);
            // The scaled variant centres the truncated scaled size. At scale 1.5, the source is 45
            // x 30, giving offsets 17 and 25. At scale -1, the size -30 gives FloorHalf(110) = 55.
            const int sOffX = FloorHalf(W - static_cast<int>(srcW * scale));
            const int sOffY = FloorHalf(H - static_cast<int>(srcH * scale));
            EXPECT_EQ(BackPixels(),
                      Reference(floor, kWidth, clip, dst, angle, Pic(), src, sOffX, sOffY,
                                [&](int a, int b, int, int& sx, int& sy) {
                                    // Float division, then truncation toward zero. A negative
                                    // scale flips the sign, so such pixels mostly fail the range
                                    // test.
                                    sx = static_cast<int>(static_cast<float>(a) / scale);
                                    sy = static_cast<int>(static_cast<float>(b) / scale);
                                    return sx >= 0 && sx < srcW && sy >= 0 && sy < srcH;
                                }))
                << "scaled " << angle << " x" << scale;

            floor = Floor();
            kzDraw::PutRotateScaledTiled(dst.left, dst.top, dst.right, dst.bottom, angle, scale,
                                         picture, src.left, src.top, src.right, src.bottom);
            // Unlike the untiled scaled variant, the scaled tiled one centres on the unscaled
            // size.
            EXPECT_EQ(
                BackPixels(),
                Reference(floor, kWidth, clip, dst, angle, Pic(), src, offX, offY,
                          [&](int a, int b, int, int& sx, int& sy) {
                              sx = absMod(static_cast<int>(static_cast<float>(a) / scale), srcW);
                              sy = absMod(static_cast<int>(static_cast<float>(b) / scale), srcH);
                              return true;
                          }))
                << "scaled tiled " << angle << " x" << scale;
        }

        // Scales 1.0 and 0.8 growing by 0.05 and 0.02 a row; red halved, green kept, blue
        // doubled (held at 31).
        floor = Floor();
        // The reference below indexes the scales by destination-local row from the rectangle's
        // top. Rows hidden above clip row 30 still count toward the growth.
        kzDraw::SetClip(0, 30, kWidth, kHeight);  // rows above the clip still grow the scales
        kzDraw::PutRotateTiledRamp(dst.left, dst.top, dst.right, dst.bottom, angle, 1.0f, 0.05f,
                                   0.8f, 0.02f, 0.5f, 1.0f, 2.0f, picture, src.left, src.top,
                                   src.right, src.bottom);
        kzDraw::SetClip(0, 0, kWidth, kHeight);
        // The per-row scales are built by repeated float addition of 0.05f and 0.02f, and the
        // engine is expected to match them exactly.
        std::vector<float> scaleX(H), scaleY(H);
        float sX = 1.0f, sY = 0.8f;
        for (int y = 0; y < H; ++y, sX += 0.05f, sY += 0.02f) {
            scaleX[static_cast<size_t>(y)] = sX;
            scaleY[static_cast<size_t>(y)] = sY;
        }
        const auto ramp = Reference(
            floor, kWidth, {0, 30, kWidth, kHeight}, dst, angle, Pic(), src, offX, offY,
            [&](int a, int b, int y, int& sx, int& sy) {
                sx = absMod(
                    static_cast<int>(static_cast<float>(a) / scaleX[static_cast<size_t>(y)]), srcW);
                sy = absMod(
                    static_cast<int>(static_cast<float>(b) / scaleY[static_cast<size_t>(y)]), srcH);
                return true;
            },
            [&](uint16_t p) {
                // Red is halved with truncation, so 31 becomes 15. Blue is doubled and held at 31,
                // so 20 becomes 31. The 5-bit accessors are used in both layouts.
                const int r = static_cast<int>(layout.R5(p) * 0.5f);
                const int g = layout.G5(p);
                const int b = std::min(31, static_cast<int>(layout.B5(p) * 2.0f));
                return layout.Pack5(r, g, b);
            });
        EXPECT_EQ(BackPixels(), ramp) << "ramp " << angle;
    }
}

// Each call gets an empty source width, a zero or NaN scale, or an empty ramp source. Each returns
// 1 and leaves the buffer as it was.
TEST_P(Rotate, DegenerateVariantsReturnWithoutDrawing) {
    const auto floor = Floor();
    EXPECT_EQ(kzDraw::PutRotateTiled(10, 10, 50, 50, 0, picture, 5, 5, 5, 20), 1);
    EXPECT_EQ(kzDraw::PutRotateScaled(10, 10, 50, 50, 0, 0.0f, picture, 0, 0, 30, 30), 1);
    EXPECT_EQ(kzDraw::PutRotateScaledTiled(10, 10, 50, 50, 0, 0.0f, picture, 0, 0, 30, 30), 1);
    EXPECT_EQ(kzDraw::PutRotateScaled(10, 10, 50, 50, 0, NAN, picture, 0, 0, 30, 30), 1);
    EXPECT_EQ(
        kzDraw::PutRotateTiledRamp(10, 10, 50, 50, 0, 1, 0, 1, 0, 1, 1, 1, picture, 0, 0, 0, 30),
        1);
    EXPECT_EQ(BackPixels(), floor);
}

// Every Rotate test runs twice, once for each value of the layout parameter, and FormatName names
// each run.
INSTANTIATE_TEST_SUITE_P(BothLayouts, Rotate, ::testing::Bool(), effects_test::FormatName);

}  // namespace
