#pragma once

class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The about and help screen: the icon, name, version and maker line, and a
// short "How to Play".
namespace AboutScreen {

inline constexpr const char* MakerLine = "A game by Larkfen";

void DrawAbout(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g);

}  // namespace AboutScreen
