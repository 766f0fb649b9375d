#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <string>

namespace platform {

// Text at a size that the toolkit draws from its glyph outlines every time
// (above 64 device pixels), remembered as drawn once it is drawn a second
// time in the same look: the pixels it was drawn over and the pixels it
// left. Drawn again in that look over the same pixels, the pixels it left
// are copied back, which costs a small part of filling the outlines; over
// other pixels, it is drawn anew. Text drawn once costs what it did.
class RememberedText {
 public:
  // Draws the runs at origin with the painter's pen, as drawGlyphRun
  // would; text names the runs' font and characters. False, with nothing
  // drawn, when the text is small, seen for the first time, or the
  // painter's pixels cannot be read.
  static bool Draw(QPainter& painter, const std::string& text, const QList<QGlyphRun>& runs,
                   const QPointF& origin);
};

}  // namespace platform
