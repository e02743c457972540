// Boss 5 closes stage 4: a warning picture rises over the field, the boss comes down and dances.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 30, 20, 28, 60},
    {&img::ZBAK3B, 270, 20, 28, 60},
    {&img::ZBAK3B, 150, 100, 28, 60},
};

const boss_body::Body kBody{
    .state = &boss5State,
    .kind = boss_body::Kind::Early,
    .image = &img::BOSS51,
    .width = 380,
    .height = 460,
    .flames = kFlames,
    .lockListA = Boss5::lockListA,
    .lockListB = Boss5::lockListB,
    .bigExplosions = Boss5::bigExplosions,
    .smallExplosions = Boss5::smallExplosions,
    .spread = {380, 320, 380, 320},
    .nextScene = scene::kStage5,
    .wipeLength = 30,
};

constexpr boss_path::Intro kIntro{&boss5Intro, &img::BOS511, 480, 480, 80, 400};

// One row per window of the path clock, in the order they are tested.
// clang-format off
constexpr boss_path::Window kWindows[] = {
    {From::AtLeast, 0, 20, boss_path::Action::IntroPlace},
    {From::Above, 21, 59, boss_path::Action::IntroRise},
    Set(From::Above, 60, 90, 130, -460),
    Move(From::AtLeast, 91, 135, 0, 100),
    Set(From::AtLeast, 135, 162, 130, 0),
    Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),
    Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 50),
    Move(From::AtLeast, 211, 220, -100, -50),
    Move(From::AtLeast, 221, 230, -100, 50),
    Move(From::AtLeast, 231, 240, 100, -50),
};
// clang-format on

constexpr boss_path::Path kPath{kWindows, 241, 151, &kIntro};

}  // namespace

TOLVANE_BOSS_OPERATIONS(5, kBody, kPath)
