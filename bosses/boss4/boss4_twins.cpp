// Boss 4's twin drops: three pairs on every tick, nested 160, 200 and 240 pixels apart about
// its centre line; the widest pair spreads further as it falls.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;

constexpr std::array<int, kMaxGroups> kTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr PlayerBox kTwinBox{-10, 30, 0, 30};

// clang-format off
//                            boss     c    d    e    picture      cells fall spread box       cycle ticks
constexpr Drop kTwinA = Twins(boss4State, 200, 80,  200, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);
constexpr Drop kTwinB = Twins(boss4State, 200, 100, 180, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);
constexpr Drop kTwinC = Twins(boss4State, 200, 120, 180, kSlantDrops, 3, 3, 200, 20,  kTwinBox, 140, kTicks);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss4TwinA, kTwinA)
TOLVANE_BOSS_DROP(Boss4TwinB, kTwinB)
TOLVANE_BOSS_DROP(Boss4TwinC, kTwinC)
