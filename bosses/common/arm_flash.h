// An arm flash: a tall picture that flashes below one of a boss's arms for three frames. It
// hurts the ship only in the frame it is fired, and does not follow the boss while it shows.
#pragma once

#include "bosses/common/boss_state.h"
#include "enemies/bullets/bullet_model.h"
#include "game/flow/assets.h"

namespace arm_flash {

struct Flash {
    const BossState* boss;
    float fromX, fromY;  // the picture's corner from the boss's corner
    const ImageHandle* picture;
    int cellWidth, cellHeight;  // cells side by side; the flash shows cells 0 to 2
    bullet_model::PlayerBox box;
};

// Fires a free flash and tests the ship once; a flash still showing is left alone.
void Fire(ArmFlash& flash, const Flash& family);
// Advances a flash that is showing and draws it; the fourth call frees it unseen.
void Draw(ArmFlash& flash, const Flash& family);

}  // namespace arm_flash

// The operations of one arm-flash family over its one record.
#define TOLVANE_ARM_FLASH(name, family)                       \
    namespace name {                                          \
    static_assert(std::tuple_size_v<decltype(records)> == 1); \
    void Fire(int, int) {                                     \
        arm_flash::Fire(records[0], family);                  \
    }                                                         \
    void Draw(int, int) {                                     \
        arm_flash::Draw(records[0], family);                  \
    }                                                         \
    }
