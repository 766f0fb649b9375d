#pragma once

#include <string>

#include "platform/Translation.h"
#include "view/ScreenPictureCache.h"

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
// Draws the next rows of the screen ahead of its opening, on a view of
// that surface, into the picture DrawHighscore copies: at 3840 x 2160 its
// large text costs several frames' time, in parts each far less. True when
// that picture is whole and current, and nothing was drawn.
bool DrawAhead(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
               const ScreenPictureCache::Surface& surface);
// The moment of a result as its row shows it: the short date and time.
std::string DateText(double totalSeconds);

}  // namespace HighscoreScreen
