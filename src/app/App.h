#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameDialogs.h"
#include "app/HistoryKeeper.h"
#include "app/MenuBar1.h"
#include "app/WinHighscore.h"
#include "game/GameManager.h"
#include "platform/DesktopSettings.h"
#include "platform/Timer.h"
#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "store/WindowManager.h"
#include "view/GameCommands.h"
#include "view/GamePresenter.h"
#include "view/ShellCommands.h"

class GameWindow;
namespace platform {
class Window;
}

// The application: its launch, deactivation and shutdown, the menu
// commands, and the switch between the normal and the fullscreen window.
// main() owns the one App of the run and hands it the Qt application's
// events; the App owns the stored state, the game and what shows it, and
// hands references to them to whatever needs them. It carries out the
// shell's commands for keys and menu alike.
class App : public ShellCommands {
 public:
  App() = default;
  ~App() override = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  HighscoreManager highscoreManager;
  WindowManager windowManager;
  Preferences preferences{highscoreManager, windowManager};
  GameManager gameManager;

  // Whether the share prompt was shown in this run.
  bool DisplayedReviewDialog = false;
  // The one-shot sound preload, the display watch and the drawing ahead,
  // made at launch.
  std::unique_ptr<platform::Timer> DelayPreload;
  std::unique_ptr<platform::Timer> tmrDC;
  std::unique_ptr<platform::Timer> DrawAhead;
  // Drops them, before the application object goes.
  void StopTimers();
  // The commands that reach the running game, what shows it, and what
  // decides the dialogs after its events; made with the game, at launch.
  // Declared after the game, so they go before it. The game's views hold
  // the presenter weakly: a window may close after the game is forgotten.
  std::unique_ptr<GameCommands> Commands;
  std::shared_ptr<GamePresenter> Presenter;
  std::unique_ptr<GameDialogs> Dialogs;
  // The history of play, made with the game at launch.
  std::unique_ptr<HistoryKeeper> History;
  // The game windows open now, each kind at most once; a window clears its
  // own entry when it closes.
  GameWindow* NormalWindow = nullptr;
  GameWindow* FullscreenWindow = nullptr;
  // The name dialog on screen, and after it closes the last one shown: a
  // dialog is not destroyed from inside its own button's action, only when
  // the next one replaces it.
  std::unique_ptr<WinHighscore> NameDialog;
  bool NameDialogShown = false;
  // The menu bar every game window shows a copy of.
  platform::MenuBar MenuBar = MenuBar1::Build();
  // What the desktop asks for motion and contrast, followed from launch;
  // where it is read from (the desktop's own places unless a test says
  // otherwise).
  std::unique_ptr<platform::DesktopSettings> Desktop;
  platform::DesktopSettings::Places DesktopPlaces;

  // The window that shows the game, created when it is not open: the
  // fullscreen one while that preference is set, else the normal one. The
  // launch supplies it; without windows (in tests) there is none.
  platform::Window* GetGameWindow() const;
  std::function<platform::Window*()> GameWindowSource;
  // Makes the commands, the presenter and the dialogs of the game when
  // there are none.
  void ShowGame();
  // Drops them again, before the game goes.
  void ForgetGame();

  void Event_Open();
  void Event_Close();
  void Event_Deactivate();
  // Before a menu is shown: the sound entry reads "Mute" or "Unmute", and
  // the motion choice is checked.
  void Event_EnableMenuItems();
  // The player's choice of motion, kept in the preferences.
  void ChooseMotion(MotionChoice choice);

  // Runs the handler of the menu entry of that name; false when it has none.
  bool MenuAction(const std::string& entryName);

  // The shell's commands; fullscreen waits while a lost game waits for its name.
  void ToggleFullscreen() override;
  void ToggleMute() override;
  void Quit() override;
  bool AwaitsName() const override;
  void FollowLostGame() override;

  // Asks where, then writes every game and answer kept as CSV there.
  void ExportHistory();

  static void LaunchWebsite();
  static void LaunchFeedback();
  static void LaunchShareOnFacebook();
};
