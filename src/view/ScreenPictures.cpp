#include "view/ScreenPictures.h"

#include "platform/Graphics.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/ToPixels.h"

namespace {

// A 1 x 1 black picture whose mask level sets how strongly it darkens.
std::unique_ptr<platform::Picture> overlay(int maskLevel) {
  auto picture = platform::Picture::Create(1, 1);
  picture->SetPixel(0, 0, 0x000000);
  picture->SetMaskPixel(0, 0, maskLevel);
  return picture;
}

}  // namespace

ScreenPictures::ScreenPictures() : pDarkOverlay(overlay(0x3F)), pDarkGlossOverlay(overlay(0xEC)) {}

void ScreenPictures::ShadeTitle(platform::Graphics& g, int x, int y, double width) {
  const int height = ToPixels(g.TextHeight());
  if (!pPausedGloss || pPausedGloss->Height() != height) {
    pPausedGloss = platform::Picture::Create(1, height);
    auto mask = ImagePlayEffectsLibrary::GradientWipe(1, height, true, {0xFFFFFF, 0x7F7F7F});
    if (pPausedGloss && mask) pPausedGloss->MaskGraphics().DrawPicture(*mask, 0, 0);
  }
  if (pPausedGloss)
    g.DrawPicture(*pPausedGloss, x, ToPixels(y - g.TextAscent() + 2), ToPixels(width), height, 0, 0, 1, height);
}
