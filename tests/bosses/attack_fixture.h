// The boss fixture for an attack family's records: no frame time, no clear flag, a ship that
// cannot be hit unless the test says so.
#pragma once

#include <set>
#include <span>

#include "framework/system/kz_system.h"
#include "player/player.h"
#include "tests/bosses/boss_fixture.h"

namespace boss_test {

// The indices of the records in flight.
template <typename Record>
std::set<int> Active(std::span<const Record> records) {
    std::set<int> active;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].active != 0) active.insert(static_cast<int>(i));
    return active;
}

// Bead k of a beam in flight at (x, y) with the given age.
inline BeamBead& HoldBead(std::span<BeamBead> beads, int k, int x, int y, float age) {
    BeamBead& b = beads[k];
    b.active = 1;
    b.x = x;
    b.y = y;
    b.age = age;
    return b;
}

class AttackTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        playerVulnerable = 0;
        frameSeconds = 0;
        clearShotsFlag = 0;
    }
    void TearDown() override {
        clearShotsFlag = 0;
        BossTest::TearDown();
    }
};

}  // namespace boss_test
