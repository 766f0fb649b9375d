#include "app/DisplayChangeTimer.h"

#include "app/WinGameFullscreen.h"
#include "store/WindowManager.h"
#include "store/Preferences.h"

DisplayChangeTimer::DisplayChangeTimer(WindowManager& windows, const Preferences& preferences)
    : windows(windows), preferences(preferences) {}

void DisplayChangeTimer::Action() {
  const bool changed = windows.CheckDisplayChange();
  if (!changed || !preferences.Fullscreen) return;
  if (WinGameFullscreen* window = WinGameFullscreen::IfOpen()) window->FitToScreen();
}
