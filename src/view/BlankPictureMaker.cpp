#include "view/BlankPictureMaker.h"

#include <algorithm>
#include <new>
#include <system_error>

BlankPictureMaker::~BlankPictureMaker() {
  if (making.valid()) making.wait();
}

void BlankPictureMaker::Start(int width, int height, double ratio, int count) {
  if (making.valid()) return;
  try {
    making = std::async(std::launch::async, [width, height, ratio, count] {
      std::vector<std::unique_ptr<platform::Picture>> pictures;
      try {
        for (int i = 0; i < count; ++i) {
          auto picture = platform::Picture::Create(width, height, ratio);
          if (!picture) break;
          pictures.push_back(std::move(picture));
        }
      } catch (const std::bad_alloc&) {
        // Out of memory: those made so far, and the rest where they are needed.
      }
      return pictures;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the pictures are made where they are needed.
  }
}

std::unique_ptr<platform::Picture> BlankPictureMaker::Take(int width, int height, double ratio) {
  if (making.valid()) {
    for (auto& picture : making.get()) made.push_back(std::move(picture));
  }
  std::erase_if(made, [&](const auto& p) {
    return p->Width() != width || p->Height() != height || p->DevicePixelRatio() != ratio;
  });
  if (made.empty()) return nullptr;
  std::unique_ptr<platform::Picture> picture = std::move(made.back());
  made.pop_back();
  return picture;
}
