// The SQLite binding against real files: values in and out, and the codes
// that tell a busy file, a file that is no database and a place where no
// file can be made.
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"
#include "support/HistoryFixture.h"

namespace {

using history_test::FreshFolder;

// Four rows go in with n equal to 2^20, 2^30, 2^40 and 2^50, each with one of the texts. The last
// text is empty, so an empty string must round-trip as well.
TEST(SqlDatabaseTest, ValuesGoInAndComeOutAsBound) {
  const std::string folder = FreshFolder("sql-values");
  platform::SqlDatabase db(folder + "/t.sqlite", 0);
  ASSERT_TRUE(db.IsOpen()) << db.LastErrorText();
  ASSERT_TRUE(db.Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER, s TEXT)"));
  platform::SqlStatement insert(db, "INSERT INTO t (n, s) VALUES (?, ?) RETURNING id");
  const std::string texts[] = {"plain", "with, comma and \"quotes\"", "Ünïcödé ✓ 形", ""};
  for (int i = 0; i < 4; ++i) {
    // Bind is chained and the same statement is reused on every pass. Finish ends the run after
    // its single RETURNING row has been read, so the next pass can bind afresh.
    ASSERT_TRUE(insert.Bind(int64_t(1) << (20 + 10 * i)).Bind(texts[i]).Run()) << db.LastErrorText();
    ASSERT_TRUE(insert.Next());
    EXPECT_EQ(insert.Integer(0), i + 1) << "the id comes back from RETURNING";
    insert.Finish();
  }
  platform::SqlStatement select(db, "SELECT n, s FROM t WHERE n >= ? ORDER BY id");
  // The bound 2^30 skips only the first row (2^20). The three rows that come back therefore line
  // up with i from 1 to 3.
  ASSERT_TRUE(select.Bind(int64_t(1) << 30).Run());
  for (int i = 1; i < 4; ++i) {
    ASSERT_TRUE(select.Next());
    EXPECT_EQ(select.Integer(0), int64_t(1) << (20 + 10 * i)) << "64-bit values survive";
    EXPECT_EQ(select.Text(1), texts[i]) << "UTF-8 survives";
  }
  EXPECT_FALSE(select.Next());
  EXPECT_FALSE(select.Failed());
}

TEST(SqlDatabaseTest, FailuresCarrySQLitesCode) {
  const std::string folder = FreshFolder("sql-codes");
  {
    // The parent folder does not exist, so no file can be made, and the constructor itself fails
    // with CantOpen.
    platform::SqlDatabase db(folder + "/missing-folder/t.sqlite", 0);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.LastErrorCode(), platform::SqlCode::CantOpen);
  }
  {
    QFile file(QString::fromStdString(folder + "/noise.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, '\x5a'));
    file.close();
    platform::SqlDatabase db(folder + "/noise.sqlite", 0);
    // Only the first statement is checked here. SQLite reads a file's header when the file is
    // first used, not when it is opened, so that is where NotADatabase shows.
    EXPECT_FALSE(db.Exec("SELECT count(*) FROM sqlite_master"));
    EXPECT_EQ(db.LastErrorCode(), platform::SqlCode::NotADatabase);
  }
  {
    platform::SqlDatabase db(folder + "/t.sqlite", 0);
    EXPECT_FALSE(db.Exec("SELECT * FROM nothing_here"));
    EXPECT_EQ(db.LastErrorCode(), platform::SqlCode::Error);
    // A success right after a failure must reset the code to Ok, so that a stale Error is never
    // reported.
    EXPECT_TRUE(db.Exec("SELECT 1"));
    EXPECT_EQ(db.LastErrorCode(), platform::SqlCode::Ok) << "a success clears the code";
  }
}

// A second connection holding the write lock: the first gives up with
// Busy after its timeout, and the rollback that follows keeps that code.
TEST(SqlDatabaseTest, AWriteLockElsewhereGivesBusy) {
  const std::string path = FreshFolder("sql-busy") + "/t.sqlite";
  platform::SqlDatabase holder(path, 0);
  ASSERT_TRUE(holder.Exec("CREATE TABLE t (n INTEGER)"));
  ASSERT_TRUE(holder.Exec("BEGIN IMMEDIATE"));
  ASSERT_TRUE(holder.Exec("INSERT INTO t VALUES (1)"));

  // The waiter gets a timeout of 50, so it retries briefly and then gives up, because holder still
  // owns the write lock.
  platform::SqlDatabase waiter(path, 50);
  EXPECT_FALSE(waiter.Exec("BEGIN IMMEDIATE"));
  EXPECT_EQ(waiter.LastErrorCode(), platform::SqlCode::Busy);
  // A rollback with no transaction open must not overwrite the Busy code.
  waiter.RollBack();
  EXPECT_EQ(waiter.LastErrorCode(), platform::SqlCode::Busy);

  ASSERT_TRUE(holder.Exec("COMMIT"));
  EXPECT_TRUE(waiter.Exec("BEGIN IMMEDIATE"));
  EXPECT_TRUE(waiter.Exec("INSERT INTO t VALUES (2)"));
  EXPECT_TRUE(waiter.Exec("COMMIT"));
  // Both connections share the file, so a count of 2 proves that the waiter's insert landed after
  // holder committed.
  EXPECT_EQ(history_test::Count(holder, "SELECT count(*) FROM t"), 2);
}

}  // namespace
