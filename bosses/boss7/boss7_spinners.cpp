// Boss 7's spinner chains: two fans of six, one from each side of its body. Each chain is aimed
// at the ship and turned off it by its own multiple of 18 degrees; the right fan's turns run
// the other way from the left one's, so the two fans mirror each other. The middle chain of
// each fan shows its own picture.
#include <numbers>

#include "bosses/common/boss_chain.h"
#include "bosses/common/boss_pools.h"

namespace {

constexpr double kStep = 2 * std::numbers::pi / 20;  // 18 degrees
constexpr float kSpeeds[] = {170, 200, 230, 250, 270};

constexpr ChainShot Spinner(float emitX, int n, const ImageHandle& picture) {
    return ChainShot{.boss = &boss7State,
                     .emitX = emitX,
                     .emitY = 100,
                     .aim = 15,
                     .extra = n * kStep,
                     .speeds = kSpeeds,
                     .sprite = {&picture, 30, 30},
                     .box = bullet_model::kBox30,
                     .margin = -30};
}

// clang-format off
//                                      emitter turn picture
constexpr ChainShot kSpinnerA = Spinner(115,     3,  img::VALL301);
constexpr ChainShot kSpinnerB = Spinner(115,     2,  img::VALL301);
constexpr ChainShot kSpinnerC = Spinner(115,     1,  img::VALL301);
constexpr ChainShot kSpinnerD = Spinner(115,     0,  img::VALL302);
constexpr ChainShot kSpinnerE = Spinner(115,    -1,  img::VALL301);
constexpr ChainShot kSpinnerF = Spinner(115,    -2,  img::VALL301);
constexpr ChainShot kSpinnerG = Spinner(355,    -3,  img::VALL301);
constexpr ChainShot kSpinnerH = Spinner(355,    -2,  img::VALL301);
constexpr ChainShot kSpinnerI = Spinner(355,    -1,  img::VALL301);
constexpr ChainShot kSpinnerJ = Spinner(355,     0,  img::VALL302);
constexpr ChainShot kSpinnerK = Spinner(355,     1,  img::VALL301);
constexpr ChainShot kSpinnerL = Spinner(355,     2,  img::VALL301);
// clang-format on

}  // namespace

TOLVANE_BOSS_CHAIN(Boss7SpinnerA, kSpinnerA)
TOLVANE_BOSS_CHAIN(Boss7SpinnerB, kSpinnerB)
TOLVANE_BOSS_CHAIN(Boss7SpinnerC, kSpinnerC)
TOLVANE_BOSS_CHAIN(Boss7SpinnerD, kSpinnerD)
TOLVANE_BOSS_CHAIN(Boss7SpinnerE, kSpinnerE)
TOLVANE_BOSS_CHAIN(Boss7SpinnerF, kSpinnerF)
TOLVANE_BOSS_CHAIN(Boss7SpinnerG, kSpinnerG)
TOLVANE_BOSS_CHAIN(Boss7SpinnerH, kSpinnerH)
TOLVANE_BOSS_CHAIN(Boss7SpinnerI, kSpinnerI)
TOLVANE_BOSS_CHAIN(Boss7SpinnerJ, kSpinnerJ)
TOLVANE_BOSS_CHAIN(Boss7SpinnerK, kSpinnerK)
TOLVANE_BOSS_CHAIN(Boss7SpinnerL, kSpinnerL)
