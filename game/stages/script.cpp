/*
 * Runs stage scripts. Run walks a flat list in which each row heads the call lines that follow it,
 * and runs those calls when the row's gate holds, once for each window that holds. GateHolds reads
 * the global level, gameMode and gameVariant. HoldingWindows takes each window's clock from the
 * scroll distance or from the boss's attack counter or hit points. Every call passes through
 * Invoke, which reports it to the observer, if one is set, and then runs it.
 */
#include "game/stages/script.h"

#include "game/world/game_state.h"

namespace stage {

namespace {
Observer observer = nullptr;
}  // namespace

void SetObserver(Observer o) {
    observer = o;
}

void Invoke(const Line* row, const char* name, Op op, int a, int b) {
    if (observer) observer(row, name);
    op(a, b);
}

void Invoke(const Line* row, const char* name, void (*fn)()) {
    if (observer) observer(row, name);
    fn();
}

bool GateHolds(Gate gate) {
    switch (gate) {
        case Gate::None:
            return true;
        case Gate::Level1:
            return level == 1;
        case Gate::Level12:
            return level == 1 || level == 2;
        case Gate::Level23:
            return level == 2 || level == 3;
        case Gate::Level3:
            return level == 3;
        case Gate::LevelNot3:
            return level != 3;
        case Gate::LevelNot23:
            return level != 2 && level != 3;
        case Gate::Mode1:
            return gameMode == 1;
        case Gate::Mode2:
            return gameMode == 2;
        case Gate::ModeNot1:
            return gameMode != 1;
        case Gate::Variant1:
            return gameVariant == 1;
        case Gate::VariantNot1:
            return gameVariant != 1;
        case Gate::VariantNot0:
            return gameVariant != 0;
        case Gate::Mode2OrVariant1:
            return gameMode == 2 || gameVariant == 1;
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return false;
}

int HoldingWindows(const Line& row, float distance, const BossState& boss) {
    // A row with no windows counts as one window that always holds, so its calls run every frame.
    if (row.windowCount == 0) return 1;
    int holding = 0;
    for (int i = 0; i < row.windowCount; ++i) {
        const Window& w = row.windows[static_cast<size_t>(i)];
        float x = distance;
        if (w.clock == Clock::Attack) x = static_cast<float>(boss.attackCounter);
        if (w.clock == Clock::HitPoints) x = boss.hp;
        if (w.Holds(x)) ++holding;
    }
    return holding;
}

void Run(Script script, const BossState& boss) {
    size_t i = 0;
    while (i < script.size()) {
        const Line& row = script[i];
        // A script that begins with calls skips them, because that first line is not a row and its
        // calls are passed over with it.
        size_t end = i + 1;
        while (end < script.size() && !script[end].isRow) ++end;
        // A row with several windows tests them one after another, each running the calls.
        if (row.isRow && GateHolds(row.gate)) {
            // For example, windows Counter(0, 200) and Counter(100, 300) at attack counter 150
            // both hold, so times is 2 and each call whose own gate holds runs twice.
            const int times = HoldingWindows(row, scrollDistance, boss);
            for (int t = 0; t < times; ++t)
                for (size_t k = i + 1; k < end; ++k)
                    if (GateHolds(script[k].gate)) Invoke(&row, script[k].name, script[k].op);
        }
        i = end;
    }
}

}  // namespace stage
