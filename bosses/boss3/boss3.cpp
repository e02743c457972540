// Boss 3 closes stage 5: it comes down, holds, then dances in a loop.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 150, 60, 28, 90},
    {&img::ZBAK3B, 230, 60, 28, 90},
    {&img::ZBAK4B, 70, 10, 28, 70},
    {&img::ZBAK4B, 310, 10, 28, 70},
};

const boss_body::Body kBody{
    .state = &boss3State,
    .kind = boss_body::Kind::Early,
    .image = &img::BOSS31,
    .width = 460,
    .height = 380,
    .flames = kFlames,
    .lockListA = Boss3::lockListA,
    .lockListB = Boss3::lockListB,
    .bigExplosions = Boss3::bigExplosions,
    .smallExplosions = Boss3::smallExplosions,
    .spread = {460, 320, 460, 320},
    .nextScene = scene::kEnding,
    .wipeLength = 30,
};

// One row per window of the path clock, in the order they are tested.
// clang-format off
constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 31, 90, -380),
    Move(From::AtLeast, 31, 75, 0, 77),
    Set(From::Above, 75, 161, 90, 0),
    Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),
    Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 50),
    Move(From::AtLeast, 211, 220, -100, -50),
    Move(From::AtLeast, 221, 230, -100, 50),
    Move(From::AtLeast, 231, 240, 100, -50),
};
// clang-format on

constexpr boss_path::Path kPath{kWindows, 241, 160};

}  // namespace

TOLVANE_BOSS_OPERATIONS(3, kBody, kPath)
