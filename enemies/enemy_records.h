// The records of the common enemies and the enemy bullets the bosses share with them.
#pragma once

#include <numbers>

#include "framework/system/kz_random.h"

// One slot of an enemy family's pool: every family uses the fields it needs.
struct EnemySlot {
    int explodeCycle = 0;
    int explodeFrame = 0;
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    int noHit = 0;
    int active = 0;
    int hitFlag = 0;
    int flameFrame = 0;  // the carrier's flame
    int angle = 0;       // body angle of the spinning families, degrees
    int spawnTimer = 0;  // the scheduled families
    float movePhase = 0;
    int fireCounterA = 0;  // the Szak53 gunships
    int fireCounterB = 0;
    int moveCounter = 0;
    int hitCount = 0;  // Szak60
};

// A straight, column or stream bullet.
struct ShotRecord {
    int animFrame = 0;
    int fireTimer = 0;
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    int active = 0;
};

// A bullet of an aimed fan wave or ring.
struct AimedRingShot {
    int animFrame = 0;
    int timer = 0;
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float startX = 0, startY = 0;
    float angle = 0;
    float speed = 0;
    float vy = 0;
    int active = 0;
};

// A link of an aimed line or chain.
struct AimedChainShot {
    int animFrame = 0;
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float startX = 0, startY = 0;
    float angle = 0;
    float speed = 0;
    float driftTimer = 0;  // the drifting chains' clock, counted from their launch
    int active = 0;
};

// A bullet of a fan, spiral or curving chain.
struct FanShot {
    int animFrame = 0;
    int timer = 0;
    float turnClock = 0;  // the curving chains count their turn in seconds
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float startX = 0, startY = 0;
    float angle = 0;
    float speed = 0;
    float driftX = 0, driftY = 0;
    int active = 0;
};

// A bullet of the bosses' volleys.
struct VolleyShot {
    int animFrame = 0;
    int timer = 0;
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float angle = 0;
    float speed = 0;
    int active = 0;
};

// ---- Parking -------------------------------------------------------------------------------
// Records not in play wait off the screen, flagged inactive.
constexpr float kParkX = -500.0f;
constexpr float kParkY = 2550.0f;
constexpr float kParkLowY = -500.0f;  // fourteen families wait above the screen instead
constexpr float kParkIntX = -500.0f;  // integer-position records and bead beams
constexpr float kParkIntY = 500.0f;

// The heading a bullet record waits with: -3 degrees, and for five fan families a value
// written with 580 where 180 was meant, kept as the game has it.
constexpr float kParkHeading = -std::numbers::pi_v<float> / 60.0f;
constexpr float kParkHeadingFan = -3.0f * std::numbers::pi_v<float> / 580.0f;

// How a family's slots are reset at a stage start.
struct FamilyReset {
    float parkY = kParkY;
    bool keepAngle = false;         // the rotating bodies keep their angle
    bool keepFireCounters = false;  // the Szak53 gunships keep fireCounterA and fireCounterB
};

// How a bullet group's records are reset: which random animation frame, which heading.
enum class ResetFrame { Random10, Random7, Zero };
struct GroupReset {
    ResetFrame frame = ResetFrame::Random10;
    float heading = kParkHeading;
};

inline void ParkSlot(EnemySlot& slot, const FamilyReset& rule) {
    EnemySlot parked;
    parked.x = kParkX;
    parked.y = rule.parkY;
    if (rule.keepAngle) parked.angle = slot.angle;
    if (rule.keepFireCounters) {
        parked.fireCounterA = slot.fireCounterA;
        parked.fireCounterB = slot.fireCounterB;
    }
    slot = parked;
}

// One draw of the generator per record that has an animation frame.
inline int ResetAnimFrame(ResetFrame frame) {
    switch (frame) {
        case ResetFrame::Random10:
            return kzRandom::Rand() % 10;
        case ResetFrame::Random7:
            return kzRandom::Rand() % 7;
        case ResetFrame::Zero:
            return 0;
    }
    return 0;
}

template <typename Record>
void ParkBullet(Record& record, const GroupReset& rule) {
    Record parked;
    parked.animFrame = ResetAnimFrame(rule.frame);
    parked.x = kParkX;
    parked.y = kParkY;
    if constexpr (requires { parked.angle; }) parked.angle = rule.heading;
    record = parked;
}

template <typename Pool>
void ParkSlots(Pool& slots, const FamilyReset& rule) {
    for (EnemySlot& slot : slots) ParkSlot(slot, rule);
}

template <typename Pool>
void ParkBullets(Pool& records, const GroupReset& rule) {
    for (auto& record : records) ParkBullet(record, rule);
}
