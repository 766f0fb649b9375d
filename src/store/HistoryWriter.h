#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "store/GameRecord.h"
#include "store/HistoryFile.h"
#include "store/HistoryNotice.h"

namespace platform {
class SqlDatabase;
}
class GameHistory;

// Writes the history on a thread of its own, with a connection of its own,
// so that nothing the game does waits for the file: games are queued as
// they end and written in order, one transaction each.
//
// At start the thread checks the file when there is one (a damaged one is
// moved aside at once); a file is made only for the first game to write,
// so a run in which nothing is played leaves no file. A game that cannot
// be written (the file busy, the disk full, the folder read-only) stays
// queued and is tried again after a while and whenever another game ends;
// each kind of trouble is told once per run through onNotice, called on
// the writer's thread.
class HistoryWriter {
 public:
  // The history file's path; create makes its folder when missing. Nothing
  // when there is no place for it.
  using Locate = std::function<std::optional<std::string>(bool create)>;
  // Work for the writer's thread, run in order with the games, given the
  // open history (null when there is none to read).
  using Task = std::function<void(platform::SqlDatabase* db)>;

  struct Settings {
    Locate locate;
    int busyTimeoutMs = 1000;
    std::chrono::milliseconds retryAfter{5000};
  };

  HistoryWriter(Settings settings, std::function<void(const HistoryNotice&)> onNotice);
  // Ends the thread without waiting for what is queued (Finish waits).
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Queues a game; never waits for the file.
  void Record(GameRecord game);
  void Run(Task task);
  // Writes what is queued, trying each game once more, for at most bound,
  // then ends the thread. What is still queued then is lost.
  void Finish(std::chrono::milliseconds bound);

  // The file's path while it is open and whole, for a reader's connection;
  // empty otherwise. generation, when given, tells the files opened apart:
  // it grows each time one is opened, also at the same path.
  std::string ReadyPath(uint64_t* generation = nullptr) const;
  // Whether Finish was called: a long task stops early then.
  bool Stopping() const;
  // Games written in this run, and jobs waiting.
  int64_t Written() const;
  size_t Waiting() const;

 private:
  struct Job {
    std::optional<GameRecord> game;
    Task task;
  };
  void Loop();
  bool Perform(const Job& job);
  HistoryFile::Outcome Connect(bool create);
  void Close();
  void Failed();
  void Tell(HistoryNotice notice);

  const Settings settings;
  const std::function<void(const HistoryNotice&)> onNotice;

  // Shared with the thread, under the mutex.
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  uint64_t jobsAdded = 0;
  bool stopping = false;
  std::chrono::steady_clock::time_point deadline;
  std::string readyPath;
  uint64_t generation = 0;
  int64_t written = 0;

  // The thread's own.
  std::unique_ptr<platform::SqlDatabase> db;
  std::unique_ptr<GameHistory> history;
  std::string path;
  std::set<HistoryNotice::Kind> told;
  bool refused = false;
  bool retryAtOnce = false;
  // The file open was read through for damage once in this run.
  bool checked = false;

  std::thread thread;
};
