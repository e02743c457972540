// Keyed blits by a picture's runs of drawn pixels: the runs and their pixels laid out once,
// then each blit copies only what it draws, a run at a time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"

namespace kzDraw {
namespace {

int forcedBlock = 0;  // test hook: 0, the widest the processor has

// A register's worth of bytes for each width copied at once.
template <size_t kBytes>
struct Block;
template <>
struct Block<64> {
    typedef unsigned char Type __attribute__((vector_size(64)));
};
template <>
struct Block<32> {
    typedef unsigned char Type __attribute__((vector_size(32)));
};
template <>
struct Block<16> {
    typedef unsigned char Type __attribute__((vector_size(16)));
};
template <>
struct Block<8> {
    using Type = uint64_t;
};
template <>
struct Block<4> {
    using Type = uint32_t;
};

// One block through a register of its width.
template <size_t kBytes>
[[gnu::always_inline]] inline void CopyBlock(unsigned char* d, const unsigned char* s) {
    typename Block<kBytes>::Type v;
    static_assert(sizeof v == kBytes);
    std::memcpy(&v, s, kBytes);
    std::memcpy(d, &v, kBytes);
}

// bytes >= 2 of a run: whole blocks and a last block ending with the run (overlapping what
// was stored already); shorter runs by halves of the block, down to one pixel. No calls and
// no masks: a sprite's runs are mostly a few dozen pixels.
template <size_t kBytes>
[[gnu::always_inline]] inline void CopyBytes(unsigned char* d, const unsigned char* s,
                                             size_t bytes) {
    if (bytes >= kBytes) {
        for (size_t i = 0; i + kBytes < bytes; i += kBytes) CopyBlock<kBytes>(d + i, s + i);
        CopyBlock<kBytes>(d + bytes - kBytes, s + bytes - kBytes);
        return;
    }
    if constexpr (kBytes > 4) {
        CopyBytes<kBytes / 2>(d, s, bytes);
    } else {
        std::memcpy(d, s, 2);
    }
}

// The picture's runs for the rectangle (sl, st, w, h) onto dst at (x, y): rows the whole
// width of the picture copy every run; others cut each run to [sl, sl + w).
template <size_t kBytes>
[[gnu::always_inline]] inline void DrawRuns(Surface16& dst, int x, int y, const Surface16& src,
                                            int sl, int st, int w, int h) {
    const KeyRuns& k = src.keyRuns;
    const size_t pitch = static_cast<size_t>(dst.pitch / 2);
    const KeyRuns::Run* runs = k.runs.data();
    const uint16_t* pixels = k.pixels.data();
    const uint32_t* rowStart = k.rowStart.data() + st;
    uint16_t* out = dst.Row(y) + x;
    auto copy = [](uint16_t* d, const uint16_t* s, int n) {
        CopyBytes<kBytes>(reinterpret_cast<unsigned char*>(d),
                          reinterpret_cast<const unsigned char*>(s), static_cast<size_t>(n) * 2);
    };
    if (sl == 0 && w == src.width) {
        for (int row = 0; row < h; ++row, out += pitch)
            for (const KeyRuns::Run *r = runs + rowStart[row], *end = runs + rowStart[row + 1];
                 r != end; ++r)
                copy(out + r->first, pixels + r->pixel, r->end - r->first);
        return;
    }
    const int sr = sl + w;
    for (int row = 0; row < h; ++row, out += pitch) {
        const KeyRuns::Run *r = runs + rowStart[row], *end = runs + rowStart[row + 1];
        while (r != end && r->end <= sl) ++r;
        for (; r != end && r->first < sr; ++r) {
            const int first = std::max<int>(r->first, sl);
            const int last = std::min<int>(r->end, sr);
            copy(out + (first - sl), pixels + r->pixel + (first - r->first), last - first);
        }
    }
}

using DrawFunction = void (*)(Surface16&, int, int, const Surface16&, int, int, int, int);

void Draw16(Surface16& dst, int x, int y, const Surface16& src, int sl, int st, int w, int h) {
    DrawRuns<16>(dst, x, y, src, sl, st, w, h);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KZ_WIDE_BLOCKS 1
[[gnu::target("avx2")]] void Draw32(Surface16& dst, int x, int y, const Surface16& src, int sl,
                                    int st, int w, int h) {
    DrawRuns<32>(dst, x, y, src, sl, st, w, h);
}

[[gnu::target("avx512f")]] void Draw64(Surface16& dst, int x, int y, const Surface16& src, int sl,
                                       int st, int w, int h) {
    DrawRuns<64>(dst, x, y, src, sl, st, w, h);
}
#endif

// The block width and its draw, for a width the processor has (0: its widest).
DrawFunction DrawFor(int block) {
#ifdef KZ_WIDE_BLOCKS
    static const bool has64 = __builtin_cpu_supports("avx512f");
    static const bool has32 = __builtin_cpu_supports("avx2");
    if (has64 && (block == 0 || block == 64)) return Draw64;
    if (has32 && (block == 0 || block == 32)) return Draw32;
#endif
    return block == 0 || block == 16 ? Draw16 : nullptr;
}

// The first column from x on whose pixel is the key (kKey) or is not (!kKey); width if none.
// Eight pixels a compare: a big picture's runs are made in a frame when it has changed.
template <bool kKey>
int ScanRow(const uint16_t* row, int x, int width, uint16_t key) {
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi16(static_cast<short>(key));
    for (; x + 8 <= width; x += 8) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        // Two bits a pixel, set where it is the key.
        unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(pixels, keys)));
        if (!kKey) found ^= 0xFFFFu;
        if (found != 0) return x + __builtin_ctz(found) / 2;
    }
#endif
    while (x < width && (row[x] == key) != kKey) ++x;
    return x;
}

}  // namespace

namespace internal {

void BuildKeyRuns(const Surface16& src, KeyRuns& runs) {
    const uint16_t key = src.colorKey;
    runs.key = key;
    runs.rowStart.assign(static_cast<size_t>(src.height) + 1, 0);
    runs.runs.clear();
    runs.pixels.clear();
    for (int y = 0; y < src.height; ++y) {
        runs.rowStart[static_cast<size_t>(y)] = static_cast<uint32_t>(runs.runs.size());
        const uint16_t* row = src.Row(y);
        int x = 0;
        while (x < src.width) {
            x = ScanRow<false>(row, x, src.width, key);
            if (x == src.width) break;
            const int first = x;
            x = ScanRow<true>(row, x, src.width, key);
            runs.runs.push_back({static_cast<uint32_t>(runs.pixels.size()),
                                 static_cast<uint16_t>(first), static_cast<uint16_t>(x)});
            runs.pixels.insert(runs.pixels.end(), row + first, row + x);
        }
    }
    runs.rowStart[static_cast<size_t>(src.height)] = static_cast<uint32_t>(runs.runs.size());
    runs.ready = true;
}

void DrawKeyRuns(Surface16& dst, int x, int y, const Surface16& src, int sl, int st, int w, int h) {
    static const DrawFunction widest = DrawFor(0);
    (forcedBlock == 0 ? widest : DrawFor(forcedBlock))(dst, x, y, src, sl, st, w, h);
}

}  // namespace internal

bool UseKeyRunBlockForTests(int bytes) {
    if (bytes != 0 && !DrawFor(bytes)) return false;
    forcedBlock = bytes;
    return true;
}

}  // namespace kzDraw
