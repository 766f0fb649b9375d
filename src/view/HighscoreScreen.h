#pragma once

struct ScreenState;
namespace platform {
class Graphics;
}

// The table of the best results, best at the top, under a bar of its own
// with a back arrow.
namespace HighscoreScreen {

void DrawHighscore(ScreenState& screen, platform::Graphics& g);

}  // namespace HighscoreScreen
