// Samples the screen of an Xvfb started with -fbdir every 2 ms (or every
// PERIOD microseconds, reading one 8-byte word in STRIDE) and prints
// each change as the time in nanoseconds since the epoch and a hash of each
// sampled row, until it is terminated. Only a few rows across the middle of
// the screen are read, so sampling takes next to no processor time at any
// size; the row hashes tell a picture half written (rows of the picture
// before and of the one after) from a frame.
// Usage: fb_sampler XWD-FILE [PERIOD [STRIDE]]
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen_file.h"

namespace {

uint64_t Hash(const unsigned char* p, size_t n, size_t stride, uint64_t h) {
  for (size_t i = 0; i + 8 <= n; i += 8 * stride) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return 2;
  const int64_t period = argc >= 3 ? std::atoll(argv[2]) * 1000 : 2'000'000;
  const size_t stride = argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (period <= 0 || stride == 0) return 2;
  ScreenFile screen;
  if (!screen.Open(argv[1])) return 1;
  const uint32_t height = screen.height, bytesPerLine = screen.bytesPerLine;
  constexpr int Rows = 9;
  uint64_t last[Rows] = {};
  int64_t next = Now();
  for (;;) {
    uint64_t h[Rows];
    // Rows spread over the middle half, below the header (whose countdown
    // changes every second) and through the board, where every transition moves.
    for (int r = 0; r < Rows; ++r) {
      const size_t y = height / 4 + size_t(height) * r / (2 * (Rows - 1));
      h[r] = Hash(screen.pixels + y * bytesPerLine, bytesPerLine, stride, 14695981039346656037ull);
    }
    if (std::memcmp(h, last, sizeof h) != 0) {
      std::printf("%lld", static_cast<long long>(Now()));
      for (uint64_t row : h) std::printf(" %016llx", static_cast<unsigned long long>(row));
      std::printf("\n");
      std::fflush(stdout);
      std::memcpy(last, h, sizeof h);
    }
    next += period;
    const int64_t now = Now();
    if (next < now) next = now;
    const timespec wake{time_t(next / 1'000'000'000), long(next % 1'000'000'000)};
    clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &wake, nullptr);
  }
}
