// Bead beams: strings of beads born one every few calls at one point on a boss, each bead
// following the same bending path. A path is a table of age windows, each with a step of whole
// pixels per frame; the bead's age grows with time, so the frame rate shapes only how long a
// step lasts, not how far it goes.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "bosses/common/scheduled_family.h"
#include "enemies/bullets/bullet_model.h"
#include "game/flow/assets.h"

namespace bead_beam {

// Ages from..to, both included: a bead whose age lies inside takes this step every frame.
struct Window {
    float from, to;
    int dx, dy;
};

struct BeadBeam {
    BossState* boss;
    int counter;  // the boss's schedCounter entry
    int emitX, emitY;
    const ImageHandle* picture;
    int size;       // drawn from (0, 0) to (size, size)
    int spacing;    // calls between births
    int period;     // calls of one cycle, spacing for each of its beads
    float ageRate;  // age units per second
    std::span<const Window> path;
    int mirror;                          // 1, or -1 to turn every dx of the path the other way
    const bullet_model::PlayerBox* box;  // nullptr: the beads pass the ship harmlessly
};

// Births bead k at the emitter, unless it is still in flight.
void Spawn(std::span<BeamBead> beads, const BeadBeam& family, int k);
void Schedule(std::span<BeamBead> beads, const BeadBeam& family);
void Move(std::span<BeamBead> beads, const BeadBeam& family);
void Draw(std::span<const BeamBead> beads, const BeadBeam& family);

}  // namespace bead_beam
