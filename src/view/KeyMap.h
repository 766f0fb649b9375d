#pragma once

#include <functional>
#include <string>

class GameInstance;

// What a key does in the game view. A key arrives as a one-character
// string; letters match without regard to case. Every key is handled.
namespace KeyMap {

inline constexpr char Escape = 27;

// leaveFullscreen runs for Escape on the game screen.
void KeyDown(GameInstance& game, const std::string& key, const std::function<void()>& leaveFullscreen);

}  // namespace KeyMap
