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
  GameWindow(App& app, int minimumWidth, int minimumHeight);
  // The layout that holds the game view, margins and spacing none.
  QVBoxLayout* AddView();
  // Closing the game window, other than in a quit, quits.
  void QuitIfTheGameWindow(bool quitting);

  App& app;
  GameView* gameView = nullptr;
};
