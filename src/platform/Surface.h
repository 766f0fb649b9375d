#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace platform {

// What a Graphics draws on. Each drawing operation takes a painter from
// Begin and hands it back with End.
class Surface {
 public:
  virtual ~Surface() = default;

  // Size in logical pixels.
  virtual QSize Size() const = 0;
  virtual double DevicePixelRatio() const = 0;
  // Nullptr when nothing can be drawn (the picture behind is gone).
  virtual QPainter* Begin() = 0;
  virtual void End() = 0;
  // Fills the whole surface with one colour. True when done without
  // painting; false asks the caller to paint the fill itself.
  virtual bool FillWhole(QRgb /*colour*/) { return false; }
  // An opaque picture's device rectangle source drawn unscaled over the
  // whole surface. True when the surface keeps it back until the next
  // drawing instead; false asks the caller to paint it.
  virtual bool HoldCover(const QImage& /*image*/, const QRect& /*source*/) { return false; }
  // An opaque picture's device rectangle source drawn unscaled over the
  // whole surface at an opacity below 1. True when done in one pass with
  // the cover kept back by HoldCover; false asks the caller to paint it.
  virtual bool FadeOverCover(const QImage& /*image*/, const QRect& /*source*/, double /*opacity*/) {
    return false;
  }
};

}  // namespace platform
