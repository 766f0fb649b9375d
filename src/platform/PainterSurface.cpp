#include "platform/PainterSurface.h"

#include <QPaintDevice>
#include <memory>

#include "platform/Graphics.h"

namespace platform {

PainterSurface::PainterSurface(QPainter& p, QSize s) : painter(p), size(s) {}

void PainterSurface::Paint(QPainter& painter, QSize size, const std::function<void(Graphics&)>& draw) {
  Graphics g(std::make_shared<PainterSurface>(painter, size));
  draw(g);
}

QSize PainterSurface::Size() const { return size; }

double PainterSurface::DevicePixelRatio() const {
  return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

QPainter* PainterSurface::Begin() {
  if (!painter.isActive()) return nullptr;
  painter.save();
  return &painter;
}

void PainterSurface::End() { painter.restore(); }

}  // namespace platform
