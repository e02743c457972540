// Boss 5's arm flashes: fired below an arm and tested against the ship once, then shown for
// three frames, cells 0 to 2, where they were fired, and freed unseen by the fourth Draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/bosses/attack_fixture.h"

namespace {

constexpr int kOffsetX = LayoutProfile::offsetX;
// The picture's four cells of 90x400, each of one value; an addition to black keeps it.
constexpr uint16_t kCellColour[] = {1, 2, 3, 4};

struct FlashCase {
    const char* name;
    ArmFlash* flash;
    void (*fire)(int, int);
    void (*draw)(int, int);
    float fromX;  // from boss 5's x; both flash 205 px below its top
};

void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << c.name;
}

#define FLASH(name) #name, &name::records[0], &name::Fire, &name::Draw

const FlashCase kFlashes[] = {
    {FLASH(Boss5ArmFlashA), 36},
    {FLASH(Boss5ArmFlashB), 254},
};

class ArmFlashTest : public boss_test::AttackTest, public ::testing::WithParamInterface<FlashCase> {
  protected:
    void SetUp() override {
        AttackTest::SetUp();
        img::VALARM51 = Cells();
        boss5State.x = 100 + kOffsetX;
        boss5State.y = 0;
        GetParam().flash->frame = 0;
        playerX = 2000;
        playerY = -2000;
    }
    static ImageHandle Cells() {
        const ImageHandle handle = kzDraw::CreateObject(360, 400, 2);
        Surface16* s = kzDraw::ObjectSurface(handle);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 360; ++x) s->Row(y)[x] = kCellColour[x / 90];
        s->colorKey = 0;
        return handle;
    }
    // The cell the Draw showed at (x, y), or -1 for none.
    static int DrawnCell(int x, int y) {
        Surface16* back = kzDraw::BackSurface();
        std::fill(back->pixels.begin(), back->pixels.end(), 0);
        GetParam().draw(0, 0);
        const uint16_t shown = PixelAt(x, y);
        if (shown == 0) return -1;
        EXPECT_EQ(PixelAt(x + 89, y + 40), shown);
        EXPECT_EQ(PixelAt(x + 90, y + 40), 0);
        EXPECT_EQ(PixelAt(x - 1, y), 0);
        return static_cast<int>(std::find(std::begin(kCellColour), std::end(kCellColour), shown) -
                                std::begin(kCellColour));
    }
};

// Within one frame the scene fires before it draws. With the window open the flash shows cells
// 0, 1 and 2, is freed unseen in the fourth frame and fired again in the fifth, from where the
// boss is by then; the ship is tested only in the frames it is fired.
TEST_P(ArmFlashTest, AFourFrameCycleTestingTheShipOnlyWhenFired) {
    const FlashCase& c = GetParam();
    struct Frame {
        bool tested;
        int cell;  // -1: nothing shown
        int active;
    };
    const Frame frames[] = {
        {true, 0, 1},  {false, 1, 1}, {false, 2, 1},  {false, -1, 0}, {true, 0, 1},
        {false, 1, 1}, {false, 2, 1}, {false, -1, 0}, {true, 0, 1},
    };
    int firedAtX = 0;
    for (size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(f);
        boss5State.x = 100 + kOffsetX + static_cast<float>(f);  // the boss keeps moving
        // The ship sits inside the box every frame.
        playerX = boss5State.x + c.fromX;
        playerY = boss5State.y + 205;
        playerVulnerable = 1;
        c.fire(0, 0);
        EXPECT_EQ(playerVulnerable, frames[f].tested ? 0 : 1);
        if (frames[f].tested) {
            firedAtX = static_cast<int>(boss5State.x + c.fromX);
            EXPECT_EQ(c.flash->x, boss5State.x + c.fromX);
            EXPECT_EQ(c.flash->y, 205);
        }
        EXPECT_EQ(DrawnCell(firedAtX, 205), frames[f].cell);
        EXPECT_EQ(c.flash->active, frames[f].active);
    }
}

// The box reaches 60 px left of the ship's corner and 30 right, 220 above and 30 below.
TEST_P(ArmFlashTest, TheShipIsHitInsideTheBoxEdgesIncluded) {
    const FlashCase& c = GetParam();
    struct Box {
        float dx, dy;  // the flash's corner from the ship's
        bool hits;
    };
    const Box boxes[] = {
        {-60, 0, true},     {30, 0, true},     {0, -220, true},     {0, 30, true},
        {-60.5f, 0, false}, {30.5f, 0, false}, {0, -220.5f, false}, {0, 30.5f, false},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.dx << ", " << b.dy);
        c.flash->active = 0;
        playerX = boss5State.x + c.fromX - b.dx;
        playerY = boss5State.y + 205 - b.dy;
        playerVulnerable = 1;
        c.fire(0, 0);
        EXPECT_EQ(playerVulnerable, b.hits ? 0 : 1);
    }
}

// A stage reset leaves a random frame 0 to 9: the first flash starts from it, so with 1 it shows
// only cells 1 and 2, and with 5 it is freed by its first Draw unseen; the next flash is whole.
TEST_P(ArmFlashTest, TheFirstFlashAfterAResetStartsFromItsRandomFrame) {
    const FlashCase& c = GetParam();
    struct Start {
        int frame;
        std::vector<int> cells;  // what the Draws show until the flash is freed
    };
    const Start starts[] = {{0, {0, 1, 2, -1}}, {1, {1, 2, -1}}, {2, {2, -1}},
                            {3, {-1}},          {5, {-1}},       {9, {-1}}};
    const int x = static_cast<int>(boss5State.x + c.fromX);
    for (const Start& s : starts) {
        SCOPED_TRACE(s.frame);
        c.flash->active = 0;
        c.flash->frame = s.frame;
        c.fire(0, 0);
        for (int cell : s.cells) EXPECT_EQ(DrawnCell(x, 205), cell);
        EXPECT_EQ(c.flash->active, 0);
        EXPECT_EQ(c.flash->frame, 0);
        c.fire(0, 0);
        EXPECT_EQ(DrawnCell(x, 205), 0);
    }
}

TEST_P(ArmFlashTest, AParkedFlashDrawsNothing) {
    const FlashCase& c = GetParam();
    ResetStage();
    EXPECT_GE(c.flash->frame, 0);
    EXPECT_LT(c.flash->frame, 10);
    EXPECT_EQ(c.flash->active, 0);
    Surface16* back = kzDraw::BackSurface();
    std::fill(back->pixels.begin(), back->pixels.end(), 0);
    c.draw(0, 0);
    EXPECT_EQ(CountPixels(0), static_cast<int>(back->pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Families, ArmFlashTest, ::testing::ValuesIn(kFlashes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
