#include "view/ScreenPictureCache.h"

#include <cmath>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// A picture of g's size whose pixels land one to one on g's.
bool Fits(const platform::Picture& picture, const platform::Graphics& g) {
  const double ratio = g.DevicePixelRatio();
  return picture.Width() == g.Width() && picture.Height() == g.Height() && picture.DevicePixelRatio() == ratio &&
         picture.PixelWidth() == std::lround(g.Width() * ratio) &&
         picture.PixelHeight() == std::lround(g.Height() * ratio);
}

}  // namespace

ScreenPictureCache::ScreenPictureCache() = default;
ScreenPictureCache::~ScreenPictureCache() = default;
ScreenPictureCache::ScreenPictureCache(ScreenPictureCache&&) noexcept = default;
ScreenPictureCache& ScreenPictureCache::operator=(ScreenPictureCache&&) noexcept = default;

void ScreenPictureCache::Draw(platform::Graphics& g, const std::string& newKey, const std::function<void(platform::Graphics&)>& draw) {
  if (!g.DrawsPixels()) return draw(g);
  if (!picture || key != newKey || !Fits(*picture, g)) {
    picture = platform::Picture::Create(g.Width(), g.Height(), g.DevicePixelRatio());
    if (!picture || !Fits(*picture, g)) {
      picture.reset();
      return draw(g);
    }
    platform::Graphics& own = picture->Graphics();
    own.SetTextMetrics(g.TextMetricsSet());
    draw(own);
    key = newKey;
  }
  g.DrawPicture(*picture, 0, 0);
}

void ScreenPictureCache::Forget() {
  picture.reset();
  key.clear();
}

