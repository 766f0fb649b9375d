#pragma once

#include <string>
#include <vector>

#include "platform/Translation.h"

class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The about and help screen: the icon, name, version and maker line, and a
// short "How to Play".
namespace AboutScreen {

inline constexpr const char* Title = "Pemola";
inline constexpr const char* MakerLine = PEMOLA_TRANSLATE_NOOP("AboutScreen", "A game by Larkfen");
inline constexpr const char* HowToPlayHeading = PEMOLA_TRANSLATE_NOOP("AboutScreen", "How to Play");
// The help text's paragraphs, drawn with an empty line between them.
inline constexpr const char* HowToPlay[] = {
    PEMOLA_TRANSLATE_NOOP("AboutScreen",
                          "After the countdown on each level you'll be asked to select which shape was in a given "
                          "position."),
    PEMOLA_TRANSLATE_NOOP("AboutScreen", "Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen."),
    PEMOLA_TRANSLATE_NOOP("AboutScreen", "Use Space Bar to skip the countdown or load a new board of the same level."),
};
// The same, in the player's language.
std::string MakerLineText();
std::string HowToPlayHeadingText();
std::vector<std::string> HowToPlayText();

void DrawAbout(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g);

}  // namespace AboutScreen
