// Boss 1's aimed chains: two fans of three from its left and right emitters (C to H), a pair
// straight at the ship (I and J), and a pair that only the harder game modes launch (A and B).
#include <numbers>

#include "bosses/common/boss_chain.h"
#include "bosses/common/boss_pools.h"

namespace {

using bullet_model::kBox20;
using bullet_model::kBox30;

constexpr double kTurn = std::numbers::pi / 10;  // 18 degrees
constexpr bullet_model::Sprite kStrip{&img::VAL201, 20, 20, 0, 7};
constexpr bullet_model::Sprite kTurned{&img::VALL301, 30, 30};
constexpr const BossState* kBoss = &boss1State;
constexpr auto kSpeeds = std::span(boss_chain::kSpeeds5);

// clang-format off
// boss, emitter x y, aim, extra turn, speeds, picture, box, margin
constexpr ChainShot kAimedA{kBoss, 90,  100, 20, 0,      kSpeeds, kStrip,  kBox20, -20};
constexpr ChainShot kAimedB{kBoss, 330, 100, 20, 0,      kSpeeds, kStrip,  kBox20, -20};
constexpr ChainShot kAimedC{kBoss, 85,  100, 15, kTurn,  kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedD{kBoss, 85,  100, 9,  0,      kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedE{kBoss, 85,  100, 9,  -kTurn, kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedF{kBoss, 325, 100, 15, kTurn,  kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedG{kBoss, 325, 100, 15, 0,      kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedH{kBoss, 325, 100, 15, -kTurn, kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedI{kBoss, 105, 100, 15, 0,      kSpeeds, kTurned, kBox30, -30};
constexpr ChainShot kAimedJ{kBoss, 305, 100, 15, 0,      kSpeeds, kTurned, kBox30, -30};
// clang-format on

}  // namespace

TOLVANE_BOSS_CHAIN(Boss1AimedA, kAimedA)
TOLVANE_BOSS_CHAIN(Boss1AimedB, kAimedB)
TOLVANE_BOSS_CHAIN(Boss1AimedC, kAimedC)
TOLVANE_BOSS_CHAIN(Boss1AimedD, kAimedD)
TOLVANE_BOSS_CHAIN(Boss1AimedE, kAimedE)
TOLVANE_BOSS_CHAIN(Boss1AimedF, kAimedF)
TOLVANE_BOSS_CHAIN(Boss1AimedG, kAimedG)
TOLVANE_BOSS_CHAIN(Boss1AimedH, kAimedH)
TOLVANE_BOSS_CHAIN(Boss1AimedI, kAimedI)
TOLVANE_BOSS_CHAIN(Boss1AimedJ, kAimedJ)
