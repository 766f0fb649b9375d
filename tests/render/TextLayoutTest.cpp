// Lines and shortening, measured one unit per code point, so that where a
// line breaks is plain to read.
#include "render/TextLayout.h"

#include <gtest/gtest.h>

namespace {

// Counts every byte except UTF-8 continuation bytes (those whose top two bits are 10), so each
// code point counts one unit whatever its length: the two bytes of "é" count 1, and "éééé"
// measures 4.
double codePoints(const std::string& text) {
  double count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

TEST(TextLayoutTest, WrapBreaksBetweenWordsAndAtLineEnds) {
  struct Case {
    const char* text;
    double width;
    std::vector<std::string> lines;
  };
  // Width 0 leaves the text on one line, and a word wider than the width is cut: "three" at 3
  // gives "thr" and "ee". A blank line between two line ends stays as an empty line, and \r\n, \r
  // and \n each end one line.
  const Case cases[] = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 8, {"one two", "three"}},
      {"one two three", 3, {"one", "two", "thr", "ee"}},
      {"one\n\ntwo", 20, {"one", "", "two"}},
      {"a\r\nb\rc", 0, {"a", "b", "c"}},
      {"", 5, {""}},
      {"\u00e9\u00e9\u00e9\u00e9", 3, {"\u00e9\u00e9\u00e9", "\u00e9"}},  // cut between code points
      {"Donaudampfschifffahrt", 0.5, {"D", "o", "n", "a", "u", "d", "a", "m", "p", "f", "s", "c", "h", "i", "f",
                                      "f", "f", "a", "h", "r", "t"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render::TextLayout::WrapLines(c.text, c.width, codePoints), c.lines) << c.text << " in " << c.width;
  }
}

TEST(TextLayoutTest, CondenseShortensWithAnEllipsis) {
  struct Case {
    const char* text;
    double width;
    const char* shown;
  };
  // The ellipsis counts as one unit, so at width 8 seven code points remain. The space before it
  // is dropped ("Ab…", not "Ab …"). A width below one ellipsis gives an empty string, and width 0
  // leaves the text whole.
  const Case cases[] = {
      {"Highscore", 9, "Highscore"},
      {"Highscore", 8, "Highsco\u2026"},
      {"Ab cdef", 4, "Ab\u2026"},
      {"\u2780\u2781\u2782", 2, "\u2780\u2026"},
      {"Highscore", 1, "\u2026"},
      {"Highscore", 0.5, ""},
      {"Highscore", 0, "Highscore"},
  };
  for (const Case& c : cases) EXPECT_EQ(render::TextLayout::Condensed(c.text, c.width, codePoints), c.shown) << c.text;
}
