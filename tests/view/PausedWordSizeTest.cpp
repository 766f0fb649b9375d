// The pause screen's word size, found with a few measurements, is the size
// the plain search finds (sizes 12, 13, ... until "PAUSED" is wider than
// the board, then one back, never below 11), over every board width, with
// the tests' fixed metrics, with widths far from proportional to the size,
// and with the installed font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "support/FixedTextMetrics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/SystemTextMetrics.h"
#include "view/GameScreen.h"

namespace {

// The search one size at a time, over widths measured once per size.
class PlainSearch {
 public:
  explicit PlainSearch(platform::Graphics g) : graphics(std::move(g)) { graphics.SetTextFont(GameScreen::FontName); }

  double SizeFor(int side) {
    double size = 11;
    do size += 1;
    while (WidthAt(size) <= side && size < GameScreen::MaxPausedWordSize + 1);
    return std::max(11.0, size - 1);
  }

 private:
  double WidthAt(double size) {
    const auto found = widths.find(size);
    if (found != widths.end()) return found->second;
    graphics.SetTextSize(size);
    return widths[size] = graphics.StringWidth(GameScreen::PausedWord);
  }

  platform::Graphics graphics;
  std::map<double, double> widths;
};

// Widths from a formula of the size, counting the measurements.
class FormulaMetrics : public platform::TextMetrics {
 public:
  explicit FormulaMetrics(std::function<double(double)> w) : width(std::move(w)) {}
  double Height(const platform::Font& font) const override { return font.size * 1.2; }
  double Ascent(const platform::Font& font) const override { return font.size * 0.9; }
  double Width(const platform::Font& font, const std::string&) const override { return width(font.size); }

 private:
  std::function<double(double)> width;
};

// The installed fonts' widths, counting the measurements.
class CountingMetrics : public platform::TextMetrics {
 public:
  double Height(const platform::Font& font) const override { return fonts.Height(font); }
  double Ascent(const platform::Font& font) const override { return fonts.Ascent(font); }
  double Width(const platform::Font& font, const std::string& text) const override {
    ++count;
    return fonts.Width(font, text);
  }
  mutable int count = 0;

 private:
  platform::SystemTextMetrics fonts;
};

void ExpectSameAsPlainSearch(const std::shared_ptr<const platform::TextMetrics>& metrics, int lastSide) {
  auto picture = platform::Picture::Create(4, 4);
  platform::Graphics g = picture->Graphics();
  g.SetTextMetrics(metrics);
  PlainSearch plain(g);
  for (int side = -3; side <= lastSide; ++side)
    ASSERT_EQ(GameScreen::PausedWordSize(g, side), plain.SizeFor(side)) << "side " << side;
}

}  // namespace

TEST(PausedWordSizeTest, SameAsThePlainSearchForEveryBoardWidth) {
  struct Case {
    const char* name;
    std::shared_ptr<const platform::TextMetrics> metrics;
    int lastSide;
  };
  const Case cases[] = {
      {"fixed", std::make_shared<FixedTextMetrics>(), 4000},
      {"fixed, uneven", std::make_shared<FixedTextMetrics>(1.2, 0.9, 0.537), 4000},
      // Whole pixels plus a margin: the first guess falls short or long.
      {"offset", std::make_shared<FormulaMetrics>([](double s) { return std::floor(3.1 * s + 40); }), 4000},
      {"squared", std::make_shared<FormulaMetrics>([](double s) { return s * s / 10; }), 4000},
      {"stepped", std::make_shared<FormulaMetrics>([](double s) { return 20 * std::floor(s / 7); }), 3000},
      // Never wider than the board: the search stops at its largest size.
      {"no width", std::make_shared<FormulaMetrics>([](double) { return 0.0; }), 3},
      {"installed font", nullptr, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameAsPlainSearch(c.metrics, c.lastSide);
  }
}

TEST(PausedWordSizeTest, InstalledFontTakesAFewMeasurements) {
  const auto metrics = std::make_shared<CountingMetrics>();
  auto picture = platform::Picture::Create(4, 4);
  platform::Graphics g = picture->Graphics();
  g.SetTextMetrics(metrics);
  // Board sides of a 1280 x 800 window up to a 7680 x 4320 one.
  for (const int side : {478, 700, 1500, 3080}) {
    metrics->count = 0;
    const double size = GameScreen::PausedWordSize(g, side);
    EXPECT_LE(metrics->count, 6) << "side " << side << ", size " << size;
  }
}
