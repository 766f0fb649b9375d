#include "store/HistorySchema.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

namespace {

// Shapes are kept as the decimal digits of their codes in selector order
// (circle, square, octagon: 215). Days are local days since 1970.
const std::vector<std::string> RowsStep = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " started_at INTEGER NOT NULL,"
    " ended_at INTEGER NOT NULL,"
    " utc_offset INTEGER NOT NULL,"
    " end_day INTEGER NOT NULL,"
    " played_ms INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " board_size INTEGER NOT NULL,"
    " shapes INTEGER NOT NULL,"
    " ended_by INTEGER NOT NULL)",
    "CREATE INDEX games_by_day ON games (end_day, level)",
    "CREATE INDEX games_by_end ON games (ended_by)",
    "CREATE TABLE answers ("
    " game_id INTEGER NOT NULL REFERENCES games (id),"
    " seq INTEGER NOT NULL,"
    " answered_at INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " board_size INTEGER NOT NULL,"
    " shapes INTEGER NOT NULL,"
    " cell INTEGER NOT NULL,"
    " shown INTEGER NOT NULL,"
    " answered INTEGER NOT NULL,"
    " answer_ms INTEGER NOT NULL,"
    " PRIMARY KEY (game_id, seq)) WITHOUT ROWID",
};

// The local day of an answer: its game's offset from UTC applies.
const char* const AnswerDay = "(a.answered_at + g.utc_offset * 60000) / 86400000";

// Each table is keyed so that a trigger can upsert one row: game count and play time per level,
// answer count per shown and answered pair, answer count and time per level, and answer count per
// local day.
const std::vector<std::string>& Aggregates() {
  static const std::vector<std::string> statements = {
      "CREATE TABLE level_counts (level INTEGER PRIMARY KEY, games INTEGER NOT NULL, played_ms INTEGER NOT NULL)",
      "CREATE TABLE confusion (shown INTEGER NOT NULL, answered INTEGER NOT NULL, answers INTEGER NOT NULL,"
      " PRIMARY KEY (shown, answered)) WITHOUT ROWID",
      "CREATE TABLE level_times (level INTEGER PRIMARY KEY, answers INTEGER NOT NULL, total_ms INTEGER NOT NULL)",
      "CREATE TABLE play_days (day INTEGER PRIMARY KEY, answers INTEGER NOT NULL)",
  };
  return statements;
}

// Removals only decrement, so a summary row can reach zero without being deleted, and the readers
// skip such rows. The play_days insert takes the day from the game's utc_offset in minutes:
// answered_at 86,399,999 with an offset of 60 gives (86,399,999 + 3,600,000) / 86,400,000 = 1.
// When no game row matches, no play_days row is added.
const std::vector<std::string>& Triggers() {
  static const std::vector<std::string> statements = {
      "CREATE TRIGGER game_added AFTER INSERT ON games BEGIN"
      " INSERT INTO level_counts VALUES (NEW.level, 1, NEW.played_ms) ON CONFLICT (level) DO UPDATE"
      "  SET games = games + 1, played_ms = played_ms + excluded.played_ms;"
      " END",
      "CREATE TRIGGER game_changed AFTER UPDATE OF level, played_ms ON games BEGIN"
      " UPDATE level_counts SET games = games - 1, played_ms = played_ms - OLD.played_ms WHERE level = OLD.level;"
      " INSERT INTO level_counts VALUES (NEW.level, 1, NEW.played_ms) ON CONFLICT (level) DO UPDATE"
      "  SET games = games + 1, played_ms = played_ms + excluded.played_ms;"
      " END",
      "CREATE TRIGGER game_removed AFTER DELETE ON games BEGIN"
      " UPDATE level_counts SET games = games - 1, played_ms = played_ms - OLD.played_ms WHERE level = OLD.level;"
      " END",
      "CREATE TRIGGER answer_added AFTER INSERT ON answers BEGIN"
      " INSERT INTO confusion VALUES (NEW.shown, NEW.answered, 1) ON CONFLICT (shown, answered) DO UPDATE"
      "  SET answers = answers + 1;"
      " INSERT INTO level_times VALUES (NEW.level, 1, NEW.answer_ms) ON CONFLICT (level) DO UPDATE"
      "  SET answers = answers + 1, total_ms = total_ms + excluded.total_ms;"
      " INSERT INTO play_days SELECT (NEW.answered_at + g.utc_offset * 60000) / 86400000, 1 FROM games g"
      "  WHERE g.id = NEW.game_id ON CONFLICT (day) DO UPDATE SET answers = answers + 1;"
      " END",
      "CREATE TRIGGER answer_removed AFTER DELETE ON answers BEGIN"
      " UPDATE confusion SET answers = answers - 1 WHERE shown = OLD.shown AND answered = OLD.answered;"
      " UPDATE level_times SET answers = answers - 1, total_ms = total_ms - OLD.answer_ms WHERE level = OLD.level;"
      " UPDATE play_days SET answers = answers - 1 WHERE day ="
      "  (SELECT (OLD.answered_at + g.utc_offset * 60000) / 86400000 FROM games g WHERE g.id = OLD.game_id);"
      " END",
  };
  return statements;
}

