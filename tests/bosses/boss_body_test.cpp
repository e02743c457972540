// The boss body: damage fire by hit points, hit flags and lock marks.
#include "tests/bosses/boss_fixture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;
using boss_test::kFire3;
using boss_test::kFire4;
using boss_test::kLockMark;

// Checks what each boss's draw call leaves on the screen and in its state, through the fixture's
// boss table. Each test sets a boss's position, hit points and animation counters, calls its draw,
// then reads pixels back or inspects the state. Damage flames are found by their picture's colour
// at an offset from the boss, which moves down by a fixed step per animation frame. A flame burns
// only at or below its hit-point threshold. The draw also advances the animation frame, clears the
// hit flag and paints a 60x60 mark for each locked target in the lists that boss marks.
struct Flame {
    uint16_t colour;
    int dx, dy, step;
    float upTo;
};

// One boss and the flames its draw may paint: bosses 5 and 6 have three, the others four.
struct FireCase {
    int boss;
    std::vector<Flame> flames;
};

// Each boss's flames: picture, offset from the boss, step down per animation frame, and the
// hit points at and below which it burns.
const FireCase kFireCases[] = {
    {1,
     {{kFire3, 140, 50, 28, 90},
      {kFire3, 220, 50, 28, 90},
      {kFire3, 60, 100, 28, 70},
      {kFire3, 300, 100, 28, 70}}},
    {2,
     {{kFire4, 140, 70, 28, 90},
      {kFire4, 220, 70, 28, 90},
      {kFire4, 60, 20, 28, 70},
      {kFire4, 300, 20, 28, 70}}},
    {3,
     {{kFire3, 150, 60, 28, 90},
      {kFire3, 230, 60, 28, 90},
      {kFire4, 70, 10, 28, 70},
      {kFire4, 310, 10, 28, 70}}},
    {4,
     {{kFire3, 140, 70, 28, 90},
      {kFire3, 220, 70, 28, 90},
      {kFire3, 60, 150, 19, 70},
      {kFire3, 300, 150, 19, 70}}},
    {5, {{kFire3, 30, 20, 28, 60}, {kFire3, 270, 20, 28, 60}, {kFire3, 150, 100, 28, 60}}},
    {6, {{kFire3, 70, 20, 28, 70}, {kFire3, 310, 20, 28, 70}, {kFire3, 190, 100, 28, 70}}},
    {7,
     {{kFire3, 150, 70, 28, 90},
      {kFire3, 270, 70, 28, 90},
      {kFire3, 90, 0, 28, 70},
      {kFire3, 330, 0, 28, 70}}},
    {8,
     {{kFire3, 180, 130, 28, 90},
      {kFire3, 220, 130, 28, 90},
      {kFire3, 120, 70, 28, 70},
      {kFire3, 280, 70, 28, 70}}},
};

TEST_F(BossTest, DamageFireBurnsAtAndBelowItsThresholds) {
    constexpr int kFrame = 3;
    const int bx = LayoutProfile::offsetX + 100, by = 20;
    for (const FireCase& c : kFireCases) {
        // 90.5 and 70.5 sit just above the thresholds 90 and 70 and must not light those flames;
        // 61 and 60 straddle the threshold 60 of boss 5.
        for (float hp : {91.0f, 90.5f, 90.0f, 70.5f, 70.0f, 61.0f, 60.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "boss " << c.boss << " hp " << hp);
            kzDraw::Clear();
            BossState& s = *Boss(c.boss).state;
            s.x = static_cast<float>(bx);
            s.y = static_cast<float>(by);
            s.hp = hp;
            s.animFrame = kFrame;
            Boss(c.boss).draw(0, 0);
            EXPECT_EQ(s.animFrame, kFrame + 1);
            for (const Flame& f : c.flames) {
                const bool burns = hp <= f.upTo;
                // The flame is placed by the frame before the draw's increment; for boss 1's first
                // flame, y is 20 + 50 + 28 * 3 = 154.
                const int x = bx + f.dx, y = by + f.dy + f.step * kFrame;
                EXPECT_EQ(PixelAt(x, y) == f.colour, burns) << f.dx << "," << f.dy;
                // The pixel 79 columns right must match too, so the flame spans at least 80
                // columns from its corner.
                EXPECT_EQ(PixelAt(x + 79, y) == f.colour, burns) << f.dx << "," << f.dy;
            }
        }
    }
}

