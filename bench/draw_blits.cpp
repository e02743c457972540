// Our keyed and opaque blits against SDL's own blitter on the same 16-bit pictures.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "platform/headless/headless.h"

namespace {

// A picture with a round opaque body and a keyed (0) surround, like a game sprite.
std::vector<uint16_t> SpritePixels(int w, int h) {
    std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
    const int cx = w / 2, cy = h / 2, r2 = (w < h ? w : h) * (w < h ? w : h) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - cx, dy = y - cy;
            pixels[static_cast<size_t>(y) * w + x] =
                dx * dx + dy * dy <= r2
                    ? static_cast<uint16_t>(0x0841 + ((x * 37 + y * 11) & 0x7BCF))
                    : 0;
        }
    return pixels;
}

struct Screen {
    Screen() {
        plat::headless::Reset();
        plat::OpenWindow("bench");
        kzDraw::Screen(640, 480, 2);
        kzDraw::SetClip(0, 0, 640, 480);
    }
    ~Screen() { kzDraw::Release(); }
};

ImageHandle MakeSprite(int w, int h) {
    const ImageHandle handle = kzDraw::CreateObject(w, h, 1);
    kzDraw::ObjectSurface(handle)->pixels = SpritePixels(w, h);
    return handle;
}

// Pixels a second (items_per_second): 1G/s is 1000 megapixels a second.
void Count(benchmark::State& state, int w, int h) {
    const double pixels = static_cast<double>(w) * h;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * pixels));
}

// Third argument: the block width the runs are copied in, 0 for the widest the processor has
// (16 bytes is what every x86-64 processor has).
void BM_OurPutKeyed(benchmark::State& state) {
    Screen screen;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!kzDraw::UseKeyRunBlockForTests(static_cast<int>(state.range(2)))) {
        state.SkipWithError("the processor lacks that block width");
        return;
    }
    const ImageHandle sprite = MakeSprite(w, h);
    for (auto _ : state) {
        kzDraw::Put(100, 0, sprite, 0, 0, w, h);
        benchmark::ClobberMemory();
    }
    kzDraw::UseKeyRunBlockForTests(0);
    Count(state, w, h);
}

// The floor under any keyed blit of the sprite: each row's drawn span memcpy'd into the same
// place without a key (the sprite's rows are one span each), and the same bytes as one block.
void BareCopy(benchmark::State& state, bool rows) {
    Screen screen;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::vector<uint16_t> pixels = SpritePixels(w, h);
    struct Span {
        size_t from, to, count;
    };
    std::vector<Span> spans;
    size_t total = 0;
    for (int y = 0; y < h; ++y) {
        const uint16_t* row = pixels.data() + static_cast<size_t>(y) * w;
        int first = 0, end = w;
        while (first < w && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        if (first == end) continue;
        const size_t count = static_cast<size_t>(end - first);
        spans.push_back({static_cast<size_t>(y) * w + first,
                         static_cast<size_t>(y) * 640 + 100 + first, count});
        total += count;
    }
    uint16_t* back = kzDraw::BackSurface()->pixels.data();
    for (auto _ : state) {
        if (rows)
            for (const Span& s : spans)
                std::memcpy(back + s.to, pixels.data() + s.from, s.count * 2);
        else
            std::memcpy(back, pixels.data(), total * 2);
        benchmark::ClobberMemory();
    }
    Count(state, w, h);
}

void BM_BareRowCopy(benchmark::State& state) {
    BareCopy(state, true);
}
void BM_BareBlockCopy(benchmark::State& state) {
    BareCopy(state, false);
}

void BM_OurPutOpaqueFullScreen(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        kzDraw::PutOpaque(0, 0, 1, 0, 0, 640, 480);
        benchmark::ClobberMemory();
    }
    Count(state, 640, 480);
}

SDL_Surface* Wrap(Surface16& s) {
    return SDL_CreateRGBSurfaceWithFormatFrom(s.pixels.data(), s.width, s.height, 16, s.pitch,
                                              SDL_PIXELFORMAT_RGB565);
}

// SDL's plain colour key, or with rle its run-length accelerated one (SDL_RLEACCEL), what an
// SDL program would use for sprites.
void SdlBlitKeyed(benchmark::State& state, bool rle) {
    Screen screen;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const ImageHandle sprite = MakeSprite(w, h);
    SDL_Surface* src = Wrap(*kzDraw::ObjectSurface(sprite));
    SDL_Surface* dst = Wrap(*kzDraw::BackSurface());
    SDL_SetColorKey(src, SDL_TRUE, 0);
    if (rle) SDL_SetSurfaceRLE(src, 1);
    SDL_Rect from{0, 0, w, h};
    for (auto _ : state) {
        SDL_Rect to{100, 0, w, h};
        SDL_BlitSurface(src, &from, dst, &to);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    Count(state, w, h);
}

void BM_SdlBlitKeyed(benchmark::State& state) {
    SdlBlitKeyed(state, false);
}
void BM_SdlBlitKeyedRle(benchmark::State& state) {
    SdlBlitKeyed(state, true);
}

void BM_SdlBlitOpaqueFullScreen(benchmark::State& state) {
    Screen screen;
    SDL_Surface* src = Wrap(*kzDraw::ObjectSurface(1));
    SDL_Surface* dst = Wrap(*kzDraw::BackSurface());
    for (auto _ : state) {
        SDL_Rect to{0, 0, 640, 480};
        SDL_BlitSurface(src, nullptr, dst, &to);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    Count(state, 640, 480);
}

}  // namespace

BENCHMARK(BM_OurPutKeyed)
    ->ArgsProduct({{60}, {60}, {0, 16, 32}})
    ->ArgsProduct({{440}, {480}, {0, 16, 32}});
BENCHMARK(BM_SdlBlitKeyed)->Args({60, 60})->Args({440, 480});
BENCHMARK(BM_SdlBlitKeyedRle)->Args({60, 60})->Args({440, 480});
BENCHMARK(BM_BareRowCopy)->Args({60, 60})->Args({440, 480});
BENCHMARK(BM_BareBlockCopy)->Args({60, 60})->Args({440, 480});
BENCHMARK(BM_OurPutOpaqueFullScreen);
BENCHMARK(BM_SdlBlitOpaqueFullScreen);

BENCHMARK_MAIN();
