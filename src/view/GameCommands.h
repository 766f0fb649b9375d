#pragma once

#include <cstdint>

class GameInstance;
class Preferences;
class ShellCommands;

// Every command a player gives the game, whether by a key, a header button,
// the pointer, the menu or an accessible action: each checks its own
// conditions and plays its own sound here, once. Commands that would change
// the game wait while a lost game waits for its name.
class GameCommands {
 public:
  GameCommands(GameInstance& game, Preferences& preferences, ShellCommands& shell);

  // A new game, with the flip sound.
  void NewGame();
  // Another board of the same level, with the flip sound.
  void Reload();
  void TogglePause();
  void ToggleAbout();
  void ToggleHighscore();
  void ToggleStatistics();
  // Back to the game from the about, the highscore or the statistics screen.
  void LeaveScreen();
  // The space bar: ends the countdown at once, or during the blankout deals
  // another board of the same level, silently.
  void Skip();
  // Names the shape at the marked cell by its place in the selector row;
  // taken only while the board is blanked out. An answer given by a number
  // key counts in the keyboard hint first.
  enum class By { Pointer, Key };
  void Answer(int32_t index, By by);
  // Escape: leaves the fullscreen window; the normal window stays as it is.
  void LeaveFullscreen();

  ShellCommands& Shell() const { return shell; }

 private:
  bool Waits() const;
  void PlayFlip() const;

  GameInstance& game;
  Preferences& preferences;
  ShellCommands& shell;
};
