#pragma once

#include <memory>
#include <vector>

#include "platform/Picture.h"
#include "view/BlankPictureMaker.h"

// Pictures kept between uses, for pictures needed again and again at one
// size (the screen captures of every transition). A new full-size picture
// costs more than drawing it: the system maps and clears its memory page
// by page at first use.
class CapturePictureCache {
 public:
  static constexpr size_t Capacity = 2;

  // A black, opaque picture without a mask: one kept of that size and
  // ratio, else a new one (nothing when none can be made).
  std::unique_ptr<platform::Picture> Take(int width, int height, double devicePixelRatio);
  // Keeps a picture for a later Take. Pictures of another size are let
  // go, and at most Capacity are kept.
  void Give(std::unique_ptr<platform::Picture> picture);
  // Makes one more picture of that size for later Takes while fewer than
  // Capacity of it are kept, so that a first transition finds its pictures
  // made, taking one made already when blanks have it; true when one was
  // made or taken.
  bool MakeAhead(int width, int height, double devicePixelRatio, BlankPictureMaker& blanks);
  // The pictures kept now.
  const std::vector<std::unique_ptr<platform::Picture>>& Kept() const { return kept; }

 private:
  std::vector<std::unique_ptr<platform::Picture>> kept;
};

