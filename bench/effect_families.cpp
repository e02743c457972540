// The table blends, the per-pixel effects and the row effects on a 440x480 picture (the
// 640x480 play field), each beside the plain keyed blit of the same picture.
#include <benchmark/benchmark.h>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "platform/platform.h"

namespace {

// Times the library's drawing effects and reports each as megapixels a second. Play-field
// benchmarks go through Run, which takes a shared 440x480 picture from Field, then draws it once
// per iteration. The tunnel and area benchmarks instead use a whole 800x600 back surface filled
// once by Frame800. Both setups run once per process and each sets its own screen size, so the
// order of registration decides which screen each group finds.
constexpr int kW = 440, kH = 480;

ImageHandle Field() {
    // Zero means not yet built; later benchmarks reuse the same screen and picture.
    static ImageHandle image = 0;
    if (image) return image;
    plat::OpenWindow("Tolvane");
    kzDraw::Screen(640, 480, 0);
    // Columns 100 to 540 are exactly kW wide, so a Put at x 100 fills the clip with nothing cut.
    kzDraw::SetClip(100, 0, 540, 480);
    image = kzDraw::CreateObject(kW, kH, 0);
    Surface16* s = kzDraw::ObjectSurface(image);
    // A picture with holes, as the game's are: about one pixel in eight transparent.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            s->Row(y)[x] = ((x ^ y) & 7) == 0 ? 0 : static_cast<uint16_t>(x * 37 + y * 101);
    frameSeconds = 1.0f / 60;
    return image;
}

template <class Draw>
void Run(benchmark::State& state, Draw draw) {
    const ImageHandle image = Field();
    for (auto _ : state) draw(image);
    // Pixels drawn divided by elapsed time: 1000 iterations of 440x480 in one second give 211.2
    // Mpx.
    state.counters["Mpx"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kW * kH / 1e6, benchmark::Counter::kIsRate);
    // Keeps the writes to the back surface from being optimised away.
    benchmark::DoNotOptimize(kzDraw::BackSurface()->pixels.data());
}

void BM_Put(benchmark::State& state) {
    Run(state, [](ImageHandle i) { kzDraw::Put(100, 0, i, 0, 0, kW, kH); });
}
void BM_PutFadeRamp(benchmark::State& state) {
    Run(state,
        [](ImageHandle i) { kzDraw::PutFadeRamp(100, 0, 4, 10, 20, 0, 8, 3, i, 0, 0, kW, kH); });
}
void BM_PutAlphaRamp(benchmark::State& state) {
    Run(state, [](ImageHandle i) {
        kzDraw::PutAlphaRamp(100, 0, 0.2f, 0.4f, 0.6f, 0, 8, 3, i, 0, 0, kW, kH);
    });
}
void BM_PutSoftEdge(benchmark::State& state) {
    Run(state, [](ImageHandle i) { kzDraw::PutSoftEdge(100, 0, i, 0, 0, kW, kH); });
}
void BM_PutWaveTiled(benchmark::State& state) {
    Run(state,
        [](ImageHandle i) { kzDraw::PutWaveTiled(0, 480, 12, 2, 90.0f, 30.0f, i, 0, 0, kW, kH); });
}

// The tunnel and the area effects over a whole 800x600 frame.
void Frame800() {
    static bool ready = false;
    if (ready) return;
    plat::OpenWindow("Tolvane");
    kzDraw::Screen(800, 600, 0);
    Surface16* back = kzDraw::BackSurface();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) back->Row(y)[x] = static_cast<uint16_t>(x * 77 + y * 3);
    ready = true;
}

void BM_DrawTunnel800(benchmark::State& state) {
    Frame800();
    const ImageHandle texture = kzDraw::CreateObject(256, 256, 0);
    for (int v = 0; v < 256; ++v)
        for (int u = 0; u < 256; ++u)
            kzDraw::ObjectSurface(texture)->Row(v)[u] = static_cast<uint16_t>(u * 257 + v);
    // The table holds 640 x 480 entries: the largest area it takes.
    kzDraw::BuildTunnel(256, 256, 640, 480, -1, -1, -1, 0, 0, 0);
    // A new turn each iteration shifts both texture offsets, so no two frames sample alike.
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        kzDraw::DrawTunnel(80, 60, turn, 2 * turn, texture);
    }
    state.counters["Mpx"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 640 * 480 / 1e6, benchmark::Counter::kIsRate);
    kzDraw::ReleaseObject(texture);
}
void BM_RiseAreaFade800(benchmark::State& state) {
    Frame800();
    for (auto _ : state) kzDraw::RiseAreaFade(1, 1, 1, 0, 0, 800, 599);
    // The count uses the same 800x599 area the call is given, so the rate matches the work.
    state.counters["Mpx"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 800 * 599 / 1e6, benchmark::Counter::kIsRate);
}
void BM_BlurArea800(benchmark::State& state) {
    Frame800();
    for (auto _ : state) kzDraw::BlurArea(0, 0, 800, 600);
    state.counters["Mpx"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 800 * 600 / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

// The 800x600 group runs first; Field later switches the screen to 640x480.
BENCHMARK(BM_DrawTunnel800);
BENCHMARK(BM_RiseAreaFade800);
BENCHMARK(BM_BlurArea800);
BENCHMARK(BM_Put);
BENCHMARK(BM_PutFadeRamp);
BENCHMARK(BM_PutAlphaRamp);
BENCHMARK(BM_PutSoftEdge);
BENCHMARK(BM_PutWaveTiled);
BENCHMARK_MAIN();
