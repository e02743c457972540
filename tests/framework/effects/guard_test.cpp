// Whatever the positions, sizes, angles, scales, clip rectangles and source rectangles, the
// effects write only inside the back surface and read only inside the picture. Both surfaces
// get guard memory: padding at the end of every row and extra rows below, filled with canaries.
#include "framework/system/kz_random.h"
#include "tests/framework/effects/effect_fixture.h"
#include "tests/framework/effects/guard_band.h"

namespace {

using effects_test::AddGuardBand;
using effects_test::EffectTest;
using effects_test::GuardDamage;

constexpr uint16_t kBackCanary = 0xA5A5;
constexpr uint16_t kSourceCanary = 0xDEAD;  // never a picture pixel: must never reach the frame

int Between(int lo, int hi) {  // lo..hi inclusive
    const int r = kzRandom::Rand();
    return lo + r % (hi - lo + 1);
}

class Guard : public EffectTest {};

TEST_P(Guard, EffectsStayInsideTheirSurfaces) {
    kzRandom::Seed(20240611u + (GetParam() ? 1 : 0));
    auto value = [](int x, int y) {
        return static_cast<uint16_t>((x + y) % 5 == 0 ? 0 : 0x0100 + x * 40 + y);
    };
    const ImageHandle picture = MakePicture(40, 30, value);
    Surface16* pic = kzDraw::ObjectSurface(picture);
    AddGuardBand(*pic, kSourceCanary, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) pic->Row(y)[x] = value(x, y);
    AddGuardBand(Back(), kBackCanary, 0x0841);

    for (int round = 0; round < 3000; ++round) {
        // Clip rectangles inside the screen most of the time, sometimes reaching beyond it.
        if (round % 4 == 0) {
            kzDraw::SetClip(0, 0, kWidth, kHeight);
        } else {
            const int l = Between(-40, kWidth), t = Between(-40, kHeight);
            const int r = Between(l, kWidth + 60), b = Between(t, kHeight + 60);
            kzDraw::SetClip(l, t, r, b);
        }
        const int x = Between(-120, kWidth + 40), y = Between(-120, kHeight + 40);
        const int sl = Between(-8, 44), st = Between(-8, 34);
        const int sr = Between(sl - 4, 50), sb = Between(st - 4, 40);
        const int w = Between(-5, 130), h = Between(-5, 130);
        const int angle = Between(-2000, 2000);
        const float scale = static_cast<float>(Between(-30, 30)) / 10.0f;
        const float step = static_cast<float>(Between(-10, 10)) / 50.0f;
        const int kind = Between(0, 6);
        switch (kind) {
            case 0:
                kzDraw::PutAdd(x, y, picture, sl, st, sr, sb);
                break;
            case 1:
                kzDraw::PutHalf(x, y, picture, sl, st, sr, sb);
                break;
            case 2:
                kzDraw::PutRotate(x, y, x + w, y + h, angle, picture, sl, st, sr, sb);
                break;
            case 3:
                kzDraw::PutRotateTiled(x, y, x + w, y + h, angle, picture, sl, st, sr, sb);
                break;
            case 4:
                kzDraw::PutRotateScaled(x, y, x + w, y + h, angle, scale, picture, sl, st, sr, sb);
                break;
            case 5:
                kzDraw::PutRotateScaledTiled(x, y, x + w, y + h, angle, scale, picture, sl, st, sr,
                                             sb);
                break;
            default:
                kzDraw::PutRotateTiledRamp(x, y, x + w, y + h, angle, scale, step, scale + 0.5f,
                                           -step, 1.5f, 0.5f, 2.5f, picture, sl, st, sr, sb);
                break;
        }
        ASSERT_EQ(GuardDamage(Back(), kBackCanary), 0)
            << "kind " << kind << " at " << x << "," << y << " size " << w << "x" << h;
        ASSERT_EQ(GuardDamage(*pic, kSourceCanary), 0) << "kind " << kind;
        if (kind >= 2 && kind <= 5) {  // copies: a canary read would show up as itself
            for (int row = 0; row < kHeight; ++row)
                for (int col = 0; col < kWidth; ++col)
                    ASSERT_NE(Back().Row(row)[col], kSourceCanary)
                        << "kind " << kind << " read outside the picture";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Guard, ::testing::Bool(), effects_test::FormatName);

}  // namespace
