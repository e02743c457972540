// Boss 8 closes the alternative stage 5: it comes down and sweeps from side to side.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 180, 130, 28, 90},
    {&img::ZBAK3B, 220, 130, 28, 90},
    {&img::ZBAK3B, 120, 70, 28, 70},
    {&img::ZBAK3B, 280, 70, 28, 70},
};

const boss_body::Body kBody{
    .state = &boss8State,
    .kind = boss_body::Kind::Late,
    .image = &boss8ImageHandle,
    .width = 480,
    .height = 400,
    .flames = kFlames,
    .lockListA = Boss8::lockListA,
    .lockListB = Boss8::lockListB,
    .bigExplosions = Boss8::bigExplosions,
    .smallExplosions = Boss8::smallExplosions,
    .spread = {480, 320, 480, 320},
    .nextScene = scene::kEnding,
    .wipeLength = 60,
};

// One row per window of the path clock, in the order they are tested.
// clang-format off
constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 30, 80, -400),
    Move(From::AtLeast, 31, 74, 0, 86),
    Set(From::AtLeast, 75, 100, 80, 0),
    Move(From::AtLeast, 101, 130, 40, 0),
    Move(From::AtLeast, 131, 190, -40, 0),
    Move(From::AtLeast, 191, 220, 40, 0),
};
// clang-format on

constexpr boss_path::Path kPath{kWindows, 221, 80};

}  // namespace

TOLVANE_BOSS_OPERATIONS(8, kBody, kPath)
