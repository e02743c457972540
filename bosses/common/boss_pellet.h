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

struct Pellet {
    const BossState* boss;
    float launchX, launchY;  // from the boss's corner
    // Record r's sideways px/s per pass. Move makes one pass per record and every pass drifts
    // every record, so a record drifts as many times a frame as the pool has records.
    std::array<float, kMaxRecords> driftPerPass;
    float fall;                  // px/s
    const ImageHandle* picture;  // a 16x16 shot at its top-left corner, colour-keyed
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
