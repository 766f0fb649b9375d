#pragma once

class HighscoreManager;
class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The table of the best results, best at the top, under a bar of its own
// with a back arrow.
namespace HighscoreScreen {

void DrawHighscore(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
                   platform::Graphics& g);

}  // namespace HighscoreScreen
