// The preferences file against real filesystems: a disk that fills up, and
// things other than a regular file at its path.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <QDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "store/KeyList.h"
#include "store/Preferences.h"
#include "support/SmallDisk.h"
#include "support/StoreObjects.h"
#include "support/StoreState.h"

namespace {

// Sizes on the small disk are counted in its pages, so FillLeaving(n * Page) leaves room for
// exactly n pages.
constexpr int64_t Page = SmallDisk::Page;

// A table of twenty results and a game, as a long-played file holds them.
void fillTheStore(StoreObjects* store) {
  // Each name is over 500 bytes, so the twenty put more than 10,000 bytes into the stored table;
  // that is too long for one-byte lengths, and the first test checks that the saved file spans
  // more than two pages.
  for (int i = 0; i < 20; ++i) {
    store->highscoreManager.ScoreName.push_back("Player number " + std::to_string(i) + std::string(500, 'n'));
    store->highscoreManager.ScoreLevel.push_back(i + 1);
    store->highscoreManager.ScoreDate.push_back(3.8e9 + i);
    store->highscoreManager.ScoreNew.push_back(false);
  }
  // A value apart from the defaults, looked for again after the oversized file is read.
  store->preferences.KeyboardHint = 9;
}

class PreferencesFileTest : public StoreTest {};

TEST_F(PreferencesFileTest, ASaveThatDoesNotFitChangesNothingOnDisk) {
  SmallDisk disk;
  // The small disk may fail to mount where the test runs; the test is then skipped with the reason
  // the disk gives.
  if (!disk.mounted) GTEST_SKIP() << disk.why;
  fillTheStore(store.get());
  store->preferences.Save();
  const std::string old = StoreState::ReadPrefFile();
  // Two pages must not hold the new file, or the largest case of the loop below would succeed and
  // prove nothing.
  ASSERT_GT(old.size(), size_t(2 * Page)) << "the file must need more than two pages";

  store->preferences.KeyboardHint = 10;
  // A changed value makes the new file differ from the old one; with 0, 1 or 2 pages free none
  // fits, so each save must fail and leave the old bytes with no temporary beside them.
  for (const int64_t pagesFree : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << pagesFree << " pages free");
    disk.FillLeaving(pagesFree * Page);
    store->preferences.Save();
    EXPECT_EQ(StoreState::ReadPrefFile(), old);
    EXPECT_EQ(StoreState::FolderEntries(), QStringList{"preferences"});
    // Frees the filler so the next case starts from an empty disk.
    disk.Empty();
  }

  // The disk is empty again, so this save fits; clearing both values before Load shows they came
  // back from disk and not from memory.
  store->preferences.Save();
  store->preferences.KeyboardHint = 0;
  store->highscoreManager.ScoreName.clear();
  store->preferences.Load();
  EXPECT_EQ(store->preferences.KeyboardHint, 10) << "with room again, the save goes through";
  EXPECT_EQ(store->highscoreManager.ScoreName.size(), 20u);
}

TEST_F(PreferencesFileTest, AFirstSaveThatDoesNotFitLeavesNoFile) {
  SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << disk.why;
  // Has the folder made before the disk is filled, so only the file itself lacks room.
  ASSERT_TRUE(Preferences::GetPrefFile(true).has_value());
  fillTheStore(store.get());
  for (const int64_t pagesFree : {0, 1}) {
    SCOPED_TRACE(testing::Message() << pagesFree << " pages free");
    disk.FillLeaving(pagesFree * Page);
    store->preferences.Save();
    // Neither the file nor a temporary may be left in the folder.
    EXPECT_EQ(StoreState::FolderEntries(), QStringList{});
    disk.Empty();
  }
}

// Whatever lies at the path, a launch goes on at once with the defaults;
// the next save puts a regular file there.
TEST_F(PreferencesFileTest, OnlyARegularFileIsRead) {
  // A name for the trace and a step that puts one kind of non-regular item at the preferences
  // path.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
      {"a folder", [](const std::string& path) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // The folder must exist for the FIFO, link or folder to be made at the path inside it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
    c.make(StoreState::PrefFile());
    store->preferences.Load();
    // A count of one is a first launch's count, so nothing was read.
    EXPECT_EQ(store->preferences.LaunchCount, 1);
    EXPECT_EQ(store->highscoreManager.ScoreName.size(), 5u) << "the default table";
    // Reading the link's zeros would give the unknown-format message seen in the zeros test below,
    // so an empty list shows the link was not read.
    EXPECT_TRUE(state.messages.empty());
  }
}

