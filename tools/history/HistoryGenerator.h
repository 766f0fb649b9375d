#pragma once

#include <cstdint>
#include <string>

// Writes a history file of a year of made-up but plausible play, through
// the game's own history code: days played in runs, many games a day in
// evening sessions, levels from a player who gets slowly better, answer
// times that grow with the board, mistakes between similar shapes, and
// games left for a new one or at a quit now and then. The same settings
// give the same file (in the same time zone).
struct HistoryGenerator {
  int64_t games = 100'000;
  uint32_t seed = 1;
  // The last day of play: the local day of this UTC moment (ms since 1970).
  int64_t lastDayUtcMs = 1772366400000;  // 1 March 2026
  int days = 365;

  struct Result {
    bool ok = false;
    int64_t games = 0;
    int64_t answers = 0;
    std::string error;
  };
  // Makes the file anew at path.
  Result Write(const std::string& path) const;
};
