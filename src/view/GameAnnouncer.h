#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GameListener.h"

class GameInstance;
namespace platform {
class Canvas;
}

// Tells a screen reader what just happened in the game, so that it is
// spoken without the player moving the focus: a new level or board, the
// blankout with the cell asked, right or wrong, the game over, pausing and
// resuming, another screen. It hears the game's reports and compares the
// game after a change with the game before it; it says its messages
// through the view the presenter shows, and does nothing at all while no
// assistive technology reads that view.
class GameAnnouncer : public GameListener {
 public:
  // view is read at each report: the presenter's view, which may change or go.
  GameAnnouncer(GameInstance& game, platform::Canvas* const& view);
  ~GameAnnouncer() override;
  GameAnnouncer(const GameAnnouncer&) = delete;
  GameAnnouncer& operator=(const GameAnnouncer&) = delete;

  void ChangeBegins() override;
  void ChangeEnds(Transition transition, bool reverse) override;
  void LevelReached(bool boardChanged) override;
  void LevelShown() override;
  void GameLost() override;
  void AnswerRefused() override;

 private:
  // The game as it stood, as far as the messages tell it.
  struct Moment {
    int32_t viewMode = 0;
    bool paused = false;
    bool blankout = false;
    bool lost = false;
    int32_t score = 0;
    int32_t boardSize = 0;
    int64_t boardsDealt = 0;
    std::vector<int32_t> shapes;
  };
  Moment Now() const;
  bool Listening() const;
  void Say(const std::string& message) const;
  std::string AfterChange(const Moment& was, const Moment& now, Transition transition) const;
  std::string NewBoard(const Moment& was, const Moment& now, Transition transition) const;
  std::string LevelAndBoard() const;
  std::string Question() const;
  std::string Choices() const;
  std::string Right(const Moment& was) const;

  GameInstance& game;
  platform::Canvas* const& view;
  // Taken when a change begins, while a reader listens.
  std::optional<Moment> before;
  // A right answer's change: LevelShown tells it.
  bool levelReached = false;
};