// A file far over any real one's size, as a damaged or hostile item makes
// it: the records before the bound are read as from a file cut there.
TEST_F(PreferencesFileTest, AFileOverTheBoundKeepsTheItemsBeforeIt) {
  fillTheStore(store.get());
  store->preferences.Save();
  std::string bytes = StoreState::ReadPrefFile();
  ASSERT_EQ(bytes[0], 2) << "a table of long names needs two-byte lengths";
  // The same items in four-byte lengths, then one of 100 MB: its record's
  // head is written, its content left a hole of zeros.
  KeyList list;
  list.BinaryFormat = true;
  // Parses the saved bytes so their items can be copied one by one.
  list.AddData(bytes);
  KeyList wide;
  wide.BinaryFormat = true;
  // BinUbound is the last index, not the count, hence the <=.
  for (int32_t i = 0; i <= list.BinUbound(); ++i) {
    std::string key, content;
    list.BinGetItem(i, key, content);
    // wide does not set OptimizeBinaryLengthData, and the check on head[0] below shows its data
    // comes out in four-byte lengths.
    wide.AddItem(key, content);
  }
  // 100 << 20 is 104,857,600 bytes.
  constexpr uint32_t Huge = 100u << 20;
  // A record head: key length 4, the key, then Huge's four bytes highest first; the lowest is
  // written as 0 because 100 << 20 has no bits there.
  const std::string head = wide.GetData() + "\x04" + "Huge" +
                           std::string{char(Huge >> 24), char(Huge >> 16 & 0xFF), char(Huge >> 8 & 0xFF), 0};
  ASSERT_EQ(head[0], 4);
  StoreState::WritePrefFile(head);
  // Extending a file past its end reads back as zero bytes, so the huge content needs no writing.
  ASSERT_EQ(::truncate(StoreState::PrefFile().c_str(), static_cast<off_t>(head.size() + Huge)), 0);

  // A fresh launch reads the file from disk; KeyboardHint 9 and a last level of 20 show every item
  // before the huge one was kept.
  Relaunch();
  store->preferences.Load();
  EXPECT_TRUE(state.messages.empty());
  EXPECT_EQ(store->preferences.KeyboardHint, 9);
  ASSERT_EQ(store->highscoreManager.ScoreName.size(), 20u);
  EXPECT_EQ(store->highscoreManager.ScoreLevel.back(), 20);

  // This save writes only the items Load kept, so the file falls under 1 MiB.
  store->preferences.Save();
  Relaunch();
  store->preferences.Load();
  EXPECT_EQ(store->highscoreManager.ScoreName.size(), 20u) << "the save after it keeps the table";
  EXPECT_LT(StoreState::ReadPrefFile().size(), size_t(1 << 20)) << "and drops the huge item";
}

TEST_F(PreferencesFileTest, AFileOfZerosOverTheBoundReadsAsAnUnknownFormat) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
  const int fd = ::open(StoreState::PrefFile().c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // 200 << 20 gives 209,715,200 zero bytes; the first is the format byte the message reports as 0.
  ASSERT_EQ(::ftruncate(fd, off_t(200) << 20), 0);
  ::close(fd);
  store->preferences.Load();
  EXPECT_EQ(state.messages, std::vector<std::string>{"Critical err: Input Format unknown: 0"});
  EXPECT_EQ(store->highscoreManager.ScoreName.size(), 5u) << "the default table";
}

// A save killed between naming its new file and putting it in place leaves
// a temporary beside the file; the next launch removes it, and only such
// files, and none that a save running beside it may still be making.
TEST_F(PreferencesFileTest, ALaunchRemovesOnlyStaleTemporaries) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
  const auto hour = std::chrono::hours(1);
  const auto now = std::chrono::system_clock::now();
  struct Case {
    const char* name;
    std::chrono::system_clock::time_point changed;
    bool folder;
    bool removed;
  };
  // Only a name of preferences. and six letters or digits, on a regular file changed an hour ago,
  // is removed: five or seven characters, a dash, other text after the dot, another prefix, a time
  // an hour ahead or a folder each keep the item.
  const Case cases[] = {
      {"preferences.Ab3xZ9", now - hour, false, true},
      {"preferences.XXXXXX", now - hour, false, true},
      {"preferences.Ab3xZ8", now + hour, false, false},
      {"preferences.Ab3xZ", now - hour, false, false},
      {"preferences.Ab3xZ-", now - hour, false, false},
      {"preferences.Ab3xZ99", now - hour, false, false},
      {"preferences.bak", now - hour, false, false},
      {"notes.Ab3xZ9", now - hour, false, false},
      {"preferences.Ab3xZ7", now - hour, true, false},
  };
  for (const Case& c : cases) {
    const std::string path = StoreState::OwnFolder() + "/" + c.name;
    if (c.folder) {
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    } else {
      // The content does not matter, only the name, kind and time.
      StoreState::WriteFile(path, "left behind");
    }
    // The time is cut to whole seconds and set as both access and change time; flags of 0 follow a
    // link.
    const auto since = c.changed.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    const timespec at{seconds.count(), 0};
    const timespec times[2] = {at, at};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  Relaunch();
  store->preferences.Load();
  for (const Case& c : cases) {
    EXPECT_EQ(StoreState::FolderEntries().contains(c.name), !c.removed) << c.name;
  }
}

TEST_F(PreferencesFileTest, ALinkToARegularFileIsFollowedBothWays) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
  const std::string real = StoreState::OwnFolder() + "/kept-elsewhere";
  store->preferences.KeyboardHint = 3;
  store->preferences.Save();
  // The saved file moves elsewhere and a link to it takes its path.
  ASSERT_EQ(::rename(StoreState::PrefFile().c_str(), real.c_str()), 0);
  ASSERT_EQ(::symlink(real.c_str(), StoreState::PrefFile().c_str()), 0);
  store->preferences.KeyboardHint = 0;
  store->preferences.Load();
  // 3 comes back, so Load read through the link.
  EXPECT_EQ(store->preferences.KeyboardHint, 3);
  store->preferences.KeyboardHint = 4;
  store->preferences.Save();
  struct stat info = {};
  // lstat looks at the link itself rather than its target.
  ASSERT_EQ(::lstat(StoreState::PrefFile().c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
  store->preferences.KeyboardHint = 0;
  store->preferences.Load();
  // 4 comes back, so the save reached the target and left the link in place.
  EXPECT_EQ(store->preferences.KeyboardHint, 4);
}

}  // namespace
