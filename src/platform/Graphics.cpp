/*
 * Implements Graphics as a handle onto a shared Surface, plus drawing state held in an Impl that
 * is copied by value: origin, clip, size, pen colour, font and metrics. Because of that copy, Clip
 * and Within can narrow a copy while still drawing into the same surface. Drawing that reaches a
 * painter goes through a Painting, which begins a paint clipped to the current clip and ends it
 * when it leaves scope. Fills and opaque unscaled pictures that cover the whole unclipped surface
 * are first offered to the surface (FillWhole, HoldCover, FadeOverCover), and are painted only
 * when it declines. Text is measured through this instance's metrics, else the process-wide
 * default, else the installed fonts. On the raster engine it is drawn from shaped, cached glyph
 * lines; on other engines it is drawn as plain text.
 */
#include "platform/Graphics.h"

#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/FontChoice.h"
#include "render/GlyphLine.h"
#include "platform/Picture.h"
#include "platform/PictureData.h"
#include "platform/ShapedTextCache.h"
#include "render/TextPixelCache.h"
#include "render/TextLayout.h"
#include "platform/Surface.h"
#include "platform/SystemTextMetrics.h"
#include "platform/Translation.h"

namespace platform {

// The surface is shared between copies; everything else is copied with the Impl. origin is added
// to every caller coordinate, clip is in surface coordinates, and colour holds only 0xRRGGBB, with
// alpha added when drawing.
struct Graphics::Impl {
  std::shared_ptr<Surface> surface;
  QPoint origin;
  QRect clip;
  int width = 0;
  int height = 0;
  uint32_t colour = 0;
  Font font;
  std::shared_ptr<const TextMetrics> metrics;
};

namespace {

// Null until SetDefaultTextMetrics sets it, and null again when it is given null; Metrics then
// falls through to the installed fonts.
std::shared_ptr<const TextMetrics>& DefaultMetrics() {
  static std::shared_ptr<const TextMetrics> metrics;
  return metrics;
}

// Built on first use and kept for the rest of the program.
const TextMetrics& InstalledFonts() {
  static const SystemTextMetrics metrics;
  return metrics;
}

// One drawing operation: a painter from the surface, clipped to the part.
class Painting {
 public:
  // Begin can give no painter; the Painting is then false, and every caller returns before
  // drawing. The clip is intersected with whatever clip the painter already has.
  Painting(Surface& s, const QRect& clip) : surface(s), painter(s.Begin()) {
    if (painter) painter->setClipRect(clip, Qt::IntersectClip);
  }
  // End is called only when Begin gave a painter, so each End pairs with a successful Begin.
  ~Painting() {
    if (painter) surface.End();
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  explicit operator bool() const { return painter != nullptr; }
  QPainter* operator->() const { return painter; }
  QPainter& operator*() const { return *painter; }

 private:
  Surface& surface;
  QPainter* painter;
};

// A translucent fill in bands of 64 rows. The toolkit hands a taller one
// to its thread pool, and on the areas drawn here (a selector, a header)
// the hand-over costs more than the fill: measured, 63 us against 27 us
// for 578 x 200 pixels.
void TranslucentFill(QPainter& p, const QRect& r, const QColor& colour) {
  // For a rectangle 200 rows high starting at row 0, the bands start at 0, 64 and 128 with 64 rows
  // each; the last starts at 192 with min(64, 199 - 192 + 1) = 8 rows.
  constexpr int Band = 64;
  for (int top = r.top(); top <= r.bottom(); top += Band)
    p.fillRect(QRect(r.left(), top, r.width(), std::min(Band, r.bottom() - top + 1)), colour);
}

// An opaque picture drawn unscaled over the whole of an unclipped surface
// is handed to the surface, to keep back or to mix with the one it keeps.
// False when the surface leaves it to be painted.
bool DrawCover(Surface& surface, const QRect& clip, const DrawSource& s, const QRect& dest) {
  // Only the exact whole surface qualifies, and the clip must be whole too, so a part made by Clip
  // or Within never hands its picture over. Full opacity holds the picture, and lower opacity
  // fades it over the held one.
  const QRect whole(QPoint(), surface.Size());
  if (dest != whole || clip != whole || s.image->hasAlphaChannel()) return false;
  if (s.opacity >= 1) return surface.HoldCover(*s.image, s.rect);
  return surface.FadeOverCover(*s.image, s.rect, s.opacity);
}

// Drops any bits above the RGB and forces alpha to 0xFF.
QColor Opaque(uint32_t rgb) { return QColor::fromRgb(0xFF000000u | (rgb & 0xFFFFFFu)); }

}  // namespace

// The size is read before the pointer is moved away; a null surface gives a 0 x 0 graphics whose
// clip is empty.
Graphics::Graphics(std::shared_ptr<Surface> surface) : impl(std::make_unique<Impl>()) {
  const QSize size = surface ? surface->Size() : QSize();
  impl->surface = std::move(surface);
  impl->width = size.width();
  impl->height = size.height();
  impl->clip = QRect(QPoint(), size);
}

// The copy gets its own Impl, so changing its pen, font or clip leaves the original alone while
// both draw on one surface.
Graphics::Graphics(const Graphics& other) : impl(std::make_unique<Impl>(*other.impl)) {}

Graphics& Graphics::operator=(const Graphics& other) {
  if (this != &other) *impl = *other.impl;
  return *this;
}

Graphics::Graphics(Graphics&& other) noexcept = default;
Graphics& Graphics::operator=(Graphics&& other) noexcept = default;
Graphics::~Graphics() = default;

int Graphics::Width() const { return impl->width; }

int Graphics::Height() const { return impl->height; }

double Graphics::DevicePixelRatio() const {
  return impl->surface ? impl->surface->DevicePixelRatio() : 1.0;
}

uint32_t Graphics::ForeColor() const { return impl->colour; }

// The top byte is dropped so that Fill and Opaque can OR in a full alpha.
void Graphics::SetForeColor(uint32_t rgb) { impl->colour = rgb & 0xFFFFFFu; }

const std::string& Graphics::TextFont() const { return impl->font.name; }

void Graphics::SetTextFont(const std::string& name) { impl->font.name = name; }

double Graphics::TextSize() const { return impl->font.size; }

void Graphics::SetTextSize(double size) { impl->font.size = size; }

bool Graphics::Bold() const { return impl->font.bold; }

void Graphics::SetBold(bool bold) { impl->font.bold = bold; }

// Every measurement goes through Metrics, in the current font.
double Graphics::TextHeight() const { return Metrics().Height(impl->font); }

double Graphics::TextAscent() const { return Metrics().Ascent(impl->font); }

double Graphics::StringWidth(const std::string& text) const {
  return Metrics().Width(impl->font, text);
}

int Graphics::LargestSizeFitting(const std::string& text, double width, int low, int high) const {
  return Metrics().LargestSizeFitting(impl->font, text, width, low, high);
}

// x and y are relative to this part's origin; Fill shifts them into surface coordinates and clips
// them.
void Graphics::FillRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  Fill(impl->origin.x() + x, impl->origin.y() + y, width, height);
}

// A horizontal or vertical line becomes a fill that includes both ends: (2,5) to (6,5) fills 5 x 1
// pixels from x 2. A diagonal line is stroked with square caps, shifted by half a pixel onto pixel
// centres.
void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) {
    // Straight lines are the pixels they cover, exact at any pixel ratio.
    const QPoint from = impl->origin + QPoint(std::min(x1, x2), std::min(y1, y2));
    Fill(from.x(), from.y(), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    return;
  }
  if (!impl->surface) return;
  Painting p(*impl->surface, impl->clip);
  if (!p) return;
  p->setPen(QPen(Opaque(impl->colour), 1, Qt::SolidLine, Qt::SquareCap));
  const QPointF half(0.5, 0.5);
  p->drawLine(QPointF(impl->origin + QPoint(x1, y1)) + half, QPointF(impl->origin + QPoint(x2, y2)) + half);
}

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth,
                          bool condense) {
  if (text.empty()) return;
  // Wrapped text starts at the leading edge: the right one in a language
  // written from right to left.
  const bool wrapped = !condense && wrapWidth > 0;
  // With condense and a wrap width, the text becomes one condensed line; otherwise it goes to
  // WrapLines. alignIn is the wrap width only for wrapped right-to-left text, so that each line
  // ends at x + wrapWidth.
  DrawLines(condense && wrapWidth > 0 ? std::vector<std::string>{Condensed(text, wrapWidth)}
                                      : WrapLines(text, wrapWidth),
            x, y, 0, wrapped && RightToLeft() ? wrapWidth : 0);
}

