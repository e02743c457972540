// The block every boss keeps, and the records of the bosses' own attacks and death sequence.
#pragma once

#include <array>

#include "enemies/enemy_records.h"

struct BossState {
    int animCycle = 0;
    int animFrame = 0;                   // damage-fire animation, advanced by Draw
    int attackCounter = 0;               // the attack timeline; only the stage reads and writes it
    std::array<int, 18> schedCounter{};  // one per spiral or beam family (boss 3 has the most)
    float x = 0, y = 0;
    float spareA = 0, spareB = 0;
    float pathTimer = 0;  // tenths of a second
    float hp = 0;
    float deathTimer = 0;  // tenths of a second
    int noHit = 0;
    int hitSeen = 0;
    int hitFlag = 0;
};

// One sprite of a boss's death sequence.
struct BossExplosion {
    int frame = 0;
    float x = 0, y = 0;
};

// The warning banner or intro picture that comes before bosses 1, 5 and 7.
struct BossIntro {
    float x = 0, y = 0;
    float spare = 0;
    float riseSpeed = 0;
};

// A bead of a bead beam: whole-pixel position, moved by whole-pixel steps.
struct BeamBead {
    int x = 0, y = 0;
    float age = 0;  // selects the step of the path
    int active = 0;
};

// A link of a whip: a curving chain's link with the boss's own field names.
struct WhipLink {
    int animFrame = 0;  // read by nothing
    float x = 0, y = 0;
    float vxDrift = 0, vyDrift = 0;  // px/s, set after each step for the next
    float angle = 0;
    float speed = 0;
    float curlTimer = 0;  // twentieths of a second since launch, held once the turn is over
    int active = 0;
};

// The flash along one of boss 5's arms.
struct ArmFlash {
    int frame = 0;
    float x = 0, y = 0;
    int active = 0;
};

inline void ParkBossIntro(BossIntro& intro) {
    intro = BossIntro{kParkX, kParkY, intro.spare, 0};
}

inline void ParkBossExplosion(BossExplosion& explosion) {
    explosion = BossExplosion{0, kParkX, kParkY};
}

// Beads wait where the integer-position records do, and draw nothing from the generator.
inline void ParkBullet(BeamBead& bead, const GroupReset&) {
    bead = BeamBead{static_cast<int>(kParkIntX), static_cast<int>(kParkIntY), 0, 0};
}

inline void ParkBullet(ArmFlash& flash, const GroupReset& rule) {
    ArmFlash parked;
    parked.frame = ResetAnimFrame(rule.frame);
    parked.x = kParkX;
    parked.y = kParkY;
    flash = parked;
}
