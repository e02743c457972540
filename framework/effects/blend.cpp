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

#if defined(__SSE2__)
inline __m128i Mask(int bits) {
    return _mm_set1_epi16(static_cast<short>(bits));
}
// Channels of eight pixels with a free bit above each (its carry): summed with one add, then
// every channel that carried is filled with ones.
inline __m128i AddWithCarries(__m128i a, __m128i b, int channels, int carries) {
    const __m128i sum =
        _mm_add_epi16(_mm_and_si128(a, Mask(channels)), _mm_and_si128(b, Mask(channels)));
    const __m128i carried = _mm_and_si128(sum, Mask(carries));
    const __m128i full = _mm_sub_epi16(carried, _mm_srli_epi16(carried, 5));
    return _mm_and_si128(_mm_or_si128(sum, full), Mask(channels));
}
// The channel in the top bits, where the unsigned saturating add holds it by itself.
inline __m128i AddAtTop(__m128i a, __m128i b, int channel) {
    const __m128i sum =
        _mm_adds_epu16(_mm_and_si128(a, Mask(channel)), _mm_and_si128(b, Mask(channel)));
    return _mm_and_si128(sum, Mask(channel));
}

// The rule for eight pixels. In 5-6-5 the blue's carry lands in the green's dropped bit and the
// green's in red, which goes on its own; in 5-5-5 the red's lands in the unused bit, and green
// goes on its own.
template <uint16_t Unused>
inline __m128i AddEight(__m128i s, __m128i d) {
    __m128i sum;
    if constexpr (Unused == 0) {
        sum = _mm_or_si128(AddAtTop(s, d, 0xF800), AddWithCarries(s, d, 0x07DF, 0x0820));
    } else {
        const __m128i a = _mm_andnot_si128(_mm_srai_epi16(s, 15), s);
        const __m128i b = _mm_andnot_si128(_mm_srai_epi16(d, 15), d);
        sum = _mm_or_si128(AddWithCarries(a, b, 0x7C1F, 0x8020),
                           AddWithCarries(a, b, 0x03E0, 0x0400));
    }
    const __m128i keep = _mm_cmpeq_epi16(s, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, sum));
}
inline __m128i Load(const uint16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// The rule eight pixels at a time where SSE2 is there. A row's last part shorter than eight is
// the eight pixels that end the row, worked out from the frame before anything is stored: the
// pixels it shares with the step before get the same values again.
template <int RedShift5, int GreenShift5, uint16_t Unused>
void AddRowFast(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    static_assert((RedShift5 == 11 && GreenShift5 == 6 && Unused == 0) ||
                      (RedShift5 == 10 && GreenShift5 == 5 && Unused == 0x8000),
                  "5-6-5 or 5-5-5");
#if defined(__SSE2__)
    if (count >= 8) {
        const int tail = count - 8;
        const __m128i last = AddEight<Unused>(Load(src + tail), Load(dst + tail));
        for (int i = 0; i + 8 <= count; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             AddEight<Unused>(Load(src + i), Load(dst + i)));
        if (count % 8 != 0) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + tail), last);
        return;
    }
#endif
    AddRow<RedShift5, GreenShift5, Unused>(dst, src, count);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KZ_WIDE_ADD 1
// The same rule sixteen pixels a step, in the compiler's own vectors, for processors with
// AVX2. There is no saturating add in them: the top channel's overflow is where the sum came
// out below an operand.
typedef uint16_t Wide __attribute__((vector_size(32)));
typedef int16_t WideSigned __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline Wide AddWithCarries(Wide a, Wide b,
                                                                       uint16_t channels,
                                                                       uint16_t carries) {
    const Wide sum = (a & channels) + (b & channels);
    const Wide carried = sum & carries;
    return (sum | (carried - (carried >> 5))) & channels;
}

template <uint16_t Unused>
[[gnu::target("avx2"), gnu::always_inline]] inline Wide AddSixteen(Wide s, Wide d) {
    Wide sum;
    if constexpr (Unused == 0) {
        const Wide a = s & 0xF800, top = a + (d & 0xF800);
        sum = ((top | reinterpret_cast<Wide>(top < a)) & 0xF800) |
              AddWithCarries(s, d, 0x07DF, 0x0820);
    } else {
        const Wide a = s & ~reinterpret_cast<Wide>(reinterpret_cast<WideSigned>(s) >> 15);
        const Wide b = d & ~reinterpret_cast<Wide>(reinterpret_cast<WideSigned>(d) >> 15);
        sum = AddWithCarries(a, b, 0x7C1F, 0x8020) | AddWithCarries(a, b, 0x03E0, 0x0400);
    }
    const Wide keep = reinterpret_cast<Wide>(s == 0);
    return (keep & d) | (~keep & sum);
}

[[gnu::target("avx2"), gnu::always_inline]] inline Wide LoadWide(const uint16_t* p) {
    Wide v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// As AddRowFast, sixteen at a time; rows shorter than sixteen go eight at a time.
template <int RedShift5, int GreenShift5, uint16_t Unused>
[[gnu::target("avx2")]] void AddRowWide(uint16_t* __restrict dst, const uint16_t* __restrict src,
                                        int count) {
    if (count < 16) {
        AddRowFast<RedShift5, GreenShift5, Unused>(dst, src, count);
        return;
    }
    const int tail = count - 16;
    const Wide last = AddSixteen<Unused>(LoadWide(src + tail), LoadWide(dst + tail));
    for (int i = 0; i + 16 <= count; i += 16) {
        const Wide sum = AddSixteen<Unused>(LoadWide(src + i), LoadWide(dst + i));
        std::memcpy(dst + i, &sum, sizeof sum);
    }
    if (count % 16 != 0) std::memcpy(dst + tail, &last, sizeof last);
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
