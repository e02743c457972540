// Boss 7 closes stage 2: its picture shoots up through the field, then it comes down and sways.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// Each flame reads picture, dx, dy, step, upTo. The pair at dx 150 and 270 burns once hp falls to
// 90, and the wider pair at 90 and 330 only from 70. At animation frame 3 the first flame sits 70
// + 3 × 28 = 154 px below the boss's truncated y.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 150, 70, 28, 90},
    {&img::ZBAK3B, 270, 70, 28, 90},
    {&img::ZBAK3B, 90, 0, 28, 70},
    {&img::ZBAK3B, 330, 0, 28, 70},
};

// A late body marks only lock list B. Big death explosions land from x − 100 to x + 399 and from y
// to y + 349. Once the death clock passes 70 the stage resets and the scene changes to stage 3
// with a 60-long wipe.
const boss_body::Body kBody{&boss7State,
                            boss_body::Kind::Late,
                            &img::BOSS71,
                            500,
                            400,
                            kFlames,
                            Boss7::lockListA,
                            Boss7::lockListB,
                            Boss7::bigExplosions,
                            Boss7::smallExplosions,
                            {500, 350, 500, 350},
                            scene::kStage3,
                            60};

constexpr boss_path::Intro kIntro{&boss7Intro, &img::BOSS71, 500, 400, 70, 500};

constexpr boss_path::Window kWindows[] = {
    {From::AtLeast, 0, 13, boss_path::Action::IntroPlace},
    {From::Above, 14, 59, boss_path::Action::IntroRise},
    Set(From::Above, 60, 90, 70, -400),
    Move(From::AtLeast, 91, 135, 0, 93),
    Set(From::AtLeast, 135, 162, 70, 0),
    Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),
    Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 0),
    Move(From::AtLeast, 211, 220, -100, 0),
    Move(From::AtLeast, 221, 230, -100, 0),
    Move(From::AtLeast, 231, 240, 100, 0),
    Set(From::AtLeast, 241, 250, 70, 0),
    Move(From::AtLeast, 251, 270, 100, 0),
    Move(From::AtLeast, 271, 290, -100, 0),
    Move(From::AtLeast, 291, 310, -100, 0),
    Move(From::AtLeast, 311, 330, 100, 0),
};

// 331 is one past the last window's end, 330.
constexpr boss_path::Path kPath{kWindows, 331, 145, &kIntro};

}  // namespace

TOLVANE_BOSS_OPERATIONS(7, kBody, kPath)
