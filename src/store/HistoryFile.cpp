#include "store/HistoryFile.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"
#include "store/HistorySchema.h"

namespace {

using Outcome = HistoryFile::Outcome;

// What lies at the path.
enum class Found { Nothing, File, EmptyFile, Other, Unknown };

Found whatIsAt(const std::string& path) {
  struct stat info = {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? Found::Nothing : Found::Unknown;
  if (!S_ISREG(info.st_mode)) return Found::Other;
  return info.st_size > 0 ? Found::File : Found::EmptyFile;
}

bool exists(const std::string& path) {
  struct stat info = {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "history.sqlite" becomes "history-damaged-2026-03-01-182205.sqlite", in
// local time; "-2", "-3" ... follow when the name is taken.
std::string datedName(const std::string& name, int attempt) {
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  char date[32] = {};
  std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &local);
  const std::string again = attempt > 1 ? "-" + std::to_string(attempt) : std::string();
  return stem + "-damaged-" + date + again + extension;
}

bool quickCheckPasses(platform::SqlDatabase& db) {
  platform::SqlStatement check(db, "PRAGMA quick_check");
  if (!check.Run() || !check.Next()) return false;
  return check.Text(0) == "ok" && !check.Next() && !check.Failed();
}

int codeOr(platform::SqlDatabase& db, int fallback) {
  const int code = db.LastErrorCode();
  return code != 0 ? code : fallback;
}

}  // namespace

HistoryFile::Opened HistoryFile::Open(const std::string& path, bool create, int busyTimeoutMs, bool check) {
  Opened opened;
  std::string keptAs;
  const Found found = whatIsAt(path);
  if (found == Found::Unknown) return {Outcome::CannotWrite, nullptr, {}};
  if (found == Found::Other) {
    // A folder, a FIFO or a device: never opened (reading a FIFO would
    // wait for ever), moved aside like a damaged file.
    keptAs = MoveAside(path);
    if (keptAs.empty()) return {Outcome::CannotWrite, nullptr, {}};
  }
  if (found == Found::Nothing && !create) return {Outcome::Missing, nullptr, {}};
  const bool existed = found == Found::File;

  auto db = std::make_unique<platform::SqlDatabase>(path, busyTimeoutMs);
  Outcome outcome =
      db->IsOpen() ? Prepare(*db, existed && check) : OutcomeOf(codeOr(*db, platform::SqlCode::CantOpen));
  if (outcome == Outcome::Damaged && keptAs.empty()) {
    db.reset();
    keptAs = MoveAside(path);
    if (keptAs.empty()) return {Outcome::CannotWrite, nullptr, {}};
    db = std::make_unique<platform::SqlDatabase>(path, busyTimeoutMs);
    outcome = db->IsOpen() ? Prepare(*db, false) : OutcomeOf(codeOr(*db, platform::SqlCode::CantOpen));
  }
  // A new file that cannot be made whole is not taken for damage again.
  if (outcome == Outcome::Damaged) outcome = Outcome::CannotWrite;
  if (outcome == Outcome::Ready && !keptAs.empty()) outcome = Outcome::Damaged;
  opened.outcome = outcome;
  opened.keptAs = keptAs;
  if (outcome == Outcome::Ready || outcome == Outcome::Damaged) opened.db = std::move(db);
  return opened;
}

// The version is read before anything is written, so a file of a newer
// version, or one that is not a database, is not changed. Write-ahead
// logging lets the statistics read while a game is being written, and a
// reader never waits for the writer; every commit is synced (FULL), so a
// game written survives a power loss, not only a crash.
HistoryFile::Outcome HistoryFile::Prepare(platform::SqlDatabase& db, bool check) {
  const int32_t version = HistorySchema::VersionOf(db);
  if (version < 0) return OutcomeOf(codeOr(db, platform::SqlCode::Corrupt));
  if (version > HistorySchema::Version) return Outcome::Newer;
  if (!db.Exec("PRAGMA journal_mode = WAL") || !db.Exec("PRAGMA synchronous = FULL"))
    return OutcomeOf(codeOr(db, platform::SqlCode::Error));
  if (check && version > 0 && !quickCheckPasses(db)) return OutcomeOf(codeOr(db, platform::SqlCode::Corrupt));
  if (!HistorySchema::Migrate(db)) return OutcomeOf(codeOr(db, platform::SqlCode::Error));
  return Outcome::Ready;
}

HistoryFile::Outcome HistoryFile::OutcomeOf(int code) {
  namespace C = platform::SqlCode;
  switch (code) {
    case C::Busy:
    case C::Locked:
      return Outcome::InUse;
    case C::Full:
      return Outcome::DiskFull;
    case C::Corrupt:
    case C::NotADatabase:
      return Outcome::Damaged;
    default:
      return Outcome::CannotWrite;
  }
}

std::string HistoryFile::MoveAside(const std::string& path) {
  const std::string folder = folderOf(path);
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string name = datedName(nameOf(path), attempt);
    const std::string target = folder + "/" + name;
    if (exists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) return {};
    // The journal that belongs to the file goes with it; the shared-memory
    // index is rebuilt from it by whoever opens the file.
    for (const char* companion : {"-wal", "-journal"})
      if (exists(path + companion)) ::rename((path + companion).c_str(), (target + companion).c_str());
    ::unlink((path + "-shm").c_str());
    return name;
  }
  return {};
}
