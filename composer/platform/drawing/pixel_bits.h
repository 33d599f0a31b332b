#pragma once
// Eight 32-bit pixels at a time into bits: how pictures of two colours are packed.

#include <QRgb>
#include <QtGlobal>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cm {

// Bit i of the result is bit 7 - i of the byte: pixels come left to right, bits high to low.
inline constexpr std::array<uchar, 256> kReversed = [] {
    std::array<uchar, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (int i = 0; i < 8; ++i) r |= ((b >> i) & 1U) << (7 - i);
        table[b] = static_cast<uchar>(r);
    }
    return table;
}();

// Of `count` pixels (at most 8): bit i set where pixel i differs from `first`, and in `stray`
// where it is neither colour.
struct PixelBits {
    unsigned other = 0;
    unsigned stray = 0;
};

[[gnu::always_inline]] inline PixelBits pixelBits(const QRgb* pixels, int count, QRgb first,
                                                  QRgb second) {
    PixelBits bits;
#ifdef __SSE2__
    if (count == 8) {
        const __m128i f = _mm_set1_epi32(static_cast<int>(first));
        const __m128i s = _mm_set1_epi32(static_cast<int>(second));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4));
        const auto mask = [](__m128i lanes) {
            return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(lanes)));
        };
        const unsigned isFirst = mask(_mm_cmpeq_epi32(a, f)) | mask(_mm_cmpeq_epi32(b, f)) << 4;
        const unsigned isSecond = mask(_mm_cmpeq_epi32(a, s)) | mask(_mm_cmpeq_epi32(b, s)) << 4;
        bits.other = ~isFirst & 0xFFU;
        bits.stray = ~(isFirst | isSecond) & 0xFFU;
        return bits;
    }
#endif
    for (int i = 0; i < count; ++i) {
        bits.other |= unsigned(pixels[i] != first) << i;
        bits.stray |= unsigned(pixels[i] != first && pixels[i] != second) << i;
    }
    return bits;
}

}  // namespace cm
