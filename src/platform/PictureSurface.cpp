/*
 * Presents one side of a PictureData, the colour or the mask, as a Surface. Begin marks that side
 * changed and opens a QPainter on its image, which End closes. Once Detach has cleared the data
 * pointer, Begin and FillWhole refuse and Size is empty.
 */
#include "platform/PictureSurface.h"

#include "platform/PictureData.h"

namespace platform {

PictureSurface::PictureSurface(PictureData* d, bool mask) : data(d), isMask(mask) {}

QSize PictureSurface::Size() const { return data ? QSize(data->Width(), data->Height()) : QSize(); }

double PictureSurface::DevicePixelRatio() const { return data ? data->Ratio() : 1.0; }

QPainter* PictureSurface::Begin() {
  if (!data) return nullptr;
  if (isMask) {
    data->MaskChanged();
  } else {
    data->ColourChanged();
  }
  QImage& target = isMask ? data->MaskImage() : data->Colour();
  painter.emplace();
  if (!painter->begin(&target)) {
    painter.reset();
    return nullptr;
  }
  return &*painter;
}

void PictureSurface::End() { painter.reset(); }

bool PictureSurface::FillWhole(QRgb colour) {
  if (!data) return false;
  if (!isMask) return data->FillColour(colour);
  // The grey of the fill colour becomes the uniform level, and no mask pixels are written.
  data->SetUniformMask(qGray(colour));
  return true;
}

}  // namespace platform
