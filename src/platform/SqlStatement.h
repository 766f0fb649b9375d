#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SqlDatabase;

// A prepared statement of a connection, run again and again with new values.
// Values are bound in the order of the statement's ? marks; Run executes
// with the values bound since the last run. Rows are read forward only, so
// reading many rows keeps only the current one in memory.
class SqlStatement {
 public:
  SqlStatement(SqlDatabase& database, const std::string& sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool IsPrepared() const;
  SqlStatement& Bind(int64_t value);
  SqlStatement& Bind(std::string_view text);
  SqlStatement& BindNull();
  // Executes; false on failure, with the code on the database.
  bool Run();
  // Moves to the next row; false at the end and on failure (Failed tells).
  bool Next();
  bool Failed() const;
  int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;
  // Lets go of the rows not read, and of the file's read lock they hold.
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
