#pragma once

#include <cstdint>
#include <vector>

#include "store/AnswerRecord.h"

// How a game ended. The numbers are stored.
enum class EndedBy : int32_t { WrongAnswer = 1, NewGame = 2, Quit = 3 };

// One game, as the history keeps it when it ends.
struct GameRecord {
  // UTC, milliseconds since 1970; and the local time's offset from UTC at
  // the end, in minutes, which decides the local day.
  int64_t startedAt = 0;
  int64_t endedAt = 0;
  int32_t utcOffsetMinutes = 0;
  // Time in play, pauses left out.
  int64_t playedMs = 0;
  // Where it stood at the end: the level reached, the board's side, the
  // shapes in play in selector order.
  int32_t level = 1;
  int32_t boardSize = 2;
  std::vector<int32_t> shapes;
  EndedBy endedBy = EndedBy::WrongAnswer;
  // For a game restored at launch: the level it was restored at. It goes on
  // with the game stored at the last quit, when that game is found (see
  // GameHistory::Record); 0 for a game that began in this run.
  int32_t continuesLevel = 0;
  // The answers given since the game began or was restored.
  std::vector<AnswerRecord> answers;
};
