/*
 * Runs a whip's links through the curving-chain code: it launches them from the boss's position at
 * the time of each SpawnAll call plus the chain offsets, and leaves moving and drawing to the
 * chain.
 */
#include "bosses/common/boss_whip.h"

#include "enemies/bullets/curving_chain_links.h"

// Tells the chain code which WhipLink fields act as its clock and its drift velocities.
template <>
struct curving_chain::LinkFields<WhipLink> {
    static constexpr float WhipLink::*clock = &WhipLink::curlTimer;
    static constexpr float WhipLink::*driftX = &WhipLink::vxDrift;
    static constexpr float WhipLink::*driftY = &WhipLink::vyDrift;
};

namespace boss_whip {

void SpawnAll(std::span<WhipLink> links, const Whip& whip) {
    curving_chain::Launch(links, whip.boss->x + whip.chain.offsetX,
                          whip.boss->y + whip.chain.offsetY, whip.chain);
}

void Move(std::span<WhipLink> links, const Whip& whip) {
    curving_chain::MoveChain(links, whip.chain);
}

void Draw(std::span<const WhipLink> links, const Whip& whip) {
    curving_chain::DrawChain(links, whip.chain);
}

}  // namespace boss_whip
