#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class SqlDatabase;
}

// Writes the history as one CSV file (RFC 4180, UTF-8, a header row), for
// the player to take into a spreadsheet. One file, so that one save dialog
// names it: a first column, kind, tells a game's row from an answer's, and
// each game's row comes before its answers'. Columns a kind does not use
// stay empty.
//
//   kind       "game" or "answer"
//   game       the game's number in the history
//   started    game: when it began; ended: when it ended; answered: when
//   ended      the answer was given (UTC, ISO 8601 with milliseconds)
//   ended_by   "wrong answer", "new game" or "quit"
//   played_ms  time in play, pauses left out
//   level      game: the level reached; answer: the level played
//   board_size the board's side; shapes: the shapes in play, by name
//   answer     the answer's order in its game, from 1
//   cell       the asked cell, row after row from 0
//   shape_shown, shape_answered, correct ("yes" or "no"), answer_ms
//
// The rows are read and written one at a time: memory does not grow with
// the history. The file is written beside the path under another name and
// put in place when whole, so a failed export leaves what was there.
class HistoryExport {
 public:
  struct Result {
    bool ok = false;
    int64_t games = 0;
    int64_t answers = 0;
    // In plain words, when not ok.
    std::string error;
  };

  // db: the open history; null writes the header alone (no history yet).
  // cancelled, when given, is asked now and then; true stops the export.
  static Result Write(platform::SqlDatabase* db, const std::string& path,
                      const std::function<bool()>& cancelled = nullptr);
  // The header row's names, in order.
  static const char* const Columns[];
  static constexpr int ColumnCount = 16;
  // A UTC moment in ms since 1970 as ISO 8601: 2026-03-01T18:22:05.123Z.
  static std::string IsoUtc(int64_t utcMs);
};
