/*
 * Launches, moves and draws an aimed chain over a pool of records. Aim fills each free record, up
 * to the count of speeds, from the boss's emit point and lets boss_shot::AimAtShip set its
 * heading. Move slides and flies the active records, and Draw paints every record. Move frees the
 * whole pool together once record 0 is out, so a later Aim relaunches the chain as a whole.
 */
#include "bosses/common/boss_chain.h"

#include "bosses/common/boss_shot.h"

namespace boss_chain {

void Aim(std::span<AimedChainShot> records, const ChainShot& chain) {
    // Records past the speed count are never launched: with 5 speeds and a pool of 8, records 5 to
    // 7 keep whatever they held.
    for (size_t k = 0; k < records.size() && k < chain.speeds.size(); ++k) {
        AimedChainShot& record = records[k];
        // A record still flying keeps its position, speed and heading.
        if (record.active != 0) continue;
        record.active = 1;
        record.x = chain.boss->x + chain.emitX;
        record.y = chain.boss->y + chain.emitY;
        record.speed = chain.speeds[k];
        // The slide clock restarts, so each launch slides over its full length.
        record.driftTimer = 0;
        boss_shot::AimAtShip(record, chain.aim, chain.extra);
    }
}

namespace {

void Slide(AimedChainShot& record, const ChainDrift& drift) {
    record.driftTimer += drift.clockRate * frameSeconds;
    // The clock advances before the test, so the frame that carries it past clockEnd no longer
    // slides.
    if (record.driftTimer <= drift.clockEnd) {
        // Both steps scale with the record's own speed: at 340 px/s a record slides 340/260 as far
        // as one at 260.
        record.x += drift.sideways * record.speed * frameSeconds;
        record.y += drift.down * record.speed * frameSeconds;
    }
    // After the clamp each later frame adds again and fails the test, so the slide stays over
    // until Aim resets the clock.
    if (record.driftTimer > drift.clockEnd) record.driftTimer = drift.clockEnd;
}

}  // namespace

void Move(std::span<AimedChainShot> records, const ChainShot& chain) {
    if (records.empty()) return;
    const AimedChainShot& first = records[0];
    for (AimedChainShot& record : records) {
        if (record.active != 0) {
            // clockEnd 0 leaves the slide clock untouched.
            if (chain.drift.clockEnd > 0) Slide(record, chain.drift);
            boss_shot::Fly(record);
        }
        // Record 0 is the slowest: the faster ones fly on beyond the edge until it is out too.
        // A freed record stays where it lies and is still tested against the ship.
        if (boss_shot::HasLeft(first.x, first.y, chain.margin)) record.active = 0;
        bullet_model::TestPlayer(record.x, record.y, chain.box);
    }
}

void Draw(std::span<AimedChainShot> records, const ChainShot& chain) {
    for (AimedChainShot& record : records) {
        // Freed records are drawn too, where they stopped; frames 0 picks the turned picture at
        // the record's angle.
        if (chain.sprite.frames == 0) {
            bullet_model::DrawTurned(record.x, record.y, record.angle, *chain.sprite.picture);
        } else {
            bullet_model::DrawAdd(record, chain.sprite);
        }
    }
}

}  // namespace boss_chain
