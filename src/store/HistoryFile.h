#pragma once

#include <memory>
#include <string>

namespace platform {
class SqlDatabase;
}

// Opens the history file for writing: checks it, brings it to the current
// version, and moves a damaged one aside under a dated name to start anew.
// A file that is busy, cannot be written or comes from a newer version is
// left as it is: it is not damaged.
class HistoryFile {
 public:
  enum class Outcome {
    Ready,        // open, whole and current
    Missing,      // there is no file yet, and none was to be made
    Damaged,      // it could not be read: moved aside (keptAs), a new one is open
    CannotWrite,  // the file or its folder cannot be written or made
    InUse,        // another program holds it
    DiskFull,     // no room to bring it up to date
    Newer,        // made by a newer version: left alone
  };

  struct Opened {
    Outcome outcome = Outcome::Missing;
    // Open when the outcome is Ready or Damaged.
    std::unique_ptr<platform::SqlDatabase> db;
    std::string keptAs;
  };

  // create: make the file when there is none (its folder must exist).
  // check: read the whole file for damage first (PRAGMA quick_check, about
  // 0.4 s for 100,000 games); a file checked once in a run need not be again.
  static Opened Open(const std::string& path, bool create, int busyTimeoutMs, bool check = true);
  // What a failure with this SQLite code says of the file.
  static Outcome OutcomeOf(int sqliteCode);
  // Gives the file (a folder, a FIFO, whatever lies there) a dated name
  // beside it, with its journal; the new name without its folder, or empty
  // when it could not be moved.
  static std::string MoveAside(const std::string& path);

 private:
  static Outcome Prepare(platform::SqlDatabase& db, bool check);
};
