#pragma once

#include "platform/WindowWidget.h"

class App;
class GameView;
class QVBoxLayout;

// What the normal and the fullscreen game window share: a black window
// titled "Pemola" whose content is the game view, and a close that ends
// the program while it shows the game.
class GameWindow : public platform::WindowWidget {
 public:
  GameView* view() const { return gameView; }

 protected:
  // openSlot is the App's record of the open window of this kind: set now,
  // cleared when the window closes or goes.
  GameWindow(App& app, GameWindow*& openSlot, int minimumWidth, int minimumHeight);
  ~GameWindow() override;
  // The layout that holds the game view, margins and spacing none.
  QVBoxLayout* AddView();
  // Closing the game window, other than in a quit, quits; closed means
  // gone, so the next reference makes a new window.
  void Closed(bool quitting);

  App& app;
  GameView* gameView = nullptr;

 private:
  void Forget();

  GameWindow*& openSlot;
};
