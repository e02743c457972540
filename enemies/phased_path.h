// The sweepers and the rotors fly a path of five straight legs. A phase that grows with time
// picks the leg, whose velocity takes effect from the next step, and opens the fire windows.
#pragma once

#include <array>

#include "enemies/enemy_records.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"

namespace phased_path {

// The fire windows of the families that fire only in modes nothing in play selects.
enum class Gate { Always, Variant1, Mode2OrVariant1 };

struct Leg {
    float vx, vy;
    int fire = -1;  // which of the family's groups this leg fires, -1 none
};

struct Path {
    float rate;  // phase units a second
    std::array<Leg, 5> legs;
    std::array<void (*)(int, int), 2> fire{};
    Gate gate = Gate::Always;
};

// Each leg's phase window, edges inside; between two windows the last velocity stays.
inline constexpr std::array<float, 5> kLegFirst{0, 11, 21, 31, 41};
inline constexpr std::array<float, 5> kLegLast{10, 20, 30, 40, 100};
inline constexpr float kRestart = 101;  // the path starts again from here

inline bool Open(Gate gate) {
    switch (gate) {
        case Gate::Always:
            return true;
        case Gate::Variant1:
            return gameVariant == 1;
        case Gate::Mode2OrVariant1:
            return gameMode == 2 || gameVariant == 1;
    }
    return false;
}

// One step of a live slot k: move with the velocity it has, then advance the phase and take
// its leg. The fire call gets the slot's index, which it does not use.
inline void Step(EnemySlot& slot, int k, const Path& path) {
    slot.y += slot.vy * frameSeconds;
    slot.x += slot.vx * frameSeconds;
    slot.movePhase += path.rate * frameSeconds;
    for (size_t n = 0; n < path.legs.size(); ++n) {
        if (slot.movePhase < kLegFirst[n] || slot.movePhase > kLegLast[n]) continue;
        const Leg& leg = path.legs[n];
        slot.vx = leg.vx;
        slot.vy = leg.vy;
        if (leg.fire >= 0 && Open(path.gate)) path.fire[static_cast<size_t>(leg.fire)](k, 0);
    }
    if (slot.movePhase >= kRestart) slot.movePhase = 0;
}

// Brings slot k in at its entry point with phase 0; the A families also restart its timer.
inline void Enter(EnemySlot& slot, float x, float y, bool clearsTimer) {
    if (slot.active != 0) return;
    slot.movePhase = 0;
    if (clearsTimer) slot.spawnTimer = 0;
    slot.x = x;
    slot.y = y;
    slot.vx = 0;
    slot.vy = 0;
    slot.active = 1;
    slot.hitFlag = 0;
    slot.explodeFrame = 0;
}

}  // namespace phased_path
