/*
 * Tests the high-score table by deriving the fixture from HighscoreManager, so each test calls
 * AddScore, LoadScores, GetScores and IsAHighscore on itself and reads the parallel ScoreName,
 * ScoreLevel, ScoreDate and ScoreNew vectors directly. AddScore keeps the table ascending by level
 * at 20 entries at most, and only the latest added entry is marked new; the mark is not stored.
 * Stored tables here are a header byte followed by one "e" record per entry, and damaged ones are
 * read as far as they go.
 */
#include "store/HighscoreManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "store/KeyList.h"
#include "support/Bytes.h"
#include "support/StoreState.h"

namespace {

using Entry = std::tuple<std::string, int32_t, double, bool>;

// The sizes asserted below fix the framing: 33 = 1 header byte + the 29-byte entry + 3 bytes
// around it as the "e" record.
const std::string TibbyEntry = Bytes({0x01}) + Record1("n", "Tibby W.") + Record1("l", "7") + Record1("d", "3500000000");
const std::string TibbyTable = Bytes({0x01}) + Record1("e", TibbyEntry);

// The tests work on the fixture's own table, as its members.
class HighscoreManagerTest : public testing::Test, public HighscoreManager {
 protected:
  // Zips the parallel vectors into tuples so a whole table compares in one EXPECT_EQ.
  std::vector<Entry> table() const {
    std::vector<Entry> entries;
    for (size_t i = 0; i < ScoreName.size(); ++i)
      entries.emplace_back(ScoreName[i], ScoreLevel[i], ScoreDate[i], ScoreNew[i]);
    return entries;
  }

  // A full table with levels 5, 10, 11, ..., 28.
  void fillTable() {
    AddScore("lowest", 5, 0);
    // Levels 10 to 28 add 19 entries to the one at 5, filling the table to 20.
    for (int32_t level = 10; level < 29; ++level) AddScore("p" + std::to_string(level), level, 100.0 * level);
    ASSERT_EQ(ScoreName.size(), 20u);
  }

  // Assigns a fresh manager to the base part only, emptying the table while the fixture's state
  // member stays.
  void ClearTable() { static_cast<HighscoreManager&>(*this) = HighscoreManager(); }