void Graphics::DrawStringInBox(const std::string& text, double x, double y, double width) {
  // Example: with width 100 and condensed text 60 wide, the text starts at x + 40. DrawString then
  // condenses with the same width, so it draws the text that was measured here.
  const double indent = RightToLeft() ? width - StringWidth(Condensed(text, width)) : 0;
  DrawString(text, x + indent, y, width, true);
}

void Graphics::DrawStringTracingFallback(const std::string& text, double x, double y, double stroke) {
  // A wrap width of 0 breaks lines only at line ends, and the stroke is passed on for tracing.
  if (!text.empty()) DrawLines(WrapLines(text, 0), x, y, stroke);
}

void Graphics::DrawLines(const std::vector<std::string>& lines, double x, double y, double stroke, double alignIn) {
  if (!impl->surface) return;
  Painting p(*impl->surface, impl->clip);
  if (!p) return;
  p->setPen(Opaque(impl->colour));
  // Other engines than the pixel one (a recording, a document) get the text
  // itself rather than its glyphs.
  const bool pixels = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
  // The font is set only for other engines; on the raster engine the glyphs come from the shaped
  // lines.
  if (!pixels) p->setFont(ChooseFont(impl->font));
  // Line i has its baseline at y + i * TextHeight. An empty line keeps its place but draws
  // nothing.
  const double step = TextHeight();
  const QPointF start = QPointF(impl->origin) + QPointF(x, y);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const double baselineY = start.y() + step * i;
    // A line well above or below the part drawn in is not laid out at all:
    // a screen drawn part by part would otherwise outline all its text for
    // every part. Two lines' height leaves room for ink beyond the line.
    if (pixels && (baselineY + 2 * step < impl->clip.top() || baselineY - 2 * step > impl->clip.bottom() + 1))
      continue;
    // The line's right end lands at x + alignIn.
    const double indent = alignIn > 0 ? alignIn - StringWidth(lines[i]) : 0;
    const QPointF baseline(start.x() + indent, baselineY);
    if (!pixels) {
      p->drawText(baseline, QString::fromStdString(lines[i]));
      continue;
    }
    const ShapedTextCache::Line& shaped = ShapedTextCache::Get(impl->font, lines[i]);
    // The glyph origin is the line's top-left corner: the baseline moved up by the shaped ascent.
    const QPointF origin = baseline - QPointF(0, shaped.ascent);
    const render::GlyphLine line{shaped.runs, shaped.fallback, stroke};
    std::string key = FontTextKey(impl->font, lines[i]);
    // A traced line's key gets a suffix after a NUL byte carrying the stroke, so traced and plain
    // pixels of the same text are cached apart. When the cache does not draw the line, the line
    // draws itself.
    if (line.Traced()) key += std::string(1, '\0') + "traced " + std::to_string(stroke);
    if (!render::TextPixelCache::Draw(*p, key, line, origin)) line.Draw(*p, origin);
  }
}

