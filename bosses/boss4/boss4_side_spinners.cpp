// Boss 4's side spinner chains: two fans of twelve chains, one from each side of its body. Each
// way of a fan turns off the line toward the ship by its own multiple of 30 degrees, and the
// right fan is the left one with every turn reversed. The stage aims six or seven ways of each.
#include <array>
#include <numbers>

#include "bosses/common/boss_chain.h"
#include "bosses/common/boss_pools.h"

namespace {

using bullet_model::kBox30;

constexpr double kStep = std::numbers::pi / 6;  // 30 degrees
constexpr float kSpeeds[] = {170, 200, 230, 250, 270};
constexpr bullet_model::Sprite kTurned{&img::VALL3011, 30, 30};

// Way i of a fan turns by (5 - i) steps on the left, by -(5 - i) on the right: from +150 down
// to -180 degrees, and from -150 up to +180.
constexpr std::array<ChainShot, 12> Fan(float emitX, int sign) {
    std::array<ChainShot, 12> fan{};
    for (int i = 0; i < 12; ++i) {
        fan[i] = ChainShot{.boss = &boss4State,
                           .emitX = emitX,
                           .emitY = 100,
                           .aim = 15,
                           .extra = sign * (5 - i) * kStep,
                           .speeds = kSpeeds,
                           .sprite = kTurned,
                           .box = kBox30,
                           .margin = -30};
    }
    return fan;
}

constexpr std::array<ChainShot, 12> kLeft = Fan(85, 1);
constexpr std::array<ChainShot, 12> kRight = Fan(325, -1);

}  // namespace

TOLVANE_BOSS_CHAIN(Boss4SpinnerA, kLeft[0])
TOLVANE_BOSS_CHAIN(Boss4SpinnerB, kLeft[1])
TOLVANE_BOSS_CHAIN(Boss4SpinnerC, kLeft[2])
TOLVANE_BOSS_CHAIN(Boss4SpinnerD, kLeft[3])
TOLVANE_BOSS_CHAIN(Boss4SpinnerE, kLeft[4])
TOLVANE_BOSS_CHAIN(Boss4SpinnerF, kLeft[5])
TOLVANE_BOSS_CHAIN(Boss4SpinnerG, kLeft[6])
TOLVANE_BOSS_CHAIN(Boss4SpinnerH, kLeft[7])
TOLVANE_BOSS_CHAIN(Boss4SpinnerI, kLeft[8])
TOLVANE_BOSS_CHAIN(Boss4SpinnerJ, kLeft[9])
TOLVANE_BOSS_CHAIN(Boss4SpinnerK, kLeft[10])
TOLVANE_BOSS_CHAIN(Boss4SpinnerL, kLeft[11])
TOLVANE_BOSS_CHAIN(Boss4SpinnerM, kRight[0])
TOLVANE_BOSS_CHAIN(Boss4SpinnerN, kRight[1])
TOLVANE_BOSS_CHAIN(Boss4SpinnerO, kRight[2])
TOLVANE_BOSS_CHAIN(Boss4SpinnerP, kRight[3])
TOLVANE_BOSS_CHAIN(Boss4SpinnerQ, kRight[4])
TOLVANE_BOSS_CHAIN(Boss4SpinnerR, kRight[5])
TOLVANE_BOSS_CHAIN(Boss4SpinnerS, kRight[6])
TOLVANE_BOSS_CHAIN(Boss4SpinnerT, kRight[7])
TOLVANE_BOSS_CHAIN(Boss4SpinnerU, kRight[8])
TOLVANE_BOSS_CHAIN(Boss4SpinnerV, kRight[9])
TOLVANE_BOSS_CHAIN(Boss4SpinnerW, kRight[10])
TOLVANE_BOSS_CHAIN(Boss4SpinnerX, kRight[11])
