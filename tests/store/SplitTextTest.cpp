// Stored lists are cut at their separators with every piece kept, empty
// ones too: the readers count on the places of the pieces.
#include "store/SplitText.h"

#include <gtest/gtest.h>

TEST(SplitTextTest, KeepsEveryPieceInItsPlace) {
  using Pieces = std::vector<std::string>;
  struct Case {
    const char* text;
    Pieces pieces;
  };
  for (const Case& c : {Case{"", {""}}, Case{"a", {"a"}}, Case{"a,,b", {"a", "", "b"}}, Case{",", {"", ""}},
                        Case{"main 1 2,x", {"main 1 2", "x"}}}) {
    EXPECT_EQ(SplitText(c.text, ','), c.pieces) << '"' << c.text << '"';
  }
}
