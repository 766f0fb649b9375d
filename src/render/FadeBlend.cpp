#include "render/FadeBlend.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PEMOLA_FADE_AVX2 1
#endif

namespace render {
namespace {

// Two channels at a time in the halves of a word: x * a + y * b per
// channel, then divided by 255 as (t + t / 256 + 128) / 256.
uint32_t Mix(uint32_t x, uint32_t a, uint32_t y, uint32_t b) {
  constexpr uint32_t Low = 0x00FF00FFu;
  uint32_t rb = (x & Low) * a + (y & Low) * b;
  rb = ((rb + ((rb >> 8) & Low) + 0x00800080u) >> 8) & Low;
  uint32_t ag = ((x >> 8) & Low) * a + ((y >> 8) & Low) * b;
  ag = (ag + ((ag >> 8) & Low) + 0x00800080u) & ~Low;
  return ag | rb;
}

void FadeRowPlain(uint32_t* dst, const uint32_t* under, const uint32_t* over, int count, int alpha) {
  const auto a = static_cast<uint32_t>(alpha);
  for (int i = 0; i < count; ++i) dst[i] = Mix(over[i], a, under[i], 255 - a);
}

#ifdef PEMOLA_FADE_AVX2
// Both pictures are asked for this far ahead of the pixels being mixed:
// on its own the processor fetched too few of their lines at a time to
// keep up. Measured, a fade frame at 3840 x 2160 took 7.6 to 8.1 ms
// without and 4.8 to 6.3 ms with; smaller screens did not change.
constexpr uintptr_t ReadAhead = 2048;

void FetchAhead(const uint32_t* row, int i) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(row + i) + ReadAhead), _MM_HINT_T0);
}

// The same sums in 16-bit lanes, eight pixels at a time.
__attribute__((target("avx2"))) void FadeRowAvx2(uint32_t* dst, const uint32_t* under, const uint32_t* over,
                                                 int count, int alpha) {
  const __m256i low = _mm256_set1_epi32(0x00FF00FF);
  const __m256i half = _mm256_set1_epi16(0x80);
  const __m256i a = _mm256_set1_epi16(static_cast<short>(alpha));
  const __m256i b = _mm256_set1_epi16(static_cast<short>(255 - alpha));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    if (i % 16 == 0) {  // once per 64-byte line
      FetchAhead(over, i);
      FetchAhead(under, i);
    }
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + i));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + i));
    __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(x, low), a),
                                  _mm256_mullo_epi16(_mm256_and_si256(y, low), b));
    __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(x, 8), a),
                                  _mm256_mullo_epi16(_mm256_srli_epi16(y, 8), b));
    rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half), 8);
    ag = _mm256_andnot_si256(low, _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(ag, rb));
  }
  FadeRowPlain(dst + i, under + i, over + i, count - i, alpha);
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

int FadeAlpha(double opacity) {
  const int in256ths = static_cast<int>(opacity * 256);
  return in256ths <= 0 ? 0 : in256ths >= 256 ? 255 : (in256ths * 255) >> 8;
}

void FadeRow(uint32_t* dst, const uint32_t* under, const uint32_t* over, int count, int alpha) {
#ifdef PEMOLA_FADE_AVX2
  if (HasAvx2()) return FadeRowAvx2(dst, under, over, count, alpha);
#endif
  FadeRowPlain(dst, under, over, count, alpha);
}

}  // namespace render
