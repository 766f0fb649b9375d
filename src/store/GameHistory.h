#pragma once

#include <cstdint>
#include <memory>

#include "store/GameRecord.h"

namespace platform {
class SqlDatabase;
}

// Writes games into a history file brought to the current version
// (HistorySchema), one transaction per game. Used on the thread that made
// the connection.
class GameHistory {
 public:
  explicit GameHistory(platform::SqlDatabase& db);
  ~GameHistory();
  GameHistory(const GameHistory&) = delete;
  GameHistory& operator=(const GameHistory&) = delete;

  // Writes the game and its answers in one transaction: all of it or, on
  // failure (false, the database's code tells why), nothing.
  //
  // A game restored at launch (continuesLevel above 0) is the game saved
  // at the last quit, played on: it is one game. Its row is found as the
  // newest game that ended by a quit, when that game ended at the level
  // the game was restored at; the row is then updated in place (the end,
  // the level, the played time added) and the new answers follow the old
  // ones. When no such row is found (the quit's write failed, or that game
  // had no answer and was never written) the game gets a row of its own.
  // A game with no answer that continues nothing is not written: nothing
  // was played.
  bool Record(const GameRecord& game);

  // The id of the row the last Record wrote.
  int64_t LastGameId() const { return lastGameId; }

 private:
  struct Statements;
  bool Write(const GameRecord& game);
  int64_t ContinuedGame(int32_t level, int64_t& nextSeq);

  platform::SqlDatabase& db;
  std::unique_ptr<Statements> statements;
  int64_t lastGameId = 0;
};
