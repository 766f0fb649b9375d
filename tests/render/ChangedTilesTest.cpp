// What a fade hands the window: the tiles where the two screens differ.
#include "render/ChangedTiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <vector>

namespace {

// 150 x 100 pixels, tiles of 64: three columns of tiles (the last 22 wide)
// and two rows (the last 36 high).
QImage Ground() {
  QImage image(150, 100, QImage::Format_RGB32);
  image.fill(0x336699);
  return image;
}

}  // namespace

TEST(ChangedTilesTest, OnlyTheTilesWithADifferingPixel) {
  struct Case {
    const char* what;
    std::vector<QPoint> changed;
    QRegion expected;
  };
  const Case cases[] = {
      {"nothing", {}, QRegion()},
      {"a pixel inside a tile", {{70, 5}}, QRegion(64, 0, 64, 64)},
      {"the last pixel of a short tile", {{149, 99}}, QRegion(128, 64, 22, 36)},
      {"neighbours: one run", {{0, 0}, {127, 63}}, QRegion(0, 0, 128, 64)},
      {"apart", {{0, 70}, {140, 70}}, QRegion(0, 64, 64, 36) + QRegion(128, 64, 22, 36)},
  };
  for (const Case& c : cases) {
    const QImage a = Ground();
    QImage b = Ground();
    for (const QPoint& p : c.changed) b.setPixel(p, 0x336698);
    const QRegion found = render::ChangedTiles(a, b, 64);
    EXPECT_EQ(found, c.expected) << c.what;
    EXPECT_EQ(found.rectCount(), c.expected.rectCount()) << c.what;
  }
}

TEST(ChangedTilesTest, PicturesThatCannotBeComparedAreChangedWhole) {
  const QImage a = Ground();
  EXPECT_EQ(render::ChangedTiles(a, a.copy(0, 0, 149, 100), 64), QRegion(a.rect())) << "sizes differ";
  EXPECT_EQ(render::ChangedTiles(a, a.convertToFormat(QImage::Format_RGB888), 64), QRegion(a.rect()))
      << "not 32-bit pixels";
}