  StoreState state;
};

TEST_F(HighscoreManagerTest, StoredStringOfTheWorkedExample) {
  ASSERT_EQ(TibbyEntry.size(), 29u);
  ASSERT_EQ(TibbyTable.size(), 33u);
  AddScore("Tibby W.", 7, 3500000000.0);
  EXPECT_EQ(GetScores(), TibbyTable);

  ClearTable();
  LoadScores(TibbyTable);
  EXPECT_EQ(table(), (std::vector<Entry>{{"Tibby W.", 7, 3500000000.0, false}}));
  EXPECT_TRUE(state.messages.empty());
}

TEST_F(HighscoreManagerTest, AnEmptyTableIsStoredAsTheHeaderAlone) {
  EXPECT_EQ(GetScores(), Bytes({0x01}));
}

TEST_F(HighscoreManagerTest, FirstStartGivesTheDefaultTable) {
  LoadScores("");
  const std::vector<Entry> expected = {{"D. Quennell ", 2, 0, false},
                                       {"Marika V.", 6, 0, false},
                                       {"Benedek R.", 16, 0, false},
                                       {"Tibby W.", 22, 0, false},
                                       {"Elmond J.", 31, 0, false}};
  EXPECT_EQ(table(), expected);
}

TEST_F(HighscoreManagerTest, AnyValueQualifiesWhileTheTableIsNotFull) {
  // The five default entries leave the table short of 20, so even negative values qualify.
  LoadScores("");
  for (const int32_t value : {-5, 0, 1, 2, 100}) EXPECT_TRUE(IsAHighscore(value)) << value;
}

TEST_F(HighscoreManagerTest, AFullTableTakesOnlyResultsAboveItsLowest) {
  fillTable();
  // A full table must be beaten strictly: 5 equals the lowest and does not qualify.
  EXPECT_FALSE(IsAHighscore(4));
  EXPECT_FALSE(IsAHighscore(5));
  EXPECT_TRUE(IsAHighscore(6));

  // Level 7 lands between 5 and 10; trimming back to 20 then drops the old lowest, so the new
  // entry becomes the first.
  AddScore("new", 7, 1.0);
  ASSERT_EQ(ScoreName.size(), 20u);
  EXPECT_EQ(ScoreLevel.front(), 7);
  EXPECT_EQ(ScoreName.front(), "new");
  EXPECT_TRUE(ScoreNew.front());
  EXPECT_EQ(std::count(ScoreNew.begin(), ScoreNew.end(), true), 1);
  EXPECT_TRUE(std::is_sorted(ScoreLevel.begin(), ScoreLevel.end()));
}

TEST_F(HighscoreManagerTest, AResultBelowAFullTableIsAddedAndTrimmedAway) {
  fillTable();
  // AddScore inserts without checking IsAHighscore; the trim then removes the new entry itself,
  // leaving no mark.
  AddScore("too low", 1, 0);
  EXPECT_EQ(ScoreName.size(), 20u);
  EXPECT_EQ(ScoreName.front(), "lowest");
  EXPECT_EQ(std::count(ScoreNew.begin(), ScoreNew.end(), true), 0);
}

TEST_F(HighscoreManagerTest, OnlyTheLatestEntryIsMarked) {
  AddScore("first", 10, 0);
  AddScore("second", 3, 0);
  EXPECT_EQ(table(), (std::vector<Entry>{{"second", 3, 0, true}, {"first", 10, 0, false}}));
}

TEST_F(HighscoreManagerTest, EqualLevelsKeepTheOlderEntryLower) {
  AddScore("older", 8, 0);
  AddScore("newer", 8, 0);
  EXPECT_EQ(ScoreName, (std::vector<std::string>{"older", "newer"}));
}

TEST_F(HighscoreManagerTest, StoredTableReadsBackWithoutMarks) {
  AddScore("", 3, 0);
  AddScore("Ann <3", 12, 3456789012.0);
  AddScore("Zoë", 40, 3500000000.5);
  const std::string stored = GetScores();
  const auto before = table();

  ClearTable();
  LoadScores(stored);
  ASSERT_EQ(ScoreName.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(ScoreName[i], std::get<0>(before[i]));
    EXPECT_EQ(ScoreLevel[i], std::get<1>(before[i]));
    EXPECT_EQ(ScoreDate[i], std::get<2>(before[i]));
    EXPECT_FALSE(ScoreNew[i]);
  }
}

TEST_F(HighscoreManagerTest, LoadingKeepsTheStoredOrderAndTheLast20) {
  KeyList stored;
  stored.BinaryFormat = true;
  stored.OptimizeBinaryLengthData = true;
  // Stored levels fall from 100 to 76; loading keeps the last 20, p5 to p24, without sorting them.
  for (int32_t i = 0; i < 25; ++i) {
    KeyList entry;
    entry.BinaryFormat = true;
    entry.OptimizeBinaryLengthData = true;
    entry.AddItem("n", "p" + std::to_string(i));
    entry.AddItem("l", 100 - i);
    entry.AddItem("d", 0.0);
    stored.AddItem("e", entry.GetData());
  }
  LoadScores(stored.GetData());
  ASSERT_EQ(ScoreName.size(), 20u);
  EXPECT_EQ(ScoreName.front(), "p5");
  EXPECT_EQ(ScoreLevel.front(), 95);
  EXPECT_EQ(ScoreName.back(), "p24");
  // Unsorted as stored: the first entry decides, though others are lower.
  EXPECT_FALSE(IsAHighscore(95));
  EXPECT_TRUE(IsAHighscore(96));
}

TEST_F(HighscoreManagerTest, DamagedStoredTablesAreReadAsFarAsTheyGo) {
  struct Case {
    const char* what;
    std::string stored;
    std::vector<Entry> entries;
  };
  // Cutting the entry at 20 of its 29 bytes keeps its name and level but loses the date; an entry
  // with no items becomes an empty one.
  const Case cases[] = {
      {"entry without items", Bytes({0x01}) + Record1("e", Bytes({0x01})), {{"", 0, 0, false}}},
      {"entry cut short", Bytes({0x01}) + Record1("e", TibbyEntry.substr(0, 20)), {{"Tibby W.", 7, 0, false}}},
      {"table cut inside its second entry",
       (TibbyTable + Record1("e", TibbyEntry)).substr(0, 40),
       {{"Tibby W.", 7, 3500000000.0, false}}},
      {"other keys only", Bytes({0x01}) + Record1("x", TibbyEntry), {}},
      {"text holding <e>", "<e>" + TibbyEntry + "</e>", {}},
      {"text with an open <e>", "<x>y</x><e>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    LoadScores(c.stored);
    EXPECT_EQ(table(), c.entries);
  }
}

}  // namespace

// A name that looks like markup must not make the stored table read as
// the text form, which holds no entries: the whole table would be lost.
TEST_F(HighscoreManagerTest, NamesThatLookLikeTagsKeepTheTable) {
  // Each tag-like name must come back after the round trip, behind Ann at level 4.
  for (const std::string name : {"<b>x</b>", "<e>1</e>", "<a></a>"}) {
    ClearTable();
    AddScore(name, 9, 0);
    AddScore("Ann", 4, 0);
    const std::string stored = GetScores();
    ClearTable();
    LoadScores(stored);
    EXPECT_EQ(ScoreName, (std::vector<std::string>{"Ann", name})) << name;
  }
}
