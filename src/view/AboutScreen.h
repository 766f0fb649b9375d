#pragma once

class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The about and help screen: the icon, name, version and maker line, and a
// short "How to Play".
namespace AboutScreen {

inline constexpr const char* Title = "Pemola";
inline constexpr const char* MakerLine = "A game by Larkfen";
inline constexpr const char* HowToPlayHeading = "How to Play";
// The help text's paragraphs, drawn with an empty line between them.
inline constexpr const char* HowToPlay[] = {
    "After the countdown on each level you'll be asked to select which shape was in a given position.",
    "Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.",
    "Use Space Bar to skip the countdown or load a new board of the same level.",
};

void DrawAbout(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g);

}  // namespace AboutScreen
