#include "view/ScreenStyle.h"

ScreenStyle ScreenStyle::Standard() {
  return {.HeaderTop = 0x979797,
          .PausedTitle = 0xBFBFBF,
          .MarkStroke = 0.035,
          .ResumeLine = 0x3F3F3F,
          .KeyHintFirst = 0x5F5F5F,
          .KeyHintSecond = 0x3F3F3F,
          .DimMaskLevel = 0x3F,
          .EmptyCellLightening = 0,
          .AboutDetail = 0x7F7F7F};
}

// White reaches 7:1 on a header no lighter than &h575757 at its top; the
// paused title can only be white on it, and the countdown marks' hairlines
// reach white only traced twice as wide. A grey of &h969696 reaches 7:1 on
// black. The dimming lets the darkest piece reach 3:1 on black, and white
// digits 7:1 under it; digits of &hF2F2F2 still do, and do so undimmed on
// the reflections behind them. The empty cells reach 3:1 with 28 % white.
ScreenStyle ScreenStyle::HighContrast() {
  return {.HeaderTop = 0x575757,
          .PausedTitle = 0xFFFFFF,
          .MarkStroke = 0.07,
          .ResumeLine = 0x969696,
          .KeyHintFirst = 0xFFFFFF,
          .KeyHintSecond = 0xFFFFFF,
          .DimMaskLevel = 0xA3,
          .EmptyCellLightening = 0.28,
          .AboutDetail = 0x969696};
}
