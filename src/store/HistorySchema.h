#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class SqlDatabase;
}

// The tables of the history file and the steps that bring a file from one
// version to the next. The version is kept in PRAGMA user_version: 0 is a
// new, empty file. Each step runs in its own transaction with the version
// it reaches, so a file is always at one version or the next, whole.
//
// Version 1: the rows. games holds one row per game (times in UTC ms since
// 1970, the local day it ended, the level reached, how it ended); answers
// one row per answer, keyed by game and order.
// Version 2: kept aggregates for the statistics (games per level, the
// table of shapes answered against shapes shown, answer times per level,
// answers per local day), filled from the rows and kept up to date by
// triggers, so that reading them never walks every row.
class HistorySchema {
 public:
  static constexpr int32_t Version = 2;

  // The version of the file, or -1 when it cannot be read.
  static int32_t VersionOf(platform::SqlDatabase& db);
  // Runs the steps from the file's version to Version; false on failure
  // (the database's code tells why). A file of a newer version is left as
  // it is and gives false with code 0.
  static bool Migrate(platform::SqlDatabase& db);
  // The statements of one step: the one from version `from` to from + 1.
  static const std::vector<std::string>& Step(int32_t from);
  // Statements that fill the kept aggregates again from the rows.
  static const std::vector<std::string>& RebuildAggregates();
};
