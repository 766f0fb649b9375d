/*
 * Draws a GlyphLine and bounds it: the runs go through the painter unchanged, then the traced
 * outline is stroked over them with a round pen of the painter's pen colour. Ink covers the same
 * two parts, the glyph outlines and the tracing widened by half the pen.
 */
#include "render/GlyphLine.h"

#include <QRawFont>

namespace render {

void GlyphLine::Draw(QPainter& painter, const QPointF& origin) const {
  for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
  if (!Traced()) return;
  // Saved and restored so that the antialiasing, empty brush and tracing pen do not stay on the
  // caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(painter.pen().color(), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(traced.translated(origin));
  painter.restore();
}

QRectF GlyphLine::Ink() const {
  QRectF ink;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      ink |= font.pathForGlyph(glyphs[i]).controlPointRect().translated(positions[i]);
  }
  if (!Traced()) return ink;
  // A stroke reaches half its width beyond the path on each side: a 4-pixel pen adds 2 pixels all
  // round.
  const double half = stroke / 2;
  return ink | traced.controlPointRect().adjusted(-half, -half, half, half);
}

}  // namespace render
