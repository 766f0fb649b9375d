#pragma once

#include <string>

namespace platform {

// A font as the drawing code names it. "System" is the toolkit's standard
// interface font; sizes are in logical pixels.
struct Font {
  std::string name = "System";
  double size = 12;
  bool bold = false;
};

// How wide and tall text is. Graphics measures through one of these, so
// tests can replace the installed fonts with fixed numbers.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  // Ascent plus descent: one line of text.
  virtual double Height(const Font& font) const = 0;
  virtual double Ascent(const Font& font) const = 0;
  virtual double Width(const Font& font, const std::string& text) const = 0;

  // The largest whole size from low to high at which the text, in the
  // font's face, is at most width wide; low - 1 when it is wider even at
  // low. Widths grow with the size, so this is the size before the first
  // one that is too wide, as trying low, low + 1, ... would find it, but
  // found with a handful of measurements.
  virtual int LargestSizeFitting(const Font& font, const std::string& text, double width, int low,
                                 int high) const;
};

}  // namespace platform
