// Text whose fallback glyphs (the title's circled digits, from a face much
// thinner than the title's) are traced with the pen to make them heavier.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cstdlib>

#include "support/PatternedPicture.h"
#include "platform/FontChoice.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

using platform::Graphics;
using platform::Picture;

namespace {

constexpr const char* Title = "Arial Rounded MT Bold";
constexpr uint32_t Pen = 0xBFBFBF;

platform::Font TitleFont(double size) {
  platform::Font font;
  font.name = Title;
  font.size = size;
  return font;
}

Graphics TextGraphics(Picture& picture, const QRect& part, double size) {
  Graphics g = picture.Graphics().Clip(part.x(), part.y(), part.width(), part.height());
  g.SetTextMetrics(nullptr);
  g.SetTextFont(Title);
  g.SetTextSize(size);
  g.SetForeColor(Pen);
  return g;
}

// The toolkit's own drawing of the text, then the outlines of the glyphs
// that are not in the title's face stroked with a round pen.
void ToolkitTraced(QImage& image, const QRect& part, const char* text, double size, const QPointF& at,
                   double stroke) {
  const QFont font = platform::ChooseFont(TitleFont(size));
  QPainter p(&image);
  p.setClipRect(part);
  p.setFont(font);
  p.setPen(QColor::fromRgb(Pen));
  const QPointF baseline = QPointF(part.topLeft()) + at;
  QTextLayout layout(QString::fromUtf8(text), font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QPointF origin = baseline - QPointF(0, line.ascent());
  QPainterPath outline;
  for (const QGlyphRun& run : layout.glyphRuns()) p.drawGlyphRun(origin, run);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.rawFont().familyName() == QRawFont::fromFont(font).familyName()) continue;
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
      outline.addPath(run.rawFont().pathForGlyph(run.glyphIndexes()[i]).translated(run.positions()[i]));
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgb(Pen), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(outline.translated(origin));
}

QImage Pixels(const Picture& picture) {
  QImage image(picture.PixelWidth(), picture.PixelHeight(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | picture.Pixel(x, y));
  return image;
}

// Pixels with a channel more than tolerance levels off the expected image.
int DifferingPixels(const Picture& picture, const QImage& expected, int tolerance = 0) {
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const uint32_t got = picture.Pixel(x, y);
      const QRgb want = expected.pixel(x, y);
      differing += std::abs(int(got >> 16 & 0xFF) - qRed(want)) > tolerance ||
                   std::abs(int(got >> 8 & 0xFF) - qGreen(want)) > tolerance ||
                   std::abs(int(got & 0xFF) - qBlue(want)) > tolerance;
    }
  }
  return differing;
}

// Lit device pixels in the columns from left to right (logical pixels).
int LitPixels(const Picture& picture, double left, double right) {
  const double r = picture.DevicePixelRatio();
  int lit = 0;
  for (int x = static_cast<int>(left * r); x < static_cast<int>(right * r); ++x)
    for (int y = 0; y < picture.PixelHeight(); ++y) lit += (picture.Pixel(x, y) >> 16) >= 0x60;
  return lit;
}

}  // namespace

