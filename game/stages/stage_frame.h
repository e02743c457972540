// The frame every stage scene runs, and the parameters in which the eight stages differ.
#pragma once

#include <array>
#include <span>

#include "bosses/common/boss_state.h"
#include "game/stages/script.h"

namespace stage {

// The boss's attack counter goes back to 0 once it reaches `at`, when the gate holds.
struct Wrap {
    Gate gate = Gate::None;
    int at = 0;
};

struct Boss {
    BossState* state = nullptr;
    Op move = nullptr, draw = nullptr, die = nullptr;
    const char* moveName = nullptr;
    const char* drawName = nullptr;
    const char* dieName = nullptr;
    float phaseFrom = 0, phaseTo = 0;  // the boss phase, open at both ends
    float attackBelow = 0;             // the attack block runs while 0 < hp < attackBelow
    std::array<Wrap, 2> wraps{};
};

struct Definition {
    const char* name = nullptr;  // the scene function's name
    int scene = 0;
    const char* music = nullptr;       // null: no music
    bool musicOnEntry = false;         // false: on the frame stageFrame becomes 1
    bool countsFrames = true;          // stages 1 to 5 count stageFrame
    bool entryClearsFlags = false;     // the first stage clears pause and prompt flags on entry
    float clockRate = 0;               // units of d per second
    void (*background)() = nullptr;    // the layers while backgroundOff is 0
    int starsOffA = 0, starsOffB = 0;  // the starfield while backgroundOff is 1
    Boss boss{};
    Script timeline{};      // boss attack rows, tested after the counter was raised
    Script earlyAttacks{};  // attack groups run right after the player's shots (one stage only)
    Script enemies{};       // the per-frame enemy families and the wave rows
    Script attacks{};       // the attack families and bullet groups, after the ship
    Window lastCapsule{};
    bool bombNeedsMainShotOff = false;
    bool capsuleMovesFirst = false;
    bool sidePanels = false;  // side panels drawn after the continue prompt
    bool specialAttack = true;
    bool homingLasers = false;
    Script laserMovers{};
    bool replayBlock = false;
    int continueBombs = 5;
};

// One frame of a stage: the entry block, then the running frame or, while paused, only the
// answer to the continue prompt.
void RunFrame(const Definition& stage);

// The eight stages, by scene number (null for any other number).
const Definition* DefinitionOf(int scene);
// Every stage's definition.
extern const std::array<const Definition*, 8> kDefinitions;

extern const Definition kStage1, kStage2, kStage3, kStage4, kStage5;
extern const Definition kStage2Alt, kStage4Alt, kStage5Alt;

}  // namespace stage

// The boss of a stage: its state, its three operations and its phase.
#define STAGE_BOSS(n)                                                                     \
    .state = &boss##n##State, .move = &Boss##n::Move, .draw = &Boss##n::Draw,             \
    .die = &Boss##n::Die, .moveName = "Boss" #n "::Move", .drawName = "Boss" #n "::Draw", \
    .dieName = "Boss" #n "::Die"
