#pragma once

// A picture of the given size filled with a pattern of many colours (or
// black), and the same pixels as a toolkit image to draw the expected
// result on.
#include <QImage>

#include <memory>

#include "platform/Picture.h"

struct PatternedPicture {
  std::unique_ptr<platform::Picture> picture;
  QImage expected;
};

inline PatternedPicture MakePatterned(int width, int height, double ratio, bool patterned) {
  PatternedPicture made{platform::Picture::Create(width, height, ratio), {}};
  made.expected = QImage(made.picture->PixelWidth(), made.picture->PixelHeight(), QImage::Format_RGB32);
  for (int y = 0; y < made.expected.height(); ++y) {
    for (int x = 0; x < made.expected.width(); ++x) {
      const uint32_t rgb = patterned ? ((x * 7) ^ (y * 13)) * 0x010203u & 0xFFFFFFu : 0;
      made.expected.setPixel(x, y, 0xFF000000u | rgb);
      made.picture->SetPixel(x, y, rgb);
    }
  }
  made.expected.setDevicePixelRatio(ratio);
  return made;
}
