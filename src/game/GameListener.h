#pragma once

#include <cstdint>

#include "game/AnswerReport.h"
#include "game/GameEndReport.h"

// How a change of the screen is to be shown.
enum class Transition { Fade, BoardSlide, ViewSlide };

// What the game reports to those who show it and to those who decide what
// follows. Each call comes at the moment of the change, in the game's own
// order; a listener that does nothing with an event leaves it out.
class GameListener {
 public:
  virtual ~GameListener() = default;

  // A visible change begins: what is shown now is the picture before it.
  virtual void ChangeBegins() {}
  // The change is made: show it with the transition (reverse plays it backwards).
  virtual void ChangeEnds(Transition /*transition*/, bool /*reverse*/) {}
  // Something shown changed with no transition (a countdown tick, skipped levels).
  virtual void Changed() {}
  // A new board of the next level is about to be dealt after a right answer;
  // boardChanged: the board grew or gained a shape.
  virtual void LevelReached(bool /*boardChanged*/) {}
  // The new level's board is shown and its countdown runs.
  virtual void LevelShown() {}
  // A wrong answer ended the game; the board shows how it stood. The game
  // stays lost until a new one is started.
  virtual void GameLost() {}
  // An answer outside the selector row.
  virtual void AnswerRefused() {}

  // For the history of play:
  // A new game began (the first one begins before anyone listens).
  virtual void GameStarted() {}
  // A saved game was restored at this level (Score + 1).
  virtual void GameRestored(int32_t /*level*/) {}
  // The board is blanked out and shown so: the answer is awaited.
  virtual void BlankedOut() {}
  // An answer within the selector row, before its outcome is shown.
  virtual void Answered(const AnswerReport& /*answer*/) {}
  // The game ended; a lost game ends once, whatever starts the next one.
  virtual void GameEnded(const GameEndReport& /*end*/) {}
};
