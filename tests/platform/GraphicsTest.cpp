#include "support/PatternedPicture.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "support/FixedTextMetrics.h"
#include "platform/FontChoice.h"
#include "platform/Picture.h"

using platform::Graphics;
using platform::Picture;

namespace {

// Which pixels of a row are not black, as a string of '#' and '.'.
std::string Row(const Picture& pic, int y) {
  std::string row;
  for (int x = 0; x < pic.PixelWidth(); ++x) row += pic.Pixel(x, y) ? '#' : '.';
  return row;
}

std::string Column(const Picture& pic, int x) {
  std::string column;
  for (int y = 0; y < pic.PixelHeight(); ++y) column += pic.Pixel(x, y) ? '#' : '.';
  return column;
}

// Four 2 x 2 quadrants: red, green / blue, white.
std::unique_ptr<Picture> Quadrants() {
  auto pic = Picture::Create(4, 4);
  const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  for (int i = 0; i < 4; ++i) {
    pic->Graphics().SetForeColor(colours[i]);
    pic->Graphics().FillRect((i % 2) * 2, (i / 2) * 2, 2, 2);
  }
  return pic;
}

// Pixels of the picture whose colour is not the expected image's.
int DifferingPixels(const Picture& picture, const QImage& expected) {
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) differing += picture.Pixel(x, y) != (expected.pixel(x, y) & 0xFFFFFFu);
  return differing;
}

}  // namespace

TEST(GraphicsTest, FillAndLinesCoverExactlyTheirPixels) {
  auto pic = Picture::Create(8, 6);
  Graphics& g = pic->Graphics();
  g.SetForeColor(0xFFFFFF);
  g.FillRect(1, 1, 3, 2);
  g.DrawLine(6, 0, 6, 4);  // both ends drawn
  g.DrawLine(7, 5, 2, 5);  // drawn from right to left
  g.FillRect(0, 0, 0, 5);  // empty
  g.FillRect(0, 0, -2, 5);
  EXPECT_EQ(Row(*pic, 0), "......#.");
  EXPECT_EQ(Row(*pic, 1), ".###..#.");
  EXPECT_EQ(Row(*pic, 2), ".###..#.");
  EXPECT_EQ(Row(*pic, 3), "......#.");
  EXPECT_EQ(Row(*pic, 4), "......#.");
  EXPECT_EQ(Row(*pic, 5), "..######");
  EXPECT_EQ(pic->Pixel(1, 1), 0xFFFFFFu);
}

TEST(GraphicsTest, DiagonalLineJoinsItsEnds) {
  auto pic = Picture::Create(5, 5);
  pic->Graphics().SetForeColor(0xFFFFFF);
  pic->Graphics().DrawLine(0, 0, 4, 4);
  for (int i = 0; i < 5; ++i) EXPECT_NE(pic->Pixel(i, i), 0u) << i;
  EXPECT_EQ(pic->Pixel(4, 0), 0u);
}

