#pragma once

#include <cstdint>
#include <vector>

// How a game ended, as the game itself sees it: a wrong answer, or a new
// game begun while it was still running. (A quit is the application's.)
enum class GameEnd { WrongAnswer, NewGame };

// A game that ended, and where it stood then.
struct GameEndReport {
  GameEnd how = GameEnd::WrongAnswer;
  // The level reached (Score + 1), the board's side, the shapes in play.
  int32_t level = 1;
  int32_t boardSize = 2;
  std::vector<int32_t> shapes;
};
