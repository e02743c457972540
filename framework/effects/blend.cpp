// Additive and translucent sprites: the two blends the game draws its shots, bullets and
// explosions with.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

// Kept to 16 bits throughout, with the shifts known at compile time, so that the compiler works
// on eight pixels at a time.
template <int Shift>
inline uint16_t Channel(uint16_t p) {
    return static_cast<uint16_t>((p >> Shift) & 31);
}
// A sum of two 5-bit values (at most 62) held at 31: bit 5 set turns into all ones.
inline uint16_t Saturate(uint16_t sum) {
    return static_cast<uint16_t>((sum | static_cast<uint16_t>(0 - (sum >> 5))) & 31);
}

// The additive rule for one layout: min(a + b, 31) on the 5-bit channels, placed back in the
// top bits of each channel. Pixels with a bit outside the layout split into black, as in the
// tables.
template <int RedShift5, int GreenShift5, uint16_t Unused>
void AddRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = src[i];
        const uint16_t d = dst[i];
        const uint16_t a = (s & Unused) ? 0 : s;
        const uint16_t b = (d & Unused) ? 0 : d;
        const auto sum = static_cast<uint16_t>(
            (Saturate(Channel<RedShift5>(a) + Channel<RedShift5>(b)) << RedShift5) |
            (Saturate(Channel<GreenShift5>(a) + Channel<GreenShift5>(b)) << GreenShift5) |
            Saturate(Channel<0>(a) + Channel<0>(b)));
        dst[i] = s != 0 ? sum : d;
    }
}

// The rule many pixels a step, in the compiler's vector types: eight pixels in 16 bytes (SSE2)
// and sixteen in 32 (AVX2, chosen at run time). These helpers are always inlined into the rows
// below, so that the 32-byte ones only ever run inside the AVX2 rows: the warning about passing
// such vectors between functions built without AVX concerns calls that never happen. It is
// given where the templates are made, at the end of the file, so it stays off to the end.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef uint16_t Lanes8 __attribute__((vector_size(16)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));

// Channels with a free bit above each (its carry): summed with one add, then every channel
// that carried is filled with ones.
template <class V>
[[gnu::always_inline]] inline V AddWithCarries(V a, V b, uint16_t channels, uint16_t carries) {
    const V sum = (a & channels) + (b & channels);
    const V carried = sum & carries;
    return (sum | (carried - (carried >> 5))) & channels;
}

// The channel in the top bits, held at its top by a saturating add. The vector types have
// none: the sum is filled with ones where it came out below an operand.
template <class V>
[[gnu::always_inline]] inline V AddAtTop(V a, V b, uint16_t channel) {
    const V top = (a & channel) + (b & channel);
    return (top | reinterpret_cast<V>(top < (a & channel))) & channel;
}
#if defined(__SSE2__)
// Eight pixels: SSE2's own saturating add.
[[gnu::always_inline]] inline Lanes8 AddAtTop(Lanes8 a, Lanes8 b, uint16_t channel) {
    const __m128i sum = _mm_adds_epu16(reinterpret_cast<__m128i>(a & channel),
                                       reinterpret_cast<__m128i>(b & channel));
    return reinterpret_cast<Lanes8>(sum) & channel;
}
#endif

// The rule for a vector of pixels. In 5-6-5 the blue's carry lands in the green's dropped bit
// and the green's in red, which goes on its own; in 5-5-5 the red's lands in the unused bit,
// and green goes on its own. A pixel with the unused bit set counts as black.
template <class V, uint16_t Unused>
[[gnu::always_inline]] inline V AddLanes(V s, V d) {
    V sum;
    if constexpr (Unused == 0) {
        sum = AddAtTop(s, d, 0xF800) | AddWithCarries(s, d, 0x07DF, 0x0820);
    } else {
        const V a = s & ((s >> 15) - 1), b = d & ((d >> 15) - 1);  // top bit set: 0
        sum = AddWithCarries(a, b, 0x7C1F, 0x8020) | AddWithCarries(a, b, 0x03E0, 0x0400);
    }
    const V keep = reinterpret_cast<V>(s == 0);
    return (keep & d) | (~keep & sum);
}

