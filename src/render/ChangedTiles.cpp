#include "render/ChangedTiles.h"

#include <cstring>
#include <vector>

#include "render/PainterPixels.h"

namespace render {
namespace {

// The tiles of one band of rows that differ, compared row by row so both
// images are read in order; a tile found changed is not read again.
std::vector<bool> ChangedInBand(const QImage& a, const QImage& b, int top, int rows, int tile) {
  const int width = a.width();
  const int columns = (width + tile - 1) / tile;
  std::vector<bool> changed(static_cast<size_t>(columns), false);
  for (int y = top; y < top + rows; ++y) {
    const uchar* rowA = a.constScanLine(y);
    const uchar* rowB = b.constScanLine(y);
    for (int c = 0; c < columns; ++c) {
      if (changed[c]) continue;
      const int left = c * tile;
      const size_t bytes = size_t(std::min(tile, width - left)) * 4;
      changed[c] = std::memcmp(rowA + size_t(left) * 4, rowB + size_t(left) * 4, bytes) != 0;
    }
  }
  return changed;
}

}  // namespace

QRegion ChangedTiles(const QImage& a, const QImage& b, int tile) {
  if (a.size() != b.size() || !PainterPixels::Direct(a) || !PainterPixels::Direct(b) || tile < 1)
    return QRegion(a.rect().united(b.rect()));
  QRegion changed;
  for (int top = 0; top < a.height(); top += tile) {
    const int rows = std::min(tile, a.height() - top);
    const std::vector<bool> band = ChangedInBand(a, b, top, rows, tile);
    // Runs of neighbouring tiles, each one rectangle.
    for (size_t c = 0; c < band.size();) {
      if (!band[c]) {
        ++c;
        continue;
      }
      size_t end = c;
      while (end < band.size() && band[end]) ++end;
      const int left = int(c) * tile;
      const int right = std::min(int(end) * tile, a.width());
      changed += QRect(left, top, right - left, rows);
      c = end;
    }
  }
  return changed;
}

}  // namespace render
