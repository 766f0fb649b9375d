#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <string>

namespace platform {

// Text at a size that the toolkit draws from its glyph outlines every time
// (above 64 device pixels), remembered as drawn: the pixels it was drawn
// over and the pixels it left. Drawn again in the same look at the same
// place over the same pixels, the pixels it left are copied back, which
// costs a small part of drawing the outlines again; over other pixels, it
// is drawn anew.
class RememberedText {
 public:
  // Draws the runs at origin with the painter's pen, as drawGlyphRun
  // would; text names the runs' font and characters. False, with nothing
  // drawn, when the text is small or the painter's pixels cannot be read.
  static bool Draw(QPainter& painter, const std::string& text, const QList<QGlyphRun>& runs,
                   const QPointF& origin);
};

}  // namespace platform
