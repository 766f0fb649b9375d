#include "platform/TextMetrics.h"

#include <algorithm>

namespace platform {

// A guess from the measured width (text width is close to proportional to
// the size), corrected by measuring; after a few guesses the remaining
// range is halved, so a face whose widths are far from proportional still
// needs few measurements.
int TextMetrics::LargestSizeFitting(const Font& font, const std::string& text, double width, int low,
                                    int high) const {
  constexpr int Guesses = 4;
  Font sized = font;
  int fits = low - 1;      // this size and all below it fit (or it is low - 1)
  int tooWide = high + 1;  // this size and all above it do not (or it is high + 1)
  int probe = low;
  for (int step = 0; fits + 1 < tooWide; ++step) {
    probe = std::clamp(probe, fits + 1, tooWide - 1);
    sized.size = probe;
    const double measured = Width(sized, text);
    if (measured <= width) {
      fits = probe;
    } else {
      tooWide = probe;
    }
    if (step < Guesses && measured > 0 && width > 0) {
      probe = static_cast<int>(std::min<double>(probe * (width / measured), tooWide));
    } else {
      probe = fits + (tooWide - fits) / 2;
    }
  }
  return fits;
}

}  // namespace platform