template <class V>
[[gnu::always_inline]] inline V Load(const uint16_t* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A row of at least one vector's pixels. Its last part shorter than a vector is the vector that
// ends the row, worked out from the frame before anything is stored: the pixels it shares with
// the step before get the same values again.
template <class V, uint16_t Unused>
[[gnu::always_inline]] inline void AddRowLanes(uint16_t* __restrict dst,
                                               const uint16_t* __restrict src, int count) {
    constexpr int kLanes = sizeof(V) / 2;
    const int tail = count - kLanes;
    const V last = AddLanes<V, Unused>(Load<V>(src + tail), Load<V>(dst + tail));
    for (int i = 0; i + kLanes <= count; i += kLanes) {
        const V sum = AddLanes<V, Unused>(Load<V>(src + i), Load<V>(dst + i));
        std::memcpy(dst + i, &sum, sizeof sum);
    }
    if (count % kLanes != 0) std::memcpy(dst + tail, &last, sizeof last);
}

// Eight pixels a step; rows shorter than that pixel by pixel.
template <int RedShift5, int GreenShift5, uint16_t Unused>
void AddRowFast(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    static_assert((RedShift5 == 11 && GreenShift5 == 6 && Unused == 0) ||
                      (RedShift5 == 10 && GreenShift5 == 5 && Unused == 0x8000),
                  "5-6-5 or 5-5-5");
    if (count >= 8)
        AddRowLanes<Lanes8, Unused>(dst, src, count);
    else
        AddRow<RedShift5, GreenShift5, Unused>(dst, src, count);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KZ_WIDE_ADD 1
// Sixteen pixels a step where the processor has AVX2; rows shorter than that eight at a time.
template <int RedShift5, int GreenShift5, uint16_t Unused>
[[gnu::target("avx2")]] void AddRowWide(uint16_t* __restrict dst, const uint16_t* __restrict src,
                                        int count) {
    if (count >= 16)
        AddRowLanes<Lanes16, Unused>(dst, src, count);
    else
        AddRowFast<RedShift5, GreenShift5, Unused>(dst, src, count);
}
#endif

bool narrowAddForTests = false;

// The widest rule of a layout the processor runs.
template <int RedShift5, int GreenShift5, uint16_t Unused>
void (*AddRowFor())(uint16_t*, const uint16_t*, int) {
#ifdef KZ_WIDE_ADD
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && !narrowAddForTests) return AddRowWide<RedShift5, GreenShift5, Unused>;
#endif
    return AddRowFast<RedShift5, GreenShift5, Unused>;
}

// Any other layout: straight from the tables.
void AddRowByTables(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = src[i];
        if (s == 0) continue;
        const PixelSplit a = pixelSplitTable[s];
        const PixelSplit b = pixelSplitTable[dst[i]];
        dst[i] = addBlendTable[0][0][a.r][b.r] | addBlendTable[1][0][a.g][b.g] |
                 addBlendTable[2][0][a.b][b.b];
    }
}

}  // namespace

int PutHalf(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const auto mask = static_cast<uint16_t>(halfMask);
    return effects::RunLockedEffect(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [mask](uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
            // Each operand loses its lowest channel bit, so the sum never carries over.
            for (int i = 0; i < count; ++i) {
                const uint16_t s = src[i];
                const uint16_t d = dst[i];
                const auto half = static_cast<uint16_t>(((s >> 1) & mask) + ((d >> 1) & mask));
                dst[i] = s != 0 ? half : d;
            }
        });
}

int PutAdd(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    void (*row)(uint16_t*, const uint16_t*, int) = AddRowByTables;
    if (redShift5 == 11 && greenShift5 == 6 && blueShift5 == 0 && rgbMask == 0xFFFF)
        row = AddRowFor<11, 6, 0>();
    else if (redShift5 == 10 && greenShift5 == 5 && blueShift5 == 0 && rgbMask == 0x7FFF)
        row = AddRowFor<10, 5, 0x8000>();
    return effects::RunLockedEffect(x, y, image, srcLeft, srcTop, srcRight, srcBottom, row);
}

bool UseNarrowAddForTests(bool on) {
    narrowAddForTests = on;
#ifdef KZ_WIDE_ADD
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

}  // namespace kzDraw
