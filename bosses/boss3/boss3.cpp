// Boss 3 closes stage 5: it comes down, holds, then dances in a loop.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// Mixes pictures: the inner pair uses ZBAK3B at y 60, and the outer pair uses ZBAK4B at y 10.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 150, 60, 28, 90},
    {&img::ZBAK3B, 230, 60, 28, 90},
    {&img::ZBAK4B, 70, 10, 28, 70},
    {&img::ZBAK4B, 310, 10, 28, 70},
};

// Names scene::kEnding where bosses 1 and 2 name stage scenes; pairs 460 by 380 with 460 by 320 in
// the four-value group.
const boss_body::Body kBody{&boss3State,
                            boss_body::Kind::Early,
                            &img::BOSS31,
                            460,
                            380,
                            kFlames,
                            Boss3::lockListA,
                            Boss3::lockListB,
                            Boss3::bigExplosions,
                            Boss3::smallExplosions,
                            {460, 320, 460, 320},
                            scene::kEnding,
                            30};

// Set at y -380, minus kBody's 380, moved by (0, 77), then held at x 90 from 75 to 161; the dance
// and diamond that follow use boss 1's values.
constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 31, 90, -380),       Move(From::AtLeast, 31, 75, 0, 77),
    Set(From::Above, 75, 161, 90, 0),        Move(From::AtLeast, 162, 171, 80, 0),
    Move(From::AtLeast, 172, 190, -80, 0),   Move(From::AtLeast, 191, 200, 80, 0),
    Move(From::AtLeast, 201, 210, 100, 50),  Move(From::AtLeast, 211, 220, -100, -50),
    Move(From::AtLeast, 221, 230, -100, 50), Move(From::AtLeast, 231, 240, 100, -50),
};

// 241 is one past the last window's end at 240, and 160 falls inside the hold just before the
// dance.
constexpr boss_path::Path kPath{kWindows, 241, 160};

}  // namespace

TOLVANE_BOSS_OPERATIONS(3, kBody, kPath)
