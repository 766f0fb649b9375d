#include "view/ScreenState.h"

namespace {

// A 1 x 1 black picture whose mask level sets how strongly it darkens.
std::unique_ptr<platform::Picture> overlay(int maskLevel) {
  auto picture = platform::Picture::Create(1, 1);
  picture->SetPixel(0, 0, 0x000000);
  picture->SetMaskPixel(0, 0, maskLevel);
  return picture;
}

}  // namespace

ScreenState::ScreenState() : pDarkOverlay(overlay(0x3F)), pDarkGlossOverlay(overlay(0xEC)) {}