TEST(GraphicsTest, SourceRectangleIsScaledIntoTheDestination) {
  auto source = Quadrants();
  auto pic = Picture::Create(12, 8);
  // The blue quadrant stretched to 4 x 4, the right half squeezed to 2 x 4.
  pic->Graphics().DrawPicture(*source, 0, 0, 4, 4, 0, 2, 2, 2);
  pic->Graphics().DrawPicture(*source, 8, 0, 2, 4, 2, 0, 2, 4);
  // The whole picture shrunk to half.
  pic->Graphics().DrawPicture(*source, 4, 4, 2, 2, 0, 0, 4, 4);
  EXPECT_EQ(pic->Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(pic->Pixel(3, 3), 0x0000FFu);
  EXPECT_EQ(pic->Pixel(4, 0), 0u);
  EXPECT_EQ(pic->Pixel(8, 0), 0x00FF00u);
  EXPECT_EQ(pic->Pixel(9, 3), 0xFFFFFFu);
  EXPECT_EQ(pic->Pixel(10, 0), 0u);
  EXPECT_EQ(pic->Pixel(4, 4), 0xFF0000u);
  EXPECT_EQ(pic->Pixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(pic->Pixel(6, 6), 0u);
}

TEST(GraphicsTest, DrawingAtManyPlacesMatchesOneCallForEach) {
  struct Case {
    const char* what;
    int w, h, sx, sy, sw, sh;
    bool overlay;
  };
  const Case cases[] = {
      {"own size", 4, 4, 0, 0, 4, 4, false},
      {"part, enlarged", 3, 5, 0, 2, 2, 2, false},
      {"shrunk", 2, 2, 0, 0, 4, 4, false},
      {"overlay", 3, 3, 0, 0, 1, 1, true},
  };
  // The first place lies outside the part, the last across its edge.
  const std::vector<platform::Place> places = {{-9, -9}, {0, 0}, {5, 1}, {2, 6}, {9, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Picture> source = Quadrants();
    if (c.overlay) {
      source = Picture::Create(1, 1);
      source->SetPixel(0, 0, 0xFFFFFF);
      source->SetMaskPixel(0, 0, 0x80);
    } else {
      source->SetMaskPixel(0, 0, 255);  // with a hole, so order and blending show
    }
    auto one = Picture::Create(14, 12);
    auto many = Picture::Create(14, 12);
    Graphics a = one->Graphics().Clip(1, 1, 11, 10);
    Graphics b = many->Graphics().Clip(1, 1, 11, 10);
    for (const platform::Place& p : places) a.DrawPicture(*source, p.x, p.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    b.DrawPictureAt(*source, places, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    int differ = 0, drawn = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 14; ++x) {
        differ += one->Pixel(x, y) != many->Pixel(x, y);
        drawn += many->Pixel(x, y) != 0;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(Row(*many, 11), "..............");  // the part's edge holds
    EXPECT_EQ(Column(*many, 12), "............");
  }
}

TEST(GraphicsTest, NaturalSizeDrawingIsAnExactCopy) {
  auto source = Quadrants();
  auto pic = Picture::Create(6, 6);
  pic->Graphics().DrawPicture(*source, 1, 2);
  EXPECT_EQ(pic->Pixel(1, 2), 0xFF0000u);
  EXPECT_EQ(pic->Pixel(4, 2), 0x00FF00u);
  EXPECT_EQ(pic->Pixel(1, 5), 0x0000FFu);
  EXPECT_EQ(pic->Pixel(4, 5), 0xFFFFFFu);
  EXPECT_EQ(Row(*pic, 1), "......");
  EXPECT_EQ(Column(*pic, 5), "......");
}

TEST(GraphicsTest, ClipMovesTheOriginAndCutsAtItsEdges) {
  auto pic = Picture::Create(8, 4);
  pic->Graphics().SetForeColor(0xFFFFFF);
  Graphics part = pic->Graphics().Clip(2, 1, 3, 2);
  EXPECT_EQ(part.Width(), 3);
  EXPECT_EQ(part.Height(), 2);
  EXPECT_EQ(part.ForeColor(), 0xFFFFFFu);  // the pen carries over
  part.FillRect(-5, -5, 50, 50);
  EXPECT_EQ(Row(*pic, 0), "........");
  EXPECT_EQ(Row(*pic, 1), "..###...");
  EXPECT_EQ(Row(*pic, 2), "..###...");
  EXPECT_EQ(Row(*pic, 3), "........");

  // A part of a part is cut by both.
  auto again = Picture::Create(8, 4);
  again->Graphics().SetForeColor(0xFFFFFF);
  Graphics inner = again->Graphics().Clip(2, 1, 3, 2).Clip(2, 0, 10, 10);
  inner.DrawLine(0, 0, 0, 3);
  inner.DrawPicture(*Quadrants(), 1, 0);
  EXPECT_EQ(Column(*again, 4), ".##.");
  EXPECT_EQ(Column(*again, 5), "....");
}

TEST(GraphicsTest, HighDensityPictureDrawsLogicalPixelsAsDevicePixels) {
  auto pic = Picture::Create(4, 3, 2);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 4);
  EXPECT_EQ(pic->PixelWidth(), 8);
  EXPECT_EQ(pic->PixelHeight(), 6);
  Graphics& g = pic->Graphics();
  EXPECT_EQ(g.Width(), 4);
  EXPECT_EQ(g.DevicePixelRatio(), 2);
  g.SetForeColor(0xFFFFFF);
  g.FillRect(1, 0, 1, 1);
  g.DrawLine(3, 1, 3, 2);
  EXPECT_EQ(Row(*pic, 0), "..##....");
  EXPECT_EQ(Row(*pic, 1), "..##....");
  EXPECT_EQ(Row(*pic, 2), "......##");
  EXPECT_EQ(Row(*pic, 5), "......##");

  // A capture at the same ratio lands pixel for pixel; a source rectangle
  // is in logical pixels.
  auto capture = Picture::Create(4, 3, 2);
  capture->Graphics().DrawPicture(*pic, 0, 0);
  for (int y = 0; y < 6; ++y) EXPECT_EQ(Row(*capture, y), Row(*pic, y));
  auto part = Picture::Create(4, 3, 2);
  part->Graphics().DrawPicture(*pic, 0, 0, 1, 1, 1, 0, 1, 1);
  EXPECT_EQ(Row(*part, 0), "##......");
  EXPECT_EQ(Row(*part, 1), "##......");
  EXPECT_EQ(Row(*part, 2), "........");

  // A plain picture drawn at its logical size covers twice its pixels
  // (smoothed where its colours meet).
  auto plain = Quadrants();
  auto sharp = Picture::Create(4, 4, 2);
  sharp->Graphics().DrawPicture(*plain, 0, 0);
  EXPECT_EQ(sharp->Pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(sharp->Pixel(6, 1), 0x00FF00u);
  EXPECT_EQ(sharp->Pixel(6, 6), 0xFFFFFFu);
}

// Text is shaped once and drawn from its glyphs later; the pixels must be
// the toolkit's own drawing of the text at the same baseline, at any
// position, size and pixel ratio, the first time and from the cache.
TEST(GraphicsTest, TextLooksAsTheToolkitDrawsIt) {
  struct Case {
    const char* text;
    double size;
    double x, y;
    double ratio;
  };
  const Case cases[] = {
      {" \u2784 Level 12 \u2784 ", 31.2, 10.5, 30.25, 1},  // circled digits from a fallback font
      {" New ", 15, 3.3, 20.7, 1},
      {"Click or press P to Resume", 11, 0, 12, 1},
      {" \u2780 Level 1 \u2780 ", 15, 4.5, 18.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::Font font;
    font.name = "Arial Rounded MT Bold";
    font.size = c.size;
    QImage expected(320 * c.ratio, 60 * c.ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(c.ratio);
    expected.fill(Qt::black);
    {
      QPainter p(&expected);
      p.setFont(platform::ChooseFont(font));
      p.setPen(Qt::white);
      p.drawText(QPointF(c.x, c.y), QString::fromUtf8(c.text));
    }
    for (int pass = 0; pass < 2; ++pass) {
      auto picture = Picture::Create(320, 60, c.ratio);
      platform::Graphics& g = picture->Graphics();
      g.SetTextMetrics(nullptr);
      g.SetTextFont(font.name);
      g.SetTextSize(c.size);
      g.SetForeColor(0xFFFFFF);
      g.DrawString(c.text, c.x, c.y);
      EXPECT_EQ(DifferingPixels(*picture, expected), 0) << "pass " << pass;
    }
  }
}

// Text above 64 device pixels, drawn again in the same place, is
// remembered with the pixels it was drawn over and those it left. Each
// drawing must still be the toolkit's own over whatever lies beneath: the
// same pixels again (copied back), other pixels (drawn anew), and cut by
// a clipped part.
TEST(GraphicsTest, LargeTextLooksAsTheToolkitDrawsItOverAnyPixels) {
  struct Case {
    const char* text;
    double size;
    double x, y;
    double ratio;
    QRect clip;  // the part drawn in; the whole picture when empty
  };
  const Case cases[] = {
      {" \u2784 Level 12 \u2784 ", 104, 7, 99.5, 1, {}},
      {" New ", 90, 3.3, 80.7, 1, {}},
      {" \u2781 Level 3 \u2781 ", 70, 20, 70, 1, {40, 10, 200, 45}},
      {" \u2780 Level 1 \u2780 ", 45, 4.5, 50.5, 2, {}},
  };
  constexpr int W = 800;
  constexpr int H = 130;
  // Black, then a pattern, each three times (drawn, remembered, copied
  // back), then black again.
  const bool patterned[] = {false, false, false, true, true, true, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::Font font;
    font.name = "Arial Rounded MT Bold";
    font.size = c.size;
    const QRect part = c.clip.isEmpty() ? QRect(0, 0, W, H) : c.clip;
    for (size_t pass = 0; pass < std::size(patterned); ++pass) {
      auto [picture, expected] = MakePatterned(W, H, c.ratio, patterned[pass]);
      {
        QPainter p(&expected);
        p.setClipRect(part);
        p.setFont(platform::ChooseFont(font));
        p.setPen(QColor::fromRgb(0xBFBFBF));
        p.drawText(QPointF(part.topLeft()) + QPointF(c.x, c.y), QString::fromUtf8(c.text));
      }
      platform::Graphics g = picture->Graphics().Clip(part.x(), part.y(), part.width(), part.height());
      g.SetTextMetrics(nullptr);
      g.SetTextFont(font.name);
      g.SetTextSize(c.size);
      g.SetForeColor(0xBFBFBF);
      g.DrawString(c.text, c.x, c.y);
      EXPECT_EQ(DifferingPixels(*picture, expected), 0) << "pass " << pass;
    }
  }
}

TEST(GraphicsTest, FixedMetricsMeasureBySizeAndCharacters) {
  auto pic = Picture::Create(10, 10);
  Graphics& g = pic->Graphics();
  g.SetTextMetrics(std::make_shared<FixedTextMetrics>());
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(15);
  EXPECT_EQ(g.TextHeight(), 18);
  EXPECT_EQ(g.StringWidth("PAUSED"), 45);
  EXPECT_EQ(g.StringWidth(" \u2780 "), 22.5);  // the circled digit is one character
  EXPECT_EQ(g.Clip(0, 0, 5, 5).TextHeight(), 18);
}

TEST(GraphicsTest, DefaultMetricsApplyWhereNoneAreSet) {
  auto pic = Picture::Create(10, 10);
  Graphics::SetDefaultTextMetrics(std::make_shared<FixedTextMetrics>(2, 1, 1));
  pic->Graphics().SetTextSize(10);
  EXPECT_EQ(pic->Graphics().TextHeight(), 20);
  EXPECT_EQ(pic->Graphics().StringWidth("abc"), 30);
  Graphics::SetDefaultTextMetrics(nullptr);
  EXPECT_NE(pic->Graphics().StringWidth("abc"), 30);
}

TEST(GraphicsTest, InstalledFontsGiveSensibleMetrics) {
  auto pic = Picture::Create(10, 10);
  Graphics& g = pic->Graphics();
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(20);
  EXPECT_GT(g.TextHeight(), 15);
  EXPECT_LT(g.TextHeight(), 40);
  EXPECT_GT(g.TextAscent(), 10);
  EXPECT_LT(g.TextAscent(), g.TextHeight());
  EXPECT_GT(g.StringWidth("WW"), g.StringWidth("W"));
  g.SetTextSize(40);
  EXPECT_GT(g.TextHeight(), 30);
}

// Widths are remembered per font: switching between fonts and texts
// must give each its own width, the same as the toolkit measures.
TEST(GraphicsTest, RememberedWidthsBelongToTheirFont) {
  auto pic = Picture::Create(10, 10);
  Graphics& g = pic->Graphics();
  g.SetTextMetrics(nullptr);
  g.SetTextFont("Arial Rounded MT Bold");
  for (int round = 0; round < 2; ++round) {
    for (const double size : {15.0, 30.0}) {
      for (const char* text : {" New ", "Level 1"}) {
        platform::Font font;
        font.name = "Arial Rounded MT Bold";
        font.size = size;
        g.SetTextSize(size);
        EXPECT_DOUBLE_EQ(g.StringWidth(text),
                         QFontMetricsF(platform::ChooseFont(font)).horizontalAdvance(QString::fromUtf8(text)))
            << text << " at " << size << ", round " << round;
      }
    }
  }
}

// The surface lays its text out with its own measure: a line breaks where
// the font's widths say, not the character count's.
TEST(GraphicsTest, WrapAndCondenseMeasureWithTheSurfacesFont) {
  auto pic = Picture::Create(10, 10);
  Graphics& g = pic->Graphics();
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(20);
  const double wide = g.StringWidth("WWW WWW");
  ASSERT_GT(wide, g.StringWidth("iii iii") * 1.5) << "a font whose W is wider than its i";
  EXPECT_EQ(g.WrapLines("WWW WWW", wide - 1), (std::vector<std::string>{"WWW", "WWW"}));
  EXPECT_EQ(g.WrapLines("iii iii", wide - 1), (std::vector<std::string>{"iii iii"}));
  EXPECT_EQ(g.Condensed("iii iii", wide - 1), "iii iii");
  EXPECT_NE(g.Condensed("WWW WWW", wide - 1), "WWW WWW");
}

TEST(GraphicsTest, TextIsDrawnOnItsBaselineWithinTheClip) {
  auto pic = Picture::Create(60, 40);
  Graphics& g = pic->Graphics();
  g.SetForeColor(0xFFFFFF);
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(16);
  Graphics part = g.Clip(0, 0, 60, 20);
  part.DrawString("HH", 2, 18);
  part.DrawString("HH", 2, 38);  // below the part: cut off
  bool above = false;
  bool inside = false;
  bool below = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      if (!pic->Pixel(x, y)) continue;
      if (y <= 18) inside = true;
      if (y > 18) below = true;
      if (y < 18 - 16) above = true;
    }
  EXPECT_TRUE(inside);
  EXPECT_FALSE(below);  // capital letters sit on the baseline
  EXPECT_FALSE(above);
}

TEST(GraphicsTest, WrappedTextTakesOneTextHeightPerLine) {
  auto pic = Picture::Create(40, 60);
  Graphics& g = pic->Graphics();
  g.SetForeColor(0xFFFFFF);
  g.SetTextSize(10);
  g.SetTextMetrics(std::make_shared<FixedTextMetrics>(2, 0.9, 1));
  g.DrawString("I I", 1, 10, 10);  // two lines, 20 pixels apart
  auto inkIn = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 40; ++x)
        if (pic->Pixel(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(0, 11));
  EXPECT_FALSE(inkIn(12, 20));
  EXPECT_TRUE(inkIn(20, 31));
  EXPECT_FALSE(inkIn(32, 60));
}