void Graphics::DrawPicture(const Picture& picture, int x, int y) {
  DrawPicture(picture, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height());
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int width, int height, int sx, int sy,
                           int sw, int sh) {
  // A single place goes through the same path as many.
  const Place place{x, y};
  DrawPictures(picture, &place, 1, width, height, sx, sy, sw, sh);
}

void Graphics::DrawPictureAt(const Picture& picture, const std::vector<Place>& places, int width, int height,
                             int sx, int sy, int sw, int sh) {
  DrawPictures(picture, places.data(), places.size(), width, height, sx, sy, sw, sh);
}

// The source is picked, scaled and its painter set up once for all the places.
void Graphics::DrawPictures(const Picture& picture, const Place* places, size_t count, int width, int height,
                            int sx, int sy, int sw, int sh) {
  if (!impl->surface || width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
  const auto dest = [&](size_t i) {
    return QRect(impl->origin + QPoint(places[i].x, places[i].y), QSize(width, height));
  };
  size_t first = 0;
  while (first < count && !dest(first).intersects(impl->clip)) ++first;
  if (first == count) return;
  PictureData& data = picture.Data();
  if (data.IsSinglePixel() && sx == 0 && sy == 0 && sw == 1 && sh == 1) {
    // A stretched 1 x 1 picture (a darkening overlay) is a plain fill.
    const QColor colour = data.SinglePixel();
    // A fully transparent pixel draws nothing.
    if (colour.alpha() == 0) return;
    Painting p(*impl->surface, impl->clip);
    if (!p) return;
    for (size_t i = first; i < count; ++i) TranslucentFill(*p, dest(i), colour);
    return;
  }
  const double ratio = impl->surface->DevicePixelRatio();
  const double from = data.Ratio();
  // The source is scaled by the picture's own ratio and the target by the surface's ratio.
  // Example: sx 10 and sw 20 at ratio 2 give x 20 and width 40; a width of 40 at ratio 1.5 gives
  // 60 device pixels.
  const QRect source(qRound(sx * from), qRound(sy * from), qRound(sw * from), qRound(sh * from));
  const QSize target(qRound(width * ratio), qRound(height * ratio));
  const DrawSource s = data.Source(source, target, ratio);
  if (s.opacity <= 0 || !s.image || s.image->isNull()) return;
  // When the image given back already matches the target size and ratio, it is copied at a point;
  // otherwise it is scaled into each place with smooth filtering.
  const bool unscaled = s.rect.size() == target && s.image->devicePixelRatio() == ratio;
  // Handing the picture to the surface is tried only for a single place.
  if (unscaled && count == 1 && DrawCover(*impl->surface, impl->clip, s, dest(0))) return;
  Painting p(*impl->surface, impl->clip);
  if (!p) return;
  p->setOpacity(s.opacity);
  if (unscaled) {
    for (size_t i = first; i < count; ++i) p->drawImage(QPointF(dest(i).topLeft()), *s.image, QRectF(s.rect));
  } else {
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = first; i < count; ++i) p->drawImage(QRectF(dest(i)), *s.image, QRectF(s.rect));
  }
}

