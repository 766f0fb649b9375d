#include "app/App.h"

#include <functional>
#include <map>
#include <set>

#include "app/DisplayChangeTimer.h"
#include "app/MenuBar1.h"
#include "app/TimerDelayPreload.h"
#include "app/WinGame.h"
#include "app/WinGameFullscreen.h"
#include "platform/Application.h"
#include "platform/Url.h"
#include "app/WinHighscore.h"
#include "view/GameView.h"

namespace {

constexpr int PreloadDelayMs = 10;
constexpr int DisplayWatchMs = 3000;

GameInstance* game(const App& app) { return app.gameManager.game.get(); }

void FileFullscreen(App& app) { app.ToggleFullscreen(); }

void FileNewGame(App& app) {
  if (app.Presenter) app.Presenter->PlayFlipPiece();
  app.gameManager.NewGame();
}

void FilePauseResume(App& app) {
  if (GameInstance* g = game(app)) g->TimerToggle();
}

void FileHighscore(App& app) {
  if (GameInstance* g = game(app)) g->ToggleHighscore();
}

void FileAbout(App& app) {
  if (GameInstance* g = game(app)) g->ToggleAbout();
}

void FileClose(App&) { platform::Application::RequestQuit(0); }

void FileMute(App& app) { app.ToggleMute(); }

void FileReload(App& app) {
  if (GameInstance* g = game(app)) g->BoardReload();
}

void HelpContact(App&) { App::LaunchFeedback(); }

void HelpWebsite(App&) { App::LaunchWebsite(); }

void HelpShareOnFacebook(App&) { App::LaunchShareOnFacebook(); }

const std::map<std::string, void (*)(App&)>& MenuHandlers() {
  static const std::map<std::string, void (*)(App&)> handlers = {
      {"FileFullscreen", FileFullscreen}, {"FileNewGame", FileNewGame}, {"FilePauseResume", FilePauseResume},
      {"FileHighscore", FileHighscore},   {"FileAbout", FileAbout},     {"FileClose", FileClose},
      {"FileMute", FileMute},             {"FileReload", FileReload},   {"HelpContact", HelpContact},
      {"HelpWebsite", HelpWebsite},       {"HelpShareOnFacebook", HelpShareOnFacebook},
  };
  return handlers;
}

// While the name dialog is open the lost game waits for its answer, which
// starts the next game: entries that would change the game or close the
// dialog's window with it are passed over until then.
bool WaitsForTheName(const App& app, const std::string& entryName) {
  static const std::set<std::string> gameEntries = {"FileNewGame",   "FileReload", "FilePauseResume",
                                                    "FileHighscore", "FileAbout",  "FileFullscreen"};
  return WinHighscore::IfOpen(app) && gameEntries.contains(entryName);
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
  Presenter = std::make_unique<GamePresenter>(*gameManager.game, preferences, highscoreManager);
  Presenter->LeaveFullscreen = [this] { ToggleFullscreen(); };
  Dialogs = std::make_unique<GameDialogs>(*this, *gameManager.game, *Presenter, [this] { WinHighscore::Show(*this); });
}

void App::ForgetGame() {
  History.reset();
  Dialogs.reset();
  Presenter.reset();
}

void App::Event_Open() {
  GameWindowSource = [this] { return ShownGameWindow(*this); };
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
  MenuBar.SetCaption("FileMute", preferences.SoundMute ? "Unmute" : "Mute");
}

bool App::MenuAction(const std::string& entryName) {
  const auto& handlers = MenuHandlers();
  const auto it = handlers.find(entryName);
  if (it == handlers.end()) return false;
  if (!WaitsForTheName(*this, entryName)) it->second(*this);
  return true;
}

// The new window shows before the old one closes, so the game always has a
// view; the preference changes first, so the normal window's close is not
// taken for a quit.
void App::ToggleFullscreen() {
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

void App::LaunchShareOnFacebook() {
  platform::ShowURL("https://www.facebook.com/sharer.php?u=" +
                    platform::EncodeURLComponent("http://www.larkfen.com/pemola/"));
}
