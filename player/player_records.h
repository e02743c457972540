// The records of the ship's projectiles, its capsule, its replay and its fly-in.
#pragma once

#include "player/lock_target.h"

// A main or second shot.
struct PlayerShot {
    int x = 0, y = 0;
    int dx = 0, dy = 0;
    int active = 0;
};

// A part of the special attack.
struct SpecialShotSlot {
    int x = 0, y = 0;
    float age = 0;
    int active = 0;
};

// A fragment of the bomb.
struct BombFragmentSlot {
    int x = 0, y = 0;
    int speed = 0;
    int active = 0;
    float angle = 0;
};

// A fragment of the ship's death.
struct DeathFragmentSlot {
    float x = 0, y = 0;
    float angle = 0;
    float speed = 0;
    int active = 0;
    int animColumn = 0;
    int animRow = 0;
    int animCounter = 0;
    int frameCount = 0;
};

// A segment of a homing laser, or a lock laser.
struct LaserSegment {
    float x = 0, y = 0;
    int active = 0;
    float aimDx = 0, aimDy = 0;
    float launchDx = 0, launchDy = 0;
    float angle = 0;  // radians, 0 = right, pi/2 = down
    float speed = 0;
    float age = 0;
};

// The power-up capsule.
struct PowerUpState {
    float x = 0, y = 0;
    float fallSpeed = 0;
    int active = 0;
    int collected = 0;
    int spreadShot = 0;  // per game
    int secondFlag = 0;  // per game
    int spawnCount = 0;  // per game
};

// The ship's fly-in at the start of a stage, one per ship type.
struct FlyInRecord {
    int frameCounter = 0;
    int finished = 0;
    float x = 0, y = 0;
};

// One recorded frame of the ship's flight.
struct ReplayFrame {
    int bankFrame = 0;  // the bank picture, 0 to 6
    float x = 0, y = 0;
};
