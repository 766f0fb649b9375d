// The CSV export's own outcomes: no history yet, a folder that is not
// there, a disk that fills up during the export, and a cancelled export.
// A failed export leaves what was at the path and nothing beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "store/GameHistory.h"
#include "store/HistoryExport.h"
#include "store/HistoryFile.h"
#include "support/HistoryFixture.h"
#include "support/HistoryGames.h"
#include "support/SmallDisk.h"
#include "support/StoreState.h"

namespace {

using namespace history_test;

// Hidden entries are listed too, so a leftover temporary file beside the export would show.
QStringList entries(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(HistoryExportTest, NoHistoryGivesTheHeaderAlone) {
  const std::string csv = FreshFolder("export") + "/history.csv";
  // A null database is the no-history case: the file still gets the header, a single record of 16
  // column names ended by CR LF.
  const HistoryExport::Result result = HistoryExport::Write(nullptr, csv);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(StoreState::ReadFile(csv),
            "kind,game,started,ended,answered,ended_by,played_ms,level,board_size,shapes,answer,cell,shape_shown,"
            "shape_answered,correct,answer_ms\r\n");
}

TEST(HistoryExportTest, DatesAreUtcWithMilliseconds) {
  // Times are milliseconds since the epoch: 45 ms past noon shows as .045, and 0 is the epoch
  // itself.
  EXPECT_EQ(HistoryExport::IsoUtc(March1Noon + 45), "2026-03-01T12:00:00.045Z");
  EXPECT_EQ(HistoryExport::IsoUtc(0), "1970-01-01T00:00:00.000Z");
}

TEST(HistoryExportTest, AMissingFolderIsReported) {
  const std::string folder = FreshFolder("export");
  const HistoryExport::Result result = HistoryExport::Write(nullptr, folder + "/not-there/history.csv");
  EXPECT_FALSE(result.ok);
  // The message ends with the system's text for the error, and nothing is left in the folder.
  EXPECT_EQ(result.error, "The history could not be written to that file: No such file or directory.");
  EXPECT_EQ(entries(folder), QStringList());
}

class HistoryExportFileTest : public testing::Test {
 protected:
  void WriteHistory(const std::string& folder, int games) {
    HistoryFile::Opened opened = HistoryFile::Open(folder + "/history.sqlite", true, 0);
    ASSERT_TRUE(opened.db);
    db = std::move(opened.db);
    GameHistory history(*db);
    // MakeGame(20, …) gives games of 20 answers each, which the counts of 60 games and 1200
    // answers below rest on.
    for (int i = 0; i < games; ++i) ASSERT_TRUE(history.Record(MakeGame(20, March1Noon + i * Hour)));
  }
  std::unique_ptr<platform::SqlDatabase> db;
};

// The history on a disk of its own, the export beside it, on a disk that
// has room for a part of it only.
TEST_F(HistoryExportFileTest, AFullDiskLeavesTheOldFile) {
  SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << disk.why;
  const std::string history = FreshFolder("export");
  ASSERT_NO_FATAL_FAILURE(WriteHistory(history, 60));
  const std::string csv = disk.folder + "/history.csv";
  // An earlier export at the path, which the failed write must leave byte for byte.
  StoreState::WriteFile(csv, "the export of last week\r\n");
  ASSERT_NO_FATAL_FAILURE(disk.FillLeaving(8 * SmallDisk::Page));

  const HistoryExport::Result result = HistoryExport::Write(db.get(), csv);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "The history could not be written to that file: No space left on device.");
  EXPECT_EQ(StoreState::ReadFile(csv), "the export of last week\r\n");
  // Only the filler and the old export remain: the failed attempt left no other file on the disk.
  EXPECT_EQ(entries(disk.folder), (QStringList{"filler", "history.csv"}));

  disk.Empty();
  // With the space freed the same export succeeds and reports what it wrote.
  const HistoryExport::Result again = HistoryExport::Write(db.get(), csv);
  EXPECT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.games, 60);
  EXPECT_EQ(again.answers, 60 * 20);
}

TEST_F(HistoryExportFileTest, ACancelledExportLeavesNothing) {
  const std::string folder = FreshFolder("export");
  ASSERT_NO_FATAL_FAILURE(WriteHistory(folder, 600));
  // The callback asks to stop each time it is consulted, so the export never completes.
  const HistoryExport::Result result = HistoryExport::Write(db.get(), folder + "/history.csv", [] { return true; });
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "The export was stopped.");
  // Only the database and its SQLite -shm and -wal files, there while db is open, remain; no CSV
  // or temporary file is left.
  EXPECT_EQ(entries(folder), (QStringList{"history.sqlite", "history.sqlite-shm", "history.sqlite-wal"}));
}

}  // namespace
