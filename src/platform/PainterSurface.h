#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>

#include "platform/Surface.h"

namespace platform {

class Graphics;

// A surface over a painter that someone else holds, such as the game
// view's painter during its paint event. The painter must outlive every
// Graphics drawing on it, and its holder calls Settle before ending it
// (Paint does both).
//
// A picture drawn opaque over the whole surface is held back until the
// next drawing: a transition's fade draws its second picture over the
// first at an opacity, and the two are then mixed straight into the
// painter's pixels in one pass instead of a copy and a blend.
class PainterSurface : public Surface {
 public:
  PainterSurface(QPainter& painter, QSize size);
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  // Runs draw with a Graphics over the painter, whose device shows a view
  // of the given size, and settles what it held back: the game view's
  // paint event.
  static void Paint(QPainter& painter, QSize size, const std::function<void(Graphics&)>& draw);

  QSize Size() const override;
  double DevicePixelRatio() const override;
  QPainter* Begin() override;
  void End() override;
  bool HoldCover(const QImage& image, const QRect& source) override;
  bool FadeOverCover(const QImage& image, const QRect& source, double opacity) override;

  // Draws the picture held back, if any.
  void Settle();

 private:
  // The pixels the painter draws into, when they can be written directly:
  // drawn plainly, with the surface's whole area in them on whole device
  // pixels. Open is the part of that area its clips leave open. Null
  // otherwise.
  QImage* DirectPixels(QRect& area, QRegion& open) const;

  QPainter& painter;
  QSize size;
  QImage cover;
  QRect coverSource;
};

}  // namespace platform
