#pragma once

#include <cstdint>
#include <functional>

#include "game/GameListener.h"
#include "store/GameRecord.h"
#include "view/PausableClock.h"

class GameInstance;

// Listens to the game and makes the history's record of each game: its
// answers with the time from the blankout to each, its start, its end and
// how it ended, and the time in play. Time does not count while the game
// is paused: the application inactive, another screen than the game's
// shown, or the countdown stopped. A finished game is handed on at once;
// one with no answer is handed on only when it continues a saved game (its
// end changes the stored one).
class HistoryRecorder : public GameListener {
 public:
  struct Clocks {
    // Milliseconds of a monotonic clock, for the time in play and the
    // answer times; UTC milliseconds since 1970, for dates.
    std::function<int64_t()> monotonicMs;
    std::function<int64_t()> utcMs;
  };

  // The game in progress counts as begun now.
  HistoryRecorder(GameInstance& game, std::function<void(GameRecord)> finished, Clocks clocks = {});
  ~HistoryRecorder() override;
  HistoryRecorder(const HistoryRecorder&) = delete;
  HistoryRecorder& operator=(const HistoryRecorder&) = delete;

  // Whether the application is the active one.
  void SetActive(bool active);
  // The application quits: a game still running ends by quit.
  void Quit();

  void ChangeEnds(Transition transition, bool reverse) override;
  void Changed() override;
  void GameStarted() override;
  void GameRestored(int32_t level) override;
  void BlankedOut() override;
  void Answered(const AnswerReport& answer) override;
  void GameEnded(const GameEndReport& end) override;

 private:
  void Begin();
  void End(EndedBy how, int32_t level, int32_t boardSize, const std::vector<int32_t>& shapes);
  bool Paused() const;
  void UpdatePause();

  GameInstance& game;
  const std::function<void(GameRecord)> finished;
  const Clocks clocks;
  bool active = true;
  bool running = false;
  GameRecord record;
  PausableClock played;
  PausableClock answering;
};
