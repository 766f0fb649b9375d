#pragma once

#include <string>

#include "platform/Translation.h"

class HighscoreManager;
class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The table of the best results, best at the top, under a bar of its own
// with a back arrow.
namespace HighscoreScreen {

inline constexpr const char* Title = PEMOLA_TRANSLATE_NOOP("HighscoreScreen", "Highscores");
// The same, in the player's language.
std::string TitleText();

void DrawHighscore(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
                   platform::Graphics& g);
// The moment of a result as its row shows it: the short date and time.
std::string DateText(double totalSeconds);

}  // namespace HighscoreScreen
