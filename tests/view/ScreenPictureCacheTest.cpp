// A screen kept as a picture and copied must leave the very pixels that
// drawing it straight onto the target leaves, on every kind of target the
// game draws on, and must be drawn anew whenever its key or size changes.
#include "view/ScreenPictureCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/Graphics.h"
#include "platform/PainterSurface.h"
#include "platform/Picture.h"
#include "support/RecordingSurface.h"

using platform::Graphics;
using platform::Picture;

namespace {

constexpr int W = 121;
constexpr int H = 97;

const Picture& Icon() {
  static const std::unique_ptr<Picture> icon = Picture::Open(PEMOLA_SOURCE_RESOURCES "/LargeClose.png");
  if (!icon) throw std::runtime_error("LargeClose.png cannot be opened");
  return *icon;
}

// A black ground and a dark band with small text in it.
void Ground(Graphics& g, const std::string& text) {
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(0x202020);
  g.FillRect(0, 21, g.Width(), 16);
  g.SetTextFont("System");
  g.SetTextSize(13);
  g.SetForeColor(0xD6FFD3);
  g.DrawString(text, 3, 33.4, 70, true);
}

// A masked icon scaled down.
void SmallIcon(Graphics& g) { g.DrawPicture(Icon(), 80, 45, 23, 17, 0, 0, Icon().Width(), Icon().Height()); }

// What the about and highscore screens are made of: the ground, more
// antialiased text of two fonts in several colours, straight and slanting
// lines, and a translucent overlay.
void Screen(Graphics& g, const std::string& text) {
  static const std::unique_ptr<Picture> overlay = [] {
    auto one = Picture::Create(1, 1);
    one->Graphics().SetForeColor(0xFFFFFF);
    one->Graphics().FillRect(0, 0, 1, 1);
    one->MaskGraphics().SetForeColor(0xA0A0A0);
    one->MaskGraphics().FillRect(0, 0, 1, 1);
    return one;
  }();
  Ground(g, text);
  g.SetForeColor(0xEEEEEE);
  g.DrawString("12/03/2021 10:15", 70, 33.4);
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(31);
  g.SetForeColor(0xFFFFFF);
  g.DrawString("Pemola", 4, 75);
  SmallIcon(g);
  g.SetForeColor(0x555555);
  g.DrawLine(2, 88, g.Width() - 3, 88);
  g.DrawLine(0, 0, 40, 19);
  g.DrawPicture(*overlay, 0, 60, g.Width(), 20, 0, 0, 1, 1);
}

// The device pixels drawing leaves on one kind of target.
struct Target {
  const char* name;
  bool view;  // a painter over a window's pixels, else an off-screen picture
  QImage::Format format;
  double ratio;
};

const Target targets[] = {
    {"picture", false, QImage::Format_RGB32, 1},
    {"high density picture", false, QImage::Format_RGB32, 2},
    {"premultiplied view", true, QImage::Format_ARGB32_Premultiplied, 1},
    {"high density view", true, QImage::Format_ARGB32_Premultiplied, 2},
    {"rgb32 view", true, QImage::Format_RGB32, 1},
};

QImage Drawn(const Target& t, const std::function<void(Graphics&)>& draw) {
  if (!t.view) {
    auto picture = Picture::Create(W, H, t.ratio);
    draw(picture->Graphics());
    QImage pixels(picture->PixelWidth(), picture->PixelHeight(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, 0xFF000000u | picture->Pixel(x, y));
    return pixels;
  }
  QImage view(qRound(W * t.ratio), qRound(H * t.ratio), t.format);
  view.setDevicePixelRatio(t.ratio);
  view.fill(Qt::darkCyan);
  QPainter painter(&view);
  platform::PainterSurface::Paint(painter, QSize(W, H), draw);
  painter.end();
  return view.convertToFormat(QImage::Format_RGB32);
}

int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

}  // namespace

TEST(ScreenPictureCacheTest, CopiesLeaveThePixelsOfDrawingStraightOntoTheTarget) {
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    const auto screen = [](Graphics& g) { Screen(g, "Player number 13 with a long name"); };
    const QImage straight = Drawn(t, screen);
    ScreenPictureCache kept;
    // The first drawing makes the kept picture, the second is its copy.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      int drawn = 0;
      const QImage copied = Drawn(t, [&](Graphics& g) {
        kept.Draw(g, "table", [&](Graphics& own) {
          ++drawn;
          screen(own);
        });
      });
      EXPECT_EQ(drawn, round == 0 ? 1 : 0);
      EXPECT_EQ(Differing(copied, straight), 0);
    }
  }
}

TEST(ScreenPictureCacheTest, DrawnAnewWhenTheKeyOrTheSizeChanges) {
  ScreenPictureCache kept;
  std::string shown;
  const auto drawOn = [&](Picture& target, const std::string& text) {
    kept.Draw(target.Graphics(), text, [&](Graphics& own) {
      shown = text;
      Screen(own, text);
    });
  };
  const auto check = [&](int w, int h, const std::string& text) {
    SCOPED_TRACE(text + " at " + std::to_string(w) + " x " + std::to_string(h));
    auto target = Picture::Create(w, h);
    drawOn(*target, text);
    EXPECT_EQ(shown, text);
    auto expected = Picture::Create(w, h);
    Screen(expected->Graphics(), text);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(target->Pixel(x, y), expected->Pixel(x, y)) << x << ", " << y;
  };
  check(W, H, "first table");
  check(W, H, "second table");
  check(W + 40, H, "second table");
  check(W + 40, H + 9, "second table");
  kept.Forget();
  shown.clear();
  check(W + 40, H + 9, "second table");
}

