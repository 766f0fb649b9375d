#include "store/HistoryWriter.h"

#include "platform/SqlDatabase.h"
#include "store/GameHistory.h"
#include "store/HistoryFile.h"

namespace {

using Outcome = HistoryFile::Outcome;
using Kind = HistoryNotice::Kind;

std::optional<Kind> noticeFor(Outcome outcome) {
  switch (outcome) {
    case Outcome::Damaged:
      return Kind::Damaged;
    case Outcome::CannotWrite:
      return Kind::CannotWrite;
    case Outcome::InUse:
      return Kind::InUse;
    case Outcome::DiskFull:
      return Kind::DiskFull;
    case Outcome::Newer:
      return Kind::Newer;
    default:
      return std::nullopt;
  }
}

}  // namespace

HistoryWriter::HistoryWriter(Settings settings, std::function<void(const HistoryNotice&)> onNotice)
    : settings(std::move(settings)), onNotice(std::move(onNotice)), thread([this] { Loop(); }) {}

HistoryWriter::~HistoryWriter() { Finish(std::chrono::milliseconds(0)); }

void HistoryWriter::Record(GameRecord game) {
  {
    const std::lock_guard lock(mutex);
    if (stopping) return;
    jobs.push_back({std::move(game), nullptr});
    ++jobsAdded;
  }
  wake.notify_all();
}

void HistoryWriter::Run(Task task) {
  {
    const std::lock_guard lock(mutex);
    if (stopping) return;
    jobs.push_back({std::nullopt, std::move(task)});
    ++jobsAdded;
  }
  wake.notify_all();
}

void HistoryWriter::Finish(std::chrono::milliseconds bound) {
  {
    const std::lock_guard lock(mutex);
    if (!stopping) {
      stopping = true;
      deadline = std::chrono::steady_clock::now() + bound;
    }
  }
  wake.notify_all();
  if (thread.joinable()) thread.join();
}

std::string HistoryWriter::ReadyPath(uint64_t* opened) const {
  const std::lock_guard lock(mutex);
  if (opened) *opened = generation;
  return readyPath;
}

bool HistoryWriter::Stopping() const {
  const std::lock_guard lock(mutex);
  return stopping;
}

int64_t HistoryWriter::Written() const {
  const std::lock_guard lock(mutex);
  return written;
}

size_t HistoryWriter::Waiting() const {
  const std::lock_guard lock(mutex);
  return jobs.size();
}

// Jobs are taken in order; one that fails stays first and is tried again
// after retryAfter, or when another job arrives. Once stopping, each is
// tried once more until the deadline, and the first failure ends it all.
void HistoryWriter::Loop() {
  Connect(false);
  std::unique_lock lock(mutex);
  auto retryAt = std::chrono::steady_clock::time_point::min();
  for (;;) {
    if (stopping && (jobs.empty() || std::chrono::steady_clock::now() >= deadline)) break;
    if (jobs.empty()) {
      wake.wait(lock, [&] { return stopping || !jobs.empty(); });
      continue;
    }
    if (!stopping && std::chrono::steady_clock::now() < retryAt) {
      const uint64_t seen = jobsAdded;
      wake.wait_until(lock, retryAt, [&] { return stopping || jobsAdded != seen; });
      retryAt = std::chrono::steady_clock::time_point::min();
      continue;
    }
    const Job job = jobs.front();
    lock.unlock();
    const bool done = Perform(job);
    lock.lock();
    if (done) {
      jobs.pop_front();
      continue;
    }
    if (stopping) break;
    retryAt = retryAtOnce ? std::chrono::steady_clock::now() : std::chrono::steady_clock::now() + settings.retryAfter;
    retryAtOnce = false;
  }
  jobs.clear();
  lock.unlock();
  Close();
}

bool HistoryWriter::Perform(const Job& job) {
  if (job.task) {
    Connect(false);
    job.task(db.get());
    return true;
  }
  if (refused) return true;
  // A game without answers only ends a game already stored: without a
  // file there is nothing to end, and none is made for it.
  const bool played = !job.game->answers.empty();
  const Outcome opened = Connect(played);
  if (opened == Outcome::Missing && !played) return true;
  if (opened != Outcome::Ready) return false;
  if (history->Record(*job.game)) {
    const std::lock_guard lock(mutex);
    ++written;
    return true;
  }
  Failed();
  return false;
}

// Opens the file when it is not open; create makes it (and its folder)
// when there is none. Troubles are told. Ready when it is open after;
// Missing when there is no file and none was to be made.
HistoryFile::Outcome HistoryWriter::Connect(bool create) {
  if (db) return Outcome::Ready;
  if (refused) return Outcome::Newer;
  const std::optional<std::string> located = settings.locate ? settings.locate(create) : std::nullopt;
  if (!located) {
    if (!create) return Outcome::Missing;
    Tell({Kind::CannotWrite, {}});
    return Outcome::CannotWrite;
  }
  HistoryFile::Opened opened = HistoryFile::Open(*located, create, settings.busyTimeoutMs, !checked);
  if (const auto kind = noticeFor(opened.outcome)) Tell({*kind, opened.keptAs});
  if (opened.outcome == Outcome::Newer) refused = true;
  if (!opened.db) return opened.outcome;
  checked = true;
  db = std::move(opened.db);
  history = std::make_unique<GameHistory>(*db);
  path = *located;
  const std::lock_guard lock(mutex);
  readyPath = path;
  ++generation;
  return Outcome::Ready;
}

void HistoryWriter::Close() {
  {
    const std::lock_guard lock(mutex);
    readyPath.clear();
  }
  history.reset();
  db.reset();
}

// A write that failed: damage found only now moves the file aside, and the
// game goes into a new file at once; any other trouble leaves the file as
// it is and the game waits.
void HistoryWriter::Failed() {
  const Outcome outcome = HistoryFile::OutcomeOf(db->LastErrorCode());
  if (outcome == Outcome::Damaged) {
    Close();
    const std::string keptAs = HistoryFile::MoveAside(path);
    checked = false;
    if (!keptAs.empty()) {
      Tell({Kind::Damaged, keptAs});
      retryAtOnce = true;
      return;
    }
    Tell({Kind::CannotWrite, {}});
    return;
  }
  if (const auto kind = noticeFor(outcome)) Tell({*kind, {}});
  if (outcome == Outcome::CannotWrite) Close();
}

void HistoryWriter::Tell(HistoryNotice notice) {
  if (!told.insert(notice.kind).second) return;
  if (onNotice) onNotice(notice);
}
