// Samples the screen of an Xvfb started with -fbdir every 2 ms (or every
// PERIOD microseconds, reading one 8-byte word in STRIDE) and prints
// each change as the time in nanoseconds since the epoch and a hash of each
// sampled row, until it is terminated. Only a few rows across the middle of
// the screen are read, so sampling takes next to no processor time at any
// size; the row hashes tell a picture half written (rows of the picture
// before and of the one after) from a frame.
// Usage: fb_sampler XWD-FILE [PERIOD [STRIDE]]
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t BigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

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
  const int fd = open(argv[1], O_RDONLY);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0) return 1;
  const auto* file = static_cast<const unsigned char*>(mmap(nullptr, st.st_size, PROT_READ, MAP_SHARED, fd, 0));
  if (file == MAP_FAILED) return 1;
  // The XWD header: big-endian 32-bit words; a colour map of 12-byte
  // entries follows it, then the pixels.
  const auto word = [&](int i) { return BigEndian(file + 4 * i); };
  const uint32_t headerSize = word(0), height = word(5), bytesPerLine = word(12), colours = word(19);
  const size_t pixels = headerSize + size_t(colours) * 12;
  constexpr int Rows = 9;
  uint64_t last[Rows] = {};
  int64_t next = Now();
  for (;;) {
    uint64_t h[Rows];
    // Rows spread over the middle half, below the header (whose countdown
    // changes every second) and through the board, where every transition moves.
    for (int r = 0; r < Rows; ++r) {
      const size_t y = height / 4 + size_t(height) * r / (2 * (Rows - 1));
      h[r] = Hash(file + pixels + y * bytesPerLine, bytesPerLine, stride, 14695981039346656037ull);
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
