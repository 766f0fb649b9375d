// The history against real trouble: whatever lies at its path, a
// read-only folder, another program holding the file, a full disk. Play
// never waits (games are only queued), the preferences beside it are never
// touched, the player is told once, a damaged file is kept aside under a
// dated name and a new one started, and no game already written is lost.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <vector>

#include "platform/SqlDatabase.h"
#include "store/GameHistory.h"
#include "store/HistoryFile.h"
#include "store/HistoryWriter.h"
#include "support/HistoryFixture.h"
#include "support/HistoryGames.h"
#include "support/SmallDisk.h"
#include "support/StoreState.h"

namespace {

using namespace history_test;
using namespace std::chrono_literals;
using Kind = HistoryNotice::Kind;

const std::string PreferencesBytes = std::string("\x01\x0bLaunchCount\x01" "7", 15);

class HistoryFaultTest : public testing::Test {
 public:
  void SetUp() override { UseFolder(FreshFolder("faults")); }
  void TearDown() override { writer.reset(); }

  // The history and a preferences file beside it, in this folder.
  void UseFolder(const std::string& f) {
    folder = f;
    path = folder + "/history.sqlite";
    StoreState::WriteFile(folder + "/preferences", PreferencesBytes);
  }

  void StartWriter() {
    HistoryWriter::Settings settings;
    settings.locate = [this](bool) { return std::optional<std::string>(path); };
    settings.busyTimeoutMs = 100;
    settings.retryAfter = 50ms;
    writer = std::make_unique<HistoryWriter>(settings, [this](const HistoryNotice& notice) {
      const std::lock_guard lock(mutex);
      notices.push_back(notice);
    });
  }

  std::vector<HistoryNotice> Notices() {
    const std::lock_guard lock(mutex);
    return notices;
  }
  std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const HistoryNotice& n : Notices()) kinds.push_back(n.kind);
    return kinds;
  }

  // Writes a history of some games the plain way, as an earlier run did.
  void WriteHistory(int games) {
    HistoryFile::Opened opened = HistoryFile::Open(path, true, 0);
    ASSERT_EQ(opened.outcome, HistoryFile::Outcome::Ready);
    GameHistory history(*opened.db);
    for (int i = 0; i < games; ++i) ASSERT_TRUE(history.Record(MakeGame(5 + i % 20, March1Noon + i * Hour)));
  }

  // Games in the file now, read through a connection of the test's own;
  // -1 when the file cannot be read or is not whole.
  int64_t GamesInFile() {
    platform::SqlDatabase db(path, 1000);
    if (Count(db, "SELECT count(*) FROM (SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok')") != 0)
      return -1;
    return Count(db, "SELECT count(*) FROM games");
  }

  void ExpectPreferencesUntouched() {
    EXPECT_EQ(StoreState::ReadFile(folder + "/preferences"), PreferencesBytes);
  }

  std::string folder;
  std::string path;
  std::unique_ptr<HistoryWriter> writer;
  std::mutex mutex;
  std::vector<HistoryNotice> notices;
};

std::string readAll(const std::string& file) { return StoreState::ReadFile(file); }

// Whatever lies at the path that is not a whole history: the game is
// written into a new file, the old item kept aside under a dated name, as
// it was, and the player told once.
TEST_F(HistoryFaultTest, WhatIsNoHistoryIsKeptAsideAndANewOneStarted) {
  struct Case {
    const char* what;
    std::function<void(HistoryFaultTest&)> make;
    bool keptIsFile;
  };
  const Case cases[] = {
      {"random bytes",
       [](HistoryFaultTest& t) {
         std::string noise(64 << 10, '\0');
         uint32_t x = 12345;
         for (char& c : noise) c = static_cast<char>((x = x * 1103515245 + 12345) >> 16);
         StoreState::WriteFile(t.path, noise);
       },
       true},
      {"a file cut in half",
       [](HistoryFaultTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.WriteHistory(300));
         const std::string whole = readAll(t.path);
         ASSERT_GT(whole.size(), 64u << 10);
         StoreState::WriteFile(t.path, whole.substr(0, whole.size() / 2));
       },
       true},
      {"noise in the middle, where a new game does not write",
       [](HistoryFaultTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.WriteHistory(300));
         std::string bytes = readAll(t.path);
         ASSERT_GT(bytes.size(), 64u << 10);
         for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 8192; ++i) bytes[i] = static_cast<char>(i * 7919);
         StoreState::WriteFile(t.path, bytes);
       },
       true},
      {"a folder",
       [](HistoryFaultTest& t) {
         QDir().mkpath(QString::fromStdString(t.path));
         StoreState::WriteFile(t.path + "/inside", "kept");
       },
       false},
      {"a FIFO", [](HistoryFaultTest& t) { ASSERT_EQ(::mkfifo(t.path.c_str(), 0600), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writer.reset();
    notices.clear();
    UseFolder(FreshFolder("faults"));
    ASSERT_NO_FATAL_FAILURE(c.make(*this));
    const std::string before = c.keptIsFile ? readAll(path) : std::string();

    StartWriter();
    writer->Record(MakeGame(3));
    writer->Record(MakeGame(4));
    const bool written = WaitUntil([&] { return writer->Written() == 2; }, std::chrono::seconds(20));
    writer.reset();
    if (!written) {
      ADD_FAILURE() << "the games were not written";
      continue;
    }
    ExpectPreferencesUntouched();
    if (Kinds() != std::vector<Kind>{Kind::Damaged}) {
      ADD_FAILURE() << "not told once that the history was damaged: " << Notices().size() << " notices";
      continue;
    }
    const std::string keptAs = Notices()[0].keptAs;
    EXPECT_TRUE(QString::fromStdString(keptAs).contains(QRegularExpression(
        R"(^history-damaged-\d{4}-\d\d-\d\d-\d{6}\.sqlite$)")))
        << keptAs;
    const std::string kept = folder + "/" + keptAs;
    if (c.keptIsFile) {
      EXPECT_EQ(readAll(kept), before) << "kept as it was";
    } else {
      EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(kept)));
    }
    EXPECT_EQ(GamesInFile(), 2);
  }
}

