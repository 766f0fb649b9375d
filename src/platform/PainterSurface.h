#pragma once

#include <functional>

#include "platform/Surface.h"

namespace platform {

class Graphics;

// A surface over a painter that someone else holds, such as the game
// view's painter during its paint event. The painter must outlive every
// Graphics drawing on it.
class PainterSurface : public Surface {
 public:
  PainterSurface(QPainter& painter, QSize size);

  // Runs draw with a Graphics over the painter, whose device shows a view
  // of the given size: the game view's paint event.
  static void Paint(QPainter& painter, QSize size, const std::function<void(Graphics&)>& draw);

  QSize Size() const override;
  double DevicePixelRatio() const override;
  QPainter* Begin() override;
  void End() override;

 private:
  QPainter& painter;
  QSize size;
};

}  // namespace platform
