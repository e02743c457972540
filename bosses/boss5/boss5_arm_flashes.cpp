// Boss 5's arm flashes: one below each arm, 90 by 400 pixels.
#include "bosses/common/arm_flash.h"
#include "bosses/common/boss_pools.h"

namespace {

constexpr bullet_model::PlayerBox kBox{-60, 30, -220, 30};

// clang-format off
//                                     boss    x    y    picture         cell     box
constexpr arm_flash::Flash kFlashA{&boss5State, 36,  205, &img::VALARM51, 90, 400, kBox};
constexpr arm_flash::Flash kFlashB{&boss5State, 254, 205, &img::VALARM51, 90, 400, kBox};
// clang-format on

}  // namespace

TOLVANE_ARM_FLASH(Boss5ArmFlashA, kFlashA)
TOLVANE_ARM_FLASH(Boss5ArmFlashB, kFlashB)
