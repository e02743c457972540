// What every boss shares: the body with its damage fire and lock marks, and the death sequence
// that ends the stage. Each boss is one descriptor over these.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/to_pixel.h"
#include "player/lock_target.h"

namespace boss_body {

// The boss files' name for the saturating float-to-pixel truncation every draw uses.
inline constexpr auto& Pixel = kzDraw::ToPixel<float>;

// One flame of the damage fire: cell animFrame of an 80x80 strip at (x + dx, y + dy + step·f),
// drawn while 0 < hp <= upTo.
struct Flame {
    const ImageHandle* image;
    int dx, dy, step;
    float upTo;
};

// Where the death explosions scatter: x + (rand % width) - 100 (big) or - 40 (small),
// y + (rand % height).
struct Spread {
    int bigWidth, bigHeight, smallWidth, smallHeight;
};

// The two generations of boss body: bosses 1 to 5 count the fire's cycles, note a hit and
// mark both lock lists; bosses 6 to 8 do neither, mark list B only and truncate the boss
// position before they add the flame offsets.
enum class Kind { Early, Late };

struct Body {
    BossState* state;
    Kind kind;
    const ImageHandle* image;
    int width, height;
    std::span<const Flame> flames;
    std::span<const LockTarget> lockListA, lockListB;
    std::span<BossExplosion> bigExplosions, smallExplosions;
    Spread spread;
    int nextScene;
    int wipeLength;
};

void SetHit(const Body& body);
// The body, its fire and its lock marks, then one step of the death sequence.
void Draw(const Body& body);
// One step of the death sequence while hp <= 0: explosions, their sound, the music stopped
// late in the sequence, and at its end the stage reset and the change to the next scene.
void Die(const Body& body);

}  // namespace boss_body
