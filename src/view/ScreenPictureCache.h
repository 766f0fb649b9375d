#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Graphics;
class Picture;
}  // namespace platform

// A drawing that covers a whole surface, kept as a picture of the surface's
// size and copied from it while what it shows stays the same: a screen
// that changes only with its content (a table, a version) and the view's
// size is drawn once and then costs one copy.
class ScreenPictureCache {
 public:
  ScreenPictureCache();
  ~ScreenPictureCache();
  ScreenPictureCache(const ScreenPictureCache&) = delete;
  ScreenPictureCache& operator=(const ScreenPictureCache&) = delete;
  ScreenPictureCache(ScreenPictureCache&&) noexcept;
  ScreenPictureCache& operator=(ScreenPictureCache&&) noexcept;

  // Draws onto g what draw draws on a surface of g's size. draw must set
  // every pixel and depend on nothing but key, g's size and pixel ratio;
  // it runs again when one of them changed since the kept picture was
  // made. A surface that records the drawing rather than its pixels, or
  // a ratio that gives no whole number of pixels, gets draw itself.
  void Draw(platform::Graphics& g, const std::string& key, const std::function<void(platform::Graphics&)>& draw);
  // Lets the kept picture go, to free its memory.
  void Forget();

 private:
  std::unique_ptr<platform::Picture> picture;
  std::string key;
};

