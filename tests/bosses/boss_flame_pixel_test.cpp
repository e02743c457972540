// Where the damage fire lands when the boss stands a fraction of a pixel above the field's top:
// bosses 1 to 5 add the offsets before the position is cut to whole pixels, bosses 6 to 8 cut
// the boss's position first.
#include "tests/bosses/boss_fixture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;
using boss_test::kFire3;

struct FlameCase {
    int boss;
    int column;  // inside the first flame, x 100 + its offset
    int topRow;  // the flame's first row with the boss at y -0.75
};

// Boss 4's first flame at (140, 70): trunc(-0.75 + 70) = 69. Boss 7's at (150, 70):
// trunc(-0.75) + 70 = 70.
const FlameCase kCases[] = {{4, 250, 69}, {7, 260, 70}};

TEST_F(BossTest, DamageFireRowsWithTheBossJustAboveTheTop) {
    for (const FlameCase& c : kCases) {
        SCOPED_TRACE(c.boss);
        kzDraw::Clear();
        BossState& s = *Boss(c.boss).state;
        s.x = 100;
        s.y = -0.75f;
        s.hp = 80;
        s.animFrame = 0;
        Boss(c.boss).draw(0, 0);
        EXPECT_NE(PixelAt(c.column, c.topRow - 1), kFire3);
        EXPECT_EQ(PixelAt(c.column, c.topRow), kFire3);
        EXPECT_EQ(PixelAt(c.column, c.topRow + 79), kFire3);
        EXPECT_NE(PixelAt(c.column, c.topRow + 80), kFire3);
    }
}

}  // namespace
