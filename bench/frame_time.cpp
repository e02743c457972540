// Whole game frames of the 800x600 program on the headless platform, timed one by one: every
// stage from its first frame, then its boss phase, with the ship firing and not dying; and
// every boss fight at level 3 with the boss below its attack gate from the first frame, through
// a whole round of its attacks. Reports the median and the worst frame of each run (the scene's
// own work, presentation included), the worst of the first ten frames apart, and where the
// worst came (frame, boss attack count), in the thread's processor time, so that a shared
// machine's other work does not count. The last argument 1 moves every background tile every
// frame, as before the tiles out of reach were left waiting.
// Needs the generated data: TOLVANE_DATA_DIR names the build's bin folder.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "tests/bosses/boss_shot_fixture.h"
#include "tests/harness/harness.h"

namespace {

constexpr int kKeyZ = 0x5A;  // fire
constexpr int kApproachFrames = 600;
constexpr int kBossFrames = 1200;

std::vector<double> frameMicros;
std::vector<int> frameCounters;  // the fought boss's attack count at each frame
const BossState* foughtBoss = nullptr;
kzSystem::SceneFunction timedScenes[13];

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

template <int Scene>
void TimedScene() {
    const double start = ThreadMicros();
    timedScenes[Scene]();
    frameMicros.push_back(ThreadMicros() - start);
    frameCounters.push_back(foughtBoss ? foughtBoss->attackCounter : 0);
}

template <int... Scenes>
void TimeScenes(std::integer_sequence<int, Scenes...>) {
    kzSystem::GameHooks hooks = kzSystem::Hooks();
    ((timedScenes[Scenes] = hooks.scenes[Scenes],
      hooks.scenes[Scenes] = timedScenes[Scenes] ? TimedScene<Scenes> : nullptr),
     ...);
    kzSystem::SetGameHooks(hooks);
}

void Report(benchmark::State& state) {
    if (frameMicros.empty()) return;
    std::vector<double> sorted = frameMicros;
    std::sort(sorted.begin(), sorted.end());
    const auto worst = std::max_element(frameMicros.begin(), frameMicros.end());
    const size_t worstAt = static_cast<size_t>(worst - frameMicros.begin());
    const size_t first = std::min<size_t>(10, frameMicros.size());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["worst_us"] = *worst;
    state.counters["worst_at"] = static_cast<double>(worstAt);
    state.counters["worst_count"] = frameCounters[worstAt];
    state.counters["first10_worst_us"] =
        *std::max_element(frameMicros.begin(), frameMicros.begin() + static_cast<long>(first));
    state.counters["over_500us"] = static_cast<double>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](double us) { return us > 500; }));
    state.counters["frames"] = static_cast<double>(frameMicros.size());
}

// One stage: its first frames (the music starts on the first), then its boss phase.
void BM_StageFrames(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    const bool bossPhase = state.range(1) != 0;
    MoveEveryTileForTests(state.range(2) != 0);
    foughtBoss = nullptr;
    for (auto _ : state) {
        harness::Options options;
        options.fixedFrameMs = 16;
        harness::Game game(options);
        TimeScenes(std::make_integer_sequence<int, 13>{});
        game.StartGameAt(scene);
        noDeath = 1;
        game.Press(kKeyZ);
        if (bossPhase) {
            game.RunFrames(60);
            scrollDistance = static_cast<float>(stage::DefinitionOf(scene)->boss.phaseFrom + 1);
        }
        frameMicros.clear();
        frameCounters.clear();
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(bossPhase ? kBossFrames : kApproachFrames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    MoveEveryTileForTests(false);
    Report(state);
}

// One boss fight at level 3, the ship firing from below: the boss at rest inside its phase,
// below its attack gate, through a whole round of its attacks.
constexpr boss_shot_test::Fight kBoss2Fight{scene::kStage2Alt, &boss2State, 1050, 140, 500};
constexpr boss_shot_test::Fight kFights[] = {
    boss_shot_test::kBoss1Fight, kBoss2Fight,
    boss_shot_test::kBoss7Fight, boss_shot_test::kBoss3Fight,
    boss_shot_test::kBoss4Fight, boss_shot_test::kBoss5Fight,
    boss_shot_test::kBoss6Fight, boss_shot_test::kBoss8Fight};
constexpr int kFightFrames = 2400;

void BM_BossFight(benchmark::State& state) {
    const boss_shot_test::Fight& fight = kFights[state.range(0)];
    MoveEveryTileForTests(state.range(1) != 0);
    for (auto _ : state) {
        harness::Options options;
        options.fixedFrameMs = 16;
        harness::Game game(options);
        TimeScenes(std::make_integer_sequence<int, 13>{});
        foughtBoss = nullptr;
        boss_shot_test::EnterFight(game, fight, 3, 0);
        foughtBoss = fight.boss;
        game.Press(kKeyZ);
        frameMicros.clear();
        frameCounters.clear();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFightFrames; ++f) {
            // Held below its gate and alive: the round of attacks goes on.
            if (fight.boss->hp <= 0 || fight.boss->hp > fight.hp) fight.boss->hp = fight.hp;
            game.RunFrames(1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    MoveEveryTileForTests(false);
    foughtBoss = nullptr;
    Report(state);
}

void Stages(benchmark::internal::Benchmark* b) {
    for (int everyTile : {0, 1})
        for (int scene : {scene::kStage1, scene::kStage2, scene::kStage2Alt, scene::kStage3,
                          scene::kStage4, scene::kStage4Alt, scene::kStage5, scene::kStage5Alt})
            for (int boss : {0, 1}) b->Args({scene, boss, everyTile});
}

void Fights(benchmark::internal::Benchmark* b) {
    for (int everyTile : {0, 1})
        for (int fight = 0; fight < static_cast<int>(std::size(kFights)); ++fight)
            b->Args({fight, everyTile});
}

}  // namespace

BENCHMARK(BM_StageFrames)
    ->Apply(Stages)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BossFight)
    ->Apply(Fights)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
