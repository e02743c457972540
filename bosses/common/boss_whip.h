// A boss's whip: a curving chain of 7 flung from one point of the boss's body. Every free link
// leaves at each SpawnAll, so while the timeline keeps calling it a new whip follows as soon as
// link 0 of the last one has left the screen.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "enemies/bullets/curving_chain.h"

namespace boss_whip {

struct Whip {
    const BossState* boss;
    CurvingChain chain;  // its offsets are from the boss's corner
};

// Links 0 to 6 speed up from trailing link 0 to the tip, the same for every whip.
inline constexpr std::array<float, 7> kSpeeds{163, 171, 178, 184, 188, 191, 193};
// The turn ends when the curl timer passes 17, 0.85 s into the flight.
inline constexpr float kCurlEnd = 17;

// side -1 swings out to the left, +1 to the right; the turn per call is 2pi / turnDivisor.
constexpr Whip Make(const BossState& boss, int side, float fromX, float fromY, int turnDivisor,
                    const ImageHandle* link, const ImageHandle* tip) {
    return {&boss, {side, fromX, fromY, kSpeeds, turnDivisor, kCurlEnd, link, tip}};
}

void SpawnAll(std::span<WhipLink> links, const Whip& whip);
void Move(std::span<WhipLink> links, const Whip& whip);
void Draw(std::span<const WhipLink> links, const Whip& whip);

}  // namespace boss_whip

// The operations of one whip family over its 7 links.
#define TOLVANE_BOSS_WHIP(name, whip)                                             \
    namespace name {                                                              \
    static_assert(std::tuple_size_v<decltype(records)> == curving_chain::kLinks); \
    void SpawnAll(int, int) {                                                     \
        boss_whip::SpawnAll(records, whip);                                       \
    }                                                                             \
    void Move(int, int) {                                                         \
        boss_whip::Move(records, whip);                                           \
    }                                                                             \
    void Draw(int, int) {                                                         \
        boss_whip::Draw(records, whip);                                           \
    }                                                                             \
    }
