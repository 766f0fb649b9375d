/*
 * Keeps up to three pictures: the finished one with its key, the one being drawn in horizontal
 * bands with its key and row count, and a blank to start the next drawing on. A drawing goes from
 * Begin through DrawRows calls and becomes the kept picture once its last row is drawn. Draw and
 * DrawAhead both test Current first, then continue the drawing begun or start one; a drawing begun
 * for another key or surface is replaced by Begin.
 */
#include "view/ScreenPictureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// A picture of that size whose pixels land one to one on a surface's.
bool Fits(const platform::Picture& picture, int width, int height, double ratio) {
  // The pixel test requires the grid width times ratio, rounded: 100 wide at ratio 1.5 needs
  // exactly 150 pixels.
  return picture.Width() == width && picture.Height() == height && picture.DevicePixelRatio() == ratio &&
         picture.PixelWidth() == std::lround(width * ratio) && picture.PixelHeight() == std::lround(height * ratio);
}

}  // namespace

ScreenPictureCache::ScreenPictureCache() = default;
ScreenPictureCache::~ScreenPictureCache() = default;
ScreenPictureCache::ScreenPictureCache(ScreenPictureCache&&) noexcept = default;
ScreenPictureCache& ScreenPictureCache::operator=(ScreenPictureCache&&) noexcept = default;

// A drawing begun ahead is finished at once; else the picture is drawn whole.
void ScreenPictureCache::Draw(platform::Graphics& g, const std::string& newKey,
                              const std::function<void(platform::Graphics&)>& draw) {
  if (!g.DrawsPixels()) return draw(g);
  const Surface surface{g.Width(), g.Height(), g.DevicePixelRatio(), g.TextMetricsSet()};
  if (!Current(newKey, surface)) {
    // When no picture of this size can be made, draw goes straight to g and nothing is kept.
    if (!Begun(newKey, surface) && !Begin(newKey, surface)) return draw(g);
    // Asking for the full height finishes whatever is left, since DrawRows clamps to the rows
    // still undrawn.
    DrawRows(surface.height, draw);
  }
  g.DrawPicture(*picture, 0, 0);
}

bool ScreenPictureCache::DrawAhead(const Surface& surface, const std::string& newKey, int rows,
                                   const std::function<void(platform::Graphics&)>& draw) {
  if (Current(newKey, surface)) return true;
  // No picture of that size can be kept: Draw will draw straight.
  if (!Begun(newKey, surface) && !Begin(newKey, surface)) return true;
  DrawRows(rows, draw);
  return false;
}

bool ScreenPictureCache::Current(const std::string& newKey, const Surface& s) const {
  return picture && key == newKey && Fits(*picture, s.width, s.height, s.ratio);
}

bool ScreenPictureCache::Begun(const std::string& newKey, const Surface& s) const {
  // Only Begun compares text metrics, so a drawing started under other metrics is begun again.
  return next && nextKey == newKey && Fits(*next, s.width, s.height, s.ratio) &&
         next->Graphics().TextMetricsSet() == s.metrics;
}

bool ScreenPictureCache::Begin(const std::string& newKey, const Surface& s) {
  if (!blank || !Fits(*blank, s.width, s.height, s.ratio))
    blank = platform::Picture::Create(s.width, s.height, s.ratio);
  // The blank is used up; it stays null until GiveBlank hands in another.
  next = std::move(blank);
  // Create may fail or return a picture that does not fit the ratio; then no drawing is begun.
  if (!next || !Fits(*next, s.width, s.height, s.ratio)) {
    next.reset();
    nextKey.clear();
    return false;
  }
  next->Graphics().SetTextMetrics(s.metrics);
  nextKey = newKey;
  nextRows = 0;
  return true;
}

void ScreenPictureCache::DrawRows(int rows, const std::function<void(platform::Graphics&)>& draw) {
  const int height = next->Height();
  // At least one row and at most those left: height 2160, 2000 drawn and 500 asked draws 160.
  rows = std::clamp(rows, 1, height - nextRows);
  platform::Graphics part = next->Graphics().Within(0, nextRows, next->Width(), rows);
  draw(part);
  nextRows += rows;
  if (nextRows < height) return;
  // Once whole, the new picture replaces the kept one, and the old one is released.
  picture = std::move(next);
  key = std::move(nextKey);
  nextKey.clear();
}

void ScreenPictureCache::Forget() {
  picture.reset();
  key.clear();
  next.reset();
  nextKey.clear();
  blank.reset();
}

void ScreenPictureCache::GiveBlank(std::unique_ptr<platform::Picture> given) {
  if (given) blank = std::move(given);
}

