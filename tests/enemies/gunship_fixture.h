// The enemy play field with the gunships' pictures as well: bodies blue, the second blast strip
// a colour of its own, bullets dim blue. The ship stands where the tests put it.
#pragma once

#include <initializer_list>
#include <span>

#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/enemy_fixture.h"

namespace enemy_test {

constexpr uint16_t kBigBlastColour = 0x8000;  // dark red: the second blast strip

constexpr bool k800 = LayoutProfile::screenWidth == 800;

template <typename Record>
int Active(std::span<Record> records) {
    int n = 0;
    for (const Record& r : records) n += r.active;
    return n;
}

// Where a bullet's corner lies from the ship's after its next step, and whether that hits.
struct BoxPoint {
    float ex, ey;
    bool hits;
};

// Holds the bullet flying at (300, 200), puts the ship for each point, lets one Move step the
// bullet down by fall and tells whether the ship was hit; a hit never frees the bullet.
template <typename Record>
void ExpectBox(Record& record, void (*move)(int, int), float fall,
               std::initializer_list<BoxPoint> points) {
    for (const BoxPoint& p : points) {
        record.active = 1;
        record.x = 300;
        record.y = 200;
        playerVulnerable = 1;
        playerX = record.x - p.ex;
        playerY = record.y + fall - p.ey;
        move(0, 0);
        EXPECT_EQ(playerVulnerable == 0, p.hits) << p.ex << "," << p.ey;
        EXPECT_EQ(record.active, 1);
    }
}

// A bullet held still at (x, y): whether one Move keeps it in flight.
struct HeldAt {
    float x, y;
    bool stays;
};

template <typename Record>
void ExpectBounds(Record& record, void (*move)(int, int), std::initializer_list<HeldAt> points) {
    for (const HeldAt& p : points) {
        record.active = 1;
        record.x = p.x;
        record.y = p.y;
        record.speed = 0;
        move(0, 0);
        EXPECT_EQ(record.active, p.stays ? 1 : 0) << p.x << "," << p.y;
    }
}

class GunshipTest : public EnemyTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Where the bullet tests stand their gunship.
constexpr float kEmitterX = LayoutProfile::fieldLeft + 100;
constexpr float kEmitterY = 40;

// A table's case whose gunship slot (its `emitter`) stands at the test's point, the ship out of
// the way.
template <typename Case>
class EmitterTest : public GunshipTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        GunshipTest::SetUp();
        EnemySlot& slot = this->GetParam().emitter[0];
        slot.x = kEmitterX;
        slot.y = kEmitterY;
        playerX = 0;
    }
};

}  // namespace enemy_test
