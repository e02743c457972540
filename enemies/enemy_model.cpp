/*
 * Draws enemy slots and runs their explosions for the families of enemy_pools.h. DrawSlots picks,
 * per slot, between ExplodeStep and DrawBody. ExplodeStep draws the blast through DrawBlast and
 * Put, and frees the slot after two passes of its strip. DrawBody may turn a spinning body. The
 * global effectsFlag decides which blast sprites appear and how they blend.
 */
#include "enemies/enemy_model.h"

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/sound/kz_sound.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"

namespace enemy_model {

namespace {

void Put(Blit blit, int x, int y, ImageHandle image, int left, int top, int right, int bottom) {
    switch (blit) {
        case Blit::Put:
            kzDraw::Put(x, y, image, left, top, right, bottom);
            break;
        case Blit::PutAdd:
            kzDraw::PutAdd(x, y, image, left, top, right, bottom);
            break;
        case Blit::PutHalf:
            kzDraw::PutHalf(x, y, image, left, top, right, bottom);
            break;
        case Blit::None:
            break;
    }
}

void DrawBlast(const EnemySlot& slot, const Explosion& explosion) {
    // Any other value of the flag draws nothing, though the explosion still runs its course.
    if (!explosion.ignoresEffects && effectsFlag != 0 && effectsFlag != 1) return;
    // Frame f takes cell f of each strip and pushes each sprite by (ax * f, ay * f). For example,
    // Debris(-4, -6) at f = 3 lies at (x + 8, y + 2) and shows pixels 120 to 160 of its 40-pixel
    // strip.
    const int f = slot.explodeFrame;
    const int x = static_cast<int>(slot.x);
    const int y = static_cast<int>(slot.y);
    for (const BlastSprite& sprite : explosion.sprites) {
        const bool blended = explosion.ignoresEffects || effectsFlag == 1;
        if (!blended && !sprite.plain) continue;
        const Blit blit = blended ? sprite.blended : Blit::Put;
        Put(blit, x + sprite.x0 + sprite.ax * f, y + sprite.y0 + sprite.ay * f, *sprite.strip,
            sprite.cell * f, 0, sprite.cell * f + sprite.cell, sprite.cell);
    }
}

}  // namespace

bool ExplodeStep(EnemySlot& slot, const Explosion& explosion, ParkPoint park) {
    DrawBlast(slot, explosion);
    // Velocity is cleared on each explosion frame, so motion that adds velocity leaves the wreck
    // still; with holdsWithEffectsOnly the wreck is held only while effectsFlag is 1.
    if (explosion.holdsWreck && (!explosion.holdsWithEffectsOnly || effectsFlag == 1)) {
        slot.vx = 0;
        slot.vy = 0;
    }
    if (slot.explodeFrame == 0) kzSound::Play(snd::BOM, -1);
    // With lastFrame 7 a pass is 8 calls. Starting from zeroed counters, the sound plays on calls
    // 1 and 9, and call 16 frees the slot.
    if (++slot.explodeFrame > explosion.lastFrame) {
        slot.explodeFrame = 0;
        ++slot.explodeCycle;
    }
    if (slot.explodeCycle <= 1) return false;
    slot.active = 0;
    slot.hitFlag = 0;
    slot.noHit = 0;
    slot.explodeFrame = 0;
    slot.explodeCycle = 0;
    slot.x = park.x;
    slot.y = park.y;
    return true;
}

void DrawBody(EnemySlot& slot, const Body& body) {
    const int x = static_cast<int>(slot.x);
    const int y = static_cast<int>(slot.y);
    if (!body.spins) {
        kzDraw::Put(x, y, *body.picture, 0, 0, body.width, body.height);
        return;
    }
    kzDraw::PutRotate(x, y, x + body.width, y + body.height, slot.angle, *body.picture, 0, 0,
                      body.width, body.height);
    // 7 does not divide 360: the turn wraps once it reaches or passes a full circle.
    slot.angle += 7;
    if (slot.angle >= 360) slot.angle = 0;
}

void DrawSlots(std::span<EnemySlot> slots, const Body& body, const Explosion& explosion) {
    for (EnemySlot& slot : slots) {
        // A hit slot that fails needsActive keeps its hitFlag and draws its body only if
        // drawsParked is set.
        const bool exploding = slot.hitFlag > 0 && (!explosion.needsActive || slot.active == 1);
        if (exploding) {
            ExplodeStep(slot, explosion);
        } else if (slot.active == 1 || body.drawsParked) {
            DrawBody(slot, body);
        }
    }
}

}  // namespace enemy_model
