#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Graphics;
class Picture;
class TextMetrics;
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
  // A surface's size, pixel ratio and text metrics.
  struct Surface {
    int width = 0;
    int height = 0;
    double ratio = 1;
    std::shared_ptr<const platform::TextMetrics> metrics;
  };
  // Draws the next rows of what Draw would show on such a surface, ahead
  // of its showing: a slow drawing is spread over moments when nothing
  // waits, and its picture is kept for Draw once its last rows are drawn
  // (a Draw before then draws the rest at once). draw is as for Draw, and
  // draws the whole screen each time: only the rows' pixels are kept; an
  // aliased slanting line would step differently where the rows meet. True
  // when the kept picture is whole and current for key and surface, and
  // nothing was drawn.
  bool DrawAhead(const Surface& surface, const std::string& key, int rows,
                 const std::function<void(platform::Graphics&)>& draw);
  // Lets the kept picture go, to free its memory.
  void Forget();
  // A blank picture (black, opaque, no mask) for the next drawing to begin
  // on, when it has that drawing's size; null changes nothing.
  void GiveBlank(std::unique_ptr<platform::Picture> given);

 private:
  bool Current(const std::string& key, const Surface& surface) const;
  bool Begun(const std::string& key, const Surface& surface) const;
  // Starts a picture for key on such a surface; false when none can be made.
  bool Begin(const std::string& key, const Surface& surface);
  // Draws the next rows of the picture begun; once it is whole, it is the kept one.
  void DrawRows(int rows, const std::function<void(platform::Graphics&)>& draw);

  std::unique_ptr<platform::Picture> picture;
  std::string key;
  // The picture being drawn, its key, and the rows drawn so far.
  std::unique_ptr<platform::Picture> next;
  std::string nextKey;
  int nextRows = 0;
  std::unique_ptr<platform::Picture> blank;
};
