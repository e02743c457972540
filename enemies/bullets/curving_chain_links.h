// The steps of one curving chain of 7, over any link record that names its clock and drifts
// in curving_chain::LinkFields.
#pragma once

#include <cmath>
#include <numbers>
#include <span>

#include "enemies/bullets/curving_chain.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace curving_chain {

// Each link drifts a little less than the one before it: the chain fans out as it flies.
constexpr float Drift(int j) {
    return static_cast<float>(16 - 7 * j);
}

template <typename Link>
void Step(Link& link, const CurvingChain& group) {
    using F = LinkFields<Link>;
    constexpr double kPi = std::numbers::pi;
    const double side = group.side;
    const double heading = link.angle;
    const double travel = static_cast<double>(link.speed) * frameSeconds;
    link.x = static_cast<float>(link.x + side * std::cos(heading) * travel);
    link.y = static_cast<float>(link.y + side * std::sin(heading) * travel);
    float& clock = link.*F::clock;
    clock += 20 * frameSeconds;
    // One turn step a call, however long the frame: fewer calls turn the path less.
    if (clock >= 0 && clock <= group.turnEnd) {
        link.angle = static_cast<float>(heading + side * 2 * kPi / group.turnDivisor);
    }
    if (clock >= group.turnEnd) clock = group.turnEnd + 1;
    // The drift set on the previous call; sideways mirrored with the chain, always upward.
    link.x += group.side * (link.*F::driftX) * frameSeconds;
    link.y -= (link.*F::driftY) * frameSeconds;
}

template <typename Link>
void Release(Link& link, const CurvingChain& group) {
    using F = LinkFields<Link>;
    link.active = 0;
    link.*F::clock = 0;
    link.angle = StartHeading(group);
    link.*F::driftX = 0;
    link.*F::driftY = 0;
}

template <typename Link>
bool Gone(const Link& lead) {
    return lead.x + 30 < 0 || lead.x > LayoutProfile::screenWidth || lead.y + 30 < 0 ||
           lead.y > LayoutProfile::screenHeight;
}

// Sends every free link of the chain from (x, y); a launch rewrites the speeds of the whole
// chain, links in flight included.
template <typename Link>
void Launch(std::span<Link> chain, float x, float y, const CurvingChain& group) {
    using F = LinkFields<Link>;
    for (Link& link : chain) {
        if (link.active != 0) continue;
        link.active = 1;
        link.*F::clock = 0;
        link.angle = StartHeading(group);
        link.*F::driftX = 0;
        link.*F::driftY = 0;
        link.x = x;
        link.y = y;
        for (int j = 0; j < kLinks; ++j) chain[j].speed = group.speeds[j];
    }
}

template <typename Link>
void MoveChain(std::span<Link> chain, const CurvingChain& group) {
    using F = LinkFields<Link>;
    for (int j = 0; j < kLinks; ++j) {
        Link& link = chain[j];
        if (link.active == 1) {
            Step(link, group);
            link.*F::driftX = Drift(j);
            link.*F::driftY = Drift(j);
        }
        // Link 0 is the slowest: once it is gone the whole chain is, and the freed links stay
        // where they are.
        if (Gone(chain[0])) Release(link, group);
        bullet_model::TestPlayer(link.x, link.y, bullet_model::kBox30);
    }
}

template <typename Link>
void DrawChain(std::span<const Link> chain, const CurvingChain& group) {
    constexpr double kPi = std::numbers::pi;
    // Turned against the heading, from the chain's own start.
    const double base = group.side > 0 ? 360 : 0;
    for (int j = 0; j < kLinks; ++j) {
        const Link& link = chain[j];
        if (link.active != 1) continue;
        const int degrees = static_cast<int>(base - link.angle * 180 / kPi);
        const int x = static_cast<int>(link.x);
        const int y = static_cast<int>(link.y);
        kzDraw::PutRotate(x, y, x + 30, y + 30, degrees, j == kLinks - 1 ? *group.tip : *group.link,
                          0, 0, 30, 30);
    }
}

}  // namespace curving_chain
