#pragma once

#include <cstdint>

// What of the screens' look a desktop's wish for high contrast changes.
// The standard style is the game's own look. The high-contrast one changes
// only what falls short of 7:1 for a text or 3:1 for a shape against what
// lies behind it, each by about as little as reaches that; every other
// colour stays (docs/motion-and-contrast.md has the figures).
struct ScreenStyle {
  // The header bar's gradient, from its top colour down to &h3F3F3F.
  uint32_t HeaderTop;
  // The level title while the game is paused.
  uint32_t PausedTitle;
  // How wide the countdown marks' hairline rings and digits are traced, as
  // a share of the text size.
  double MarkStroke;
  // The pause screen's "Click or press P to Resume".
  uint32_t ResumeLine;
  // The selector's digits before any number-key answer, and after one.
  uint32_t KeyHintFirst, KeyHintSecond;
  // How strongly the selector is darkened during the countdown: the mask
  // level of its overlay (0 black, 255 nothing).
  int DimMaskLevel;
  // The share of white the empty cells of the blankout are mixed with.
  double EmptyCellLightening;
  // The about screen's version and maker line.
  uint32_t AboutDetail;

  bool operator==(const ScreenStyle&) const = default;

  static ScreenStyle Standard();
  static ScreenStyle HighContrast();
};
