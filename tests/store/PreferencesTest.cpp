/*
 * Checks Preferences' Load and Save against the stored file: what a first launch gets, where the
 * file lies, what a round trip keeps, the exact bytes written, and how missing, unknown, cut or
 * extreme items fall back to defaults. Each test works on the StoreTest fixture's store and the
 * messages in its state; loops call Reset before each case, and read-backs go through Relaunch
 * then Load. Files are built with storedFile or byte helpers and put on disk through StoreState
 * before Load, or read back through it after Save.
 */
#include "store/Preferences.h"

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <limits>

#include "store/KeyList.h"
#include "support/Bytes.h"
#include "support/StoreObjects.h"
#include "support/StoreState.h"

namespace {

// The five-name table a launch gets when no scores are read; expectDefaults compares with it.
const std::vector<std::string> DefaultScoreNames = {"D. Quennell ", "Marika V.", "Benedek R.", "Tibby W.",
                                                    "Elmond J."};

// A stored file of the given items, in the form Save writes.
std::string storedFile(const std::vector<std::pair<std::string, Variant>>& items) {
  // With OptimizeBinaryLengthData the list takes the narrowest length width its items allow, as
  // the bytes Save writes do in the eight-item test below.
  KeyList list;
  list.BinaryFormat = true;
  list.OptimizeBinaryLengthData = true;
  for (const auto& [key, value] : items) list.AddItem(key, value);
  return list.GetData();
}

// LaunchCount is 1, not 0, because Load counts the launch it runs in.
void expectDefaults(const StoreObjects* store) {
  EXPECT_EQ(store->preferences.LaunchCount, 1);
  EXPECT_TRUE(store->preferences.Fullscreen);
  EXPECT_EQ(store->preferences.KeyboardHint, 0);
  EXPECT_EQ(store->preferences.UserName, "");
  EXPECT_FALSE(store->preferences.SoundMute);
  EXPECT_EQ(store->preferences.GameData, "");
  EXPECT_TRUE(store->windowManager.sKey.empty());
  EXPECT_EQ(store->highscoreManager.ScoreName, DefaultScoreNames);
}

class PreferencesTest : public StoreTest {};

TEST_F(PreferencesTest, FirstStartLoadsDefaultsAndCreatesNothing) {
  store->preferences.Load();
  expectDefaults(store.get());
  EXPECT_TRUE(state.messages.empty());
  // Loading with no file creates no folder.
  EXPECT_FALSE(QDir(QString::fromStdString(StoreState::SupportFolder())).exists());
}

TEST_F(PreferencesTest, TheFileLiesInTheUsersLibraryFolder) {
  const std::string library = std::getenv("XDG_DATA_HOME");
  // Before any save the folder is absent and false gives no path; true makes it, after which false
  // finds it too.
  EXPECT_FALSE(Preferences::GetPrefFile(false).has_value());
  EXPECT_EQ(Preferences::GetPrefFile(true), library + "/Application Support/com.larkfen.pemola/preferences");
  EXPECT_EQ(Preferences::GetPrefFile(false), library + "/Application Support/com.larkfen.pemola/preferences");
}

TEST_F(PreferencesTest, ARelativeDataHomeFallsBackToTheHomeFolder) {
  const std::string saved = std::getenv("XDG_DATA_HOME");
  setenv("XDG_DATA_HOME", "relative/share", 1);
  // A relative XDG_DATA_HOME is not used, just as an unset one: both give HOME's .local/share.
  EXPECT_EQ(platform::LibraryFolder(), std::string(std::getenv("HOME")) + "/.local/share");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::LibraryFolder(), std::string(std::getenv("HOME")) + "/.local/share");
  // Restores the value the later tests expect.
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(PreferencesTest, SaveThenLoadGivesEverythingBackWithOneMoreLaunch) {
  // Set to 6 so the read-back shows the increment to 7.
  store->preferences.LaunchCount = 6;
  store->preferences.Fullscreen = false;
  store->preferences.KeyboardHint = 3;
  store->preferences.UserName = "Zoë";
  store->preferences.SoundMute = true;
  // The length-taking constructor keeps the zero byte that a plain C string would end at.
  store->preferences.GameData = std::string("\x01\x00\x05", 3) + "saved";
  store->windowManager.WindowBoundsFromString("main 120 80 600 400");
  store->highscoreManager.AddScore("Ann", 9, 3500000000.0);
  store->preferences.Save();

  Relaunch();
  store->preferences.Load();
  EXPECT_EQ(store->preferences.LaunchCount, 7);
  EXPECT_FALSE(store->preferences.Fullscreen);
  EXPECT_EQ(store->preferences.KeyboardHint, 3);
  EXPECT_EQ(store->preferences.UserName, "Zoë");
  EXPECT_TRUE(store->preferences.SoundMute);
  EXPECT_EQ(store->preferences.GameData, std::string("\x01\x00\x05", 3) + "saved");
  EXPECT_EQ(store->windowManager.WindowBoundsString(), "main 120 80 600 400");
  EXPECT_EQ(store->highscoreManager.ScoreName, std::vector<std::string>{"Ann"});
  EXPECT_EQ(store->highscoreManager.ScoreDate, std::vector<double>{3500000000.0});
  // The new mark of an added score is not kept across a launch.
  EXPECT_FALSE(store->highscoreManager.ScoreNew[0]);
  EXPECT_TRUE(state.messages.empty());
}

// One key-length byte, the key, then the content length in two bytes highest first and the
// content: a 300-byte content gives length bytes 1 and 44.
std::string record2(const std::string& key, const std::string& content) {
  return Bytes({static_cast<int>(key.size())}) + key +
         Bytes({static_cast<int>(content.size() >> 8), static_cast<int>(content.size() & 0xFF)}) + content;
}

TEST_F(PreferencesTest, TheFileHoldsEightItemsInTheNarrowestWidth) {
  store->preferences.LaunchCount = 7;
  // 300 bytes is past 255, so the whole file takes two-byte lengths under header 2.
  store->preferences.GameData = std::string(300, 'g');
  store->preferences.Save();
  // The eight items in fixed order: KeyboardHint 0 and an empty name are stored as empty text,
  // booleans as True or False, and an empty score table as its own header byte alone.
  const std::string expected = Bytes({0x02}) + record2("LaunchCount", "7") + record2("Fullscreen", "True") +
                               record2("KeyboardHint", "") + record2("UserName", "") +
                               record2("SoundMute", "False") + record2("GameData", std::string(300, 'g')) +
                               record2("WindowBounds", "") + record2("Scores", Bytes({0x01}));
  EXPECT_EQ(StoreState::ReadPrefFile(), expected);

  store->preferences.Load();
  // The stored 7 plus this launch.
  EXPECT_EQ(store->preferences.LaunchCount, 8);
  EXPECT_EQ(store->preferences.KeyboardHint, 0);
  EXPECT_EQ(store->preferences.UserName, "");
  // The stored empty table replaces the five defaults.
  EXPECT_TRUE(store->highscoreManager.ScoreName.empty());
}

// The motion choice is an item added after the eight: written only when
// it is not to follow the desktop, so a file of the defaults stays as it
// was, and a file without it, or with a value it does not know, follows
// the desktop.
TEST_F(PreferencesTest, TheMotionChoiceIsAnItemOnlyWhenItIsNotToFollowTheDesktop) {
  // The same eight items in the one-byte form, as Save writes them when every content fits.
  const std::string eightItems = Bytes({0x01}) + Record1("LaunchCount", "1") + Record1("Fullscreen", "True") +
                                 Record1("KeyboardHint", "") + Record1("UserName", "") +
                                 Record1("SoundMute", "False") + Record1("GameData", "") +
                                 Record1("WindowBounds", "") + Record1("Scores", Bytes({0x01}));
  struct Case {
    MotionChoice choice;
    std::string file;
  };
  const Case cases[] = {
      {MotionChoice::FollowDesktop, eightItems},
      {MotionChoice::Reduce, eightItems + Record1("Motion", "reduce")},
      {MotionChoice::Full, eightItems + Record1("Motion", "full")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    Reset();
    store->preferences.LaunchCount = 1;
    store->preferences.Motion = c.choice;
    store->preferences.Save();
    EXPECT_EQ(StoreState::ReadPrefFile(), c.file);
    Relaunch();
    store->preferences.Load();
    EXPECT_EQ(store->preferences.Motion, c.choice);
  }

  // Empty text, a capitalised value, an unknown word and a number all fall back to following the
  // desktop, without a message.
  for (const char* other : {"", "Reduce", "none", "1"}) {
    SCOPED_TRACE(other);
    Reset();
    StoreState::WritePrefFile(eightItems + Record1("Motion", other));
    store->preferences.Load();
    EXPECT_EQ(store->preferences.Motion, MotionChoice::FollowDesktop);
  }
  EXPECT_TRUE(state.messages.empty());
}

TEST_F(PreferencesTest, MissingItemsTakeTheirDefaults) {
  struct Case {
    const char* what;
    std::string file;
    bool fullscreen;
    bool mute;
  };
  // Fullscreen is on when not stored, and a stored one is on only for the text True that Save
  // writes: true in small letters reads as off. SoundMute is off when not stored.
  const Case cases[] = {
      {"no Fullscreen", storedFile({{"LaunchCount", 2}}), true, false},
      {"Fullscreen false", storedFile({{"Fullscreen", false}}), false, false},
      {"Fullscreen in other text", storedFile({{"Fullscreen", "true"}}), false, false},
      {"no SoundMute", storedFile({{"Fullscreen", true}}), true, false},
      {"SoundMute true", storedFile({{"SoundMute", true}}), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    StoreState::WritePrefFile(c.file);
    store->preferences.Load();
    EXPECT_EQ(store->preferences.Fullscreen, c.fullscreen);
    EXPECT_EQ(store->preferences.SoundMute, c.mute);
  }
  EXPECT_TRUE(state.messages.empty());
}

TEST_F(PreferencesTest, FilesWithoutItemsLoadDefaults) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> messages;
  };
  // An empty file and a lone header byte hold no items and give defaults silently; a first byte
  // that is no known header is reported as a number, 3 here and 60 for the text's opening '<'.
  const Case cases[] = {
      {"empty file", "", {}},
      {"a single byte 02", Bytes({0x02}), {}},
      {"header 3", Bytes({0x03}) + Record1("LaunchCount", "9"), {"Critical err: Input Format unknown: 3"}},
      {"text", "<launchcount>9</launchcount>", {"Critical err: Input Format unknown: 60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    state.messages.clear();
    StoreState::WritePrefFile(c.file);
    store->preferences.Load();
    expectDefaults(store.get());
    EXPECT_EQ(state.messages, c.messages);
  }
}

TEST_F(PreferencesTest, AFileCutShortKeepsTheItemsBeforeTheCut) {
  // The score table is a nested list of one item holding the name and level items.
  const std::string scores = Bytes({0x01}) + Record1("e", Bytes({0x01}) + Record1("n", "Ann") + Record1("l", "9"));
  const std::string file = storedFile({{"LaunchCount", 4},
                                       {"Fullscreen", false},
                                       {"KeyboardHint", 5},
                                       {"UserName", "Bo"},
                                       {"SoundMute", true},
                                       {"GameData", "gd"},
                                       {"WindowBounds", "main 1 2 3 4"},
                                       {"Scores", scores}});
  // The offset of the Fullscreen record's key-length byte, one before its key.
  const size_t fullscreenAt = file.find("Fullscreen") - 1;
  const size_t userNameAt = file.find("UserName") - 1;
  struct Case {
    const char* what;
    size_t length;
    int32_t launchCount;
    bool fullscreen;
    int32_t keyboardHint;
    std::string userName;
    size_t scores;
  };
  // Fullscreen's record is one key-length byte, ten key bytes, one content-length byte and five
  // bytes of False, 17 in all, so +11 ends after the key and +18 one byte past the record. A cut
  // after the first record gives a count of 5, the stored 4 plus this launch; a cut inside the
  // scores keeps the five defaults.
  const Case cases[] = {
      {"inside the first key", 5, 1, true, 0, "", 5},
      {"inside the Fullscreen key", fullscreenAt + 4, 5, true, 0, "", 5},
      {"after the Fullscreen key", fullscreenAt + 11, 5, true, 0, "", 5},
      // One byte of the next record holds back the complete one before it.
      {"one byte into KeyboardHint", fullscreenAt + 18, 5, true, 0, "", 5},
      {"inside the UserName content", userNameAt + 10, 5, false, 5, "", 5},
      {"inside the scores", file.size() - 1, 5, false, 5, "Bo", 5},
      {"whole", file.size(), 5, false, 5, "Bo", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    StoreState::WritePrefFile(file.substr(0, c.length));
    store->preferences.Load();
    EXPECT_EQ(store->preferences.LaunchCount, c.launchCount);
    EXPECT_EQ(store->preferences.Fullscreen, c.fullscreen);
    EXPECT_EQ(store->preferences.KeyboardHint, c.keyboardHint);
    EXPECT_EQ(store->preferences.UserName, c.userName);
    EXPECT_EQ(store->highscoreManager.ScoreName.size(), c.scores);
  }
  EXPECT_TRUE(state.messages.empty());
}

// The count does not wrap past the largest int32_t value.
TEST_F(PreferencesTest, TheLaunchCountStopsAtItsLargestValue) {
  StoreState::WritePrefFile(storedFile({{"LaunchCount", std::numeric_limits<int32_t>::max()}}));
  store->preferences.Load();
  EXPECT_EQ(store->preferences.LaunchCount, std::numeric_limits<int32_t>::max());
}

TEST_F(PreferencesTest, ASaveThatCannotCreateItsFoldersWritesNothing) {
  // The library folder exists, so only the support folder can fail to be made.
  QDir().mkpath(QString::fromStdString(platform::LibraryFolder()));
  // A regular file takes the support folder's path.
  QFile blocker(QString::fromStdString(StoreState::SupportFolder()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();
  store->preferences.Save();
  EXPECT_EQ(StoreState::ReadFile(StoreState::SupportFolder()), "not a folder");
  EXPECT_FALSE(Preferences::GetPrefFile(true).has_value());
  store->preferences.Load();
  expectDefaults(store.get());
  EXPECT_TRUE(state.messages.empty());
}

TEST_F(PreferencesTest, AMissingLibraryFolderIsCreatedBySave) {
  const std::string saved = std::getenv("XDG_DATA_HOME");
  // A data home whose folders do not exist yet, under HOME so it can be removed afterwards.
  const std::string fresh = std::string(std::getenv("HOME")) + "/fresh/data";
  setenv("XDG_DATA_HOME", fresh.c_str(), 1);
  store->preferences.KeyboardHint = 4;
  store->preferences.Save();
  // Looked for before the folder is removed; the expectation waits until the environment is
  // restored.
  const bool written = platform::ItemExists(fresh + "/Application Support/com.larkfen.pemola/preferences");
  QDir(QString::fromStdString(std::string(std::getenv("HOME")) + "/fresh")).removeRecursively();
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
  EXPECT_TRUE(written);
}

}  // namespace
