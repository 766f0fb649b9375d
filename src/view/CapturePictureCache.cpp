/*
 * Keeps a few full-view pictures of one size between transitions, so that each capture reuses
 * memory the system has already mapped. Take hands out a kept picture of the asked size, cleared,
 * or else a new one. Give takes it back. MakeAhead fills the store before the first transition,
 * preferring a blank from the BlankPictureMaker over a fresh Create.
 */
#include "view/CapturePictureCache.h"

#include <algorithm>

namespace {

// The ratio is compared exactly, so a picture is reused only at the very same width, height and
// device pixel ratio.
bool SameSize(const platform::Picture& a, int width, int height, double ratio) {
  return a.Width() == width && a.Height() == height && a.DevicePixelRatio() == ratio;
}

}  // namespace

std::unique_ptr<platform::Picture> CapturePictureCache::Take(int width, int height, double ratio) {
  const auto fits = std::ranges::find_if(kept, [&](const auto& p) { return SameSize(*p, width, height, ratio); });
  if (fits == kept.end()) return platform::Picture::Create(width, height, ratio);
  std::unique_ptr<platform::Picture> picture = std::move(*fits);
  kept.erase(fits);
  // A kept picture may still hold an earlier capture, so it is cleared before it is handed out.
  picture->Clear();
  return picture;
}

void CapturePictureCache::Give(std::unique_ptr<platform::Picture> picture) {
  if (!picture) return;
  const platform::Picture& p = *picture;
  std::erase_if(kept, [&](const auto& k) { return !SameSize(*k, p.Width(), p.Height(), p.DevicePixelRatio()); });
  // Other sizes are dropped first, so once Capacity (2) pictures of this size are kept, the oldest
  // one makes room.
  if (kept.size() >= Capacity) kept.erase(kept.begin());
  kept.push_back(std::move(picture));
}

bool CapturePictureCache::MakeAhead(int width, int height, double ratio, BlankPictureMaker& blanks) {
  const auto sameSize = [&](const auto& p) { return SameSize(*p, width, height, ratio); };
  // Nothing is made once Capacity pictures of this size wait.
  if (std::ranges::count_if(kept, sameSize) >= static_cast<std::ptrdiff_t>(Capacity)) return false;
  auto picture = blanks.Take(width, height, ratio);
  if (!picture) picture = platform::Picture::Create(width, height, ratio);
  if (!picture) return false;
  Give(std::move(picture));
  return true;
}
