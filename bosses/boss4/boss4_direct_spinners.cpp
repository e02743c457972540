// Boss 4's direct spinner chains: chains of five straight at the ship from two pairs of
// emitters (Y, Z and AA, AB), and chains of eight that first slide out to the left (AC) or the
// right (AD) and down, then fly at the ship's old place alone.
#include "bosses/common/boss_chain.h"
#include "bosses/common/boss_pools.h"

namespace {

using bullet_model::kBox30;

constexpr bullet_model::Sprite kTurned{&img::VALL3011, 30, 30};
constexpr const BossState* kBoss = &boss4State;
constexpr auto kFive = std::span(boss_chain::kSpeeds5);
constexpr auto kEight = std::span(boss_chain::kSpeeds8);
// Half the record's speed sideways and a tenth down, for a little over a second.
constexpr ChainDrift kSlideLeft{-0.5f, 0.1f, 260, 300};
constexpr ChainDrift kSlideRight{0.5f, 0.1f, 260, 300};

// clang-format off
// boss, emitter x y, aim, extra turn, speeds, picture, box, margin, slide
constexpr ChainShot kY {kBoss, 105, 100, 15, 0, kFive,  kTurned, kBox30, -30};
constexpr ChainShot kZ {kBoss, 305, 100, 15, 0, kFive,  kTurned, kBox30, -30};
constexpr ChainShot kAA{kBoss, 75,  140, 15, 0, kFive,  kTurned, kBox30, -30};
constexpr ChainShot kAB{kBoss, 335, 140, 15, 0, kFive,  kTurned, kBox30, -30};
constexpr ChainShot kAC{kBoss, 105, 100, 15, 0, kEight, kTurned, kBox30, -30, kSlideLeft};
constexpr ChainShot kAD{kBoss, 305, 100, 15, 0, kEight, kTurned, kBox30, -30, kSlideRight};
// clang-format on

}  // namespace

TOLVANE_BOSS_CHAIN(Boss4SpinnerY, kY)
TOLVANE_BOSS_CHAIN(Boss4SpinnerZ, kZ)
TOLVANE_BOSS_CHAIN(Boss4SpinnerAA, kAA)
TOLVANE_BOSS_CHAIN(Boss4SpinnerAB, kAB)
TOLVANE_BOSS_CHAIN(Boss4SpinnerAC, kAC)
TOLVANE_BOSS_CHAIN(Boss4SpinnerAD, kAD)