void Graphics::DrawPictureTiled(const Picture& picture, int x, int y, int width, int height) {
  if (!impl->surface || width <= 0 || height <= 0) return;
  const QRect area(impl->origin + QPoint(x, y), QSize(width, height));
  if (!area.intersects(impl->clip)) return;
  const double ratio = impl->surface->DevicePixelRatio();
  // The tile and area sizes are in device pixels; Tiled gives an image whose rect covers the area,
  // and it is drawn unscaled from the area's top-left corner.
  const QSize tile(qRound(picture.Width() * ratio), qRound(picture.Height() * ratio));
  const QSize pixels(qRound(width * ratio), qRound(height * ratio));
  const DrawSource s = picture.Data().Tiled(tile, pixels, ratio);
  if (s.opacity <= 0 || !s.image || s.image->isNull()) return;
  Painting p(*impl->surface, impl->clip);
  if (!p) return;
  p->setOpacity(s.opacity);
  p->drawImage(QPointF(area.topLeft()), *s.image, QRectF(s.rect));
}

bool Graphics::DrawsPixels() const {
  if (!impl->surface) return false;
  // Begins and ends a paint on the surface only to learn its engine type.
  Painting p(*impl->surface, impl->clip);
  return p && p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
}

// Example: with a parent origin of (10,10) and the whole clip, Clip(5,5,20,20) gives origin
// (15,15) and clip (15,15, 20 x 20). The new clip is intersected with the old one, so a part never
// reaches outside its parent.
Graphics Graphics::Clip(int x, int y, int width, int height) const {
  Graphics part(*this);
  part.impl->origin = impl->origin + QPoint(x, y);
  part.impl->width = std::max(0, width);
  part.impl->height = std::max(0, height);
  part.impl->clip = impl->clip & QRect(part.impl->origin, QSize(part.impl->width, part.impl->height));
  return part;
}

Graphics Graphics::Within(int x, int y, int width, int height) const {
  Graphics part(*this);
  // Only the clip narrows; origin, width and height stay those of this one.
  part.impl->clip = impl->clip & QRect(impl->origin + QPoint(x, y), QSize(std::max(0, width), std::max(0, height)));
  return part;
}

std::vector<std::string> Graphics::WrapLines(const std::string& text, double wrapWidth) const {
  // Widths are measured in the current font, so the lines match what DrawLines draws.
  return render::TextLayout::WrapLines(text, wrapWidth, [this](const std::string& s) { return StringWidth(s); });
}

std::string Graphics::Condensed(const std::string& text, double width) const {
  return render::TextLayout::Condensed(text, width, [this](const std::string& s) { return StringWidth(s); });
}

void Graphics::SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
  // The metrics are copied with the Impl, so parts made earlier keep whatever metrics they had.
  impl->metrics = std::move(metrics);
}

const std::shared_ptr<const TextMetrics>& Graphics::TextMetricsSet() const { return impl->metrics; }

void Graphics::SetDefaultTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
  DefaultMetrics() = std::move(metrics);
}

// Falls back from this instance's metrics to the process default, then to the installed fonts.
const TextMetrics& Graphics::Metrics() const {
  if (impl->metrics) return *impl->metrics;
  if (DefaultMetrics()) return *DefaultMetrics();
  return InstalledFonts();
}

void Graphics::Fill(int left, int top, int width, int height) {
  // The rectangle is cut to the clip first; a fill that covers the whole surface is offered to
  // FillWhole and painted only when that returns false.
  const QRect r = QRect(left, top, width, height) & impl->clip;
  if (r.isEmpty() || !impl->surface) return;
  const QRgb colour = 0xFF000000u | impl->colour;
  if (r == QRect(QPoint(), impl->surface->Size()) && impl->surface->FillWhole(colour)) return;
  Painting p(*impl->surface, impl->clip);
  if (p) p->fillRect(r, QColor::fromRgb(colour));
}

}  // namespace platform
