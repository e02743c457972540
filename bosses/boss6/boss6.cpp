// Boss 6 closes the alternative stage 4: it comes down, holds, then dances in a loop.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// The top pair sits symmetrically about x = 190, at 70 and 310 with y 20, and the third flame sits
// on that line at y 100. All three share 28 and 70.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 70, 20, 28, 70},
    {&img::ZBAK3B, 310, 20, 28, 70},
    {&img::ZBAK3B, 190, 100, 28, 70},
};

// This body names scene::kStage5, the same scene as boss 5, and it is the only body of the three
// bosses that is Kind::Late.
const boss_body::Body kBody{&boss6State,
                            boss_body::Kind::Late,
                            &img::BOSS61,
                            460,
                            400,
                            kFlames,
                            Boss6::lockListA,
                            Boss6::lockListB,
                            Boss6::bigExplosions,
                            Boss6::smallExplosions,
                            {460, 330, 460, 330},
                            scene::kStage5,
                            30};

// With no intro, the opening Set starts at tick 0. Its first value, 90, matches the hold Set at
// 135, and the windows from 162 to 240 repeat boss 5's dance.
constexpr boss_path::Window kWindows[] = {
    Set(From::AtLeast, 0, 90, 90, -400),     Move(From::AtLeast, 91, 135, 0, 80),
    Set(From::AtLeast, 135, 162, 90, 0),     Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),   Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 50),  Move(From::AtLeast, 211, 220, -100, -50),
    Move(From::AtLeast, 221, 230, -100, 50), Move(From::AtLeast, 231, 240, 100, -50),
};

constexpr boss_path::Path kPath{kWindows, 241, 151};

}  // namespace

TOLVANE_BOSS_OPERATIONS(6, kBody, kPath)
