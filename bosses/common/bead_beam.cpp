/*
 * Runs a bead beam through three per-frame calls over one pool. Schedule counts calls on a counter
 * kept in the boss state and births the bead whose index matches the counter's place in the cycle.
 * Move ages each live bead, steps it by the window holding its age, frees it below the screen or
 * past the path's end, and tests the ship. Draw paints the live beads additively.
 */
#include "bosses/common/bead_beam.h"

#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace bead_beam {

namespace {

// The first window in table order wins. An age outside every window gets no step, so the bead
// stands still that frame.
const Window* WindowAt(std::span<const Window> path, float age) {
    for (const Window& window : path) {
        if (window.from <= age && age <= window.to) return &window;
    }
    return nullptr;
}

void Free(BeamBead& bead) {
    bead.active = 0;
    bead.age = 0;
}

}  // namespace

void Spawn(std::span<BeamBead> beads, const BeadBeam& family, int k) {
    if (k < 0 || k >= static_cast<int>(beads.size())) return;
    BeamBead& bead = beads[k];
    if (bead.active != 0) return;
    bead.active = 1;
    bead.x = static_cast<int>(family.boss->x) + family.emitX;
    bead.y = static_cast<int>(family.boss->y) + family.emitY;
    // The age is already 0: every way a bead becomes free clears it.
}

void Schedule(std::span<BeamBead> beads, const BeadBeam& family) {
    int& counter = family.boss->schedCounter[family.counter];
    if (++counter == family.period) counter = 0;
    // With spacing 5 and period 30 the counter runs 1..29 then 0, so beads 0 to 5 are born at
    // counts 0, 5, ..., 25. A bead still in flight lets its turn pass.
    if (counter % family.spacing == 0) Spawn(beads, family, counter / family.spacing);
}

void Move(std::span<BeamBead> beads, const BeadBeam& family) {
    // An empty path gives 0, so a bead is freed once its age passes 0.
    const float lastAge = family.path.empty() ? 0 : family.path.back().to;
    for (BeamBead& bead : beads) {
        if (bead.active == 0) continue;
        bead.age += family.ageRate * frameSeconds;
        if (const Window* window = WindowAt(family.path, bead.age)) {
            bead.x += window->dx * family.mirror;
            bead.y += window->dy;
        }
        // A bead past its last window would stand still for ever: free it as if it had fallen.
        if (bead.y > LayoutProfile::screenHeight || bead.age > lastAge) {
            Free(bead);
            continue;
        }
        if (family.box) {
            bullet_model::TestPlayer(static_cast<float>(bead.x), static_cast<float>(bead.y),
                                     *family.box);
        }
    }
}

void Draw(std::span<const BeamBead> beads, const BeadBeam& family) {
    for (const BeamBead& bead : beads) {
        if (bead.active == 0) continue;
        kzDraw::PutAdd(bead.x, bead.y, *family.picture, 0, 0, family.size, family.size);
    }
}

}  // namespace bead_beam
