// Boss 5 closes stage 4: a warning picture rises over the field, the boss comes down and dances.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// The two top flames sit symmetrically about x = 150, at 30 and 270 with y 20. The third sits on
// that line, lower, at y 100.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 30, 20, 28, 60},
    {&img::ZBAK3B, 270, 20, 28, 60},
    {&img::ZBAK3B, 150, 100, 28, 60},
};

// Every pointer here belongs to boss 5: boss5State and the four Boss5 lists.
const boss_body::Body kBody{&boss5State,
                            boss_body::Kind::Early,
                            &img::BOSS51,
                            380,
                            460,
                            kFlames,
                            Boss5::lockListA,
                            Boss5::lockListB,
                            Boss5::bigExplosions,
                            Boss5::smallExplosions,
                            {380, 320, 380, 320},
                            scene::kStage5,
                            30};

// Only boss 5's path carries an intro; kPath below takes this one's address.
constexpr boss_path::Intro kIntro{&boss5Intro, &img::BOS511, 480, 480, 80, 400};

// The opening Set starts at tick 60, after the intro windows for ticks 0 to 20 and 21 to 59. From
// tick 162 to 240, the windows match boss 4's slow dance value for value.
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

// 241 is one past 240, the last window's end.
constexpr boss_path::Path kPath{kWindows, 241, 151, &kIntro};

}  // namespace

TOLVANE_BOSS_OPERATIONS(5, kBody, kPath)
