#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/Picture.h"

// Blank pictures of one size, made on another thread. A new picture of a
// 3840 x 2160 view (33 MB) costs some 20 ms when it is first cleared, page
// by page, nearly all of it the system's; made while the first frame is
// drawn, that work runs beside it on another core instead of after it.
class BlankPictureMaker {
 public:
  BlankPictureMaker() = default;
  ~BlankPictureMaker();
  BlankPictureMaker(const BlankPictureMaker&) = delete;
  BlankPictureMaker& operator=(const BlankPictureMaker&) = delete;

  // Starts making count black, opaque pictures of that size, unless some
  // are being made already.
  void Start(int width, int height, double devicePixelRatio, int count);
  // One of the pictures made, waiting for them if they are still being
  // made; null when none of that size is left. Pictures of another size
  // are let go.
  std::unique_ptr<platform::Picture> Take(int width, int height, double devicePixelRatio);

 private:
  std::future<std::vector<std::unique_ptr<platform::Picture>>> making;
  std::vector<std::unique_ptr<platform::Picture>> made;
};
