// A screen kept as a picture and copied must leave the very pixels that
// drawing it straight onto the target leaves, on every kind of target the
// game draws on, and must be drawn anew whenever its key or size changes.
#include "view/ScreenPictureCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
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

// What the about and highscore screens are made of: a black ground, a dark
// band, antialiased text of two fonts in several colours, a masked icon
// scaled down, straight and slanting lines, and a translucent overlay.
void Screen(Graphics& g, const std::string& text) {
  static const std::unique_ptr<Picture> icon = Picture::Open(PEMOLA_SOURCE_RESOURCES "/LargeClose.png");
  static const std::unique_ptr<Picture> overlay = [] {
    auto one = Picture::Create(1, 1);
    one->Graphics().SetForeColor(0xFFFFFF);
    one->Graphics().FillRect(0, 0, 1, 1);
    one->MaskGraphics().SetForeColor(0xA0A0A0);
    one->MaskGraphics().FillRect(0, 0, 1, 1);
    return one;
  }();
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(0x202020);
  g.FillRect(0, 21, g.Width(), 16);
  g.SetTextFont("System");
  g.SetTextSize(13);
  g.SetForeColor(0xD6FFD3);
  g.DrawString(text, 3, 33.4, 70, true);
  g.SetForeColor(0xEEEEEE);
  g.DrawString("12/03/2021 10:15", 70, 33.4);
  g.SetTextFont("Arial Rounded MT Bold");
  g.SetTextSize(31);
  g.SetForeColor(0xFFFFFF);
  g.DrawString("Pemola", 4, 75);
  ASSERT_NE(icon, nullptr);
  g.DrawPicture(*icon, 80, 45, 23, 17, 0, 0, icon->Width(), icon->Height());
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
