/*
 * Streams the game history from the database into a CSV file written under a temporary name beside
 * the target, which is renamed over the target only after every row, the flush, the sync and the
 * close have succeeded. Write opens that file, writes the header from Columns, then inside one
 * read transaction lets writeRows walk the games and answers queries together, placing each game's
 * row before its answers through writeGame and writeAnswer. Result counts the rows written, and
 * any failure becomes a translated message. On failure or cancellation the temporary file is
 * unlinked.
 */
#include "store/HistoryExport.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"
#include "platform/Translation.h"
#include "store/CsvWriter.h"
#include "store/GameRecord.h"
#include "store/ShapeList.h"

const char* const HistoryExport::Columns[] = {
    "kind",      "game",  "started",    "ended", "answered", "ended_by",    "played_ms",      "level",
    "board_size", "shapes", "answer",   "cell",  "shape_shown", "shape_answered", "correct", "answer_ms"};

namespace {

// Codes outside the three known EndedBy values fall through the switch and are written as their
// decimal number.
std::string endedByName(int64_t code) {
  switch (static_cast<EndedBy>(code)) {
    case EndedBy::WrongAnswer:
      return "wrong answer";
    case EndedBy::NewGame:
      return "new game";
    case EndedBy::Quit:
      return "quit";
  }
  return std::to_string(code);
}

// Rows of the two tables, in the order they are written.
struct Rows {
  explicit Rows(platform::SqlDatabase& db)
      : games(db,
              "SELECT id, started_at, ended_at, ended_by, played_ms, level, board_size, shapes FROM games ORDER BY id"),
        answers(db,
                "SELECT game_id, seq, answered_at, level, board_size, shapes, cell, shown, answered, answer_ms"
                " FROM answers ORDER BY game_id, seq") {}
  platform::SqlStatement games;
  platform::SqlStatement answers;
};

// Writes sixteen fields in Columns order, with the answered column and the last six, which only
// answers use, left empty; adding a column means adding a field here and in writeAnswer, or rows
// shift against the header.
void writeGame(CsvWriter& csv, const platform::SqlStatement& g) {
  csv.Field("game");
  csv.Field(g.Integer(0));
  csv.Field(HistoryExport::IsoUtc(g.Integer(1)));
  csv.Field(HistoryExport::IsoUtc(g.Integer(2)));
  csv.Field("");
  csv.Field(endedByName(g.Integer(3)));
  csv.Field(g.Integer(4));
  csv.Field(g.Integer(5));
  csv.Field(g.Integer(6));
  csv.Field(ShapeList::Names(g.Integer(7)));
  for (int i = 0; i < 6; ++i) csv.Field("");
  csv.EndRecord();
}

// Leaves started, ended, ended_by and played_ms empty, so an answer row carries only its own time
// and the game columns it shares.
void writeAnswer(CsvWriter& csv, const platform::SqlStatement& a) {
  csv.Field("answer");
  csv.Field(a.Integer(0));
  csv.Field("");
  csv.Field("");
  csv.Field(HistoryExport::IsoUtc(a.Integer(2)));
  csv.Field("");
  csv.Field("");
  csv.Field(a.Integer(3));
  csv.Field(a.Integer(4));
  csv.Field(ShapeList::Names(a.Integer(5)));
  // seq is stored from 0 while the answer column counts from 1, so seq 0 is written as 1.
  csv.Field(a.Integer(1) + 1);
  csv.Field(a.Integer(6));
  csv.Field(ShapeList::Name(static_cast<int32_t>(a.Integer(7))));
  csv.Field(ShapeList::Name(static_cast<int32_t>(a.Integer(8))));
  // Compares the raw shape codes, not their names: shown 3 and answered 3 give "yes".
  csv.Field(a.Integer(7) == a.Integer(8) ? "yes" : "no");
  csv.Field(a.Integer(9));
  csv.EndRecord();
}

// Games in order, each followed by its answers: the two queries run side
// by side, both ordered by game.
bool writeRows(platform::SqlDatabase& db, CsvWriter& csv, HistoryExport::Result& result,
               const std::function<bool()>& cancelled) {
  Rows rows(db);
  if (!rows.games.Run() || !rows.answers.Run()) return false;
  // answer is true while the answers cursor sits on a row not yet written; answersUpTo writes rows
  // up to a game id and leaves the first later row for the next game.
  bool answer = rows.answers.Next();
  auto answersUpTo = [&](int64_t id) {
    for (; answer && rows.answers.Integer(0) <= id; answer = rows.answers.Next()) {
      writeAnswer(csv, rows.answers);
      ++result.answers;
    }
  };
  while (rows.games.Next()) {
    const int64_t id = rows.games.Integer(0);
    // Answers with a lower game_id whose game has no row (games 1 and 3 stored, answers of game 2
    // pending) are written before game 3's row, so the file stays in game order.
    answersUpTo(id - 1);
    writeGame(csv, rows.games);
    ++result.games;
    answersUpTo(id);
    // Cancellation and write errors are polled every 256 games rather than on every row; returning
    // false makes Write drop the file.
    if (result.games % 256 == 0 && ((cancelled && cancelled()) || csv.Failed())) return false;
  }
  // After the last game, every answer left is written, including those whose game_id is above all
  // stored games.
  answersUpTo(INT64_MAX);
  return !rows.games.Failed() && !rows.answers.Failed();
}

// A new file beside path, to be renamed over it once whole; -1 with errno
// set when none can be made.
int createBeside(const std::string& path, std::string& temporary) {
  // Up to 100 names made from the process id and the attempt number are tried; O_EXCL makes a
  // taken name fail with EEXIST, and any other error ends the search at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string inWords(int error) {
  return platform::WithArgs(platform::Translate("HistoryExport", "The history could not be written to that file: %1."),
                            {std::strerror(error)});
}

}  // namespace

