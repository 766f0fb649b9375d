/*
 * Connects the game to at most one view at a time. It draws through GameScreen, plays transitions
 * and sounds on the game's reports, and maps pointer, key and accessible input to GameCommands.
 * ViewRef may be null at any moment; then drawing, animation and reader updates are skipped, while
 * sounds still play. Each change runs ChangeBegins (capture) before ChangeEnds (transition). The
 * first Paint starts making blanks on another thread, and later DrawAhead calls use them to fill
 * the capture store and the highscore pictures before they are first needed.
 */
#include "view/GamePresenter.h"

#include "game/GameInstance.h"
#include "platform/Alerts.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "store/Preferences.h"
#include "view/AccessibleParts.h"
#include "view/GameAnnouncer.h"
#include "view/GameCommands.h"
#include "view/GameScreen.h"
#include "view/HighscoreScreen.h"
#include "view/KeyMap.h"
#include "view/SoundAssets.h"

namespace {

// The right-answer and board-flip volumes are played together when a right answer also changes the
// board.
constexpr int CorrectVolume = 50;
constexpr int FlipBoardVolume = 12;

}  // namespace

GamePresenter::GamePresenter(GameInstance& game, const Preferences& preferences, const HighscoreManager& highscores,
                             GameCommands& commands)
    : game(game), preferences(preferences), highscores(highscores), commands(commands) {
  game.AddListener(this);
  // The announcer is handed ViewRef by reference, so Attach and Detach reach it too.
  announcer = std::make_unique<GameAnnouncer>(game, ViewRef);
}

GamePresenter::~GamePresenter() { game.RemoveListener(this); }

void GamePresenter::Attach(platform::Canvas* view) { ViewRef = view; }

// Only the attached view can detach, so a late detach from an old view leaves a newer one in
// place.
void GamePresenter::Detach(const platform::Canvas* view) {
  if (ViewRef == view) ViewRef = nullptr;
}

// The pictures the work ahead will need are made beside the first frame.
void GamePresenter::Paint(platform::Graphics& g) {
  // Three blanks are made on the first paint only: two for the transition captures (Capacity is 2)
  // and one more for the highscore cache.
  if (!painted && ViewRef)
    blanks.Start(ViewRef->Width(), ViewRef->Height(), ViewRef->DevicePixelRatio(), CapturePictureCache::Capacity + 1);
  // Kept for DrawAhead, which draws off screen with the same text metrics as the view.
  paintedMetrics = g.TextMetricsSet();
  painted = true;
  GameScreen::Draw(game, highscores, preferences.KeyboardHint, Layout, Pictures, g, shownStatistics);
}

bool GamePresenter::DrawAhead() {
  if (!ViewRef) return true;
  const int width = ViewRef->Width(), height = ViewRef->Height();
  const double ratio = ViewRef->DevicePixelRatio();
  // One step per call: false asks the caller to come back, until both captures of this size are
  // kept.
  if (Transitions.AnimPictures.MakeAhead(width, height, ratio, blanks)) return false;
  if (game.ViewMode != ViewModes::Game) return true;
  // Take waits for the blank maker if it is still at work, and whatever blank is left goes to the
  // highscore cache.
  Pictures.HighscoreCache.GiveBlank(blanks.Take(width, height, ratio));
  const ScreenPictureCache::Surface view{width, height, ratio, paintedMetrics};
  return HighscoreScreen::DrawAhead(highscores, Layout, Pictures, view);
}

void GamePresenter::KeyDown(const std::string& key) { KeyMap::KeyDown(game, commands, key); }

// A press on the about or highscore screen goes back to the game; on the
// game screen a header button is tracked to its release, a paused game
// resumes, and a press in the selector row answers.
bool GamePresenter::CallMouseDown(int x, int y) {
  if (game.ViewMode != ViewModes::Game) {
    commands.LeaveScreen();
    return false;
  }
  // Returning true asks for this press's drag and release, so the header button can show pressed
  // and fire on release.
  if (const int32_t button = MouseInButton(x, y); button != HeaderButton::None) {
    iMouseInButton = button;
    Layout.iButtonDown = button;
    RefreshHeader();
    return true;
  }
  // On a paused game, a press outside the header only resumes.
  if (game.IsPaused()) {
    commands.TogglePause();
    return false;
  }
  const ScreenLayout& s = Layout;
  if (y >= s.SelectorY && x >= s.SelectorX && x < s.SelectorMaxX && !game.AllowedShapes.empty()) {
    // The selector row is split evenly: with SelectorX 100, SelectorMaxX 500 and 4 shapes each
    // slot is 100 wide, so x 350 gives (350-100)/100 = 2, the third shape.
    const double slot = double(s.SelectorMaxX - s.SelectorX) / double(game.AllowedShapes.size());
    commands.Answer(static_cast<int32_t>((x - s.SelectorX) / slot), GameCommands::By::Pointer);
  }
  return false;
}

void GamePresenter::CallMouseDrag(int x, int y) {
  const int32_t button = MouseInButton(x, y);
  // The button shows pressed only while the pointer is over the button where the press began.
  if (button == iMouseInButton) {
    if (Layout.iButtonDown != button) {
      Layout.iButtonDown = button;
      RefreshHeader();
    }
  } else if (Layout.iButtonDown != HeaderButton::None) {
    Layout.iButtonDown = HeaderButton::None;
    RefreshHeader();
  }
}

