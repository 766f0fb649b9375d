#pragma once

// The application around the game, as the view's tests need it: it counts
// the shell's commands and lost games it is given, and says whether a lost
// game waits for its name as the test sets.
#include "view/ShellCommands.h"

class FakeShell : public ShellCommands {
 public:
  void ToggleFullscreen() override { ++fullscreenToggles; }
  void ToggleMute() override { ++muteToggles; }
  void Quit() override { ++quits; }
  bool AwaitsName() const override { return awaitsName; }
  void FollowLostGame() override { ++lostGames; }

  bool awaitsName = false;
  int fullscreenToggles = 0;
  int muteToggles = 0;
  int quits = 0;
  int lostGames = 0;
};
