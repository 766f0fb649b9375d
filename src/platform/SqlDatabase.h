#pragma once

#include <memory>
#include <string>

namespace platform {

class SqlStatement;

// One connection to an SQLite file, through Qt SQL's SQLite driver. A
// connection belongs to the thread that made it: it is used and destroyed
// there only. Its statements go before it.
class SqlDatabase {
 public:
  // Opens the file at path, creating it when it is missing. A busy file
  // (another connection writing) is waited for up to busyTimeoutMs before a
  // statement gives up with Busy.
  SqlDatabase(const std::string& path, int busyTimeoutMs);
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  bool IsOpen() const;
  // Runs one statement without values; false on failure.
  bool Exec(const std::string& sql);
  // Ends the open transaction, if any, undoing it; the last failure stays
  // as it was, so the caller can still ask what went wrong.
  void RollBack();

  // SQLite's primary result code of the last failure (5 busy, 11 corrupt,
  // 13 full, 26 not a database, ...), 0 when the last step went well; -1
  // when the failure is not SQLite's (no driver).
  int LastErrorCode() const;
  std::string LastErrorText() const;

 private:
  friend class SqlStatement;
  struct Impl;
  std::unique_ptr<Impl> impl;
};

// SQLite's primary result codes that the callers tell apart.
namespace SqlCode {
inline constexpr int Ok = 0;
inline constexpr int Error = 1;
inline constexpr int Permission = 3;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int IoError = 10;
inline constexpr int Corrupt = 11;
inline constexpr int Full = 13;
inline constexpr int CantOpen = 14;
inline constexpr int NotADatabase = 26;
}  // namespace SqlCode

}  // namespace platform