// Traced, the circled digits gain weight (their rings at least half as
// many pixels again); the title face's own glyphs between them, and a
// text without fallback glyphs, are exactly what DrawString draws.
TEST(TracedFallbackTest, OnlyTheFallbackGlyphsGetHeavier) {
  struct Case {
    const char* text;
    const char* mark;  // the text up to the end of the first mark
    const char* body;  // the text up to the start of the second mark
    double size, ratio;
  };
  const Case cases[] = {
      {" \u2784 Level 12 \u2784 ", " \u2784 ", " \u2784 Level 12", 31.2, 1},
      {" \u2780 Level 1 \u2780 ", " \u2780 ", " \u2780 Level 1", 15, 2},
      {" \u2782 Level 3 \u2782 ", " \u2782 ", " \u2782 Level 3", 90, 1},
      {"Level 7", "", "Level 7", 31.2, 1},
  };
  constexpr double X = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double y = c.size * 1.1;
    const QRect whole(0, 0, static_cast<int>(c.size * 10), static_cast<int>(c.size * 1.5));
    auto plain = Picture::Create(whole.width(), whole.height(), c.ratio);
    auto traced = Picture::Create(whole.width(), whole.height(), c.ratio);
    Graphics p = TextGraphics(*plain, whole, c.size);
    Graphics t = TextGraphics(*traced, whole, c.size);
    p.DrawString(c.text, X, y);
    t.DrawStringTracingFallback(c.text, X, y, c.size * 0.035);

    const double bodyLeft = X + p.StringWidth(c.mark);
    const double bodyRight = X + p.StringWidth(c.body);
    const double end = X + p.StringWidth(c.text);
    EXPECT_EQ(LitPixels(*traced, bodyLeft, bodyRight), LitPixels(*plain, bodyLeft, bodyRight));
    for (int row = 0; row < plain->PixelHeight(); ++row)
      for (int x = static_cast<int>(bodyLeft * c.ratio); x < static_cast<int>(bodyRight * c.ratio); ++x)
        ASSERT_EQ(traced->Pixel(x, row), plain->Pixel(x, row)) << x << ", " << row;
    if (*c.mark == '\0') {
      EXPECT_EQ(DifferingPixels(*traced, Pixels(*plain)), 0);
      continue;
    }
    for (const auto& [left, right] : {std::pair(X, bodyLeft), std::pair(bodyRight, end)}) {
      const int before = LitPixels(*plain, left, right);
      EXPECT_GT(before, 0);
      EXPECT_GE(LitPixels(*traced, left, right), before * 3 / 2);
    }
  }
}

// Traced text is filled from its outlines at any size, so it is
// remembered once drawn twice in one place. Each drawing must still be
// the toolkit's text and tracing over whatever lies beneath: the same
// pixels again (copied back), other pixels (drawn anew), and in a part.
// At small sizes the traced edges land up to 5 levels off the toolkit's
// drawing here (the glyphs themselves match exactly); a drawing over the
// pixels of an earlier one must be that drawing exactly.
TEST(TracedFallbackTest, RememberedTracingLooksAsTheToolkitDrawsIt) {
  struct Case {
    const char* text;
    double size;
    QPointF at;
    double ratio;
    QRect part;
  };
  const Case cases[] = {
      {" \u2784 Level 12 \u2784 ", 31.2, {10.5, 30.25}, 1, {0, 0, 400, 60}},
      {" \u2781 Level 3 \u2781 ", 90, {7, 90}, 1, {0, 0, 800, 130}},
      {" \u2783 Level 25 \u2783 ", 45, {4, 50}, 1, {30, 10, 200, 45}},  // the marks cut by the part
      {" \u2780 Level 1 \u2780 ", 15, {4.5, 18.5}, 2, {0, 0, 200, 30}},
  };
  // Black, then a pattern, each three times (drawn, remembered, copied
  // back), then black again.
  const bool patterned[] = {false, false, false, true, true, true, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double stroke = c.size * 0.035;
    QImage firstOver[2];  // the first drawing over black and over the pattern
    for (size_t pass = 0; pass < std::size(patterned); ++pass) {
      SCOPED_TRACE(pass);
      auto [picture, expected] = MakePatterned(c.part.right() + 10, c.part.bottom() + 10, c.ratio, patterned[pass]);
      ToolkitTraced(expected, c.part, c.text, c.size, c.at, stroke);
      TextGraphics(*picture, c.part, c.size).DrawStringTracingFallback(c.text, c.at.x(), c.at.y(), stroke);
      EXPECT_EQ(DifferingPixels(*picture, expected, 6), 0);
      // Remembered or not, a drawing over the same pixels is the same.
      QImage& first = firstOver[patterned[pass]];
      if (first.isNull()) first = Pixels(*picture);
      EXPECT_EQ(DifferingPixels(*picture, first), 0);
    }
  }
}
