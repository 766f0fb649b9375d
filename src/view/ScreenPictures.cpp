/*
 * Holds the style and the pictures derived from it or from the text size, each made on first use.
 * SetStyle drops every style-dependent picture and both screen caches, so the next drawing
 * rebuilds them in the new style. EmptyCell keeps its lightened piece until the style changes;
 * ShadeTitle keeps its gloss column until the text height in pixels changes.
 */
#include "view/ScreenPictures.h"

#include "platform/Graphics.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace {

// A 1 x 1 black picture whose mask level sets how strongly it darkens.
std::unique_ptr<platform::Picture> overlay(int maskLevel) {
  auto picture = platform::Picture::Create(1, 1);
  picture->SetPixel(0, 0, 0x000000);
  picture->SetMaskPixel(0, 0, maskLevel);
  return picture;
}

// The piece mixed with white, its mask kept.
std::unique_ptr<platform::Picture> lightened(const platform::Picture& piece, double white) {
  auto picture = platform::Picture::Create(piece.Width(), piece.Height(), piece.DevicePixelRatio());
  if (!picture) return nullptr;
  picture->MaskGraphics();
  // Moves one channel towards 255 by the fraction white, rounded: channel 100 with white 0.5 gives
  // 100 + 155 × 0.5 + 0.5 = 178.
  const auto mix = [white](uint32_t rgb, int shift) {
    const double c = (rgb >> shift) & 0xFF;
    return uint32_t(c + (255 - c) * white + 0.5) << shift;
  };
  // The loops run over device pixels, so a piece with a high pixel ratio is copied pixel by pixel.
  for (int y = 0; y < piece.PixelHeight(); ++y) {
    for (int x = 0; x < piece.PixelWidth(); ++x) {
      const uint32_t rgb = piece.Pixel(x, y);
      picture->SetPixel(x, y, mix(rgb, 16) | mix(rgb, 8) | mix(rgb, 0));
      picture->SetMaskPixel(x, y, piece.MaskPixel(x, y));
    }
  }
  return picture;
}

}  // namespace

// The dark overlay starts at the standard style's level and SetStyle rebuilds it; the gloss
// overlay's level is fixed.
ScreenPictures::ScreenPictures()
    : pDarkOverlay(overlay(ScreenStyle::Standard().DimMaskLevel)), pDarkGlossOverlay(overlay(0xEC)) {}

void ScreenPictures::SetStyle(const ScreenStyle& newStyle) {
  // An equal style changes nothing, so the kept pictures and caches survive.
  if (newStyle == style) return;
  style = newStyle;
  pHeader.reset();
  pDarkOverlay = overlay(style.DimMaskLevel);
  pLightEmptyCell.reset();
  ScreenCache.Forget();
  HighscoreCache.Forget();
}

const platform::Picture* ScreenPictures::EmptyCell() {
  const platform::Picture* piece = PictureAssets::PieceEmpty();
  // With no lightening the loaded piece itself is returned and nothing is derived.
  if (!piece || style.EmptyCellLightening <= 0) return piece;
  if (!pLightEmptyCell) pLightEmptyCell = lightened(*piece, style.EmptyCellLightening);
  return pLightEmptyCell.get();
}

void ScreenPictures::ShadeTitle(platform::Graphics& g, int x, int y, double width) {
  const int height = ToPixels(g.TextHeight());
  // A one-pixel column, rebuilt only when the text height changes; it is stretched to the width
  // when drawn.
  if (!pPausedGloss || pPausedGloss->Height() != height) {
    pPausedGloss = platform::Picture::Create(1, height);
    auto mask = ImagePlayEffectsLibrary::GradientWipe(1, height, true, {0xFFFFFF, 0x7F7F7F});
    if (pPausedGloss && mask) pPausedGloss->MaskGraphics().DrawPicture(*mask, 0, 0);
  }
  if (pPausedGloss)
    g.DrawPicture(*pPausedGloss, x, ToPixels(y - g.TextAscent() + 2), ToPixels(width), height, 0, 0, 1, height);
}
