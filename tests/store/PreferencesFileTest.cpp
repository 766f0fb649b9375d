// The preferences file against real filesystems: a disk that fills up, and
// things other than a regular file at its path.
#include <gtest/gtest.h>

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

#include "store/Preferences.h"
#include "support/StoreObjects.h"
#include "support/StoreState.h"

namespace {

constexpr int64_t Page = 4096;

// A 256 kB tmpfs of the test's own, made the library folder while it lives:
// a real filesystem that runs out of room. Mounting needs root.
class SmallDisk {
 public:
  SmallDisk() : folder(std::string(std::getenv("HOME")) + "/small-disk") {
    QDir().mkpath(QString::fromStdString(folder));
    if (::getuid() != 0) {
      why = "mounting a tmpfs needs root; this run has uid " + std::to_string(::getuid());
      return;
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
      why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted = true;
    savedDataHome = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~SmallDisk() {
    if (!mounted) return;
    setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    ::umount2(folder.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Fills the disk with a file of its own, then gives back pages of it
  // until exactly that many bytes are free.
  void FillLeaving(int64_t freeBytes) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(Page, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    struct stat info = {};
    ASSERT_EQ(::fstat(fd, &info), 0);
    ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, info.st_size - freeBytes)), 0);
    ::close(fd);
    ASSERT_EQ(FreeBytes(), freeBytes);
  }
  void Empty() { ::unlink((folder + "/filler").c_str()); }

  int64_t FreeBytes() const {
    struct statvfs info = {};
    ::statvfs(folder.c_str(), &info);
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
  }

  const std::string folder;
  bool mounted = false;
  std::string why;

 private:
  std::string savedDataHome;
};

// A table of twenty results and a game, as a long-played file holds them.
void fillTheStore(StoreObjects* store) {
  for (int i = 0; i < 20; ++i) {
    store->highscoreManager.ScoreName.push_back("Player number " + std::to_string(i) + std::string(500, 'n'));
    store->highscoreManager.ScoreLevel.push_back(i + 1);
    store->highscoreManager.ScoreDate.push_back(3.8e9 + i);
    store->highscoreManager.ScoreNew.push_back(false);
  }
  store->preferences.KeyboardHint = 9;
}

class PreferencesFileTest : public StoreTest {};

TEST_F(PreferencesFileTest, ASaveThatDoesNotFitChangesNothingOnDisk) {
  SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << disk.why;
  fillTheStore(store.get());
  store->preferences.Save();
  const std::string old = StoreState::ReadPrefFile();
  ASSERT_GT(old.size(), size_t(2 * Page)) << "the file must need more than two pages";

  store->preferences.KeyboardHint = 10;
  for (const int64_t pagesFree : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << pagesFree << " pages free");
    disk.FillLeaving(pagesFree * Page);
    store->preferences.Save();
    EXPECT_EQ(StoreState::ReadPrefFile(), old);
    EXPECT_EQ(StoreState::FolderEntries(), QStringList{"preferences"});
    disk.Empty();
  }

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
  ASSERT_TRUE(Preferences::GetPrefFile(true).has_value());
  fillTheStore(store.get());
  for (const int64_t pagesFree : {0, 1}) {
    SCOPED_TRACE(testing::Message() << pagesFree << " pages free");
    disk.FillLeaving(pagesFree * Page);
    store->preferences.Save();
    EXPECT_EQ(StoreState::FolderEntries(), QStringList{});
    disk.Empty();
  }
}

// Whatever lies at the path, a launch goes on at once with the defaults;
// the next save puts a regular file there.
TEST_F(PreferencesFileTest, OnlyARegularFileOfSensibleSizeIsRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
      {"a folder", [](const std::string& path) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path))); }},
      {"a sparse file of 200 MB",
       [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, 200 << 20), 0);
         ::close(fd);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
    c.make(StoreState::PrefFile());
    store->preferences.Load();
    EXPECT_EQ(store->preferences.LaunchCount, 1);
    EXPECT_EQ(store->highscoreManager.ScoreName.size(), 5u) << "the default table";
    EXPECT_TRUE(state.messages.empty());
  }
}

TEST_F(PreferencesFileTest, ALinkToARegularFileIsFollowedBothWays) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StoreState::OwnFolder())));
  const std::string real = StoreState::OwnFolder() + "/kept-elsewhere";
  store->preferences.KeyboardHint = 3;
  store->preferences.Save();
  ASSERT_EQ(::rename(StoreState::PrefFile().c_str(), real.c_str()), 0);
  ASSERT_EQ(::symlink(real.c_str(), StoreState::PrefFile().c_str()), 0);
  store->preferences.KeyboardHint = 0;
  store->preferences.Load();
  EXPECT_EQ(store->preferences.KeyboardHint, 3);
  store->preferences.KeyboardHint = 4;
  store->preferences.Save();
  struct stat info = {};
  ASSERT_EQ(::lstat(StoreState::PrefFile().c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
  store->preferences.KeyboardHint = 0;
  store->preferences.Load();
  EXPECT_EQ(store->preferences.KeyboardHint, 4);
}

}  // namespace
