// Boss 7's heavy arms, its level-3 second phase: from the middle and from each side of its
// body a stream of large additive arms, one falling straight and two slanting away to either
// side. Only the straight ones hurt; the slanting ones pass the ship and leave only through
// the bottom of the screen, however far to the side they have gone.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;

constexpr float kFall = 143;
constexpr PlayerBox kWideArmBox{-90, 30, -80, 30};
constexpr PlayerBox kNarrowArmBox{-30, 30, -80, 30};
// Holds no point: the slanting arms never touch the ship.
constexpr PlayerBox kPassesBy{1, -1, 1, -1};

constexpr Sprite kMiddle{&img::VALARM70, 120, 120};
constexpr Sprite kMiddleLeft{&img::VALARM71, 120, 120};
constexpr Sprite kMiddleRight{&img::VALARM72, 120, 120};
constexpr Sprite kSide{&img::VALARM73, 60, 120};
constexpr Sprite kSideLeft{&img::VALARM74, 60, 60};
constexpr Sprite kSideRight{&img::VALARM75, 60, 60};

// clang-format off
//                          boss        x    y    picture       fall   side   box
constexpr Drop kArmA = Arms(boss7State, 190, 126, kMiddle,      kFall, 0,     kWideArmBox);
constexpr Drop kArmB = Arms(boss7State, 190, 150, kMiddleLeft,  kFall, -143,  kPassesBy);
constexpr Drop kArmC = Arms(boss7State, 190, 150, kMiddleRight, kFall, 143,   kPassesBy);
constexpr Drop kArmD = Arms(boss7State, 30,  66,  kSide,        kFall, 0,     kNarrowArmBox);
constexpr Drop kArmE = Arms(boss7State, 30,  90,  kSideLeft,    kFall, -143,  kPassesBy);
constexpr Drop kArmF = Arms(boss7State, 30,  90,  kSideRight,   kFall, 143,   kPassesBy);
constexpr Drop kArmG = Arms(boss7State, 410, 66,  kSide,        kFall, 0,     kNarrowArmBox);
constexpr Drop kArmH = Arms(boss7State, 410, 90,  kSideLeft,    kFall, -143,  kPassesBy);
constexpr Drop kArmI = Arms(boss7State, 410, 90,  kSideRight,   kFall, 143,   kPassesBy);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss7ArmA, kArmA)
TOLVANE_BOSS_DROP(Boss7ArmB, kArmB)
TOLVANE_BOSS_DROP(Boss7ArmC, kArmC)
TOLVANE_BOSS_DROP(Boss7ArmD, kArmD)
TOLVANE_BOSS_DROP(Boss7ArmE, kArmE)
TOLVANE_BOSS_DROP(Boss7ArmF, kArmF)
TOLVANE_BOSS_DROP(Boss7ArmG, kArmG)
TOLVANE_BOSS_DROP(Boss7ArmH, kArmH)
TOLVANE_BOSS_DROP(Boss7ArmI, kArmI)
