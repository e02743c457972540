// A stage script: the rows of a stage's tables, each a window on a clock with its gates and the
// operations it calls, run in table order by one small engine. A row's calls follow it in the
// list up to the next row, so a script reads line by line against the tables it comes from.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bosses/common/boss_state.h"

namespace stage {

// Every neighbour operation the scripts call takes two integers it does not use.
using Op = void (*)(int, int);

// The clock a window tests: the stage clock d, the boss's attack counter c or its hit points.
enum class Clock : uint8_t { Distance, Attack, HitPoints };

// lo < x < hi, lo <= x <= hi or a mix, exactly as the game tests it.
struct Window {
    Clock clock = Clock::Distance;
    float lo = 0, hi = 0;
    bool loInclusive = false, hiInclusive = false;

    constexpr bool Holds(float x) const {
        const bool aboveLo = loInclusive ? x >= lo : x > lo;
        const bool belowHi = hiInclusive ? x <= hi : x < hi;
        return aboveLo && belowHi;
    }
};

constexpr Window Open(float lo, float hi) {
    return {Clock::Distance, lo, hi, false, false};
}
constexpr Window Closed(float lo, float hi) {
    return {Clock::Distance, lo, hi, true, true};
}
constexpr Window Counter(float lo, float hi) {
    return {Clock::Attack, lo, hi, true, true};
}
constexpr Window HitPoints(float lo, float hi) {
    return {Clock::HitPoints, lo, hi, true, true};
}

// The conditions on the game's options that a row or a single call may carry.
enum class Gate : uint8_t {
    None,
    Level1,
    Level12,  // level 1 or 2
    Level23,  // level 2 or 3
    Level3,
    LevelNot3,   // any level but 3, those outside 1 to 3 as well
    LevelNot23,  // any level but 2 and 3
    Mode1,
    Mode2,
    ModeNot1,
    Variant1,
    VariantNot1,
    VariantNot0,
    Mode2OrVariant1,
};
bool GateHolds(Gate gate);

constexpr int kMaxWindows = 5;

// One line of a script: a row (its id, gate and windows; no window = every frame) or a call.
struct Line {
    bool isRow = false;
    const char* name = nullptr;  // the row's id, or the operation's name
    Gate gate = Gate::None;
    Op op = nullptr;
    uint8_t windowCount = 0;
    std::array<Window, kMaxWindows> windows{};
};

template <class... W>
constexpr Line Row(const char* id, Gate gate, W... windows) {
    static_assert(sizeof...(W) <= kMaxWindows);
    Line line;
    line.isRow = true;
    line.name = id;
    line.gate = gate;
    line.windowCount = static_cast<uint8_t>(sizeof...(W));
    line.windows = {windows...};
    return line;
}
template <class... W>
constexpr Line Row(const char* id, W... windows) {
    return Row(id, Gate::None, windows...);
}

constexpr Line Call(const char* name, Op op, Gate gate = Gate::None) {
    Line line;
    line.name = name;
    line.op = op;
    line.gate = gate;
    return line;
}

using Script = std::span<const Line>;

// Runs every row of the script whose gate and windows hold; a row with several windows runs
// its calls once for each window that holds. `boss` gives the attack counter and hit points.
void Run(Script script, const BossState& boss);

// How many of the row's windows hold at these clocks (1 for an every-frame row).
int HoldingWindows(const Line& row, float distance, const BossState& boss);

// Every call the stage frame makes goes through here, so that an observer (the tests) can
// follow it: `row` is the script row that made it, null for the frame's own steps.
using Observer = void (*)(const Line* row, const char* name);
void SetObserver(Observer observer);
void Invoke(const Line* row, const char* name, Op op, int a = 0, int b = 0);
void Invoke(const Line* row, const char* name, void (*fn)());

}  // namespace stage

// A call of a neighbour's operation by its own name.
#define OP(fn) ::stage::Call(#fn, &fn)
#define OP_IF(gate, fn) ::stage::Call(#fn, &fn, ::stage::Gate::gate)
// Move then Draw of one family or group; Draw then Move where a list has them the other way.
#define MD(name) OP(name::Move), OP(name::Draw)
#define DM(name) OP(name::Draw), OP(name::Move)
