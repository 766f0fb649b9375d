#include "app/App.h"

#include <functional>
#include <map>

#include "app/DisplayChangeTimer.h"
#include "app/DrawAheadTimer.h"
#include "app/MenuBar1.h"
#include "platform/Translation.h"
#include "app/TimerDelayPreload.h"
#include "app/WinGame.h"
#include "app/WinGameFullscreen.h"
#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/SaveFileDialog.h"
#include "platform/Url.h"
#include "app/WinHighscore.h"
#include "view/GameView.h"

namespace {

constexpr int PreloadDelayMs = 10;
constexpr int DisplayWatchMs = 3000;

GameInstance* game(const App& app) { return app.gameManager.game.get(); }

// Each entry's handler; the game's entries do nothing before the game is shown.
void withCommands(App& app, void (GameCommands::*command)()) {
  if (app.Commands) (app.Commands.get()->*command)();
}

const std::map<std::string, void (*)(App&)>& MenuHandlers() {
  static const std::map<std::string, void (*)(App&)> handlers = {
      {"FileNewGame", [](App& app) { withCommands(app, &GameCommands::NewGame); }},
      {"FileReload", [](App& app) { withCommands(app, &GameCommands::Reload); }},
      {"FilePauseResume", [](App& app) { withCommands(app, &GameCommands::TogglePause); }},
      {"FileHighscore", [](App& app) { withCommands(app, &GameCommands::ToggleHighscore); }},
      {"FileStatistics", [](App& app) { withCommands(app, &GameCommands::ToggleStatistics); }},
      {"FileExportHistory", [](App& app) { app.ExportHistory(); }},
      {"FileAbout", [](App& app) { withCommands(app, &GameCommands::ToggleAbout); }},
      {"FileClose", [](App& app) { app.Quit(); }},
      {"FileMute", [](App& app) { app.ToggleMute(); }},
      {"FileFullscreen", [](App& app) { app.ToggleFullscreen(); }},
      {"FileMotionDesktop", [](App& app) { app.ChooseMotion(MotionChoice::FollowDesktop); }},
      {"FileMotionReduce", [](App& app) { app.ChooseMotion(MotionChoice::Reduce); }},
      {"FileMotionFull", [](App& app) { app.ChooseMotion(MotionChoice::Full); }},
      {"HelpContact", [](App&) { App::LaunchFeedback(); }},
      {"HelpWebsite", [](App&) { App::LaunchWebsite(); }},
      {"HelpShareOnFacebook", [](App&) { App::LaunchShareOnFacebook(); }},
  };
  return handlers;
}

std::unique_ptr<platform::Timer> StartTimer(std::unique_ptr<platform::Timer> timer, int period, int mode) {
  timer->SetPeriod(period);
  timer->SetMode(mode);
  return timer;
}

// Shows a game window in front, with the keyboard on its view.
void Present(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

platform::Window* ShownGameWindow(App& app) {
  if (app.preferences.Fullscreen) return WinGameFullscreen::Instance(app);
  return WinGame::Instance(app);
}

}  // namespace

platform::Window* App::GetGameWindow() const { return GameWindowSource ? GameWindowSource() : nullptr; }

void App::ShowGame() {
  if (Presenter || !gameManager.game) return;
  Commands = std::make_unique<GameCommands>(*gameManager.game, preferences, *this);
  Presenter = std::make_shared<GamePresenter>(*gameManager.game, preferences, highscoreManager, *Commands);
  Presenter->StatisticsSource = [this] { return History ? History->Statistics() : std::nullopt; };
  if (Desktop) Presenter->DesktopAsks(Desktop->Wishes());
  Dialogs = std::make_unique<GameDialogs>(*this, *gameManager.game, *Presenter, [this] { WinHighscore::Show(*this); });
}

void App::ForgetGame() {
  History.reset();
  Dialogs.reset();
  Presenter.reset();
  Commands.reset();
}

void App::Event_Open() {
  GameWindowSource = [this] { return ShownGameWindow(*this); };
  Desktop = std::make_unique<platform::DesktopSettings>(
      [this] {
        if (Presenter) Presenter->DesktopAsks(Desktop->Wishes());
      },
      DesktopPlaces);
  preferences.Load();
  gameManager.NewGame();
  ShowGame();
  // Made before the saved game is restored, so that it hears of it.
  History = std::make_unique<HistoryKeeper>(*gameManager.game);
  if (!preferences.GameData.empty()) {
    gameManager.game->SetState(preferences.GameData);
    gameManager.game->NewBoard(false, true, false);
  }
  // A quit during a message box of the loading has ended the run already.
  if (platform::Application::Quitting()) return;
  Present(WinGame::Instance(*this));
  if (preferences.Fullscreen) {
    WinGameFullscreen::Instance(*this)->ShowOnFrontScreen();
    Present(WinGameFullscreen::Instance(*this));
    WinGame::Instance(*this)->close();
  }
  DelayPreload = StartTimer(std::make_unique<TimerDelayPreload>(), PreloadDelayMs, platform::Timer::Single);
  tmrDC = StartTimer(std::make_unique<DisplayChangeTimer>(*this), DisplayWatchMs,
                     platform::Timer::Multiple);
  DrawAhead = StartTimer(std::make_unique<DrawAheadTimer>(*this), DrawAheadTimer::FirstFrameMs,
                         platform::Timer::Multiple);
}

void App::StopTimers() {
  DelayPreload.reset();
  tmrDC.reset();
  DrawAhead.reset();
}

void App::Event_Close() {
  if (const GameInstance* g = game(*this)) preferences.GameData = g->GetState();
  preferences.Save();
  if (History) History->Quit();
}

void App::Event_Deactivate() {
  if (GameInstance* g = game(*this)) g->TimerPause();
}

void App::Event_EnableMenuItems() {
  MenuBar.SetCaption("FileMute", preferences.SoundMute ? PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Unmute", "Game menu")
                                                       : PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Mute", "Game menu"));
  MenuBar.SetChecked("FileMotionDesktop", preferences.Motion == MotionChoice::FollowDesktop);
  MenuBar.SetChecked("FileMotionReduce", preferences.Motion == MotionChoice::Reduce);
  MenuBar.SetChecked("FileMotionFull", preferences.Motion == MotionChoice::Full);
}

// Nothing else changes at once: the next transition reads the choice, and
// it is saved with the rest at quit.
void App::ChooseMotion(MotionChoice choice) {
  preferences.Motion = choice;
  Event_EnableMenuItems();
}

bool App::MenuAction(const std::string& entryName) {
  const auto& handlers = MenuHandlers();
  const auto it = handlers.find(entryName);
  if (it == handlers.end()) return false;
  it->second(*this);
  return true;
}

// The new window shows before the old one closes, so the game always has a
// view; the preference changes first, so the normal window's close is not
// taken for a quit. The name dialog's window is the game window's: it
// stays while the dialog waits.
void App::ToggleFullscreen() {
  if (AwaitsName()) return;
  if (preferences.Fullscreen) {
    WinGame* window = WinGame::Instance(*this);
    Present(window);
    preferences.Fullscreen = false;
    if (WinGameFullscreen* old = WinGameFullscreen::IfOpen(*this)) old->close();
    window->view()->Refresh();
  } else {
    WinGameFullscreen* window = WinGameFullscreen::Instance(*this);
    window->ShowOnFrontScreen();
    Present(window);
    preferences.Fullscreen = true;
    if (WinGame* old = WinGame::IfOpen(*this)) old->close();
    window->view()->Refresh();
  }
}

void App::LaunchWebsite() { platform::ShowURL("http://www.larkfen.com/pemola.html"); }

void App::LaunchFeedback() { platform::ShowURL("http://www.larkfen.com/contact.html?s=Pemola"); }

void App::ToggleMute() { preferences.SoundMute = !preferences.SoundMute; }

void App::Quit() { platform::Application::RequestQuit(0); }

// The export is written on the history's thread; only a failure is told.
void App::ExportHistory() {
  if (!History) return;
  platform::SaveFileDialog dialog;
  dialog.Caption = platform::Translate("App", "Export History");
  dialog.SuggestedName = "pemola-history.csv";
  dialog.Filter = platform::Translate("App", "CSV files (*.csv)", "A file dialog's filter: keep (*.csv)");
  const std::optional<std::string> path = dialog.ShowModal();
  if (!path) return;
  History->Export(*path, [](const HistoryExport::Result& result) {
    if (!result.ok) platform::MsgBox(result.error);
  });
}

// While the name dialog is open the lost game waits for its answer, which
// starts the next game.
bool App::AwaitsName() const { return WinHighscore::IfOpen(*this) != nullptr; }

void App::FollowLostGame() {
  if (Dialogs)
    Dialogs->FollowLostGame();
  else if (GameInstance* g = game(*this))
    g->NewGame(true);
}

void App::LaunchShareOnFacebook() {
  platform::ShowURL("https://www.facebook.com/sharer.php?u=" +
                    platform::EncodeURLComponent("http://www.larkfen.com/pemola/"));
}
