#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace render {

// For the fade (FadeBlend) and the remembered text (TextPixelCache), which
// read and write the view's pixels themselves to be fast.
//
// The pixels under an active painter, for drawing code that reads or
// writes them itself: an image of 32-bit pixels of its own, drawn on
// plainly (source over, fully opaque) through a transform that only moves
// and scales. Image is null when the painter's pixels are not such.
class PainterPixels {
 public:
  explicit PainterPixels(const QPainter& painter);

  // Whether an image's pixels are the 32-bit kind read and written here.
  static bool Direct(const QImage& image);

  QImage* Image() const { return image; }
  const QTransform& Transform() const { return transform; }
  // The part of a rectangle of the image that the painter's clips leave
  // open.
  QRegion Open(const QRect& device) const;

 private:
  const QPainter& painter;
  QImage* image = nullptr;
  QTransform transform;
};

}  // namespace render
