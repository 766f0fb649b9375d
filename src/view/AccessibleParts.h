#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/AccessibleNode.h"
#include "store/HistoryStatistics.h"

class GameCommands;
class GameInstance;
class HighscoreManager;
struct ScreenLayout;

// The screen shown, as assistive technology (a screen reader) reads it:
// on the game screen the header's buttons and level title, the board as a
// table of cells named by their shapes (the marked cell asked for during
// the blankout), the selector row's buttons, or the pause screen; the about
// screen's texts; the highscore rows; the statistics in words. Each part lies where the last drawing
// put it. Buttons are pressed through the same commands as their keys.
namespace AccessibleParts {

// A shape code as a reader says it ("circle"); empty for any other code.
std::string ShapeName(int32_t shape);
// The level title with the countdown: "Level 3, 4 seconds left".
std::string LevelTitle(const GameInstance& game);

// The whole screen on a view of that size; the root names the screen.
platform::AccessibleNode Describe(const GameInstance& game, const HighscoreManager& table,
                                  const std::optional<HistoryStatistics>& statistics, const ScreenLayout& layout,
                                  int width, int height);
// Presses the part at that path as its button would be pressed; a path
// that names no button does nothing.
void Press(GameCommands& commands, const std::string& path);

}  // namespace AccessibleParts
