#pragma once

// Games to record and ways to look into a history file, for the history's
// tests. Files live in the test's temporary home.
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
#include "store/GameRecord.h"
#include "store/HistoryFile.h"

namespace history_test {

// 1 March 2026, 12:00 UTC.
constexpr int64_t March1Noon = 1772366400000;
constexpr int64_t Hour = 3'600'000;
constexpr int64_t Day = 24 * Hour;

// A game of the given number of answers, all right but the last when it
// ended by a wrong answer, begun at start and one answer every 7 s.
inline GameRecord MakeGame(int answers, int64_t start = March1Noon, EndedBy how = EndedBy::WrongAnswer) {
  GameRecord game;
  game.startedAt = start;
  game.endedBy = how;
  game.shapes = {2, 1};
  for (int i = 0; i < answers; ++i) {
    AnswerRecord a;
    a.answeredAt = start + (i + 1) * 7000;
    a.level = i + 1;
    a.boardSize = i < 3 ? 2 : 3;
    a.shapes = {2, 1};
    a.cell = i % 4;
    a.shapeShown = 1 + i % 2;
    const bool wrong = how == EndedBy::WrongAnswer && i == answers - 1;
    a.shapeAnswered = wrong ? 3 - a.shapeShown : a.shapeShown;
    a.answerMs = 1000 + 100 * i;
    game.answers.push_back(a);
  }
  game.level = how == EndedBy::WrongAnswer ? answers : answers + 1;
  game.boardSize = game.level > 3 ? 3 : 2;
  game.endedAt = start + (answers + 1) * 7000;
  game.playedMs = game.endedAt - start;
  return game;
}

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
