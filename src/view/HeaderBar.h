#pragma once

#include <string>

#include "platform/Translation.h"

class GameInstance;
class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The bar across the top of the game screen: a grey gradient with the level
// title and countdown in the middle, Help and Highscore buttons at the left
// end, Reload and New at the right. Drawing it records the button edges
// that the hit test reads.
namespace HeaderBar {

// The New button's label, drawn with a space on each side.
inline constexpr const char* NewLabel = PEMOLA_TRANSLATE_NOOP("HeaderBar", "New");
std::string NewLabelText();
// The level title, "Level 3" in English, without the countdown marks.
std::string TitleText(int level);

// Draws the bar HeaderHeight tall, in the font and size Draw has set.
void Draw(const GameInstance& game, ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g);
// The gradient strip alone, shared with the highscore screen.
void DrawBackground(ScreenPictures& pictures, platform::Graphics& g, int width, int height);
// The bar of a screen that leads back to the game (highscores,
// statistics): its height for a text size, and the bar with the title
// centred and the back arrow at the left.
int BackBarHeight(platform::Graphics& g, double size);
void DrawBackBar(ScreenPictures& pictures, platform::Graphics& g, int width, int height, const std::string& title);
// Darkens the lower half of a bar and lays the faint noise over it.
void DrawGlossAndNoise(ScreenPictures& pictures, platform::Graphics& g, int width, int height);
// Lays the noise tile over a rectangle of g.
void DrawHeaderNoise(ScreenPictures& pictures, platform::Graphics& g, int x, int y, int w, int h);

}  // namespace HeaderBar
