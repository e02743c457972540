// What the backdrop pieces and the panel show of their pictures: the overlays and the parade
// pictures whole at their own size, the star streak of each variant, and the digit cells of the
// score panel. Pictures whose columns each have a colour of their own show a cell taken one
// pixel off where a solid picture would not.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "game/world/background.h"
#include "game/world/boss_parade.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"
#include "tests/game/game_world_fixture.h"

namespace {

constexpr uint16_t kPicture = 0x07E0;

// A picture with every column x in the colour column(x), keyed on black.
template <typename Column>
ImageHandle Painted(int width, int height, Column column) {
    const ImageHandle handle = kzDraw::CreateObject(width, height, 2);
    Surface16* s = kzDraw::ObjectSurface(handle);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s->Row(y)[x] = column(x);
    s->colorKey = 0;
    return handle;
}
ImageHandle Solid(int width, int height) {
    return Painted(width, height, [](int) { return kPicture; });
}
// Each column in a colour of its own, none black.
ImageHandle Columns(int width, int height) {
    return Painted(width, height, [](int x) { return static_cast<uint16_t>(0x1000 + x); });
}

class BackdropPictures : public testing_support::GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2), 1);
        kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop,
                        LayoutProfile::fieldRight, LayoutProfile::screenHeight);
        kzDraw::Clear();
    }
    void TearDown() override { kzDraw::Release(); }

    static uint16_t PixelAt(int x, int y) { return kzDraw::BackSurface()->Row(y)[x]; }
    // The picture drawn with its top-left corner at (x, y) reaches exactly to (right, bottom).
    static void ExpectLastColumnAndRow(int right, int bottom) {
        EXPECT_EQ(PixelAt(right, bottom), kPicture);
        EXPECT_EQ(PixelAt(right + 1, bottom), 0);
        EXPECT_EQ(PixelAt(right, bottom + 1), 0);
    }
};

// An overlay comes in at -300 and, once it has taken its speed, falls into the field: at a
// frame time of one second its third Move puts it at y 60, wholly on the screen.
TEST_F(BackdropPictures, OverlaysAreDrawnAt440By300FromTheFieldsLeftEdge) {
    struct Overlay {
        ImageHandle* picture;
        OverlaySprite* sprite;
        void (*spawn)(int);
        void (*move)(int);
        void (*draw)(int);
        float speed;
    };
    const Overlay overlays[] = {
        {&overlayAImage, &OverlayA::sprite, OverlayA::Spawn, OverlayA::Move, OverlayA::Draw, 180},
        {&overlayBImage, &OverlayB::sprite, OverlayB::Spawn, OverlayB::Move, OverlayB::Draw, 220},
        {&overlayCImage, &OverlayC::sprite, OverlayC::Spawn, OverlayC::Move, OverlayC::Draw, 220},
    };
    frameSeconds = 1;
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.speed);
        *o.picture = Solid(440, 300);
        *o.sprite = OverlaySprite{};
        o.spawn(0);
        for (int move = 0; move < 3; ++move) o.move(0);
        const int top = static_cast<int>(-300 + 2 * o.speed);
        ASSERT_EQ(o.sprite->y, top);
        kzDraw::Clear();
        o.draw(0);
        EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft, top), kPicture);
        EXPECT_EQ(PixelAt(LayoutProfile::fieldRight - 1, top), kPicture);
        EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft, top - 1), 0);
        ExpectLastColumnAndRow(LayoutProfile::fieldLeft + 439, top + 299);
        *o.picture = 0;
        *o.sprite = OverlaySprite{};
    }
}

// Each parade picture stands with its right and bottom edges one pixel inside the field.
TEST_F(BackdropPictures, EachParadePictureIsDrawnWholeAtItsOwnSize) {
    struct Size {
        ImageHandle* picture;
        int width, height;
    };
    const Size sizes[8] = {{&img::BOSS11, 440, 360}, {&boss2ImageHandle, 440, 380},
                           {&img::BOSS31, 460, 380}, {&img::BOSS41, 440, 380},
                           {&img::BOSS51, 380, 460}, {&img::BOSS61, 440, 400},
                           {&img::BOSS71, 500, 400}, {&boss8ImageHandle, 480, 380}};
    BossParade::Reset();
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        const int right = LayoutProfile::fieldRight - 2;
        const int bottom = LayoutProfile::screenHeight - 2;
        *sizes[j].picture = Solid(sizes[j].width, sizes[j].height);
        ParadeEntry& e = BossParade::entries[static_cast<size_t>(j)];
        e.active = 1;
        e.x = static_cast<float>(right - sizes[j].width + 1);
        e.y = static_cast<float>(bottom - sizes[j].height + 1);
        kzDraw::Clear();
        BossParade::Draw();
        ExpectLastColumnAndRow(right, bottom);
        e.active = 0;
        *sizes[j].picture = 0;
    }
}

// A star of variant v is the 3x10 streak at x 139 + 3v, y 70 of the panel picture.
TEST_F(BackdropPictures, EachStarVariantShowsItsOwnThreeColumnStreak) {
    img::MYMY = Columns(224, 80);
    frameSeconds = 0;
    const int sx = LayoutProfile::fieldLeft + 200, sy = 200;
    for (int variant = 0; variant < 7; ++variant) {
        SCOPED_TRACE(variant);
        for (StarParticle& s : stars) s = StarParticle{0, -500, 2550, 0, 0};
        stars[0] = StarParticle{variant, static_cast<float>(sx), static_cast<float>(sy), 0, 0};
        kzDraw::Clear();
        UpdateStarfield(80, 80);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(PixelAt(sx + i, sy), 0x1000 + 139 + 3 * variant + i) << i;
            EXPECT_EQ(PixelAt(sx + i, sy + 9), 0x1000 + 139 + 3 * variant + i) << i;
        }
        EXPECT_EQ(PixelAt(sx + 3, sy), 0);
        EXPECT_EQ(PixelAt(sx, sy + 10), 0);
        EXPECT_EQ(PixelAt(sx - 1, sy), 0);
    }
    img::MYMY = 0;
}

// The small digit d is the 7x10 cell at x 8 + 7d, y 70 of the panel picture; the large digit d
// the 20x25 cell at x 20d of its own picture.
TEST_F(BackdropPictures, PanelDigitsAreTakenFromTheirOwnCells) {
    img::MYMY = Columns(224, 80);
    img::SUJI09 = Columns(200, 25);
    score = 123456789;
    hiScore = 987654321;
    life = 0;
    bombStock = -1;
    kzDraw::SetClip(0, 0, LayoutProfile::screenWidth, LayoutProfile::screenHeight);
    DrawScorePanel();
    const int ox = LayoutProfile::offsetX;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const int large = i + 1, small = 9 - i;
        EXPECT_EQ(PixelAt(ox + 100 + 20 * i, 0), 0x1000 + 20 * large);
        EXPECT_EQ(PixelAt(ox + 100 + 20 * i + 19, 24), 0x1000 + 20 * large + 19);
        EXPECT_EQ(PixelAt(ox + 300 + 10 * i, 6), 0x1000 + 8 + 7 * small);
        EXPECT_EQ(PixelAt(ox + 300 + 10 * i + 6, 15), 0x1000 + 8 + 7 * small + 6);
        EXPECT_EQ(PixelAt(ox + 300 + 10 * i + 7, 6), 0);
    }
    img::MYMY = img::SUJI09 = 0;
}

}  // namespace
