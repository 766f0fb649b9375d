// The game view draws through a surface over its paint event's painter,
// which holds back a picture drawn over the whole view until the next
// drawing and mixes a fade straight into the view's pixels. Whatever it
// holds back or mixes, the view must end with the pixels the same
// drawing leaves on an off-screen picture.
#include "platform/PainterSurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <random>

#include "platform/Graphics.h"
#include "platform/Picture.h"

using platform::Graphics;
using platform::Picture;

namespace {

// Odd sizes, so rows end part-way through a run of pixels mixed together.
constexpr int W = 37;
constexpr int H = 11;

std::unique_ptr<Picture> Noise(unsigned seed, double ratio) {
  auto pic = Picture::Create(W, H, ratio);
  std::mt19937 random(seed);
  for (int y = 0; y < pic->PixelHeight(); ++y)
    for (int x = 0; x < pic->PixelWidth(); ++x) pic->SetPixel(x, y, random() & 0xFFFFFF);
  return pic;
}

// How the view's painter is set up by its owner.
struct Painter {
  const char* name;
  QImage::Format format;
  double ratio;   // device pixels per logical pixel
  QPoint offset;  // where the view lies in the painter's device pixels
  QRegion clip;   // in the view's coordinates; empty for none
};

const Painter painters[] = {
    {"premultiplied", QImage::Format_ARGB32_Premultiplied, 1, {0, 0}, {}},
    {"rgb32", QImage::Format_RGB32, 1, {0, 0}, {}},
    {"offset", QImage::Format_ARGB32_Premultiplied, 1, {5, 3}, {}},
    {"high density", QImage::Format_ARGB32_Premultiplied, 2, {6, 4}, {}},
    {"clipped", QImage::Format_ARGB32_Premultiplied, 1, {0, 0}, QRegion(2, 1, W - 4, H - 2)},
    // A frame handed over in parts, as a fade's later frames are.
    {"in parts", QImage::Format_ARGB32_Premultiplied, 2, {6, 4}, QRegion(1, 0, 9, 4) + QRegion(20, 5, 17, 6)},
};

// Device pixels of the view that differ from the picture's, or have any
// alpha.
int Differing(const Painter& how, const std::function<void(Graphics&)>& draw) {
  auto expected = Picture::Create(W, H, how.ratio);
  draw(expected->Graphics());
  const int pw = expected->PixelWidth();
  const int ph = expected->PixelHeight();
  QImage view(pw + 10, ph + 10, how.format);
  view.setDevicePixelRatio(how.ratio);
  view.fill(Qt::black);
  {
    QPainter painter(&view);
    painter.translate(QPointF(how.offset) / how.ratio);
    if (!how.clip.isEmpty()) painter.setClipRegion(how.clip);
    platform::PainterSurface::Paint(painter, QSize(W, H), draw);
  }
  const QRegion clip = QTransform::fromScale(how.ratio, how.ratio).map(how.clip);
  int differing = 0;
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const bool inside = clip.isEmpty() || clip.contains(QPoint(x, y));
      const QRgb pixel = view.pixel(how.offset.x() + x, how.offset.y() + y);
      const uint32_t wanted = inside ? expected->Pixel(x, y) : 0;
      differing += qAlpha(pixel) != 255 || (pixel & 0xFFFFFFu) != wanted;
    }
  }
  return differing;
}

}  // namespace

// The transition's fade frame: the first picture, then the second over it
// with its whole mask one grey, for every grey.
TEST(PainterSurfaceTest, FadeFrameMatchesTheOffScreenDrawingAtEveryMaskLevel) {
  for (const Painter& how : painters) {
    SCOPED_TRACE(how.name);
    auto first = Noise(1, how.ratio);
    auto second = Noise(2, how.ratio);
    int levelsDiffering = 0;
    for (int level = 0; level <= 255; ++level) {
      second->MaskGraphics().SetForeColor(level * 0x010101u);
      second->MaskGraphics().FillRect(0, 0, W, H);
      levelsDiffering += Differing(how, [&](Graphics& g) {
                           g.DrawPicture(*first, 0, 0);
                           g.DrawPicture(*second, 0, 0);
                         }) != 0;
    }
    EXPECT_EQ(levelsDiffering, 0);
  }
}

// A picture drawn over the whole view may wait, but never past what is
// drawn after it, nor past the end of the paint.
TEST(PainterSurfaceTest, PictureKeptBackLandsBeforeWhatFollowsIt) {
  std::unique_ptr<Picture> first, second, masked;
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
  };
  const Case cases[] = {
      {"alone", [&](Graphics& g) { g.DrawPicture(*first, 0, 0); }},
      {"then a fill", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.SetForeColor(0x123456);
         g.FillRect(3, 2, 10, 5);
       }},
      {"then a line", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.SetForeColor(0xFFFFFF);
         g.DrawLine(0, 0, W - 1, H - 1);
       }},
      {"then another over it", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.DrawPicture(*second, 0, 0);
       }},
      {"then part of another", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.DrawPicture(*second, 9, 0, W - 9, H, 0, 0, W - 9, H);
       }},
      {"then one with a mask", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.DrawPicture(*masked, 0, 0);
       }},
      {"then a fill of a clipped part", [&](Graphics& g) {
         g.DrawPicture(*first, 0, 0);
         g.Clip(4, 4, 6, 6).FillRect(0, 0, 20, 20);
       }},
      {"in a clipped part", [&](Graphics& g) {
         Graphics part = g.Clip(0, 0, W - 1, H);
         part.DrawPicture(*first, 0, 0);
         part.DrawPicture(*second, 0, 0);
       }},
  };
  for (const Painter& how : painters) {
    first = Noise(3, how.ratio);
    second = Noise(4, how.ratio);
    masked = Noise(5, how.ratio);
    masked->SetMaskPixel(4, 4, 128);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << how.name << ", " << c.name);
      EXPECT_EQ(Differing(how, c.draw), 0);
    }
  }
}
