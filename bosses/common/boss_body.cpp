/*
 * Draws a boss each frame from its Body descriptor and plays out its death. Draw puts the body
 * picture, clears the hit flag SetHit raised, draws the damage flames with the current animation
 * frame, advances that frame through 0..9, marks locked targets, and calls Die. Die returns while
 * hp is above 0. After that, each call scatters the explosions, plays their sound and advances the
 * death clock until the stage ends.
 */
#include "bosses/common/boss_body.h"

#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/sounds.h"
#include "game/flow/watch.h"
#include "game/world/reset.h"

namespace boss_body {

namespace {

constexpr int kFlameCell = 80;
constexpr int kLockMarkSize = 60;
constexpr int kBigCell = 160, kBigFrames = 4;
constexpr int kSmallCell = 60, kSmallFrames = 10;
constexpr int kFireFrames = 10;
constexpr int kFireCycles = 5;
// The death clock, in tenths of a second: the music stops inside (50, 60), the stage ends
// above 70.
constexpr float kMusicStopFrom = 50, kMusicStopTo = 60, kDeathEnds = 70;
constexpr int kDeathWipeType = 3;

void DrawFlames(const Body& body) {
    const BossState& boss = *body.state;
    const int f = boss.animFrame;
    for (const Flame& flame : body.flames) {
        // No flames show once hp reaches 0 or below, and each flame waits until hp falls to its
        // upTo.
        if (!(boss.hp > 0 && boss.hp <= flame.upTo)) continue;
        int x, y;
        // Late bodies truncate the boss position before adding the whole offsets, while early ones
        // truncate the sum. With x at −0.5 and dx 5, late gives 5 and early gives 4.
        if (body.kind == Kind::Late) {
            x = Pixel(boss.x) + flame.dx;
            y = Pixel(boss.y) + flame.dy + flame.step * f;
        } else {
            x = Pixel(boss.x + flame.dx);
            y = Pixel(boss.y + flame.dy + flame.step * f);
        }
        kzDraw::Put(x, y, *flame.image, kFlameCell * f, 0, kFlameCell * f + kFlameCell, kFlameCell);
    }
}

void MarkLock(const LockTarget& target) {
    if (target.locked != 0)
        kzDraw::Put(target.x, target.y, img::ROCK1, 0, 0, kLockMarkSize, kLockMarkSize);
}

void DrawLockMarks(const Body& body) {
    if (body.kind == Kind::Late) {
        for (const LockTarget& target : body.lockListB) MarkLock(target);
        return;
    }
    // Entry i of list A, then entry i of list B; each list only up to its own end.
    const size_t count = std::max(body.lockListA.size(), body.lockListB.size());
    for (size_t i = 0; i < count; ++i) {
        if (i < body.lockListA.size()) MarkLock(body.lockListA[i]);
        if (i < body.lockListB.size()) MarkLock(body.lockListB[i]);
    }
}

}  // namespace

void SetHit(const Body& body) {
    body.state->hitFlag = 1;
}

void Draw(const Body& body) {
    BossState& boss = *body.state;
    kzDraw::Put(Pixel(boss.x), Pixel(boss.y), *body.image, 0, 0, body.width, body.height);
    // A hit set by SetHit shows for one Draw. Early bodies also keep it in hitSeen, which nothing
    // here clears.
    if (boss.hitFlag > 0) {
        boss.hitFlag = 0;
        if (body.kind == Kind::Early) boss.hitSeen = 1;
    }
    DrawFlames(body);
    // The frame advances only after the flames used it, so the first call draws cell 0.
    boss.animFrame += 1;
    if (boss.animFrame > kFireFrames - 1) {
        boss.animFrame = 0;
        if (body.kind == Kind::Early) {
            boss.animCycle += 1;
            if (boss.animCycle > kFireCycles - 1) boss.animCycle = 0;
        }
    }
    DrawLockMarks(body);
    Die(body);
}

void Die(const Body& body) {
    BossState& boss = *body.state;
    if (boss.hp > 0) return;
    // Each explosion is drawn where the previous call put it, then given its next frame and a new
    // random spot.
    for (BossExplosion& e : body.bigExplosions) {
        kzDraw::Put(Pixel(e.x), Pixel(e.y), img::BBAK1B, kBigCell * e.frame, 0,
                    kBigCell * e.frame + kBigCell, kBigCell);
        e.frame += 1;
        if (e.frame > kBigFrames - 1) e.frame = 0;
        // With bigWidth 500, rx is 0..499, so x runs from boss.x − 100 to boss.x + 399.
        const int rx = kzRandom::Rand() % body.spread.bigWidth;
        e.x = boss.x + rx - 100;
        const int ry = kzRandom::Rand() % body.spread.bigHeight;
        e.y = boss.y + ry;
    }
    for (BossExplosion& e : body.smallExplosions) {
        kzDraw::Put(Pixel(e.x), Pixel(e.y), img::ZBAK1B, kSmallCell * e.frame, 0,
                    kSmallCell * e.frame + kSmallCell, kSmallCell);
        e.frame += 1;
        if (e.frame > kSmallFrames - 1) e.frame = 0;
        const int rx = kzRandom::Rand() % body.spread.smallWidth;
        e.x = boss.x + rx - 40;
        const int ry = kzRandom::Rand() % body.spread.smallHeight;
        e.y = boss.y + ry;
    }
    // Every call starts one more explosion sound on the next copy in turn.
    watch::PlaySound(snd::BOM, -1);
    // With frameSeconds at 1/60 this adds 1/6 per call. The music is then stopped on every call
    // between 5 and 6 s, and after 7 s the stage resets and the scene changes.
    boss.deathTimer += 10 * frameSeconds;
    if (boss.deathTimer > kMusicStopFrom && boss.deathTimer < kMusicStopTo) watch::StopMusic();
    if (boss.deathTimer > kDeathEnds) {
        ResetStage();
        ChangeScene(body.nextScene, kDeathWipeType, body.wipeLength);
    }
}

}  // namespace boss_body
