// Lightning beams: an aimed chain drawn not as sprites but as coloured lines joining its points
// in order, thin at the back and wide at the front, their colours flickering every frame. The
// launch and the flight are the chain's own; only the drawing is the beam's.
#pragma once

#include <span>

#include "bosses/common/boss_chain.h"
#include "enemies/enemy_records.h"

namespace lightning {

// The line from point s to point s + 1: red and green each lowered by the pass's own random
// amount, blue fixed.
struct Segment {
    int penWidth;
    int green;
};

struct Lightning {
    std::span<const Segment> segments;
    int red, blue;
    // The beam is drawn this many times a frame, each pass with fresh colours, so only the
    // last pass's colours stay on screen; every pass draws its numbers, the beam idle or not.
    int passes;
    int flicker;  // the random amounts lie in 0 .. flicker - 1
};

// Lines are limited by the surface only, not by the play field.
void Draw(std::span<const AimedChainShot> points, const Lightning& beam);

}  // namespace lightning

// A beam family: the chain's launch and flight over its pool, the beam's drawing.
#define TOLVANE_BOSS_LIGHTNING(name, chain, beam) \
    TOLVANE_BOSS_CHAIN_DRAWN(name, chain, lightning::Draw(records, beam))
