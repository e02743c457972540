// Software sprites against SDL2's own additive blit on the same 5-6-5 surfaces, and a busy
// frame of the game: 300 rotated bullets and 100 additive explosion frames at 800x600.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_random.h"
#include "platform/platform.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;

// A sprite like the game's: a round blob of colour on value 0.
uint16_t SpritePixel(int x, int y, int n) {
    const int dx = 2 * x - n + 1, dy = 2 * y - n + 1;
    if (dx * dx + dy * dy > n * n) return 0;
    return static_cast<uint16_t>(((x * 31 / n) << 11) | ((y * 63 / n) << 5) | ((x + y) & 31));
}

void SetUpScreen() {
    static bool ready = false;
    if (ready) return;
    plat::OpenWindow("Tolvane");
    kzDraw::Screen(kScreenW, kScreenH, 0);
    kzDraw::SetClip(180, 0, 620, 600);  // the 800x600 play field
    ready = true;
}

ImageHandle MakeSprite(int n) {
    const ImageHandle image = kzDraw::CreateObject(n, n, 0);
    Surface16* s = kzDraw::ObjectSurface(image);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) s->Row(y)[x] = SpritePixel(x, y, n);
    return image;
}

// Positions spread over the play field, the same for every run.
std::vector<std::pair<int, int>> Positions(int count, int n) {
    kzRandom::Seed(7);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i) {
        const int x = 180 + kzRandom::Rand() % (440 - n);
        const int y = kzRandom::Rand() % (600 - n);
        out.emplace_back(x, y);
    }
    return out;
}

void Rate(benchmark::State& state, int pixelsPerIteration) {
    state.counters["Mpx"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * pixelsPerIteration / 1e6,
                           benchmark::Counter::kIsRate);
}

void BM_PutAdd(benchmark::State& state) {
    SetUpScreen();
    const int n = static_cast<int>(state.range(0));
    const ImageHandle image = MakeSprite(n);
    const auto at = Positions(256, n);
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = at[i++ & 255];
        kzDraw::PutAdd(x, y, image, 0, 0, n, n);
    }
    Rate(state, n * n);
    benchmark::DoNotOptimize(kzDraw::BackSurface()->pixels.data());
    kzDraw::ReleaseObject(image);
}

void BM_PutRotate(benchmark::State& state) {
    SetUpScreen();
    const int n = static_cast<int>(state.range(0));
    const ImageHandle image = MakeSprite(n);
    const auto at = Positions(256, n);
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = at[i & 255];
        kzDraw::PutRotate(x, y, x + n, y + n, static_cast<int>(i * 7 % 360), image, 0, 0, n, n);
        ++i;
    }
    Rate(state, n * n);
    benchmark::DoNotOptimize(kzDraw::BackSurface()->pixels.data());
    kzDraw::ReleaseObject(image);
}

// SDL's additive blit of the same sprite onto a 5-6-5 surface of the screen's size; value 0
// is made transparent with a colour key, as our sprites treat it.
void BM_SdlBlitAdd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SDL_Surface* dst =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 16, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, n, n, 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < n; ++y) {
        auto* row =
            reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < n; ++x) row[x] = SpritePixel(x, y, n);
    }
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_ADD);
    SDL_SetColorKey(src, SDL_TRUE, 0);
    SDL_Rect clip{180, 0, 440, 600};
    SDL_SetClipRect(dst, &clip);
    const auto at = Positions(256, n);
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = at[i++ & 255];
        SDL_Rect where{x, y, n, n};
        SDL_BlitSurface(src, nullptr, dst, &where);
    }
    Rate(state, n * n);
    benchmark::DoNotOptimize(dst->pixels);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// One busy frame: 300 rotated 30x30 bullets and 100 additive 80x80 explosion frames.
void BM_BusyFrame(benchmark::State& state) {
    SetUpScreen();
    const ImageHandle bullet = MakeSprite(30);
    const ImageHandle explosion = MakeSprite(80);
    const auto bullets = Positions(300, 30);
    const auto explosions = Positions(100, 80);
    int turn = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < bullets.size(); ++k) {
            const auto [x, y] = bullets[k];
            kzDraw::PutRotate(x, y, x + 30, y + 30, turn + static_cast<int>(k) * 13, bullet, 0, 0,
                              30, 30);
        }
        for (const auto& [x, y] : explosions) kzDraw::PutAdd(x, y, explosion, 0, 0, 80, 80);
        turn += 3;
    }
    Rate(state, 300 * 30 * 30 + 100 * 80 * 80);
    benchmark::DoNotOptimize(kzDraw::BackSurface()->pixels.data());
}

BENCHMARK(BM_PutAdd)->Arg(30)->Arg(60);
BENCHMARK(BM_SdlBlitAdd)->Arg(30)->Arg(60);
BENCHMARK(BM_PutRotate)->Arg(30)->Arg(60);
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
