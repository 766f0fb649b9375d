#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameListener.h"
#include "platform/AccessibleNode.h"
#include "platform/DesktopWishes.h"
#include "store/HistoryStatistics.h"
#include "view/BlankPictureMaker.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "view/TransitionPlayer.h"

class GameAnnouncer;
class GameCommands;
class GameInstance;
class HighscoreManager;
class Preferences;
namespace platform {
class Canvas;
class Graphics;
class Sound;
class TextMetrics;
}

// Shows the game in a view and hands the view's input to it: it draws the
// screens, plays each change as a transition and the sounds of play, and
// turns presses, drags and keys into the game's commands. To assistive
// technology it describes the screen and tells each change (GameAnnouncer).
// Without a view nothing is drawn or animated, and the sounds still play.
// It reads the preferences (mute, the keyboard hint, the motion choice) and
// shows the highscore table it is given.
class GamePresenter : public GameListener {
 public:
  GamePresenter(GameInstance& game, const Preferences& preferences, const HighscoreManager& highscores,
                GameCommands& commands);
  ~GamePresenter() override;
  GamePresenter(const GamePresenter&) = delete;
  GamePresenter& operator=(const GamePresenter&) = delete;

  GameInstance& Game() const { return game; }

  // The view that shows the game from now on; a view that goes away detaches itself.
  void Attach(platform::Canvas* view);
  void Detach(const platform::Canvas* view);
  platform::Canvas* ViewRef = nullptr;

  // Draws the current screen on a surface of the view's size.
  void Paint(platform::Graphics& g);
  // Whether the view has been painted: nothing is drawn ahead of its first frame.
  bool Painted() const { return painted; }
  // Makes or draws the next thing a first change would wait for, ahead of
  // it: the two transition captures of the view's size, then part by part
  // the highscore screen while the game screen shows (its first opening
  // then copies a picture). True when there is nothing to do ahead now.
  bool DrawAhead();
  // Where the statistics screen's figures come from; read once each time
  // the screen opens and kept while it is shown.
  std::function<std::optional<HistoryStatistics>()> StatisticsSource;
  // A key typed in the view, as a one-character string.
  void KeyDown(const std::string& key);

  // A press in the view; true asks for the drag and release of this press.
  bool CallMouseDown(int x, int y);
  void CallMouseDrag(int x, int y);
  void CallMouseUp(int x, int y);
  // Moving the pointer without pressing changes nothing.
  void CallMouseMove(int x, int y);
  // The header button at a point of the view, as last laid out.
  int32_t MouseInButton(int x, int y) const;
  // Repaints the header bar at once.
  void RefreshHeader() const;

  // The screen as assistive technology reads it, as last laid out; and a
  // press of one of its parts by its path.
  platform::AccessibleNode Describe() const;
  void AccessiblePress(const std::string& path);
  // What the desktop asks for now: high contrast is drawn at once, reduced
  // motion counts from the next transition on.
  void DesktopAsks(const platform::DesktopWishes& wishes);
  // Whether changes are shown as single cuts now: as the player chose, or,
  // when the player follows the desktop, as it asks.
  bool MotionReduced() const;

  // Captures the screen before a visible change.
  void AnimSetup();
  // Plays the transition from the captured screen to the current one.
  void AnimDo(Transition transition, bool reverse);

  // Where the last drawing put things, and the pictures the drawings keep.
  ScreenLayout Layout;
  ScreenPictures Pictures;
  TransitionPlayer Transitions;
  // The button where the current press began.
  int32_t iMouseInButton = HeaderButton::None;

  // What the game reports.
  void ChangeBegins() override;
  void ChangeEnds(Transition transition, bool reverse) override;
  void Changed() override;
  void LevelReached(bool boardChanged) override;
  void GameLost() override;
  void AnswerRefused() override;

 private:
  void PressButton(int32_t button);
  void Play(platform::Sound* sound, int volume = -1) const;

  GameInstance& game;
  const Preferences& preferences;
  const HighscoreManager& highscores;
  GameCommands& commands;
  std::optional<HistoryStatistics> shownStatistics;
  platform::DesktopWishes desktop;
  // The text metrics of the view's last paint, for drawing ahead of it.
  std::shared_ptr<const platform::TextMetrics> paintedMetrics;
  bool painted = false;
  BlankPictureMaker blanks;
  // Hears the game after the presenter, so it speaks of what is shown.
  std::unique_ptr<GameAnnouncer> announcer;
};
