#pragma once

#include <functional>
#include <string>

class GameInstance;
class Preferences;

// What a key does in the game view. A key arrives as a one-character
// string; letters match without regard to case. Every key is handled.
namespace KeyMap {

inline constexpr char Escape = 27;

// leaveFullscreen runs for Escape on the game screen while preferences
// say Fullscreen; a digit that picks a piece counts in its KeyboardHint.
void KeyDown(GameInstance& game, const std::string& key, Preferences& preferences,
             const std::function<void()>& leaveFullscreen);

}  // namespace KeyMap
