// Waits until a pixel of one row of an Xvfb screen started with -fbdir is
// lit (not black), or with "dark" until every pixel of it is black again,
// reading the row every 0.25 ms, and prints that moment in nanoseconds
// since the epoch; exits 1 after TIMEOUT seconds without. Started before
// the program it watches, it sees a first frame to within a quarter of a
// millisecond, at next to no processor time.
// Usage: fb_lit lit|dark XWD-FILE X Y WIDTH [TIMEOUT]
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

uint32_t BigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || argc > 7) return 2;
  const bool untilDark = std::string_view(argv[1]) == "dark";
  const long x = std::atol(argv[3]), y = std::atol(argv[4]), width = std::atol(argv[5]);
  const int64_t timeout = (argc == 7 ? std::atoll(argv[6]) : 30) * 1'000'000'000LL;
  const int fd = open(argv[2], O_RDONLY);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0) return 2;
  const auto* file = static_cast<const unsigned char*>(mmap(nullptr, st.st_size, PROT_READ, MAP_SHARED, fd, 0));
  if (file == MAP_FAILED) return 2;
  // The XWD header: big-endian 32-bit words; a colour map of 12-byte
  // entries follows it, then the pixels (32 bits each at depth 24).
  const auto word = [&](int i) { return BigEndian(file + 4 * i); };
  const uint32_t headerSize = word(0), screenWidth = word(4), height = word(5), bytesPerLine = word(12),
                 colours = word(19);
  if (x < 0 || y < 0 || width < 1 || uint32_t(y) >= height || uint32_t(x + width) > screenWidth) return 2;
  const auto* row = reinterpret_cast<const volatile uint32_t*>(file + headerSize + size_t(colours) * 12 +
                                                               size_t(y) * bytesPerLine) + x;
  const int64_t end = Now() + timeout;
  const auto lit = [&] {
    for (long i = 0; i < width; ++i)
      if ((row[i] & 0xFFFFFFu) != 0) return true;
    return false;
  };
  for (;;) {
    if (lit() != untilDark) {
      std::printf("%lld\n", static_cast<long long>(Now()));
      return 0;
    }
    if (Now() > end) return 1;
    const timespec pause{0, 250'000};
    nanosleep(&pause, nullptr);
  }
}
