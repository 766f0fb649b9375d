#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameListener.h"
#include "platform/Date.h"

class BlankoutTimer;

// Shape codes. A board holds only Square to Octagon; Unknown (the marker on
// the asked-for cell) and Empty (a blanked cell) are for drawing alone.
namespace ShapeCode {
inline constexpr int32_t Unknown = -1;
inline constexpr int32_t Empty = 0;
inline constexpr int32_t Square = 1;
inline constexpr int32_t Circle = 2;
inline constexpr int32_t Triangle = 3;
inline constexpr int32_t Diamond = 4;
inline constexpr int32_t Octagon = 5;
}  // namespace ShapeCode

// What became of an answer.
enum class AnswerOutcome {
  Refused,  // outside the selector row: nothing changed
  Right,    // the next level is dealt
  Wrong,    // the game is lost
};

// The screen the view shows.
namespace ViewModes {
inline constexpr int32_t Game = 0;
inline constexpr int32_t About = 1;
inline constexpr int32_t Highscore = 2;
inline constexpr int32_t Statistics = 3;
}  // namespace ViewModes

// The one running game: its board, the shapes in play, the score, the
// countdown and which screen is shown. It draws, sounds and asks nothing
// itself: it reports every change to its listeners, which show it.
class GameInstance {
 public:
  static constexpr int32_t CountDownSeconds = 5;
  static constexpr int TickMilliseconds = 1000;

  GameInstance();
  ~GameInstance();
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  // Loads a saved game state text. Only BoardSize, Score, Shape,
  // AllowedShapes, DisabledShapes and CountDown change; a text that holds no
  // playable game starts a fresh game instead.
  void SetState(const std::string& text);
  // The state text of this game: a binary KeyList of the six fields above,
  // with CountDown always stored as a full countdown.
  std::string GetState() const;
  // Cell index of a column and row counted from 1.
  int32_t GridPosToIndex(int32_t column, int32_t row) const;
  // Column and row, counted from 0, of a cell index.
  void IndexToGridPos(int32_t index, int32_t& column, int32_t& row) const;
  // Deals the next board: levelUp applies the level rules to Score, animate
  // slides the new board in, playSound reports the level reached.
  void NewBoard(bool levelUp, bool animate, bool playSound);
  // Starts a fresh game on this object.
  void Constructor();
  // Ends the countdown at once and hides the board, marking one cell.
  void DoBlankout();
  // The player's answer: index is the position in the selector row. A
  // wrong answer ends the game, which stays lost until a new one starts.
  AnswerOutcome ClickSelector(int32_t index);
  void NewGame(bool animate);
  void SkipLevels(int32_t count);
  void TimerToggle();
  bool IsPaused() const;
  void TimerPause();
  // Show or leave the about, the highscore and the statistics screen.
  void ToggleAbout();
  void ToggleHighscore();
  void ToggleStatistics();
  // A new board of the same level.
  void BoardReload();

  // Listeners hear every change, in the order they were added; one that
  // goes away removes itself first.
  void AddListener(GameListener* listener);
  void RemoveListener(GameListener* listener);

  // The board, one shape code per cell, row after row.
  std::vector<int32_t> Shape;
  int32_t BoardSize = 2;
  // Counts the boards this object has dealt: a new board has a new count.
  int64_t BoardsDealt = 0;
  // Shapes in play, in selector order; and those still to come, the last first.
  std::vector<int32_t> AllowedShapes;
  std::vector<int32_t> DisabledShapes;
  int32_t Score = 0;
  int32_t CountDown = CountDownSeconds;
  std::unique_ptr<BlankoutTimer> tmr;
  bool DoingBlankout = false;
  int32_t BlankoutTargetPiece = 0;
  bool IsGameOver = false;
  std::optional<platform::Date> GameEndDate;
  int32_t ViewMode = ViewModes::Game;
  int32_t LastViewMode = ViewModes::Game;

 private:
  // The countdown's ticks report the count they show.
  friend class BlankoutTimer;

  template <class Event>
  void Report(const Event& event) const {
    const std::vector<GameListener*> current = listeners;
    for (GameListener* listener : current) event(*listener);
  }
  void ToggleScreen(int32_t screen);
  void ApplyLevelRules(bool& grew, bool& addedShape);
  void DealBoard();
  void AnswerRight();
  void AnswerWrong();
  bool TimerRunning() const;
  void ChangeBegins() const;
  void ChangeEnds(Transition transition, bool reverse) const;
  void ReportEnd(GameEnd how) const;

  std::vector<GameListener*> listeners;
};