TEST_F(BossTest, NoFireOnceTheHitPointsAreGone) {
    for (const FireCase& c : kFireCases) {
        kzDraw::Clear();
        BossState& s = *Boss(c.boss).state;
        s.x = LayoutProfile::offsetX + 100;
        s.y = 20;
        s.hp = 0;
        // With hit points at 0, no flame burns, even though 0 is below every threshold.
        Boss(c.boss).draw(0, 0);
        EXPECT_EQ(CountPixels(kFire3) + CountPixels(kFire4), 0) << c.boss;
    }
}

TEST_F(BossTest, FireAnimationWrapsAfterTenFramesAndCountsCyclesOnTheFirstFive) {
    for (const auto& ops : boss_test::kBosses) {
        BossState& s = *ops.state;
        s.hp = 500;
        // Frame 9 is the last before the wrap to 0, and cycle 4 the last before bosses 1 to 5 wrap
        // their count.
        s.animFrame = 9;
        s.animCycle = 4;
        ops.draw(0, 0);
        EXPECT_EQ(s.animFrame, 0) << ops.number;
        // Bosses 1 to 5 count the wraps 0 to 4; the later bosses leave the count alone.
        EXPECT_EQ(s.animCycle, ops.number <= 5 ? 0 : 4) << ops.number;
    }
}

TEST_F(BossTest, AHitIsClearedByTheNextDrawWithoutAnyFlash) {
    for (const auto& ops : boss_test::kBosses) {
        BossState& s = *ops.state;
        s.hp = 500;
        s.hitSeen = 0;
        ops.setHit(0);
        EXPECT_EQ(s.hitFlag, 1);
        ops.draw(0, 0);
        EXPECT_EQ(s.hitFlag, 0) << ops.number;
        // Only bosses 1 to 5 record that a hit was seen.
        EXPECT_EQ(s.hitSeen, ops.number <= 5 ? 1 : 0) << ops.number;
    }
}

template <size_t N>
void LockAll(std::array<LockTarget, N>& list, int x0) {
    // Targets 61 px apart keep 60 px marks from overlapping, so pixel counts stay exact.
    for (size_t i = 0; i < N; ++i) list[i] = LockTarget{x0 + static_cast<int>(i) * 61, 300, 1, 0};
}

TEST_F(BossTest, LockMarksShowOnlyLockedPoints) {
    // Bosses 1 to 5 mark both lists, the later ones list B only.
    kzDraw::Clear();
    Boss1::lockListA[1] = LockTarget{LayoutProfile::offsetX + 120, 300, 1, 0};
    Boss1::lockListB[2] = LockTarget{LayoutProfile::offsetX + 300, 300, 1, 0};
    boss1State.hp = 500;
    Boss1::Draw();
    // One mark from each list: 2 * 3600 pixels.
    EXPECT_EQ(CountPixels(kLockMark), 2 * 60 * 60);

    kzDraw::Clear();
    LockAll(Boss7::lockListA, LayoutProfile::offsetX + 100);
    Boss7::lockListB[0] = LockTarget{LayoutProfile::offsetX + 300, 300, 1, 0};
    boss7State.hp = 500;
    Boss7::Draw();
    // Boss 7's fully locked list A adds nothing; only list B's single mark shows.
    EXPECT_EQ(CountPixels(kLockMark), 60 * 60);
    EXPECT_EQ(PixelAt(LayoutProfile::offsetX + 300, 300), kLockMark);

    kzDraw::Clear();
    // After a stage reset no target is locked, so no boss paints a mark.
    ResetStage();
    for (const auto& ops : boss_test::kBosses) {
        ops.state->hp = 500;
        ops.draw(0, 0);
    }
    EXPECT_EQ(CountPixels(kLockMark), 0);
}

}  // namespace
