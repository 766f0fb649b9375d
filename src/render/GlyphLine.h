#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace render {

// Drawn in the countdown's title on every tick; BM_DrawScreen/countdown
// (bench/DrawBench.cpp) measures it.
//
// The glyphs of one line of text, and an outline traced over them with a
// pen of their colour: the glyphs a font lacks come from a fallback face,
// which may be much thinner than the font, and tracing their outlines
// makes them as heavy.
struct GlyphLine {
  QList<QGlyphRun> runs;
  QPainterPath traced;  // in the runs' coordinates
  double stroke = 0;    // the tracing pen's width; nothing is traced at 0

  bool Traced() const { return stroke > 0 && !traced.isEmpty(); }
  // The glyphs at origin with the painter's pen, then the tracing.
  void Draw(QPainter& painter, const QPointF& origin) const;
  // The bounds of everything Draw may touch, in the runs' coordinates.
  QRectF Ink() const;
};

}  // namespace render
