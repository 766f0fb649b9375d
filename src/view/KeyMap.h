#pragma once

#include <string>

class GameCommands;
class GameInstance;

// Which command a key gives in the game view. A key arrives as a
// one-character string; letters match without regard to case. Every key
// is handled.
namespace KeyMap {

inline constexpr char Escape = 27;

void KeyDown(const GameInstance& game, GameCommands& commands, const std::string& key);

}  // namespace KeyMap
