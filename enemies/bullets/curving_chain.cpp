#include "enemies/bullets/curving_chain.h"

#include <cmath>
#include <numbers>

#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace curving_chain {

namespace {

constexpr double kPi = std::numbers::pi;

// Each link drifts a little less than the one before it: the chain fans out as it flies.
float Drift(int j) {
    return static_cast<float>(16 - 7 * j);
}

std::span<FanShot> Chain(std::span<FanShot> records, size_t i) {
    return records.subspan(i * kLinks, kLinks);
}

void Step(FanShot& link, const CurvingChain& group) {
    const double side = group.side;
    const double heading = link.angle;
    const double travel = static_cast<double>(link.speed) * frameSeconds;
    link.x = static_cast<float>(link.x + side * std::cos(heading) * travel);
    link.y = static_cast<float>(link.y + side * std::sin(heading) * travel);
    link.turnClock += 20 * frameSeconds;
    // One turn step a call, however long the frame: fewer calls turn the path less.
    if (link.turnClock >= 0 && link.turnClock <= group.turnEnd) {
        link.angle = static_cast<float>(heading + side * 2 * kPi / group.turnDivisor);
    }
    if (link.turnClock >= group.turnEnd) link.turnClock = group.turnEnd + 1;
    // The drift set on the previous call; sideways mirrored with the chain, always upward.
    link.x += group.side * link.driftX * frameSeconds;
    link.y -= link.driftY * frameSeconds;
}

void Release(FanShot& link, const CurvingChain& group) {
    link.active = 0;
    link.turnClock = 0;
    link.angle = StartHeading(group);
    link.driftX = 0;
    link.driftY = 0;
}

bool Gone(const FanShot& lead) {
    return lead.x + 30 < 0 || lead.x > LayoutProfile::screenWidth || lead.y + 30 < 0 ||
           lead.y > LayoutProfile::screenHeight;
}

}  // namespace

float StartHeading(const CurvingChain& group) {
    return static_cast<float>(group.side * 2 * kPi / 10);
}

void Fire(std::span<FanShot> records, std::span<const EnemySlot> emitters,
          const CurvingChain& group) {
    for (size_t i = 0; i < emitters.size() && (i + 1) * kLinks <= records.size(); ++i) {
        std::span<FanShot> chain = Chain(records, i);
        for (FanShot& link : chain) {
            if (link.active != 0) continue;
            link.active = 1;
            link.turnClock = 0;
            link.angle = StartHeading(group);
            link.driftX = 0;
            link.driftY = 0;
            link.x = emitters[i].x + group.offsetX;
            link.y = emitters[i].y + group.offsetY;
            // A launch rewrites the speeds of the whole chain, links in flight included.
            for (int j = 0; j < kLinks; ++j) chain[j].speed = group.speeds[j];
        }
    }
}

void Move(std::span<FanShot> records, const CurvingChain& group) {
    for (size_t i = 0; (i + 1) * kLinks <= records.size(); ++i) {
        std::span<FanShot> chain = Chain(records, i);
        for (int j = 0; j < kLinks; ++j) {
            FanShot& link = chain[j];
            if (link.active == 1) {
                Step(link, group);
                link.driftX = Drift(j);
                link.driftY = Drift(j);
            }
            // Link 0 is the slowest: once it is gone the whole chain is, and the freed links
            // stay where they are.
            if (Gone(chain[0])) Release(link, group);
            bullet_model::TestPlayer(link.x, link.y, bullet_model::kBox30);
        }
    }
}

void Draw(std::span<FanShot> records, const CurvingChain& group) {
    // Turned against the heading, from the chain's own start.
    const double base = group.side > 0 ? 360 : 0;
    for (size_t r = 0; r < records.size(); ++r) {
        const FanShot& link = records[r];
        if (link.active != 1) continue;
        const bool tip = r % kLinks == kLinks - 1;
        const int degrees = static_cast<int>(base - link.angle * 180 / kPi);
        const int x = static_cast<int>(link.x);
        const int y = static_cast<int>(link.y);
        kzDraw::PutRotate(x, y, x + 30, y + 30, degrees, tip ? *group.tip : *group.link, 0, 0, 30,
                          30);
    }
}

}  // namespace curving_chain
