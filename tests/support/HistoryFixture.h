#pragma once

// Ways to look into an SQLite file and to wait for a writer, for the
// history's tests. Files live in the test's temporary home.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

namespace history_test {

// 1 March 2026, 12:00 UTC.
constexpr int64_t March1Noon = 1772366400000;
constexpr int64_t Hour = 3'600'000;
constexpr int64_t Day = 24 * Hour;

// Every row a query gives, each column read as an integer.
inline std::vector<std::vector<int64_t>> Rows(platform::SqlDatabase& db, const std::string& sql) {
  std::vector<std::vector<int64_t>> rows;
  platform::SqlStatement query(db, sql);
  EXPECT_TRUE(query.Run()) << sql << ": " << db.LastErrorText();
  while (query.Next()) {
    std::vector<int64_t> row;
    for (int column = 0;; ++column) {
      if (column >= 16 || query.IsNull(column)) break;
      row.push_back(query.Integer(column));
    }
    rows.push_back(row);
  }
  return rows;
}

inline int64_t Count(platform::SqlDatabase& db, const std::string& sql) {
  const auto rows = Rows(db, sql);
  return rows.empty() || rows[0].empty() ? -1 : rows[0][0];
}

// Waits for the state, delivering posted calls meanwhile; false when it did
// not come within the bound (far above any run, for a busy machine).
inline bool WaitUntil(const std::function<bool()>& state, std::chrono::seconds bound = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!state()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A folder of the test's own in the temporary home, emptied first.
inline std::string FreshFolder(const std::string& name) {
  const QString path = QDir::home().filePath(QString::fromStdString(name));
  QDir(path).removeRecursively();
  QDir().mkpath(path);
  return path.toStdString();
}

}  // namespace history_test
