#include "platform/FadeBlend.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PEMOLA_FADE_AVX2 1
#endif

namespace platform {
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
// From this many bytes written on, a fade's pixels are stored past the
// caches: the processor then need not read each line of the frame before
// writing it. Mixing the rows of 3840 x 2160 pictures against a memcpy of
// them, in one process, took 1.21-1.24x with cached stores and 0.99-1.01x
// streamed. Reading ahead, which streaming makes slower still (1.5x), is
// left out: without it the cached mix of 1280 x 800 and 1920 x 1080 took
// 0.85-0.93x instead of 0.95-1.17x. Streamed, those were no faster.
constexpr size_t StreamBytes = size_t(16) << 20;

// The same sums in 16-bit lanes, eight pixels at a time.
__attribute__((target("avx2"))) __m256i Mix8(__m256i x, __m256i y, __m256i a, __m256i b) {
  const __m256i low = _mm256_set1_epi32(0x00FF00FF);
  const __m256i half = _mm256_set1_epi16(0x80);
  __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(x, low), a),
                                _mm256_mullo_epi16(_mm256_and_si256(y, low), b));
  __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(x, 8), a),
                                _mm256_mullo_epi16(_mm256_srli_epi16(y, 8), b));
  rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half), 8);
  ag = _mm256_andnot_si256(low, _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half));
  return _mm256_or_si256(ag, rb);
}

// Streamed stores need 32-byte boundaries: the pixels before the first
// boundary are mixed one by one. A row's streamed stores are complete
// only after a fence.
template <bool Stream>
__attribute__((target("avx2"))) void FadeRowAvx2(uint32_t* dst, const uint32_t* under, const uint32_t* over,
                                                 int count, int alpha) {
  const __m256i a = _mm256_set1_epi16(static_cast<short>(alpha));
  const __m256i b = _mm256_set1_epi16(static_cast<short>(255 - alpha));
  int i = 0;
  if (Stream) {
    i = std::min(count, static_cast<int>((32 - (reinterpret_cast<uintptr_t>(dst) & 31)) & 31) / 4);
    FadeRowPlain(dst, under, over, i, alpha);
  }
  for (; i + 8 <= count; i += 8) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + i));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + i));
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    if (Stream) {
      _mm256_stream_si256(out, Mix8(x, y, a, b));
    } else {
      _mm256_storeu_si256(out, Mix8(x, y, a, b));
    }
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
  if (HasAvx2()) return FadeRowAvx2<false>(dst, under, over, count, alpha);
#endif
  FadeRowPlain(dst, under, over, count, alpha);
}

void FadeArea(PixelRows<uint32_t> dst, PixelRows<const uint32_t> under, PixelRows<const uint32_t> over, int width,
              int height, int alpha) {
#ifdef PEMOLA_FADE_AVX2
  if (HasAvx2() && size_t(width) * size_t(height) * 4 >= StreamBytes) {
    for (int y = 0; y < height; ++y) FadeRowAvx2<true>(dst.Row(y), under.Row(y), over.Row(y), width, alpha);
    _mm_sfence();
    return;
  }
#endif
  for (int y = 0; y < height; ++y) FadeRow(dst.Row(y), under.Row(y), over.Row(y), width, alpha);
}

}  // namespace platform