TEST(ScreenPictureCacheTest, ARecordingGetsTheDrawingItself) {
  ScreenPictureCache kept;
  for (int round = 0; round < 2; ++round) {
    Recording rec(W, H);
    kept.Draw(rec.g, "same", [](Graphics& g) { Screen(g, "P1"); });
    EXPECT_NE(rec.drawing().Find("Pemola"), nullptr) << round;
  }
}

namespace {

// What the highscore screen, which is drawn ahead, is made of: the
// screen's parts without its slanting line (an aliased slanting line drawn
// in parts steps differently where they meet), with text far above 64
// device pixels, filled from its outlines, and a traced fallback glyph,
// both across many rows.
void LargeScreen(Graphics& g, const std::string& text) {
  Ground(g, text);
  SmallIcon(g);
  g.SetForeColor(0x555555);
  g.DrawLine(2, 88, g.Width() - 3, 88);
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(70);
  g.SetForeColor(0xBFBFBF);
  g.DrawString("Hg", 6.5, 71.3);
  g.SetTextSize(40);
  g.DrawStringTracingFallback("\u2784", 70.25, 90.5, 2);
}

}  // namespace

// Drawn ahead a few rows at a time, the kept picture must hold the very
// pixels of one drawing, text across the rows' edges included; a Draw
// before the last rows have been drawn ahead finishes them.
TEST(ScreenPictureCacheTest, DrawnAheadRowByRowGivesThePixelsOfOneDrawing) {
  struct Case {
    double ratio;
    int rows;         // drawn ahead at each step
    int stepsBefore;  // steps taken before the Draw; all of them when 0
  };
  const Case cases[] = {{1, 1, 0}, {1, 7, 0}, {2, 5, 0}, {2, H, 0}, {1, 9, 3}, {2, 1, 1}};
  const auto screen = [](Graphics& g) { LargeScreen(g, "Player number 13 with a long name"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", " << c.rows << " rows, " << c.stepsBefore);
    const Target t{"picture", false, QImage::Format_RGB32, c.ratio};
    const QImage straight = Drawn(t, screen);
    ScreenPictureCache kept;
    const ScreenPictureCache::Surface surface{W, H, c.ratio, nullptr};
    const int steps = (H + c.rows - 1) / c.rows;
    const int before = c.stepsBefore > 0 ? c.stepsBefore : steps;
    for (int step = 0; step < before; ++step) ASSERT_FALSE(kept.DrawAhead(surface, "table", c.rows, screen)) << step;
    int drawn = 0;
    const QImage copied = Drawn(t, [&](Graphics& g) {
      kept.Draw(g, "table", [&](Graphics& own) {
        ++drawn;
        screen(own);
      });
    });
    EXPECT_EQ(drawn, c.stepsBefore > 0 ? 1 : 0);
    EXPECT_EQ(Differing(copied, straight), 0);
    EXPECT_TRUE(kept.DrawAhead(surface, "table", c.rows, [](Graphics&) { FAIL() << "drawn again"; }));
  }
}

// While another key is drawn ahead, the kept picture still serves its own
// key; the other's Draw finishes its drawing.
TEST(ScreenPictureCacheTest, AKeptPictureServesWhileAnotherIsDrawnAhead) {
  const Target t{"picture", false, QImage::Format_RGB32, 1};
  ScreenPictureCache kept;
  const ScreenPictureCache::Surface surface{W, H, 1, nullptr};
  const auto screenOf = [](const std::string& text) { return [text](Graphics& g) { LargeScreen(g, text); }; };
  while (!kept.DrawAhead(surface, "first", 20, screenOf("first"))) {
  }
  EXPECT_FALSE(kept.DrawAhead(surface, "second", 20, screenOf("second")));
  const std::pair<std::string, int> draws[] = {{"first", 0}, {"second", 1}, {"second", 0}};
  for (const auto& [key, drawings] : draws) {
    SCOPED_TRACE(key);
    int drawn = 0;
    const QImage copied = Drawn(t, [&](Graphics& g) {
      kept.Draw(g, key, [&](Graphics& own) {
        ++drawn;
        screenOf(key)(own);
      });
    });
    EXPECT_EQ(drawn, drawings);
    EXPECT_EQ(Differing(copied, Drawn(t, screenOf(key))), 0);
  }
  EXPECT_TRUE(kept.DrawAhead(surface, "second", 20, screenOf("second")));
}

// A drawing begins on the blank picture given when it has the drawing's
// size; the drawing here leaves one corner alone to show which it was.
TEST(ScreenPictureCacheTest, ADrawingBeginsOnABlankOfItsSize) {
  struct Case {
    const char* what;
    int blankWidth;
    uint32_t corner;
  };
  const Case cases[] = {{"of the size", W, 0x3366CC}, {"of another size", W + 1, 0x000000}};
  const Target t{"picture", false, QImage::Format_RGB32, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenPictureCache kept;
    auto blank = Picture::Create(c.blankWidth, H);
    blank->Graphics().SetForeColor(0x3366CC);
    blank->Graphics().FillRect(0, 0, 4, 4);
    kept.GiveBlank(std::move(blank));
    kept.GiveBlank(nullptr);
    const QImage shown = Drawn(t, [&](Graphics& g) {
      kept.Draw(g, "key", [](Graphics& own) {
        own.SetForeColor(0x808080);
        own.FillRect(4, 0, own.Width() - 4, own.Height());
      });
    });
    EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, c.corner);
  }
}
