#include "render/TextPixelCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "render/PainterPixels.h"

namespace render {
namespace {

// Above this many device pixels the toolkit fills glyph outlines instead
// of drawing glyphs it keeps.
constexpr double OutlineSize = 64;
// Two copies of each remembered area are kept, up to this many bytes.
constexpr size_t MaxBytes = size_t(32) << 20;
constexpr size_t MaxLooks = 256;

// Everything that decides the pixels a drawing leaves, but the pixels it
// is drawn over.
struct Look {
  std::string text;
  QRgb colour = 0;
  int hints = 0;
  double m11 = 0, m22 = 0, dx = 0, dy = 0;
  double x = 0, y = 0;
  QRect open;  // the device pixels the painter may change

  bool operator==(const Look&) const = default;
};

struct Drawing {
  Look look;
  QRect area;  // the device pixels the text may change
  QImage before;
  QImage after;
};

struct Memory {
  std::unordered_map<std::string, QRectF> ink;  // per text, around its origin
  std::vector<Look> seen;
  std::vector<Drawing> drawings;
  size_t bytes = 0;
};

Memory& Remembered() {
  static Memory memory;
  return memory;
}

bool FilledFromOutlines(const GlyphLine& line, const QTransform& m) {
  const double scale = std::sqrt(std::abs(m.determinant()));
  return line.Traced() || std::any_of(line.runs.begin(), line.runs.end(), [&](const QGlyphRun& run) {
           return run.rawFont().pixelSize() * scale > OutlineSize;
         });
}

const QRectF& InkOf(const std::string& text, const GlyphLine& line) {
  auto& ink = Remembered().ink;
  const auto found = ink.find(text);
  if (found != ink.end()) return found->second;
  if (ink.size() >= MaxLooks) ink.clear();
  return ink.emplace(text, line.Ink()).first->second;
}

// True when the look was drawn before; notes it otherwise.
bool Seen(const Look& look) {
  std::vector<Look>& seen = Remembered().seen;
  if (std::find(seen.begin(), seen.end(), look) != seen.end()) return true;
  if (seen.size() >= MaxLooks) seen.clear();
  seen.push_back(look);
  return false;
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

std::vector<Drawing>::iterator Find(const Look& look) {
  std::vector<Drawing>& drawings = Remembered().drawings;
  return std::find_if(drawings.begin(), drawings.end(), [&](const Drawing& d) { return d.look == look; });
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

// Draws the line and keeps the pixels of the area before and after.
void DrawAndKeep(QPainter& painter, QImage& image, const Look& look, const QRect& area, const GlyphLine& line) {
  QImage before = image.copy(area);
  line.Draw(painter, QPointF(look.x, look.y));
  Keep({look, area, std::move(before), image.copy(area)});
}

}  // namespace

bool TextPixelCache::Draw(QPainter& painter, const std::string& text, const GlyphLine& line,
                          const QPointF& origin) {
  const PainterPixels pixels(painter);
  QImage* image = pixels.Image();
  const QTransform& m = pixels.Transform();
  if (!image || line.runs.isEmpty() || !FilledFromOutlines(line, m)) return false;
  const QRegion open = pixels.Open(image->rect());
  if (open.rectCount() != 1) return false;
  const Look look{text, painter.pen().color().rgba(), int(painter.renderHints()), m.m11(), m.m22(), m.dx(),
                  m.dy(), origin.x(), origin.y(), open.boundingRect()};
  const auto known = Find(look);
  if (known != Remembered().drawings.end()) {
    if (SamePixels(*image, known->area, known->before)) {
      CopyInto(*image, known->area, known->after);
      return true;
    }
    Forget(known);
    return false;
  }
  if (!Seen(look)) return false;
  // Every pixel that the outlines touch, and one more on each side.
  const QRect reach = m.mapRect(InkOf(text, line).translated(origin)).toAlignedRect().adjusted(-1, -1, 1, 1);
  const QRect area = reach & look.open;
  if (area.isEmpty()) return false;
  DrawAndKeep(painter, *image, look, area, line);
  return true;
}

}  // namespace render
