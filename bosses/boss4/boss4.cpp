// Boss 4 closes stage 3: it sinks and rises, then dances slowly and fast in a loop.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// The two pairs sit symmetrically about x = 180: 140 and 220 at y 70, then 60 and 300 at y 150.
// The lower, outer pair takes smaller last two values, 19 and 70, against 28 and 90.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 140, 70, 28, 90},
    {&img::ZBAK3B, 220, 70, 28, 90},
    {&img::ZBAK3B, 60, 150, 19, 70},
    {&img::ZBAK3B, 300, 150, 19, 70},
};

// Every pointer here belongs to boss 4: boss4State and the four Boss4 lists.
const boss_body::Body kBody{&boss4State,
                            boss_body::Kind::Early,
                            &img::BOSS41,
                            440,
                            380,
                            kFlames,
                            Boss4::lockListA,
                            Boss4::lockListB,
                            Boss4::bigExplosions,
                            Boss4::smallExplosions,
                            {440, 320, 440, 310},
                            scene::kStage4,
                            30};

// The four Moves from 201 to 240 sum to zero in both values: 100-100-100+100 and 50-50+50-50. The
// fast dance from 250 to 330 repeats the slow one from 162 to 240 with the values raised: 150 in
// place of 80, and 200 and 100 in place of 100 and 50.
constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 30, 100, -480),        Move(From::AtLeast, 31, 75, 0, 104),
    Set(From::AtLeast, 75, 90, 100, 0),        Move(From::AtLeast, 91, 115, 0, 60),
    Move(From::AtLeast, 116, 140, 0, -60),     Set(From::AtLeast, 141, 162, 100, 0),
    Move(From::AtLeast, 162, 171, 80, 0),      Move(From::AtLeast, 172, 190, -80, 0),
    Move(From::AtLeast, 191, 200, 80, 0),      Move(From::AtLeast, 201, 210, 100, 50),
    Move(From::AtLeast, 211, 220, -100, -50),  Move(From::AtLeast, 221, 230, -100, 50),
    Move(From::AtLeast, 231, 240, 100, -50),   Set(From::AtLeast, 240, 250, 100, 0),
    Move(From::AtLeast, 250, 260, 150, 0),     Move(From::AtLeast, 261, 280, -150, 0),
    Move(From::AtLeast, 281, 290, 150, 0),     Move(From::AtLeast, 291, 300, 200, 100),
    Move(From::AtLeast, 301, 310, -200, -100), Move(From::AtLeast, 311, 320, -200, 100),
    Move(From::AtLeast, 321, 330, 200, -100),
};

// 331 is one past 330, the last window's end.
constexpr boss_path::Path kPath{kWindows, 331, 80};

}  // namespace

TOLVANE_BOSS_OPERATIONS(4, kBody, kPath)
