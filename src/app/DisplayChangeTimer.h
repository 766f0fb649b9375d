#pragma once

#include "platform/Timer.h"

class Preferences;
class WindowManager;

// Watches the screens: after a change every window is kept on a screen and
// the fullscreen window is fitted to its screen again.
class DisplayChangeTimer : public platform::Timer {
 public:
  DisplayChangeTimer(WindowManager& windows, const Preferences& preferences);
  void Action() override;

 private:
  WindowManager& windows;
  const Preferences& preferences;
};