void GamePresenter::CallMouseUp(int x, int y) {
  const int32_t button = MouseInButton(x, y);
  if (Layout.iButtonDown != HeaderButton::None) {
    Layout.iButtonDown = HeaderButton::None;
    RefreshHeader();
  }
  // Releasing over another button, or off the buttons, cancels the press.
  if (button != iMouseInButton) return;
  iMouseInButton = HeaderButton::None;
  PressButton(button);
}

void GamePresenter::CallMouseMove(int /*x*/, int /*y*/) {}

void GamePresenter::PressButton(int32_t button) {
  switch (button) {
    case HeaderButton::New:
      commands.NewGame();
      break;
    case HeaderButton::Reload:
      commands.Reload();
      break;
    case HeaderButton::Highscore:
      commands.ToggleHighscore();
      break;
    case HeaderButton::Help:
      commands.ToggleAbout();
      break;
    default:
      break;
  }
}

int32_t GamePresenter::MouseInButton(int x, int y) const {
  const ScreenLayout& s = Layout;
  if (y >= s.HeaderHeight) return HeaderButton::None;
  // A mirrored header flips x across its width, so the same thresholds below serve both
  // directions.
  if (s.HeaderMirrored) x = s.HeaderWidth - 1 - x;
  // New and Reload lie past their x on the far side, Help and Highscore before theirs on the near
  // side; points between them hit no button.
  if (x > s.ButtonNewX) return HeaderButton::New;
  if (x > s.ButtonReloadX) return HeaderButton::Reload;
  if (x < s.ButtonHelpX) return HeaderButton::Help;
  if (x < s.ButtonHighscoreX) return HeaderButton::Highscore;
  return HeaderButton::None;
}

void GamePresenter::RefreshHeader() const {
  if (!ViewRef) return;
  // Only the header strip is repainted, and at once, so a pressed button shows during the drag.
  ViewRef->RefreshRect(0, 0, ViewRef->Width(), Layout.HeaderHeight);
  ViewRef->UpdateNow();
}

platform::AccessibleNode GamePresenter::Describe() const {
  if (!ViewRef) return {};
  return AccessibleParts::Describe(game, highscores, shownStatistics, Layout, ViewRef->Width(), ViewRef->Height());
}

void GamePresenter::AccessiblePress(const std::string& path) { AccessibleParts::Press(commands, path); }

void GamePresenter::AnimSetup() {
  if (ViewRef) Transitions.Setup(*ViewRef);
}

void GamePresenter::DesktopAsks(const platform::DesktopWishes& wishes) {
  desktop = wishes;
  const ScreenStyle style = wishes.highContrast ? ScreenStyle::HighContrast() : ScreenStyle::Standard();
  // Only a change of style repaints the view.
  if (style == Pictures.Style()) return;
  Pictures.SetStyle(style);
  if (ViewRef) ViewRef->Refresh();
}

bool GamePresenter::MotionReduced() const {
  switch (preferences.Motion) {
    case MotionChoice::Reduce: return true;
    case MotionChoice::Full: return false;
    // When the player follows the desktop, the desktop's last wish decides.
    default: return desktop.reduceMotion;
  }
}

// A view slide to or from another screen moves the whole view: those
// screens have no game header that stays put. With reduced motion the
// change is the transition's last frame alone, at the same moment.
void GamePresenter::AnimDo(Transition transition, bool reverse) {
  if (!ViewRef) return;
  // When no end picture is captured, nothing plays, but Finish still runs.
  if (Transitions.CaptureEnd(*ViewRef)) {
    const bool otherScreen = game.ViewMode != ViewModes::Game || game.LastViewMode != ViewModes::Game;
    if (transition == Transition::ViewSlide && otherScreen) Layout.HeaderHeight = 0;
    if (MotionReduced())
      Transitions.PlayCut(*ViewRef, transition, reverse, Layout, Layout.HeaderHeight);
    else
      Transitions.PlayFrames(*ViewRef, transition, reverse, Layout, Layout.HeaderHeight);
  }
  Transitions.Finish(*ViewRef);
}

// The mute preference is read at each sound.
void GamePresenter::Play(platform::Sound* sound, int volume) const {
  SoundAssets::PlayUnlessMuted(sound, preferences.SoundMute, volume);
}

void GamePresenter::ChangeBegins() { AnimSetup(); }

// The statistics are read as their screen opens, before it is drawn; what a
// reader reads follows each change once it is shown.
void GamePresenter::ChangeEnds(Transition transition, bool reverse) {
  // The statistics are read only on entering their screen, so they stay fixed while it is shown.
  if (game.ViewMode == ViewModes::Statistics && game.LastViewMode != ViewModes::Statistics)
    shownStatistics = StatisticsSource ? StatisticsSource() : std::nullopt;
  AnimDo(transition, reverse);
  // The reader is told after the transition, so it reads the settled screen.
  if (ViewRef) ViewRef->AccessibleChanged();
}

// A change without a transition: the view repaints and the reader reads it again.
void GamePresenter::Changed() {
  if (!ViewRef) return;
  ViewRef->Refresh();
  ViewRef->AccessibleChanged();
}

void GamePresenter::LevelReached(bool boardChanged) {
  Play(SoundAssets::CorrectSound(), CorrectVolume);
  if (boardChanged) Play(SoundAssets::FlipBoard(), FlipBoardVolume);
}

void GamePresenter::GameLost() { Play(SoundAssets::GameOver()); }

// The refused answer only beeps here; the announcer says the choices.
void GamePresenter::AnswerRefused() { platform::Beep(); }
