// Whole game frames of the 800x600 program on the headless platform, timed one by one: every
// stage from its first frame, then its boss phase, with the ship firing and not dying. Reports
// the median and the worst frame of each run (the scene's own work, presentation included), in
// the thread's processor time, so that a shared machine's other work does not count.
// Needs the generated data: TOLVANE_DATA_DIR names the build's bin folder.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "tests/harness/harness.h"

namespace {

constexpr int kKeyZ = 0x5A;  // fire
constexpr int kApproachFrames = 600;
constexpr int kBossFrames = 1200;

std::vector<double> frameMicros;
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
}

template <int... Scenes>
void TimeScenes(std::integer_sequence<int, Scenes...>) {
    kzSystem::GameHooks hooks = kzSystem::Hooks();
    ((timedScenes[Scenes] = hooks.scenes[Scenes],
      hooks.scenes[Scenes] = timedScenes[Scenes] ? TimedScene<Scenes> : nullptr),
     ...);
    kzSystem::SetGameHooks(hooks);
}

void Report(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
}

// One stage: its first frames (the music starts on the first), then its boss phase.
void BM_StageFrames(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    const bool bossPhase = state.range(1) != 0;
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
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(bossPhase ? kBossFrames : kApproachFrames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    Report(state, frameMicros);
}

void Stages(benchmark::internal::Benchmark* b) {
    for (int scene : {scene::kStage1, scene::kStage2, scene::kStage2Alt, scene::kStage3,
                      scene::kStage4, scene::kStage4Alt, scene::kStage5, scene::kStage5Alt})
        for (int boss : {0, 1}) b->Args({scene, boss});
}

}  // namespace

BENCHMARK(BM_StageFrames)
    ->Apply(Stages)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
