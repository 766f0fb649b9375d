#pragma once

#include <memory>

class App;
namespace platform {
class Dialog;
}

// Asks for a name after a game that earned a place in the highscore table.
// Add enters the result and shows the table; Skip starts a new game.
class WinHighscore {
 public:
  // Shows a fresh dialog within the game window; does not wait.
  static void Show(App& app);
  // The dialog on screen, or nullptr.
  static WinHighscore* IfOpen(const App& app);

  ~WinHighscore();

  platform::Dialog& Window() { return *dialog; }

  void Event_Open();
  void btnAdd_Action();
  void btnCancel_Action();

 private:
  explicit WinHighscore(App& app);
  void Close();

  App& app;
  std::unique_ptr<platform::Dialog> dialog;
};
