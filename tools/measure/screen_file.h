// The screen of an Xvfb started with -fbdir, as its file holds it: an XWD
// image, mapped for reading, which the X server keeps writing. Shared by
// the measuring programs beside it.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdint>

struct ScreenFile {
  const unsigned char* pixels = nullptr;  // 32 bits a pixel at depth 24
  uint32_t width = 0, height = 0, bytesPerLine = 0;

  // False when the file cannot be read.
  bool Open(const char* path) {
    const int fd = open(path, O_RDONLY);
    struct stat st{};
    if (fd < 0 || fstat(fd, &st) != 0) return false;
    const auto* file = static_cast<const unsigned char*>(mmap(nullptr, st.st_size, PROT_READ, MAP_SHARED, fd, 0));
    if (file == MAP_FAILED) return false;
    // The header: big-endian 32-bit words; a colour map of 12-byte entries
    // follows it, then the pixels.
    const auto word = [file](int i) {
      const unsigned char* p = file + 4 * i;
      return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    width = word(4);
    height = word(5);
    bytesPerLine = word(12);
    pixels = file + word(0) + size_t(word(19)) * 12;
    return true;
  }
};

// Nanoseconds since the epoch, as the scripts' key times are taken.
inline int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
