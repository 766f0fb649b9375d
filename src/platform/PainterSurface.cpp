/*
 * Draws onto a painter owned by a caller, holding back one opaque picture drawn over the whole
 * surface (the cover) so that a following fade can mix the next picture into it straight in the
 * painter's own pixels. Begin calls Settle, which draws the held cover with a plain drawImage, so
 * a held picture and later drawings keep their order. FadeOverCover works only when PainterPixels
 * accepts both images and the painter's pixels and the surface lands on whole device pixels; on
 * any refusal it returns false and leaves the cover for Settle.
 */
#include "platform/PainterSurface.h"

#include <QPaintDevice>
#include <QRegion>
#include <cstdint>
#include <memory>

#include "render/FadeBlend.h"
#include "platform/Graphics.h"
#include "render/PainterPixels.h"

namespace platform {
namespace {

// Where the logical rectangle lands in device pixels, when it lands on
// whole pixels.
bool DeviceArea(const QTransform& m, const QSize& size, QRect& area) {
  // The logical rectangle mapped through the painter's transform; toRect rounds it, and the
  // comparison accepts only an exact match: 800 x 600 at ratio 1.25 gives 1000 x 750 and passes,
  // while 801 at 1.25 gives 1001.25 and fails.
  const QRectF mapped = m.mapRect(QRectF(QPointF(), QSizeF(size)));
  area = mapped.toRect();
  return QRectF(area) == mapped;
}

// Row y of rect inside image, read as 32-bit pixels, so only images PainterPixels::Direct accepts
// are passed here.
const uint32_t* Row(const QImage& image, const QRect& rect, int y) {
  return reinterpret_cast<const uint32_t*>(image.constScanLine(rect.top() + y)) + rect.left();
}

}  // namespace

PainterSurface::PainterSurface(QPainter& p, QSize s) : painter(p), size(s) {}

PainterSurface::~PainterSurface() { Settle(); }

void PainterSurface::Paint(QPainter& painter, QSize size, const std::function<void(Graphics&)>& draw) {
  const auto surface = std::make_shared<PainterSurface>(painter, size);
  Graphics g(surface);
  draw(g);
  // Settled here while the caller's painter is still in use; the destructor's Settle runs only
  // once the last holder of the shared surface lets it go.
  surface->Settle();
}

QSize PainterSurface::Size() const { return size; }

double PainterSurface::DevicePixelRatio() const {
  return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

QPainter* PainterSurface::Begin() {
  if (!painter.isActive()) return nullptr;
  // A held cover is drawn first, so whatever the caller draws next lands over it and not under it.
  Settle();
  painter.save();
  return &painter;
}

void PainterSurface::End() { painter.restore(); }

bool PainterSurface::HoldCover(const QImage& image, const QRect& source) {
  // Pictures with alpha are refused: only an opaque picture hides everything beneath it, which the
  // later mix into the painter's pixels relies on.
  if (!painter.isActive() || image.hasAlphaChannel()) return false;
  // A cover held already would be hidden entirely by this one.
  cover = image;
  coverSource = source;
  return true;
}

bool PainterSurface::FadeOverCover(const QImage& image, const QRect& source, double opacity) {
  // The second picture must be opaque and the same size as the held one; otherwise false, with the
  // cover still held for Settle.
  if (cover.isNull() || image.hasAlphaChannel() || source.size() != coverSource.size()) return false;
  if (!render::PainterPixels::Direct(image) || !render::PainterPixels::Direct(cover)) return false;
  QRect area;
  QRegion open;
  QImage* pixels = DirectPixels(area, open);
  // The device area must have exactly the source's pixel size, since FadeRow works row by row
  // without scaling.
  if (!pixels || area.size() != source.size()) return false;
  const int alpha = render::FadeAlpha(opacity);
  // Only the parts the clips leave open: a frame that changes little of
  // the view mixes only that.
  for (const QRect& part : open) {
    // This open part's offset inside the area, used to read the matching pixels of both pictures:
    // a part at (110, 50) in an area at (10, 0) reads from (100, 50) of each source.
    const QPoint from = part.topLeft() - area.topLeft();
    for (int y = 0; y < part.height(); ++y) {
      auto* out = reinterpret_cast<uint32_t*>(pixels->scanLine(part.top() + y)) + part.left();
      render::FadeRow(out, Row(cover, coverSource, from.y() + y) + from.x(),
                      Row(image, source, from.y() + y) + from.x(), part.width(), alpha);
    }
  }
  // The mix has already written the cover, so Settle must not draw it again.
  cover = QImage();
  return true;
}

void PainterSurface::Settle() {
  if (cover.isNull()) return;
  // When the painter has already ended, the cover is dropped undrawn.
  if (painter.isActive()) painter.drawImage(QPointF(), cover, QRectF(coverSource));
  cover = QImage();
}

QImage* PainterSurface::DirectPixels(QRect& area, QRegion& open) const {
  const render::PainterPixels pixels(painter);
  if (!pixels.Image() || !DeviceArea(pixels.Transform(), size, area)) return nullptr;
  open = pixels.Open(area);
  return pixels.Image();
}

}  // namespace platform
