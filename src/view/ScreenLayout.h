#pragma once

#include <cstdint>

// Header buttons, as the hit test names them.
namespace HeaderButton {
inline constexpr int32_t None = 0;
inline constexpr int32_t New = 1;
inline constexpr int32_t Reload = 2;
inline constexpr int32_t Highscore = 3;
inline constexpr int32_t Help = 4;
}  // namespace HeaderButton

// Where the last drawing put things, for the pointer, the transitions and
// assistive technology: the header, the board square, the selector row and
// the header button edges; and the button drawn pressed.
struct ScreenLayout {
  int32_t HeaderHeight = 0;
  int32_t BoardX = 0, BoardY = 0, BoardWidth = 0, BoardHeight = 0;
  int32_t SelectorX = 0, SelectorY = 0, SelectorMaxX = 0;
  int32_t ButtonNewX = 0, ButtonReloadX = 0, ButtonHighscoreX = 0, ButtonHelpX = 0;
  // The button edges above are as laid out from the left; in a language
  // written from right to left the bar, HeaderWidth wide, shows them
  // mirrored.
  bool HeaderMirrored = false;
  int32_t HeaderWidth = 0;
  int32_t iButtonDown = HeaderButton::None;
  // The about screen: the rule between the title block and the help text.
  int32_t AboutRuleY = 0;
  // The highscore screen: the rows' height and how many of them are drawn,
  // best first, from the bar down.
  double HighscoreRowHeight = 0;
  int32_t HighscoreRowsDrawn = 0;
};
