#pragma once

#include <cstdint>
#include <optional>

#include "store/HistoryStatistics.h"

namespace platform {
class SqlDatabase;
}

// Reads the statistics from a history file at the current version, in one
// read transaction, from the kept aggregates and the newest rows: the work
// does not grow with the number of games or answers stored (only the last
// games' days are looked up, through an index).
class HistoryReader {
 public:
  explicit HistoryReader(platform::SqlDatabase& db) : db(db) {}

  // today: the local day now (LocalDay::Of). Nothing when the file cannot
  // be read.
  std::optional<HistoryStatistics> Read(int64_t today);

 private:
  bool ReadRecent(HistoryStatistics& s);
  bool ReadLevels(HistoryStatistics& s);
  bool ReadConfusion(HistoryStatistics& s);
  bool ReadTimes(HistoryStatistics& s);
  bool ReadDays(HistoryStatistics& s, int64_t today);

  platform::SqlDatabase& db;
};
