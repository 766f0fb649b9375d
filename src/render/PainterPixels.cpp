/*
 * Decides once, on construction, whether an active painter's pixels may be read and written
 * directly, leaving image null at the first test that fails. Open then narrows a device rectangle
 * to the image, the painter's clip in device pixels and the engine's system clip.
 */
#include "render/PainterPixels.h"

#include <QPaintDevice>
#include <QPaintEngine>

namespace render {

PainterPixels::PainterPixels(const QPainter& p) : painter(p) {
  QPaintEngine* engine = p.isActive() ? p.paintEngine() : nullptr;
  if (!engine || engine->type() != QPaintEngine::Raster) return;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return;
  auto* pixels = static_cast<QImage*>(device);
  if (!Direct(*pixels)) return;
  // A shared image would be copied away from under the painter on writing.
  if (!pixels->isDetached()) return;
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1) return;
  transform = p.combinedTransform();
  // Only moves and scales with positive factors pass; a flip or a rotation leaves image null.
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return;
  image = pixels;
}

bool PainterPixels::Direct(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

QRegion PainterPixels::Open(const QRect& device) const {
  if (!image) return {};
  QRegion open(device & image->rect());
  // The painter's clip is in its own coordinates, so it is mapped by the combined transform into
  // device pixels first.
  if (painter.hasClipping()) open &= transform.map(painter.clipRegion());
  const QRegion system = painter.paintEngine()->systemClip();
  if (!system.isEmpty()) open &= system;
  return open;
}

}  // namespace render
