/*
 * Runs spiral families over their records. Schedule steps the family's counter, which is kept in
 * its boss's schedCounter, and on each step has Spawn place one record per lane at the emitter.
 * Move flies the active records along their headings and parks those that leave. Draw paints every
 * record, parked ones included. Both the launch heading and the movement are multiplied by side.
 */
#include "bosses/common/spiral.h"

#include <cmath>
#include <numbers>

#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace spiral {

namespace {
// A heading step is a 36th of a turn, 10 degrees; speeds[i / 36] also picks record i's speed band.
constexpr int kStepsPerTurn = 36;
constexpr int kStripCells = 24;
}  // namespace

void Spawn(std::span<FanShot> records, const Spiral& family, int i, int k) {
    if (i < 0 || i >= static_cast<int>(records.size())) return;
    FanShot& record = records[i];
    if (record.active != 0) return;
    record.active = 1;
    record.x = family.boss->x + family.emitX;
    record.y = family.boss->y + family.emitY;
    record.speed = family.speeds[i / kStepsPerTurn];
    const double turn = 2 * std::numbers::pi / kStepsPerTurn;
    // The heading is side * k * 10 degrees, and Move multiplies by side again, so Leftward k = 0
    // flies left and Leftward k = 9 flies straight down, as Rightward k = 9 does.
    record.angle = static_cast<float>(static_cast<int>(family.side) * k * turn);
}

void Schedule(std::span<FanShot> records, const Spiral& family) {
    int& counter = family.boss->schedCounter[family.counter];
    const Cycle& cycle = family.cycle;
    if (++counter >= cycle.wrapAt) counter = cycle.wrapTo;
    if (counter % cycle.callsPerStep != 0) return;
    // With kTurn, counter 10 gives record 0 and counter 350 gives record 34; with kSweep, counter
    // 0 gives -1 and is skipped.
    const int first = counter / cycle.callsPerStep - 1;
    if (first < 0 || first % kStepsPerTurn < family.firstStep) return;
    for (int lane = 0; lane < family.lanes; ++lane) {
        const int i = first + lane * kStepsPerTurn;
        // Lanes put records 36 apart, so they share a heading (their k differs by whole turns) but
        // take speeds from different bands: first 4 with three lanes launches records 4, 40 and
        // 76.
        Spawn(records, family, i, cycle.headingPerTurn ? i % kStepsPerTurn : i);
    }
}

void Move(std::span<FanShot> records, const Spiral& family) {
    const double sign = static_cast<int>(family.side);
    for (FanShot& record : records) {
        if (record.active == 0) continue;
        const double angle = record.angle;
        const double step = record.speed * frameSeconds;
        record.y = static_cast<float>(record.y + sign * std::sin(angle) * step);
        record.x = static_cast<float>(record.x + sign * std::cos(angle) * step);
        if (record.x > LayoutProfile::screenWidth || record.x < family.leaveBound ||
            record.y > LayoutProfile::screenHeight || record.y < family.leaveBound ||
            clearShotsFlag == 1) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, family.box);
    }
}

void Draw(std::span<FanShot> records, const Spiral& family) {
    if (family.look == Look::Strip) {
        const bullet_model::Sprite strip{family.picture, family.size, family.size, 0, kStripCells};
        for (FanShot& record : records) bullet_model::DrawAdd(record, strip);
        return;
    }
    const int size = family.size;
    for (const FanShot& record : records) {
        const int degrees = static_cast<int>(record.angle * 180.0 / std::numbers::pi);
        // The turn is mirrored for rightward families; the angle may fall outside 0..359.
        const int turn = family.side == Side::Leftward ? -degrees : 360 - degrees;
        const int left = static_cast<int>(record.x);
        const int top = static_cast<int>(record.y);
        kzDraw::PutRotate(left, top, left + size, top + size, turn, *family.picture, 0, 0, size,
                          size);
    }
}

}  // namespace spiral