// Empties and refills the four tables from games and answers; play_days uses AnswerDay, the same
// day formula as the triggers, so the rebuilt counts and the trigger-kept counts agree.
const std::vector<std::string>& Rebuild() {
  static const std::vector<std::string> statements = {
      "DELETE FROM level_counts",
      "DELETE FROM confusion",
      "DELETE FROM level_times",
      "DELETE FROM play_days",
      "INSERT INTO level_counts SELECT level, count(*), sum(played_ms) FROM games GROUP BY level",
      "INSERT INTO confusion SELECT shown, answered, count(*) FROM answers GROUP BY shown, answered",
      "INSERT INTO level_times SELECT level, count(*), sum(answer_ms) FROM answers GROUP BY level",
      std::string("INSERT INTO play_days SELECT ") + AnswerDay +
          ", count(*) FROM answers a JOIN games g ON g.id = a.game_id GROUP BY 1",
  };
  return statements;
}

// The rebuild counts the rows already present, and the triggers, created last, count every row
// written after this step.
const std::vector<std::string>& AggregatesStep() {
  static const std::vector<std::string> statements = [] {
    std::vector<std::string> all = Aggregates();
    for (const std::string& s : Rebuild()) all.push_back(s);
    for (const std::string& s : Triggers()) all.push_back(s);
    return all;
  }();
  return statements;
}

// Stops at the first failing statement; Migrate then rolls back the whole step.
bool runAll(platform::SqlDatabase& db, const std::vector<std::string>& statements) {
  for (const std::string& statement : statements)
    if (!db.Exec(statement)) return false;
  return true;
}

}  // namespace

int32_t HistorySchema::VersionOf(platform::SqlDatabase& db) {
  platform::SqlStatement query(db, "PRAGMA user_version");
  if (!query.Run() || !query.Next()) return -1;
  return static_cast<int32_t>(query.Integer(0));
}

bool HistorySchema::Migrate(platform::SqlDatabase& db) {
  for (;;) {
    const int32_t version = VersionOf(db);
    if (version < 0) return false;
    if (version == Version) return true;
    if (version > Version) return false;
    // The version is read again inside the transaction: another copy of
    // the game may have taken the same step meanwhile.
    if (!db.Exec("BEGIN IMMEDIATE")) return false;
    // BEGIN IMMEDIATE takes the write lock before this re-read. If another copy moved the version,
    // the loop starts over and returns true once that copy has reached Version.
    if (VersionOf(db) != version) {
      db.RollBack();
      continue;
    }
    // The new user_version is set inside the same transaction, so a step and its number are
    // committed together or not at all.
    const bool done = runAll(db, Step(version)) &&
                      db.Exec("PRAGMA user_version = " + std::to_string(version + 1)) && db.Exec("COMMIT");
    if (!done) {
      db.RollBack();
      return false;
    }
  }
}

// Any value of from other than 0 or 1 gives an empty list, which runAll completes at once.
const std::vector<std::string>& HistorySchema::Step(int32_t from) {
  static const std::vector<std::string> none;
  if (from == 0) return RowsStep;
  if (from == 1) return AggregatesStep();
  return none;
}

// Exposes the same emptying and refilling statements that step 1 runs.
const std::vector<std::string>& HistorySchema::RebuildAggregates() { return Rebuild(); }
