#pragma once

#include <QList>
#include <QGlyphRun>
#include <QPainterPath>
#include <string>

namespace platform {

struct Font;

// Lines of text shaped once and kept: the header draws the same few texts
// at every paint, and shaping them (with a fallback font for the circled
// digits) cost more than drawing their glyphs. Up to MaxLines are kept;
// the glyphs hold the toolkit's fonts, so they go with the application.
class ShapedTextCache {
 public:
  struct Line {
    QList<QGlyphRun> runs;
    QPainterPath fallback;  // the outlines of the glyphs from fallback faces
    double ascent = 0;
  };
  static constexpr size_t MaxLines = 256;

  // The line of text in the font, shaped now or earlier.
  static const Line& Get(const Font& font, const std::string& text);
};

}  // namespace platform