// A history from a newer version is neither read nor changed.
TEST_F(HistoryFaultTest, ANewerHistoryIsLeftAsItIs) {
  ASSERT_NO_FATAL_FAILURE(WriteHistory(3));
  {
    platform::SqlDatabase db(path, 0);
    ASSERT_TRUE(db.Exec("PRAGMA user_version = 99"));
  }
  const std::string before = readAll(path);
  StartWriter();
  writer->Record(MakeGame(3));
  ASSERT_TRUE(WaitUntil([&] { return writer->Waiting() == 0; }));
  writer.reset();
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Newer});
  EXPECT_EQ(readAll(path), before);
  EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{"history.sqlite", "preferences"}));
  ExpectPreferencesUntouched();
}

// Another program holds the write lock (the sqlite3 shell in a
// transaction): the game waits, the player is told once, and the game is
// written as soon as the lock goes.
TEST_F(HistoryFaultTest, AGameWaitsForALockHeldElsewhere) {
  ASSERT_NO_FATAL_FAILURE(WriteHistory(2));
  QProcess shell;
  shell.start("sqlite3", {QString::fromStdString(path)});
  ASSERT_TRUE(shell.waitForStarted()) << "the sqlite3 shell is needed";
  shell.write("PRAGMA busy_timeout = 0;\nBEGIN IMMEDIATE;\nDELETE FROM games;\nSELECT 'holding';\n");
  ASSERT_TRUE(WaitUntil([&] {
    shell.waitForReadyRead(10);
    return shell.peek(1 << 16).contains("holding");
  }));

  StartWriter();
  writer->Record(MakeGame(3));
  writer->Record(MakeGame(6));
  ASSERT_TRUE(WaitUntil([&] { return !Notices().empty(); }));
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::InUse});
  EXPECT_EQ(writer->Written(), 0);
  EXPECT_EQ(writer->Waiting(), 2u);

  shell.write("ROLLBACK;\n.quit\n");
  ASSERT_TRUE(shell.waitForFinished());
  ASSERT_TRUE(WaitUntil([&] { return writer->Written() == 2; }));
  writer.reset();
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::InUse}) << "told once";
  EXPECT_EQ(GamesInFile(), 4);
  ExpectPreferencesUntouched();
}

// A folder that not even root may write (a read-only mount): with or
// without a history in it, nothing there changes and the game waits; it is
// written once the folder can be written again.
TEST_F(HistoryFaultTest, AReadOnlyFolderChangesNothingAndTheGameWaits) {
  for (const bool withHistory : {false, true}) {
    SCOPED_TRACE(withHistory ? "a history in it" : "no history yet");
    writer.reset();
    notices.clear();
    SmallDisk disk;
    if (!disk.mounted) {
      GTEST_SKIP() << disk.why;
    }
    UseFolder(disk.folder);
    if (withHistory) {
      ASSERT_NO_FATAL_FAILURE(WriteHistory(3));
    }
    const QStringList entries = QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const std::string before = readAll(path);
    ASSERT_TRUE(disk.SetReadOnly(true));

    StartWriter();
    writer->Record(MakeGame(5));
    ASSERT_TRUE(WaitUntil([&] { return !Notices().empty(); }));
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::CannotWrite});
    EXPECT_EQ(writer->Waiting(), 1u);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);

    ASSERT_TRUE(disk.SetReadOnly(false));
    ASSERT_TRUE(WaitUntil([&] { return writer->Written() == 1; }));
    writer.reset();
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::CannotWrite});
    EXPECT_EQ(GamesInFile(), withHistory ? 4 : 1);
    ExpectPreferencesUntouched();
  }
}

// A disk that fills up (a real 256 kB tmpfs): the games written before stay
// whole and readable, the game that does not fit waits, the player is told
// once, and the game is written when there is room again.
TEST_F(HistoryFaultTest, AFullDiskLosesNoGame) {
  SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << disk.why;
  UseFolder(disk.folder);
  StartWriter();
  for (int i = 0; i < 3; ++i) writer->Record(MakeGame(10 + i, March1Noon + i * Hour));
  ASSERT_TRUE(WaitUntil([&] { return writer->Written() == 3; }));

  ASSERT_NO_FATAL_FAILURE(disk.FillLeaving(0));
  writer->Record(MakeGame(60, March1Noon + Day));
  writer->Record(MakeGame(40, March1Noon + 2 * Day));
  ASSERT_TRUE(WaitUntil([&] { return !Notices().empty(); }));
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::DiskFull});
  EXPECT_EQ(writer->Written(), 3);
  EXPECT_EQ(GamesInFile(), 3) << "the games written before are whole";

  disk.Empty();
  ASSERT_TRUE(WaitUntil([&] { return writer->Written() == 5; }));
  writer.reset();
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::DiskFull});
  EXPECT_EQ(GamesInFile(), 5);
  ExpectPreferencesUntouched();
}

}  // namespace
