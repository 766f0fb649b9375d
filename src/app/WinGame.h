#pragma once

#include "app/GameWindow.h"

// The normal game window: resizable, with the menu bar, remembering its
// bounds under "main". Closing it while it is the game window quits.
class WinGame : public GameWindow {
 public:
  static constexpr const char* BoundsKey = "main";

  // The open window, created when there is none.
  static WinGame* Instance(App& app);
  // The open window, or nullptr.
  static WinGame* IfOpen(const App& app);

 protected:
  void Event_Open() override;
  void Event_CancelClose(bool quitting) override;

 private:
  explicit WinGame(App& app);
};
