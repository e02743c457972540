// Boss 1 closes stage 1: a warning picture rises over the field, the boss comes down and holds.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// Two flame pairs that share y and the last two values: 140 and 220 at y 50, then 60 and 300 lower
// down at y 100.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 140, 50, 28, 90},
    {&img::ZBAK3B, 220, 50, 28, 90},
    {&img::ZBAK3B, 60, 100, 28, 70},
    {&img::ZBAK3B, 300, 100, 28, 70},
};

// Binds the boss to boss1State and to Boss1's lock lists and explosion pools; its 440 by 360
// recurs in the four-value group.
const boss_body::Body kBody{&boss1State,
                            boss_body::Kind::Early,
                            &img::BOSS11,
                            440,
                            360,
                            kFlames,
                            Boss1::lockListA,
                            Boss1::lockListB,
                            Boss1::bigExplosions,
                            Boss1::smallExplosions,
                            {440, 360, 440, 360},
                            scene::kStage2,
                            30};

// Only boss 1 has an intro; windows 0 to 20 and 21 to 59 hand it the IntroPlace and IntroRise
// actions.
constexpr boss_path::Intro kIntro{&boss1Intro, &img::BOS111, 480, 480, 80, 400};

// The boss is set at y -360, minus kBody's 360, then moved by (0, 80); the last four ten-long
// moves sum to zero on both axes, 100-100-100+100 and 50-50+50-50.
constexpr boss_path::Window kWindows[] = {
    {From::AtLeast, 0, 20, boss_path::Action::IntroPlace},
    {From::Above, 21, 59, boss_path::Action::IntroRise},
    Set(From::Above, 60, 90, 100, -360),
    Move(From::AtLeast, 91, 135, 0, 80),
    Set(From::AtLeast, 135, 162, 100, 0),
    Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),
    Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 50),
    Move(From::AtLeast, 211, 220, -100, -50),
    Move(From::AtLeast, 221, 230, -100, 50),
    Move(From::AtLeast, 231, 240, 100, -50),
};

constexpr boss_path::Path kPath{kWindows, 160, 138, &kIntro};

}  // namespace

TOLVANE_BOSS_OPERATIONS(1, kBody, kPath)
