#pragma once

#include <QPainter>
#include <string>

#include "render/GlyphLine.h"

namespace render {

// Kept because filling large titles from their outlines was a large part
// of the countdown and paused screens' drawing; BM_DrawScreen (bench/DrawBench.cpp)
// measures those screens.
//
// Text that is filled from its outlines at every drawing (above 64 device
// pixels, or traced at any size), remembered as drawn once it is drawn a second
// time in the same look: the pixels it was drawn over and the pixels it
// left. Drawn again in that look over the same pixels, the pixels it left
// are copied back, which costs a small part of filling the outlines; over
// other pixels, it is drawn anew. Text drawn once costs what it did.
class TextPixelCache {
 public:
  // Draws the line at origin with the painter's pen, as its Draw would;
  // text names the line's font, tracing and characters. False, with
  // nothing drawn, when the text is small and untraced, seen for the
  // first time, or the painter's pixels cannot be read.
  static bool Draw(QPainter& painter, const std::string& text, const GlyphLine& line, const QPointF& origin);
};

}  // namespace render
