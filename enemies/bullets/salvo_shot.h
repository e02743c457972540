// Aimed salvos: a few bullets leave one point together on one aim at rising speeds, so they
// string out along one line as they fly. A salvo leaves one fixed slot of its family, whatever
// slot is in play; an aimed line is a salvo from every slot. A record is either freed on its
// own as it leaves, or the whole salvo when its slowest, first record leaves.
#pragma once

#include <array>
#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"
#include "layout/layout_profile.h"

struct SalvoShot {
    // Animated bullets drawn free or not (frames above 0), or 30x30 pictures turned along the
    // heading and drawn only in flight (frames 0).
    bullet_model::Sprite sprite;
    int emitter;                  // the slot every bullet leaves; kEverySlot: one salvo per slot
    float offsetX, offsetY;       // the launch point from the emitter's corner
    std::array<float, 5> speeds;  // px/s of records 0, 1, ... of a salvo, rewritten at launch
    float aim;                    // the aim point is the ship's corner plus (aim, aim)
    float size = 20;              // out once x + size < 0 or y + size < 0
    float right = LayoutProfile::fieldRight;  // out once x passes it
    bool leavesWhole = false;  // out when record 0 is out, all freed where they stand
    bool testsClearShots = true;
    bullet_model::PlayerBox box = bullet_model::kBox20;
};

namespace salvo_shot {

constexpr int kEverySlot = -1;

// The salvo's records from the emitter slot's corner; the pool's size is the salvo's (a line
// holds 5 per slot).
void Fire(std::span<AimedChainShot> records, std::span<const EnemySlot> emitters,
          const SalvoShot& group);
void Move(std::span<AimedChainShot> records, const SalvoShot& group);
void Draw(std::span<AimedChainShot> records, const SalvoShot& group);

}  // namespace salvo_shot
