// Aimed chains: a string of bullets that leave one emitter on the boss in the same frame, all on
// one heading toward the ship, each at its own speed, so that they draw out into a line. The
// chain is recycled whole: once its slowest bullet (record 0) has left the screen, every record
// stops where it lies, and the next Aim starts a new chain from the boss's position of then.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

// Some chains first slide sideways and down, each record in proportion to its own speed, so
// that the chain stays one straight line through its launch point, then fly on alone.
struct ChainDrift {
    float sideways, down;  // px/s per px/s of the record's speed; sideways + is right
    float clockRate;       // the slide clock's units a second
    float clockEnd;        // the slide lasts while the clock is at most this; 0: no slide
};

struct ChainShot {
    const BossState* boss;
    float emitX, emitY;             // the launch point from the boss's corner
    float aim;                      // the aim point is the ship's corner plus (aim, aim)
    double extra;                   // radians the chain is turned off the ship, clockwise for > 0
    std::span<const float> speeds;  // px/s of record k, the slowest first
    // frames 0: a 30x30 picture turned along the heading; else an additive strip
    bullet_model::Sprite sprite;
    bullet_model::PlayerBox box;
    float margin;  // left and top leave bound
    ChainDrift drift{};
};

namespace boss_chain {

// The speeds of the chains of five: 260 px/s, and 20 more for each record behind it.
inline constexpr float kSpeeds5[] = {260, 280, 300, 320, 340};
// The chains of eight go on in the same steps.
inline constexpr float kSpeeds8[] = {260, 280, 300, 320, 340, 360, 380, 400};

void Aim(std::span<AimedChainShot> records, const ChainShot& chain);
void Move(std::span<AimedChainShot> records, const ChainShot& chain);
void Draw(std::span<AimedChainShot> records, const ChainShot& chain);

}  // namespace boss_chain

// A chain family's three operations over its pool and its descriptor.
#define TOLVANE_BOSS_CHAIN(name, chain)   \
    namespace name {                      \
    void Aim(int, int) {                  \
        boss_chain::Aim(records, chain);  \
    }                                     \
    void Move(int, int) {                 \
        boss_chain::Move(records, chain); \
    }                                     \
    void Draw(int, int) {                 \
        boss_chain::Draw(records, chain); \
    }                                     \
    void Schedule(int, int) {}            \
    void SpawnAll(int, int) {}            \
    void Fire(int, int) {}                \
    }
