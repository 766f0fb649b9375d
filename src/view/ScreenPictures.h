#pragma once

#include <memory>

#include "platform/Picture.h"
#include "view/ScreenPictureCache.h"
#include "view/ScreenStyle.h"

namespace platform {
class Graphics;
}

// The pictures the screens derive once and keep between drawings, each
// made again only when the size or the style it depends on changes; and
// the style the screens are drawn in.
class ScreenPictures {
 public:
  ScreenPictures();

  const ScreenStyle& Style() const { return style; }
  // Draws in another style from now on: the pictures made in the old one go.
  void SetStyle(const ScreenStyle& style);
  // The blankout's empty cell as the style has it, or nullptr while the
  // piece's picture cannot be loaded.
  const platform::Picture* EmptyCell();

  // Lays the gloss over a large title just drawn at (x, y), width wide in
  // g's current font: transparent at the top, towards half dark at the foot.
  void ShadeTitle(platform::Graphics& g, int x, int y, double width);

  // The header's gradient and noise, its icons, the gloss over large
  // titles, the screens' icons, and the two darkening overlays.
  std::unique_ptr<platform::Picture> pHeader, pHeaderNoise;
  std::unique_ptr<platform::Picture> pHelpIcon, pHighscoreIcon, pReloadIcon;
  std::unique_ptr<platform::Picture> pPausedGloss, pBackArrow, pCloseIcon;
  std::unique_ptr<platform::Picture> pDarkOverlay, pDarkGlossOverlay;
  // The about or statistics screen as last drawn, copied while neither
  // what it shows nor the view's size changes; let go on the game screen.
  ScreenPictureCache ScreenCache;
  // The highscore screen, likewise, but kept on the game screen too: it is
  // drawn ahead of its opening there.
  ScreenPictureCache HighscoreCache;

 private:
  ScreenStyle style = ScreenStyle::Standard();
  std::unique_ptr<platform::Picture> pLightEmptyCell;
};
