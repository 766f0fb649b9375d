#include "view/GamePresenter.h"

#include "game/GameInstance.h"
#include "platform/Alerts.h"
#include "platform/Canvas.h"
#include "store/Preferences.h"
#include "view/GameScreen.h"
#include "view/KeyMap.h"
#include "view/SoundAssets.h"

namespace {

constexpr int CorrectVolume = 50;
constexpr int FlipBoardVolume = 12;

}  // namespace

GamePresenter::GamePresenter(GameInstance& game, Preferences& preferences, const HighscoreManager& highscores)
    : game(game), preferences(preferences), highscores(highscores) {
  game.AddListener(this);
}

GamePresenter::~GamePresenter() { game.RemoveListener(this); }

void GamePresenter::Attach(platform::Canvas* view) { ViewRef = view; }

void GamePresenter::Detach(const platform::Canvas* view) {
  if (ViewRef == view) ViewRef = nullptr;
}

void GamePresenter::Paint(platform::Graphics& g) { GameScreen::Draw(game, highscores, preferences.KeyboardHint, Screen, g); }

void GamePresenter::KeyDown(const std::string& key) {
  KeyMap::KeyDown(game, key, preferences, [this] {
    if (LeaveFullscreen) LeaveFullscreen();
  });
}

bool GamePresenter::CallMouseDown(int x, int y) {
  if (game.ViewMode == ViewModes::About) {
    game.ToggleAbout();
    return false;
  }
  if (game.ViewMode == ViewModes::Highscore) {
    game.ToggleHighscore();
    return false;
  }
  if (const int32_t button = MouseInButton(x, y); button != HeaderButton::None) {
    iMouseInButton = button;
    Screen.iButtonDown = button;
    RefreshHeader();
    return true;
  }
  if (game.IsPaused()) {
    game.TimerToggle();
    return false;
  }
  const ScreenState& s = Screen;
  if (y >= s.SelectorY && x >= s.SelectorX && x < s.SelectorMaxX && game.DoingBlankout &&
      !game.AllowedShapes.empty()) {
    const double slot = double(s.SelectorMaxX - s.SelectorX) / double(game.AllowedShapes.size());
    game.ClickSelector(static_cast<int32_t>((x - s.SelectorX) / slot));
  }
  return false;
}

void GamePresenter::CallMouseDrag(int x, int y) {
  const int32_t button = MouseInButton(x, y);
  if (button == iMouseInButton) {
    if (Screen.iButtonDown != button) {
      Screen.iButtonDown = button;
      RefreshHeader();
    }
  } else if (Screen.iButtonDown != HeaderButton::None) {
    Screen.iButtonDown = HeaderButton::None;
    RefreshHeader();
  }
}

void GamePresenter::CallMouseUp(int x, int y) {
  const int32_t button = MouseInButton(x, y);
  if (Screen.iButtonDown != HeaderButton::None) {
    Screen.iButtonDown = HeaderButton::None;
    RefreshHeader();
  }
  if (button != iMouseInButton) return;
  iMouseInButton = HeaderButton::None;
  PressButton(button);
}

void GamePresenter::CallMouseMove(int /*x*/, int /*y*/) {}

void GamePresenter::PressButton(int32_t button) {
  switch (button) {
    case HeaderButton::New:
      PlayFlipPiece();
      game.NewGame(true);
      break;
    case HeaderButton::Reload:
      game.BoardReload();
      break;
    case HeaderButton::Highscore:
      game.ToggleHighscore();
      break;
    case HeaderButton::Help:
      game.ToggleAbout();
      break;
    default:
      break;
  }
}

int32_t GamePresenter::MouseInButton(int x, int y) const {
  const ScreenState& s = Screen;
  if (y >= s.HeaderHeight) return HeaderButton::None;
  if (x > s.ButtonNewX) return HeaderButton::New;
  if (x > s.ButtonReloadX) return HeaderButton::Reload;
  if (x < s.ButtonHelpX) return HeaderButton::Help;
  if (x < s.ButtonHighscoreX) return HeaderButton::Highscore;
  return HeaderButton::None;
}

void GamePresenter::RefreshHeader() const {
  if (!ViewRef) return;
  ViewRef->RefreshRect(0, 0, ViewRef->Width(), Screen.HeaderHeight);
  ViewRef->UpdateNow();
}

void GamePresenter::AnimSetup() {
  if (ViewRef) Transitions.Setup(*ViewRef);
}

// A view slide to or from another screen moves the whole view: those
// screens have no game header that stays put.
void GamePresenter::AnimDo(Transition transition, bool reverse) {
  if (!ViewRef) return;
  if (Transitions.CaptureEnd(*ViewRef)) {
    const bool otherScreen = game.ViewMode != ViewModes::Game || game.LastViewMode != ViewModes::Game;
    if (transition == Transition::ViewSlide && otherScreen) Screen.HeaderHeight = 0;
    Transitions.PlayFrames(*ViewRef, transition, reverse, Screen, Screen.HeaderHeight);
  }
  Transitions.Finish(*ViewRef);
}

void GamePresenter::PlayFlipPiece() const { Play(SoundAssets::FlipPiece()); }

// The mute preference is read at each sound.
void GamePresenter::Play(platform::Sound* sound, int volume) const {
  SoundAssets::PlayUnlessMuted(sound, preferences.SoundMute, volume);
}

void GamePresenter::ChangeBegins() { AnimSetup(); }

void GamePresenter::ChangeEnds(Transition transition, bool reverse) { AnimDo(transition, reverse); }

void GamePresenter::Changed() {
  if (ViewRef) ViewRef->Refresh();
}

void GamePresenter::LevelReached(bool boardChanged) {
  Play(SoundAssets::CorrectSound(), CorrectVolume);
  if (boardChanged) Play(SoundAssets::FlipBoard(), FlipBoardVolume);
}

void GamePresenter::BoardReloading() { PlayFlipPiece(); }

void GamePresenter::GameLost() { Play(SoundAssets::GameOver()); }

void GamePresenter::AnswerRefused() { platform::Beep(); }