std::string HistoryExport::IsoUtc(int64_t utcMs) {
  // The millisecond part is kept non-negative: for -1 ms it is 999 and the seconds are -1, giving
  // 1969-12-31T23:59:59.999Z.
  const int64_t ms = ((utcMs % 1000) + 1000) % 1000;
  const std::time_t seconds = static_cast<std::time_t>((utcMs - ms) / 1000);
  std::tm utc = {};
  gmtime_r(&seconds, &utc);
  char text[40] = {};
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // strftime returns the length it wrote, and the fraction is appended right after it.
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
  return text;
}

HistoryExport::Result HistoryExport::Write(platform::SqlDatabase* db, const std::string& path,
                                           const std::function<bool()>& cancelled) {
  Result result;
  std::string temporary;
  const int fd = createBeside(path, temporary);
  if (fd < 0) {
    result.error = inWords(errno);
    return result;
  }
  // Once fdopen succeeds the stream owns fd and fclose closes it, so fd is closed by hand only on
  // this failure path.
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    result.error = inWords(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return result;
  }
  CsvWriter csv(out);
  for (const char* column : Columns) csv.Field(column);
  csv.EndRecord();
  bool read = true;
  // One snapshot: a game written meanwhile is in the file whole or not at all.
  if (db) {
    // RollBack runs whether BEGIN or the reading failed or not; the transaction only read, so
    // rolling it back loses nothing.
    read = db->Exec("BEGIN") && writeRows(*db, csv, result, cancelled);
    db->RollBack();
  }
  // The first failure says what went wrong: a write, the sync, the close
  // or the rename.
  int error = 0;
  if (!csv.Flush()) error = csv.Error();
  // The data is synced before the close and the rename, so the name is given only to a file whose
  // contents have reached the disk.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (std::fclose(out) != 0 && error == 0) error = errno;
  // A failed or stopped read skips the rename, so what was at path stays.
  if (read && error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (read && error == 0) {
    result.ok = true;
    return result;
  }
  ::unlink(temporary.c_str());
  // error stays 0 when only the reading failed, and cancelled is asked again to tell a stop from a
  // read failure.
  if (error == 0) {
    result.error = cancelled && cancelled() ? platform::Translate("HistoryExport", "The export was stopped.")
                                            : platform::Translate("HistoryExport", "The history could not be read.");
  } else {
    result.error = inWords(error);
  }
  return result;
}
