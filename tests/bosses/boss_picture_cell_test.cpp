// What a boss shows of its pictures: the whole body at its own size, and the cell of the fire
// and explosion strips that its frame counter names. Strips whose cells each have a colour of
// their own show a cell taken one pixel off, or the neighbour's, where a solid picture would not.
#include <cstdint>

#include "tests/bosses/boss_fixture.h"
#include "tests/support/strip_picture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;

constexpr uint16_t kBody = 0x001F;

using testing_support::RedCell;

// A strip of square cells, cell n in RedCell(n), made and keyed as the boss pictures are.
ImageHandle Strip(int cellSize, int cells) {
    return testing_support::Strip(cellSize, cells, cellSize, RedCell, 2, 0);
}

struct BodyCase {
    int boss;
    ImageHandle* picture;
    int width, height;
};

const BodyCase kBodies[] = {
    {1, &img::BOSS11, 440, 360}, {2, &boss2ImageHandle, 440, 380}, {3, &img::BOSS31, 460, 380},
    {4, &img::BOSS41, 440, 380}, {5, &img::BOSS51, 380, 460},      {6, &img::BOSS61, 460, 400},
    {7, &img::BOSS71, 500, 400}, {8, &boss8ImageHandle, 480, 400},
};

// Each body stands with its right and bottom edges one pixel inside the field, so the clip
// cannot hide a column or row that the blit leaves out.
TEST_F(BossTest, EveryBodyIsDrawnToItsLastColumnAndRow) {
    for (const BodyCase& c : kBodies) {
        SCOPED_TRACE(c.boss);
        *c.picture = Solid(c.width, c.height, kBody);
        const int right = LayoutProfile::fieldRight - 2;
        const int bottom = LayoutProfile::screenHeight - 2;
        BossState& s = *Boss(c.boss).state;
        s.x = static_cast<float>(right - c.width + 1);
        s.y = static_cast<float>(bottom - c.height + 1);
        s.hp = 500;
        kzDraw::Clear();
        Boss(c.boss).draw(0, 0);
        EXPECT_EQ(PixelAt(right, bottom), kBody);
        EXPECT_EQ(PixelAt(right - 100, bottom), kBody);
        EXPECT_EQ(PixelAt(right, bottom - 100), kBody);
        EXPECT_EQ(PixelAt(right + 1, bottom), 0);
        EXPECT_EQ(PixelAt(right, bottom + 1), 0);
        *c.picture = kNoPicture;
    }
}

// A flame's top-left corner from the boss's, in frame 0; each frame it steps down by step.
struct Flame {
    int dx, dy, step;
};
struct FireCase {
    int boss;
    Flame flames[4];
};

// Both bands burn at 50 hit points.
const FireCase kFires[] = {
    {1, {{140, 50, 28}, {220, 50, 28}, {60, 100, 28}, {300, 100, 28}}},
    {4, {{140, 70, 28}, {220, 70, 28}, {60, 150, 19}, {300, 150, 19}}},
    {7, {{150, 70, 28}, {270, 70, 28}, {90, 0, 28}, {330, 0, 28}}},
};

TEST_F(BossTest, DamageFireDrawsTheCellOfItsFrameWhole) {
    img::ZBAK3B = Strip(80, 10);
    const int bx = LayoutProfile::fieldLeft, by = 20;
    for (const FireCase& c : kFires) {
        for (int f = 0; f < 10; ++f) {
            SCOPED_TRACE(testing::Message() << "boss " << c.boss << " frame " << f);
            BossState& s = *Boss(c.boss).state;
            s.x = static_cast<float>(bx);
            s.y = static_cast<float>(by);
            s.hp = 50;
            s.animFrame = f;
            kzDraw::Clear();
            Boss(c.boss).draw(0, 0);
            for (const Flame& flame : c.flames) {
                const int x = bx + flame.dx, y = by + flame.dy + flame.step * f;
                EXPECT_EQ(PixelAt(x, y), RedCell(f)) << flame.dx;
                EXPECT_EQ(PixelAt(x + 79, y + 79), RedCell(f)) << flame.dx;
            }
        }
    }
}

// Record 0 of each kind alone on the field at a frame of its strip; the others stay parked.
TEST_F(BossTest, DeathExplosionsDrawTheCellOfTheirFrameWhole) {
    img::BBAK1B = Strip(160, 4);
    img::ZBAK1B = Strip(60, 10);
    frameSeconds = 1.0f / 64;
    const int bigX = LayoutProfile::fieldLeft + 10, bigY = 10;
    const int smallX = LayoutProfile::fieldLeft + 200, smallY = 250;
    for (int boss : {1, 6}) {
        BossExplosion& big = boss == 1 ? Boss1::bigExplosions[0] : Boss6::bigExplosions[0];
        BossExplosion& small = boss == 1 ? Boss1::smallExplosions[0] : Boss6::smallExplosions[0];
        for (int frame = 0; frame < 10; ++frame) {
            SCOPED_TRACE(testing::Message() << "boss " << boss << " frame " << frame);
            Boss(boss).state->hp = 0;
            Boss(boss).state->deathTimer = 0;
            big.x = bigX, big.y = bigY, big.frame = frame % 4;
            small.x = smallX, small.y = smallY, small.frame = frame;
            kzDraw::Clear();
            Boss(boss).die(0, 0);
            EXPECT_EQ(PixelAt(bigX, bigY), RedCell(frame % 4));
            EXPECT_EQ(PixelAt(bigX + 159, bigY + 159), RedCell(frame % 4));
            EXPECT_EQ(PixelAt(smallX, smallY), RedCell(frame));
            EXPECT_EQ(PixelAt(smallX + 59, smallY + 59), RedCell(frame));
        }
    }
}

}  // namespace
