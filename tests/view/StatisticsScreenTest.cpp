// The statistics screen: what it says with no history, with none yet and
// with a few games; its figures where they belong; every text within the
// view at the smallest window and at 3840 x 2160; and the kept picture
// drawn anew when the figures change.
#include "view/StatisticsScreen.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/DrawingFixture.h"
#include "support/RecordingSurface.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"

namespace {

// Three games over two days: levels 3 and 5 on the first, 2 on the second;
// the circle asked four times and once taken for a square, the square
// twice and never mistaken.
HistoryStatistics ThreeGames() {
  HistoryStatistics s;
  s.recentGames = {{1, 3, 100, 5, 4.0, 2}, {2, 5, 100, 5, 4.0, 2}, {3, 2, 101, 2, 2.0, 1}};
  s.gamesAtLevel = {0, 1, 1, 0, 1};
  s.medianLevel = 3;
  s.bestLevel = 5;
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Circle - 1] = 3;
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Square - 1] = 1;
  s.confusion[ShapeCode::Square - 1][ShapeCode::Square - 1] = 2;
  s.answerTimes = {{1, 3, 1500}, {2, 2, 2250}, {4, 1, 3000}};
  s.gamesPlayed = 3;
  s.playedMs = 125000;
  s.daysPlayed = 2;
  s.currentRun = 2;
  s.longestRun = 2;
  return s;
}

class StatisticsScreenTest : public DrawingTest {
 protected:
  StatisticsScreenTest() { game.ViewMode = ViewModes::Statistics; }

  Drawing Draw(const std::optional<HistoryStatistics>& statistics, int w = 1280, int h = 800) {
    Recording rec(w, h);
    ScreenLayout layout;
    ScreenPictures pictures;
    GameScreen::Draw(game, store.highscoreManager, 0, layout, pictures, rec.g, statistics);
    EXPECT_GT(layout.HeaderHeight, 0) << "the bar is the screen's header";
    return rec.drawing();
  }

  static bool Shows(const Drawing& d, const std::string& text) { return d.Find(text) != nullptr; }
};

}  // namespace

TEST_F(StatisticsScreenTest, EachStateSaysWhatItIs) {
  struct Case {
    const char* state;
    std::optional<HistoryStatistics> statistics;
    const char* line;
  };
  const Case cases[] = {
      {"unreadable", std::nullopt, "Your history cannot be read just now."},
      {"no game yet", HistoryStatistics{}, "No game yet: play one, and your progress shows here."},
      {"three games", ThreeGames(),
       "3 games played in 2 min  \u00b7  days in a row: 2 days now, 2 days at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const Drawing d = Draw(c.statistics);
    EXPECT_TRUE(Shows(d, "Statistics")) << "the bar's title";
    EXPECT_TRUE(Shows(d, c.line));
    EXPECT_EQ(Shows(d, "Levels reached in all games"), c.statistics && !c.statistics->Empty()) << "no empty axes";
  }
}

TEST_F(StatisticsScreenTest, FiguresStandWhereTheyBelong) {
  const Drawing d = Draw(ThreeGames());
  for (const char* text : {"Level of the last 3 games", "up to level 5", "median 3", "best 5", "level 5",
                           "Average answer time by level", "up to 3.0 s", "level 4", "best of the day",
                           "average of the day"})
    EXPECT_TRUE(Shows(d, text)) << text;
  // The error rate per shape: a quarter of the circles were taken for
  // something else, no square was, and the shapes never asked show none.
  const std::vector<std::string> rates = d.TextsIn(0xD6FFD3);
  EXPECT_NE(std::find(rates.begin(), rates.end(), "25%"), rates.end());
  EXPECT_NE(std::find(rates.begin(), rates.end(), "0%"), rates.end());
  const DrawnText* circleRight = nullptr;
  const DrawnText* circleAsSquare = nullptr;
  for (const DrawnText& t : d.texts) {
    if (t.text == "3" && t.colour == 0xEEEEEE) circleRight = &t;
    if (t.text == "1" && t.colour == 0xEEEEEE) circleAsSquare = &t;
  }
  ASSERT_TRUE(circleRight && circleAsSquare);
  EXPECT_DOUBLE_EQ(circleRight->y, circleAsSquare->y) << "one row: the circle's";
  EXPECT_GT(circleRight->x, circleAsSquare->x) << "the square's column comes first";
}

TEST_F(StatisticsScreenTest, EveryTextStaysWithinTheView) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{200, 300}, Size{600, 400}, Size{3840, 2160}}) {
    SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
    const Drawing d = Draw(ThreeGames(), size.w, size.h);
    for (const DrawnText& t : d.texts) {
      EXPECT_GE(t.x, 0) << t.text;
      EXPECT_LE(t.x + t.width, size.w + 0.5) << t.text;
      EXPECT_LE(t.y, size.h) << t.text;
    }
  }
}

TEST_F(StatisticsScreenTest, TheKeptPictureFollowsTheFigures) {
  ScreenLayout layout;
  ScreenPictures pictures;
  auto view = platform::Picture::Create(600, 400);
  GameScreen::Draw(game, store.highscoreManager, 0, layout, pictures, view->Graphics(), ThreeGames());
  HistoryStatistics more = ThreeGames();
  more.gamesPlayed = 4;
  more.recentGames.push_back({4, 9, 101, 9, 5.5, 2});
  auto kept = platform::Picture::Create(600, 400);
  GameScreen::Draw(game, store.highscoreManager, 0, layout, pictures, kept->Graphics(), more);
  ScreenLayout freshLayout;
  ScreenPictures freshPictures;
  auto fresh = platform::Picture::Create(600, 400);
  GameScreen::Draw(game, store.highscoreManager, 0, freshLayout, freshPictures, fresh->Graphics(), more);
  int differing = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) differing += kept->Pixel(x, y) != fresh->Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(StatisticsPlayTimeTest, InWords) {
  struct Case {
    int64_t ms;
    const char* words;
  };
  for (const Case c : {Case{0, "0 s"}, Case{40999, "40 s"}, Case{12 * 60000, "12 min"},
                       Case{(3 * 60 + 7) * 60000 + 59000, "3 h 07 min"}, Case{-5, "0 s"}})
    EXPECT_EQ(StatisticsScreen::PlayTime(c.ms), c.words) << c.ms;
}

// In a language written from right to left the captions, the summary and
// the legend start at the right; the axes keep level 1 at the left.
TEST_F(StatisticsScreenTest, RightToLeftStartsTheTextsAtTheRight) {
  const Drawing ltr = Draw(ThreeGames());
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  const Drawing rtl = Draw(ThreeGames());
  QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
  for (const char* text : {"Levels reached in all games", "best of the day"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(ltr.Find(text) && rtl.Find(text));
    EXPECT_GT(rtl.Find(text)->x, ltr.Find(text)->x + 50);
  }
  EXPECT_GT(rtl.Find("best of the day")->x, rtl.Find("average of the day")->x);
  EXPECT_EQ(rtl.Find("level 1")->x, ltr.Find("level 1")->x);
}
