#pragma once

#include "app/GameWindow.h"

class QMenuBar;
class QVBoxLayout;

// The fullscreen game window: no title bar, no shadow, covering its screen.
// Its menu bar shows while the pointer touches an edge of the window, over
// the top of the view; on any screen but the first it shows always, and the
// view starts below it.
// Closing it while it is the game window quits.
class WinGameFullscreen : public GameWindow {
 public:
  static WinGameFullscreen* Instance(App& app);
  static WinGameFullscreen* IfOpen(const App& app);

  bool MenuBarVisible() const override;
  void SetMenuBarVisible(bool visible);
  // Covers the screen the window is on, again.
  void FitToScreen();
  // Shows the window on the screen of the window in front.
  void ShowOnFrontScreen();

 protected:
  void Event_Open() override;
  void Event_MouseMove(int x, int y) override;
  void Event_CancelClose(bool quitting) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  explicit WinGameFullscreen(App& app);
  bool MenuBarWanted() const;
  void PlaceView();

  QMenuBar* menuBar = nullptr;
  QVBoxLayout* viewLayout = nullptr;
};
