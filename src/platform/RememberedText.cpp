#include "platform/RememberedText.h"

#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/PainterPixels.h"

namespace platform {
namespace {

// Above this many device pixels the toolkit fills glyph outlines instead
// of drawing glyphs it keeps.
constexpr double OutlineSize = 64;
// Two copies of each remembered area are kept, up to this many bytes.
constexpr size_t MaxBytes = size_t(32) << 20;

// Everything that decides the pixels a drawing leaves, but the pixels it
// is drawn over.
struct Look {
  std::string text;
  QRgb colour = 0;
  int hints = 0;
  double m11 = 0, m22 = 0, dx = 0, dy = 0;
  double x = 0, y = 0;
  QRect area;  // the device pixels it may change

  bool operator==(const Look&) const = default;
};

struct Drawing {
  Look look;
  QImage before;
  QImage after;
};

struct Memory {
  std::unordered_map<std::string, QRectF> ink;  // per text, around its origin
  std::vector<Drawing> drawings;
  size_t bytes = 0;
};

Memory& Remembered() {
  static Memory memory;
  return memory;
}

bool Large(const QList<QGlyphRun>& runs, const QTransform& m) {
  const double scale = std::sqrt(std::abs(m.determinant()));
  for (const QGlyphRun& run : runs)
    if (run.rawFont().pixelSize() * scale > OutlineSize) return true;
  return false;
}

// The bounds of the glyphs' outlines, in the runs' own coordinates.
QRectF Ink(const QList<QGlyphRun>& runs) {
  QRectF ink;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      ink |= font.pathForGlyph(glyphs[i]).controlPointRect().translated(positions[i]);
  }
  return ink;
}

const QRectF& InkOf(const std::string& text, const QList<QGlyphRun>& runs) {
  Memory& memory = Remembered();
  const auto found = memory.ink.find(text);
  if (found != memory.ink.end()) return found->second;
  if (memory.ink.size() >= 256) memory.ink.clear();
  return memory.ink.emplace(text, Ink(runs)).first->second;
}

bool SamePixels(const QImage& image, const QRect& area, const QImage& part) {
  const size_t bytes = size_t(area.width()) * 4;
  for (int y = 0; y < area.height(); ++y) {
    const uchar* row = image.constScanLine(area.top() + y) + size_t(area.left()) * 4;
    if (std::memcmp(row, part.constScanLine(y), bytes) != 0) return false;
  }
  return true;
}

void CopyInto(QImage& image, const QRect& area, const QImage& part) {
  const size_t bytes = size_t(area.width()) * 4;
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(image.scanLine(area.top() + y) + size_t(area.left()) * 4, part.constScanLine(y), bytes);
}

void Forget(std::vector<Drawing>::iterator drawing) {
  Memory& memory = Remembered();
  memory.bytes -= drawing->before.sizeInBytes() + drawing->after.sizeInBytes();
  memory.drawings.erase(drawing);
}

void Keep(Drawing drawing) {
  Memory& memory = Remembered();
  const size_t bytes = drawing.before.sizeInBytes() + drawing.after.sizeInBytes();
  if (bytes > MaxBytes) return;
  if (memory.bytes + bytes > MaxBytes) {
    memory.drawings.clear();
    memory.bytes = 0;
  }
  memory.drawings.push_back(std::move(drawing));
  memory.bytes += bytes;
}

// Copies back what the look left over these pixels before; false when it
// was drawn over other pixels, or never.
bool Recall(QImage& image, const Look& look) {
  std::vector<Drawing>& drawings = Remembered().drawings;
  const auto known = std::find_if(drawings.begin(), drawings.end(), [&](const Drawing& d) { return d.look == look; });
  if (known == drawings.end()) return false;
  if (SamePixels(image, look.area, known->before)) {
    CopyInto(image, look.area, known->after);
    return true;
  }
  Forget(known);
  return false;
}

}  // namespace

bool RememberedText::Draw(QPainter& painter, const std::string& text, const QList<QGlyphRun>& runs,
                          const QPointF& origin) {
  const PainterPixels pixels(painter);
  QImage* image = pixels.Image();
  const QTransform& m = pixels.Transform();
  if (!image || runs.isEmpty() || !Large(runs, m)) return false;
  // Every pixel that the outlines touch, and one more on each side.
  const QRect reach = m.mapRect(InkOf(text, runs).translated(origin)).toAlignedRect().adjusted(-1, -1, 1, 1);
  const QRegion open = pixels.Open(reach);
  if (open.rectCount() != 1) return false;
  const Look look{text,    painter.pen().color().rgba(), int(painter.renderHints()), m.m11(), m.m22(), m.dx(),
                  m.dy(),  origin.x(), origin.y(), open.boundingRect()};
  if (Recall(*image, look)) return true;
  QImage before = image->copy(look.area);
  for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
  Keep({look, std::move(before), image->copy(look.area)});
  return true;
}

}  // namespace platform
