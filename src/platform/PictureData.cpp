/*
 * Keeps a picture's pixels in the cheapest form its use allows and builds derived images only when
 * they are drawn. A file with transparency stays one straight-alpha image until Split divides it
 * into an RGB32 colour and an 8-bit grey mask; a mask level for the whole picture stays a number
 * until MaskImage expands it. Every write bumps colourVersion or maskVersion, and Composed,
 * ScaledCopy and Tiled compare the versions they were built from with these to know when to
 * rebuild. Source picks what to draw: the colour at an opacity for a uniform mask, otherwise the
 * composed image, possibly swapped for a cached scaled copy.
 */
#include "platform/PictureData.h"

#include <QPainter>
#include <algorithm>

#include "platform/PictureSurface.h"

namespace platform {
namespace {

// A mask image of the colour's device size and ratio with every pixel at level.
QImage NewMask(const QImage& colour, int level) {
  QImage grey(colour.size(), QImage::Format_Grayscale8);
  grey.setDevicePixelRatio(colour.devicePixelRatio());
  grey.fill(level);
  return grey;
}

QImage Compose(const QImage& colour, const QImage& mask) {
  QImage out(colour.size(), QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return out;
  out.setDevicePixelRatio(colour.devicePixelRatio());
  for (int y = 0; y < colour.height(); ++y) {
    const auto* c = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    const uchar* m = mask.constScanLine(y);
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < colour.width(); ++x) {
      // The mask level becomes inverted alpha: level 0 gives alpha 255, level 255 gives 0, level
      // 64 gives 191.
      o[x] = qPremultiply(qRgba(qRed(c[x]), qGreen(c[x]), qBlue(c[x]), 255 - m[x]));
    }
  }
  return out;
}

}  // namespace

PictureData::PictureData(int w, int h, QImage c)
    : width(w),
      height(h),
      colour(std::move(c)),
      colourSurface(std::make_shared<PictureSurface>(this, false)),
      maskSurface(std::make_shared<PictureSurface>(this, true)),
      colourGraphics(colourSurface),
      maskGraphics(maskSurface) {}

PictureData::PictureData(QImage straightAlpha)
    : PictureData(straightAlpha.width(), straightAlpha.height(), QImage()) {
  // The delegated constructor leaves colour null, so Pixels reads from file until Split.
  file = std::move(straightAlpha);
  file.setDevicePixelRatio(1);
  hasMask = true;
}

PictureData::~PictureData() {
  colourSurface->Detach();
  maskSurface->Detach();
}

void PictureData::Clear() {
  // When the colour's device size is not exactly width and height times its ratio, FillColour
  // refuses and the whole image is filled here instead.
  if (!FillColour(0xFF000000u)) {
    ColourChanged();
    colour.fill(Qt::black);
  }
  hasMask = false;
  uniformMask.reset();
  mask = QImage();
  composed = QImage();
  // maskVersion still moves on after the mask is dropped, so nothing built from the old mask
  // counts as current.
  MaskChanged();
}

bool PictureData::FillColour(QRgb rgb) {
  const double ratio = colour.devicePixelRatio();
  // Compared as doubles: with 101 logical pixels at ratio 1.5 the colour is 152 wide, not 151.5,
  // so it is refused.
  if (colour.isNull() || colour.width() != width * ratio || colour.height() != height * ratio) return false;
  // Already that colour everywhere: no write and no version change, so cached copies stay valid.
  if (uniformColour == rgb) return true;
  ColourChanged();
  colour.fill(rgb);
  uniformColour = rgb;
  return true;
}

void PictureData::AddMask() {
  if (hasMask) return;
  hasMask = true;
  // A new mask is the uniform level 0, fully opaque, with no image allocated.
  uniformMask = 0;
  MaskChanged();
}

void PictureData::Split() {
  // Nothing to do once split, or for a picture not read with alpha.
  if (file.isNull()) return;
  colour = QImage(file.size(), QImage::Format_RGB32);
  mask = QImage(file.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < file.height(); ++y) {
    const auto* f = reinterpret_cast<const QRgb*>(file.constScanLine(y));
    auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
    uchar* m = mask.scanLine(y);
    for (int x = 0; x < file.width(); ++x) {
      // Alpha is forced to 255 in the colour and moved inverted into the mask; the file's image is
      // then released, so colour and mask take its place.
      c[x] = f[x] | 0xFF000000u;
      m[x] = static_cast<uchar>(255 - qAlpha(f[x]));
    }
  }
  file = QImage();
}

void PictureData::SetMaskImage(QImage grey) {
  // Split first: with the file unsplit, colour would be null and MaskAt would go on reading alpha
  // from the file instead of this mask.
  Split();
  hasMask = true;
  uniformMask.reset();
  mask = std::move(grey);
  mask.setDevicePixelRatio(colour.devicePixelRatio());
  MaskChanged();
}

void PictureData::SetUniformMask(int level) {
  Split();
  hasMask = true;
  // Levels outside 0 to 255 are clamped; the mask image is dropped, since the number now stands
  // for every pixel.
  uniformMask = std::clamp(level, 0, 255);
  mask = QImage();
  MaskChanged();
}

QImage& PictureData::MaskImage() {
  Split();
  AddMask();
  // The caller gets the image itself to read or write single pixels, so a uniform level has to
  // become pixels here.
  if (uniformMask) {
    mask = NewMask(colour, *uniformMask);
    uniformMask.reset();
  }
  return mask;
}

int PictureData::MaskAt(int x, int y) const {
  if (!hasMask || !QRect(QPoint(), PixelSize()).contains(x, y)) return 0;
  // While unsplit, the mask comes from the file's alpha: alpha 200 gives level 55.
  if (!file.isNull()) return 255 - qAlpha(file.pixel(x, y));
  if (uniformMask) return *uniformMask;
  return mask.constScanLine(y)[x];
}

uint32_t PictureData::PixelAt(int x, int y) const {
  // Before Split, Pixels is the file's image, so this needs no split; the alpha byte is dropped.
  return reinterpret_cast<const QRgb*>(Pixels().constScanLine(y))[x] & 0xFFFFFFu;
}

bool PictureData::IsSinglePixel() const { return PixelSize() == QSize(1, 1); }

QColor PictureData::SinglePixel() const {
  QColor c(PixelAt(0, 0));
  c.setAlpha(255 - MaskAt(0, 0));
  return c;
}

DrawSource PictureData::Source(const QRect& source, const QSize& target, double targetRatio) {
  DrawSource s;
  uint64_t maskKey = 0;
  if (hasMask && uniformMask) {
    s.image = &colour;
    // A uniform mask becomes a draw opacity instead of a composed image: level 51 gives opacity
    // 0.8.
    s.opacity = (255 - *uniformMask) / 255.0;
  } else {
    s.image = &Composed();
    // maskKey stays 0 without a mask, so a scaled copy of the plain colour is matched only by
    // colourVersion.
    if (hasMask) maskKey = maskVersion;
  }
  s.rect = source;
  // Scaled copies serve upscaling too: a stretched strip (a header gradient)
  // or a piece drawn larger than its file is then a plain copy at every paint.
  const bool rescale = target != source.size();
  // Only a source wholly inside the image is scaled; otherwise the image is drawn from with the
  // source rectangle as given.
  if (rescale && s.image->rect().contains(source)) {
    const QImage& small = ScaledCopy(*s.image, maskKey, source, target, targetRatio);
    if (!small.isNull()) {
      s.image = &small;
      s.rect = small.rect();
    }
  }
  return s;
}

const QImage& PictureData::Composed() {
  // An unsplit file already carries colour and alpha together and is drawn as it is.
  if (!file.isNull()) return file;
  if (!hasMask) return colour;
  // MaskImage expands a uniform level into a mask image so that Compose has pixels to read.
  if (uniformMask) MaskImage();
  // Rebuilt only when the colour or the mask changed since the last compose.
  if (composedColour != colourVersion || composedMask != maskVersion) {
    composed = Compose(colour, mask);
    composedColour = colourVersion;
    composedMask = maskVersion;
  }
  return composed;
}

const QImage& PictureData::ScaledCopy(const QImage& base, uint64_t maskKey, const QRect& source,
                                      const QSize& target, double targetRatio) {
  // A match needs the same versions, source, target and target ratio; there are only four entries
  // to search.
  for (const Scaled& s : scaled) {
    if (s.colourVersion == colourVersion && s.maskVersion == maskKey && s.source == source &&
        s.target == target &&
        s.image.devicePixelRatio() == targetRatio) {
      return s.image;
    }
  }
  // On a miss the slots are overwritten in turn, 0, 1, 2, 3 and then 0 again.
  Scaled& s = scaled[nextScaled];
  nextScaled = (nextScaled + 1) % scaled.size();
  s.colourVersion = colourVersion;
  s.maskVersion = maskKey;
  s.source = source;
  s.target = target;
  // The source is read where it lies: a large picture's top square is not
  // copied first. Scaling down averages every source pixel (smooth), and
  // straight alpha is premultiplied on the way.
  const QImage region = base.depth() == 32
      ? QImage(base.constScanLine(source.y()) + source.x() * 4, source.width(), source.height(),
               base.bytesPerLine(), base.format())
      : base.copy(source);
  // IgnoreAspectRatio makes the result exactly target in both directions, so a 1 x 32 strip drawn
  // 800 wide becomes 800 x 32.
  s.image = region.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Kept premultiplied: the toolkit blends that straight onto the view, but
  // hands straight alpha to a slower path that wakes its worker threads for
  // every cell (a countdown at 1280 x 800 cost four times a full copy).
  if (s.image.hasAlphaChannel()) s.image.convertTo(QImage::Format_ARGB32_Premultiplied);
  // The ratio is part of the cache key, checked in the search above.
  s.image.setDevicePixelRatio(targetRatio);
  return s.image;
}

DrawSource PictureData::Tiled(const QSize& tile, const QSize& area, double targetRatio) {
  // The whole picture scaled to one tile, through the same scaled-copy cache as Source.
  DrawSource one = Source(QRect(QPoint(), PixelSize()), tile, targetRatio);
  if (!one.image || one.image->isNull() || one.rect.isEmpty() || area.isEmpty()) return {};
  // Same key rule as Source: the mask version only for a mask image, 0 with no mask or with a
  // uniform level carried as opacity.
  const uint64_t maskKey = hasMask && !uniformMask ? maskVersion : 0;
  // A strip cached for an area at least as large is reused, since only its top-left part of the
  // area's size is drawn.
  const bool current = tiled.colourVersion == colourVersion && tiled.maskVersion == maskKey &&
                       tiled.source.size() == one.rect.size() && tiled.image.devicePixelRatio() == targetRatio &&
                       tiled.target.width() >= area.width() && tiled.target.height() >= area.height();
  if (!current) {
    QImage piece = one.image->copy(one.rect);
    // Ratio 1 so drawImage places the tile in the strip's device pixels.
    piece.setDevicePixelRatio(1);
    QImage strip(area, piece.format());
    if (strip.isNull()) return {};
    QPainter p(&strip);
    // Source mode copies the tile's pixels, alpha included, instead of blending them over the new
    // strip's uninitialised contents.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < area.height(); y += piece.height())
      for (int x = 0; x < area.width(); x += piece.width()) p.drawImage(x, y, piece);
    p.end();
    strip.setDevicePixelRatio(targetRatio);
    tiled = {colourVersion, maskKey, QRect(QPoint(), piece.size()), area, std::move(strip)};
  }
  // The rectangle is area and not the cached strip's size, so a larger cached strip is drawn
  // cropped; a uniform mask's opacity carries through.
  return {&tiled.image, QRect(QPoint(), area), one.opacity};
}

}  // namespace platform
