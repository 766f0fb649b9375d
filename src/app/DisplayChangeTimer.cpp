/*
 * Each tick asks the window manager whether the displays changed, and only then, in fullscreen,
 * refits an open fullscreen window.
 */
#include "app/DisplayChangeTimer.h"

#include "app/App.h"
#include "app/WinGameFullscreen.h"

DisplayChangeTimer::DisplayChangeTimer(App& app) : app(app) {}

void DisplayChangeTimer::Action() {
  const bool changed = app.windowManager.CheckDisplayChange();
  if (!changed || !app.preferences.Fullscreen) return;
  if (WinGameFullscreen* window = WinGameFullscreen::IfOpen(app)) window->FitToScreen();
}
