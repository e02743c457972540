// Curving chains of 7: seven links leave one point together at rising speeds, turn on a clock
// for a while and drift apart, so the chain bends and spreads as it falls. The whole chain is
// freed, where it stands, when its slowest link leaves the screen; the next Fire sends it again.
// The bosses' whips are chains of this kind, on records of their own.
#pragma once

#include <array>
#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

struct CurvingChain {
    // -1: starts down and to the left and turns clockwise toward straight down; +1: the mirror.
    int side;
    float offsetX, offsetY;       // the launch point from the emitter's corner
    std::array<float, 7> speeds;  // px/s of links 0 to 6, rewritten at every launch
    int turnDivisor;              // each Move call turns a link by 2pi / turnDivisor
    float turnEnd;                // the turn clock (20 a second) stops turning at this count
    const ImageHandle* link;      // links 0 to 5
    const ImageHandle* tip;       // link 6
};

namespace curving_chain {

constexpr int kLinks = 7;

// The heading a link starts with and is reset to: 36 degrees below the horizontal.
float StartHeading(const CurvingChain& group);

// Where a link record keeps its turn clock and its two drifts.
template <typename Link>
struct LinkFields;
template <>
struct LinkFields<FanShot> {
    static constexpr float FanShot::*clock = &FanShot::turnClock;
    static constexpr float FanShot::*driftX = &FanShot::driftX;
    static constexpr float FanShot::*driftY = &FanShot::driftY;
};

// One chain per emitter slot: chain i is records 7i to 7i + 6 and leaves slot i.
void Fire(std::span<FanShot> records, std::span<const EnemySlot> emitters,
          const CurvingChain& group);
void Move(std::span<FanShot> records, const CurvingChain& group);
void Draw(std::span<FanShot> records, const CurvingChain& group);

}  // namespace curving_chain
