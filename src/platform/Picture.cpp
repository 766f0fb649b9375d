/*
 * Makes pictures, either black at a logical size and device pixel ratio or read from an image
 * file, and gives pixel access to them through PictureData. Reads and writes are in device pixels
 * and give 0 or do nothing outside the picture; each write tells PictureData first, so its version
 * counts make composed and scaled copies be rebuilt. PartsDifferingFrom turns changed 64-pixel
 * device tiles back into logical rectangles to redraw.
 */
#include "platform/Picture.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/PictureData.h"
#include "render/ChangedTiles.h"

namespace platform {
namespace {

bool Inside(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// Straight alpha keeps the colour of every pixel, whatever its alpha; the
// alpha becomes the mask.
std::unique_ptr<PictureData> FromFile(const QImage& file) {
  // A file with alpha stays one straight ARGB32 image; PictureData splits it into colour and mask
  // only when one of them is needed.
  if (file.hasAlphaChannel()) {
    QImage argb = file.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) return nullptr;
    return std::make_unique<PictureData>(std::move(argb));
  }
  QImage colour = file.convertToFormat(QImage::Format_RGB32);
  if (colour.isNull()) return nullptr;
  // A file's pixels are taken one per logical pixel, whatever ratio the loaded image carried.
  colour.setDevicePixelRatio(1);
  return std::make_unique<PictureData>(colour.width(), colour.height(), colour);
}

}  // namespace

std::unique_ptr<Picture> Picture::Create(int width, int height, double ratio) {
  if (width < 1 || height < 1 || !(ratio > 0)) return nullptr;
  // The device size is rounded up, with a small tolerance so that floating error adds no pixel:
  // 100 at ratio 1.5 gives 150, and 101 at 1.5 gives 151.5 and so 152.
  const double pw = std::ceil(width * ratio - 1e-9);
  const double ph = std::ceil(height * ratio - 1e-9);
  // Sizes beyond int's range are refused before the cast.
  if (pw > std::numeric_limits<int>::max() || ph > std::numeric_limits<int>::max()) return nullptr;
  QImage colour(static_cast<int>(pw), static_cast<int>(ph), QImage::Format_RGB32);
  if (colour.isNull()) return nullptr;
  colour.setDevicePixelRatio(ratio);
  auto data = std::make_unique<PictureData>(width, height, std::move(colour));
  // FillColour refuses when the device size is not exactly the logical size times the ratio (the
  // 152 above), and QImage::fill then blackens every pixel instead.
  if (!data->FillColour(0xFF000000u)) data->Colour().fill(Qt::black);
  return std::unique_ptr<Picture>(new Picture(std::move(data)));
}

std::unique_ptr<Picture> Picture::Open(const std::string& path) {
  QImage file;
  if (path.empty() || !file.load(QString::fromStdString(path)) || file.isNull()) return nullptr;
  auto data = FromFile(file);
  if (!data) return nullptr;
  return std::unique_ptr<Picture>(new Picture(std::move(data)));
}

Picture::Picture(std::unique_ptr<PictureData> d) : data(std::move(d)) {}

Picture::~Picture() = default;

int Picture::Width() const { return data->Width(); }

int Picture::Height() const { return data->Height(); }

double Picture::DevicePixelRatio() const { return data->Ratio(); }

int Picture::PixelWidth() const { return data->PixelSize().width(); }

int Picture::PixelHeight() const { return data->PixelSize().height(); }

Graphics& Picture::Graphics() { return data->ColourGraphics(); }

void Picture::Clear() { data->Clear(); }

bool Picture::HasMask() const { return data->HasMask(); }

Graphics& Picture::MaskGraphics() {
  data->AddMask();
  return data->MaskGraphics();
}

uint32_t Picture::Pixel(int x, int y) const {
  if (!QRect(QPoint(), data->PixelSize()).contains(x, y)) return 0;
  return data->PixelAt(x, y);
}

void Picture::SetPixel(int x, int y, uint32_t rgb) {
  QImage& colour = data->Colour();
  if (!Inside(colour, x, y)) return;
  // Bumps the colour version and forgets the uniform colour, so cached composed and scaled copies
  // are rebuilt.
  data->ColourChanged();
  // The stored pixel is always opaque; only the low 24 bits of rgb are kept.
  reinterpret_cast<QRgb*>(colour.scanLine(y))[x] = 0xFF000000u | (rgb & 0xFFFFFFu);
}

int Picture::MaskPixel(int x, int y) const { return data->MaskAt(x, y); }

void Picture::SetMaskPixel(int x, int y, int level) {
  // Bounds come from the colour, which has the mask's size; MaskImage then gives a real mask
  // image, made from an opaque or uniform level when there was none.
  if (!Inside(data->Colour(), x, y)) return;
  QImage& mask = data->MaskImage();
  data->MaskChanged();
  mask.scanLine(y)[x] = static_cast<uchar>(std::clamp(level, 0, 255));
}

std::vector<Canvas::Rect> Picture::PartsDifferingFrom(const Picture& other) const {
  constexpr int Tile = 64;
  const double ratio = DevicePixelRatio();
  const QRegion changed = render::ChangedTiles(data->Colour(), other.data->Colour(), Tile);
  std::vector<Canvas::Rect> parts;
  for (const QRect& r : changed) {
    // Logical pixels that cover the device pixels, with edges rounded outwards.
    const int left = static_cast<int>(std::floor(r.left() / ratio));
    const int top = static_cast<int>(std::floor(r.top() / ratio));
    const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
    // At ratio 1.5 a tile over device columns 64 to 127 gives left 42 (floor of 42.67) and right
    // 86 (ceil of 85.33), so width 44.
    parts.push_back({left, top, right - left, bottom - top});
  }
  return parts;
}

PictureData& Picture::Data() const { return *data; }

}  // namespace platform
