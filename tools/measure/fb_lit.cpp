// Waits until a pixel of one row of an Xvfb screen started with -fbdir is
// lit (not black), or with "dark" until every pixel of it is black again,
// reading the row every 0.25 ms, and prints that moment in nanoseconds
// since the epoch; exits 1 after TIMEOUT seconds without. Started before
// the program it watches, it sees a first frame to within a quarter of a
// millisecond, at next to no processor time.
// Usage: fb_lit lit|dark XWD-FILE X Y WIDTH [TIMEOUT]
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "screen_file.h"

int main(int argc, char** argv) {
  if (argc < 6 || argc > 7) return 2;
  const bool untilDark = std::string_view(argv[1]) == "dark";
  const long x = std::atol(argv[3]), y = std::atol(argv[4]), width = std::atol(argv[5]);
  const int64_t timeout = (argc == 7 ? std::atoll(argv[6]) : 30) * 1'000'000'000LL;
  ScreenFile screen;
  if (!screen.Open(argv[2])) return 2;
  if (x < 0 || y < 0 || width < 1 || uint32_t(y) >= screen.height || uint32_t(x + width) > screen.width) return 2;
  const auto* row =
      reinterpret_cast<const volatile uint32_t*>(screen.pixels + size_t(y) * screen.bytesPerLine) + x;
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
