#pragma once

#include <string>

#include "platform/TextMetrics.h"

// Text metrics that depend on the text size alone, with every character
// equally wide, so layout arithmetic can be checked without real fonts.
// The defaults give a text height of 18 at size 15.
class FixedTextMetrics : public platform::TextMetrics {
 public:
  explicit FixedTextMetrics(double heightPerSize = 1.2, double ascentPerSize = 0.9, double charWidthPerSize = 0.5)
      : heightPerSize(heightPerSize), ascentPerSize(ascentPerSize), charWidthPerSize(charWidthPerSize) {}

  double Height(const platform::Font& font) const override { return font.size * heightPerSize; }
  double Ascent(const platform::Font& font) const override { return font.size * ascentPerSize; }
  // Characters are counted as code points of the UTF-8 text.
  double Width(const platform::Font& font, const std::string& text) const override {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count * font.size * charWidthPerSize;
  }

 private:
  double heightPerSize;
  double ascentPerSize;
  double charWidthPerSize;
};
