// A boss's pellets: 2 to 4 small shots born together at one point of the body, falling at one
// speed while each drifts sideways at its own, so the family sheds a small fan. Every free
// record is launched again on each SpawnAll.
#pragma once

#include <array>
#include <span>

#include "bosses/common/boss_state.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

namespace boss_pellet {

constexpr int kMaxRecords = 4;

// When the sideways drift runs in a Move.
enum class Drift {
    // Move makes one pass per record and every pass drifts every record, so a record drifts
    // as many times a frame as the pool has records, and record r meets the ship after r + 1.
    EveryPass,
    // The whole pool drifts once, before the passes.
    OnceAFrame,
};

struct Pellet {
    const BossState* boss;
    float launchX, launchY;  // from the boss's corner
    // Record r's sideways px/s, per pass or per frame as `when` says.
    std::array<float, kMaxRecords> drift;
    float fall;                  // px/s
    const ImageHandle* picture;  // 16x16 shots side by side from its top-left corner, keyed
    Drift when = Drift::EveryPass;
    int frames = 0;  // 0: the first shot only; else a strip, the next frame at every Draw
};

void SpawnAll(std::span<ShotRecord> records, const Pellet& pellet);
void Move(std::span<ShotRecord> records, const Pellet& pellet);
void Draw(std::span<ShotRecord> records, const Pellet& pellet);

}  // namespace boss_pellet

// The operations of one pellet family over its pool.
#define TOLVANE_BOSS_PELLET(name, pellet)                                            \
    namespace name {                                                                 \
    static_assert(std::tuple_size_v<decltype(records)> <= boss_pellet::kMaxRecords); \
    void SpawnAll(int, int) {                                                        \
        boss_pellet::SpawnAll(records, pellet);                                      \
    }                                                                                \
    void Move(int, int) {                                                            \
        boss_pellet::Move(records, pellet);                                          \
    }                                                                                \
    void Draw(int, int) {                                                            \
        boss_pellet::Draw(records, pellet);                                          \
    }                                                                                \
    }
