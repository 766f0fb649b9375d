#pragma once

class HighscoreManager;
struct ScreenState;
namespace platform {
class Graphics;
}

// The table of the best results, best at the top, under a bar of its own
// with a back arrow.
namespace HighscoreScreen {

void DrawHighscore(const HighscoreManager& table, ScreenState& screen, platform::Graphics& g);

}  // namespace HighscoreScreen
