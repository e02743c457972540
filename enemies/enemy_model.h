// What every common enemy family shares: the body, the explosion, the bounds and the entry of
// free slots. A family file holds its pool's own numbers and the few lines of its own motion.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "enemies/enemy_pools.h"
#include "game/flow/assets.h"

namespace enemy_model {

// How one sprite reaches the screen.
// None: a sprite shown only without effects.
enum class Blit : uint8_t { Put, PutAdd, PutHalf, None };

// One sprite of an explosion frame f: cell f of a strip of square cells, at the slot's whole
// position plus (x0 + ax * f, y0 + ay * f), so that debris flies apart as f grows.
struct BlastSprite {
    const ImageHandle* strip;
    int cell;  // the strip's cell size: 80 for the blasts, 40 for the debris
    int x0, y0;
    int ax, ay;
    Blit blended;  // how it is drawn while effectsFlag is 1
    bool plain;    // drawn with a plain Put while effectsFlag is 0
};

struct Explosion {
    std::span<const BlastSprite> sprites;
    int lastFrame = 7;                  // the strip's last frame; two passes make one explosion
    bool holdsWreck = true;             // velocity cleared on every frame: the wreck stays put
    bool needsActive = false;           // only an active slot explodes
    bool holdsWithEffectsOnly = false;  // the wreck is held only while effectsFlag is 1
    bool ignoresEffects = false;  // the big gunships draw every sprite blended, effects or not
};

struct Body {
    const ImageHandle* picture;
    int width, height;
    bool spins = false;        // drawn turned by the slot's angle, which grows 7 degrees a draw
    bool drawsParked = false;  // drawn for inactive slots too (they lie off the screen)
};

// The bounds a slot must stay within; a slot is out when it lies strictly beyond one.
struct Bounds {
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
};

struct ParkPoint {
    float x = kParkX;
    float y = kParkY;
};

// The main blast alone, or with debris, as most small families draw it.
inline constexpr BlastSprite MainBlast(Blit blended = Blit::PutAdd) {
    return {&img::ZBAK2B, 80, 0, 0, 0, 0, blended, true};
}
inline constexpr BlastSprite Debris(int ax, int ay, bool plain = true) {
    return {&img::ZBAK6B, 40, 20, 20, ax, ay, Blit::PutAdd, plain};
}

// Puts every free slot into play; entry sets the family's position and velocity.
template <typename Entry>
void SpawnFree(std::span<EnemySlot> slots, Entry entry) {
    for (EnemySlot& slot : slots) {
        if (slot.active != 0) continue;
        entry(slot);
        slot.active = 1;
        slot.hitFlag = 0;
        slot.explodeFrame = 0;
    }
}

inline bool Outside(const EnemySlot& slot, const Bounds& bounds) {
    return slot.x < bounds.left || slot.x > bounds.right || slot.y < bounds.top ||
           slot.y > bounds.bottom;
}

// Parks a slot that left its bounds. The explosion counters and hitFlag stay as they are.
inline void Leave(EnemySlot& slot, ParkPoint park) {
    slot.active = 0;
    slot.x = park.x;
    slot.y = park.y;
}

// Moves every live slot with step, then parks every slot, live or not, that lies outside.
template <typename Step>
void MoveSlots(std::span<EnemySlot> slots, Step step, const Bounds& bounds, ParkPoint park = {}) {
    for (EnemySlot& slot : slots) {
        if (slot.active == 1) step(slot);
        if (Outside(slot, bounds)) Leave(slot, park);
    }
}

// One explosion frame of a slot whose hitFlag is set: its sprites, the sound at the start of
// each pass, and the end of the second pass, which frees the slot. True when it was freed.
bool ExplodeStep(EnemySlot& slot, const Explosion& explosion, ParkPoint park = {});

// The body at the slot's whole position; a spinning body turns on.
void DrawBody(EnemySlot& slot, const Body& body);

// Draw of a family without a lock point: the explosion where hitFlag is set, else the body.
void DrawSlots(std::span<EnemySlot> slots, const Body& body, const Explosion& explosion);

// The player's weapons mark a hit; the next Draw starts the explosion. The lasers pass
// indices of their own: one outside the family's slots hits nothing.
inline void MarkHit(std::span<EnemySlot> slots, int k) {
    if (k < 0 || static_cast<size_t>(k) >= slots.size()) return;
    slots[static_cast<size_t>(k)].hitFlag = 1;
}

}  // namespace enemy_model
