#pragma once

#include <cstdint>
#include <memory>

#include "view/KeptDrawing.h"
#include "platform/Picture.h"

namespace platform {
class Graphics;
}

// Header buttons, as the hit test names them.
namespace HeaderButton {
inline constexpr int32_t None = 0;
inline constexpr int32_t New = 1;
inline constexpr int32_t Reload = 2;
inline constexpr int32_t Highscore = 3;
inline constexpr int32_t Help = 4;
}  // namespace HeaderButton

// What drawing the game leaves behind for the next drawing and for the
// pointer: the layout as last drawn, the button drawn pressed, and the
// pictures derived once and kept.
struct ScreenState {
  ScreenState();

  // Lays the gloss over a large title just drawn at (x, y), width wide in
  // g's current font: transparent at the top, towards half dark at the foot.
  void ShadeTitle(platform::Graphics& g, int x, int y, double width);

  // The header, the board square, the selector row and the header button edges.
  int32_t HeaderHeight = 0;
  int32_t BoardX = 0, BoardY = 0, BoardWidth = 0, BoardHeight = 0;
  int32_t SelectorX = 0, SelectorY = 0, SelectorMaxX = 0;
  int32_t ButtonNewX = 0, ButtonReloadX = 0, ButtonHighscoreX = 0, ButtonHelpX = 0;
  int32_t iButtonDown = HeaderButton::None;
  // The header's gradient and noise, its icons, the gloss over large
  // titles, the screens' icons, and the two darkening overlays.
  std::unique_ptr<platform::Picture> pHeader, pHeaderNoise;
  std::unique_ptr<platform::Picture> pHelpIcon, pHighscoreIcon, pReloadIcon;
  std::unique_ptr<platform::Picture> pPausedGloss, pBackArrow, pCloseIcon;
  std::unique_ptr<platform::Picture> pDarkOverlay, pDarkGlossOverlay;
  // The about or highscore screen as last drawn, copied while neither what
  // it shows nor the view's size changes.
  KeptDrawing KeptScreen;
};
