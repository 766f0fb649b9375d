/*
 * Tests the text form of the window bounds table: entries joined by commas, each a key and four
 * space-separated numbers. The fixture is itself a WindowManager, so tests reach its parallel
 * vectors directly; table() zips them into tuples to compare, and ClearTable empties them by
 * assigning a fresh WindowManager over the base part.
 */
#include "store/WindowManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/StoreState.h"

namespace {

using Entry = std::tuple<std::string, int32_t, int32_t, int32_t, int32_t>;

// The tests work on the fixture's own table, as its members.
class WindowBoundsTextTest : public testing::Test, public WindowManager {
 protected:
  std::vector<Entry> table() const {
    std::vector<Entry> entries;
    // Takes index i of each of the five vectors, walking sKey's length.
    for (size_t i = 0; i < sKey.size(); ++i) entries.emplace_back(sKey[i], iLeft[i], iTop[i], iWidth[i], iHeight[i]);
    return entries;
  }

  void ClearTable() { static_cast<WindowManager&>(*this) = WindowManager(); }

  StoreState state;
};

TEST_F(WindowBoundsTextTest, WritesEveryEntryInTableOrder) {
  EXPECT_EQ(WindowBoundsString(), "");
  WindowBoundsFromString("main 120 80 600 400");
  EXPECT_EQ(WindowBoundsString(), "main 120 80 600 400");
  sKey.push_back("about_box");
  iLeft.push_back(-1440);
  iTop.push_back(0);
  iWidth.push_back(7);
  iHeight.push_back(2147483647);
  EXPECT_EQ(WindowBoundsString(), "main 120 80 600 400,about_box -1440 0 7 2147483647");
}

TEST_F(WindowBoundsTextTest, ReadsBackTheTableItWrote) {
  WindowBoundsFromString("main 120 80 600 400,main -5 -6 0 0,x_y 1 2 3 4");
  const auto written = table();
  const std::string text = WindowBoundsString();
  ClearTable();
  WindowBoundsFromString(text);
  EXPECT_EQ(table(), written);
  EXPECT_EQ(written.size(), 3u);
}

TEST_F(WindowBoundsTextTest, ReadingAppendsAndCountsUnreadableNumbersAsZero) {
  struct Case {
    std::string text;
    std::vector<Entry> entries;
  };
  // Missing numbers read 0, text reads 0, 3.7 reads 3, numbers past the fourth are dropped, a
  // doubled space makes an empty piece read as 0 that pushes the rest along, a value past
  // int32_t's range stops at its largest, and a trailing comma adds an empty entry.
  const Case cases[] = {
      {"", {}},
      {"main", {{"main", 0, 0, 0, 0}}},
      {"main 1 2", {{"main", 1, 2, 0, 0}}},
      {"main x 2 3.7 -4", {{"main", 0, 2, 3, -4}}},
      {"main 1 2 3 4 5 6", {{"main", 1, 2, 3, 4}}},
      {"main 1  2 3 4", {{"main", 1, 0, 2, 3}}},
      {"main 99999999999 0 0 0", {{"main", 2147483647, 0, 0, 0}}},
      {"a 1 1 1 1,", {{"a", 1, 1, 1, 1}, {"", 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClearTable();
    WindowBoundsFromString(c.text);
    EXPECT_EQ(table(), c.entries);
  }
  ClearTable();
  WindowBoundsFromString("main 1 2 3 4");
  // Reading appends, so a key read twice has two entries.
  WindowBoundsFromString("main 5 6 7 8");
  EXPECT_EQ(table(), (std::vector<Entry>{{"main", 1, 2, 3, 4}, {"main", 5, 6, 7, 8}}));
}

}  // namespace
