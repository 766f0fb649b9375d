// The highscore screen: how many rows fit, best first, the new entry's
// band, and the date column.
#include "view/HighscoreScreen.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>

#include "store/HighscoreManager.h"
#include "support/DrawingFixture.h"
#include "support/RecordingSurface.h"

namespace {

// A table of `count` entries "P0" (worst) to "P<count-1>" (best), with the
// game on the highscore screen.
class HighscoreScreenTest : public DrawingTest {
 protected:
  HighscoreScreenTest() { game.ViewMode = ViewModes::Highscore; }

  void Table(int count, int newIndex = -1) {
    store.highscoreManager.ScoreName.clear();
    store.highscoreManager.ScoreLevel.clear();
    store.highscoreManager.ScoreDate.assign(count, 0);
    store.highscoreManager.ScoreNew.assign(count, false);
    for (int i = 0; i < count; ++i) {
      store.highscoreManager.ScoreName.push_back("P" + std::to_string(i));
      store.highscoreManager.ScoreLevel.push_back(i + 1);
    }
    if (newIndex >= 0) store.highscoreManager.ScoreNew[newIndex] = true;
  }

  // The names drawn, top to bottom.
  static std::vector<const DrawnText*> Names(const Drawing& d) {
    std::vector<const DrawnText*> found;
    for (const DrawnText& t : d.texts)
      if (t.text.size() >= 2 && t.text[0] == 'P' && t.x == 2) found.push_back(&t);
    return found;
  }
};

}  // namespace

TEST_F(HighscoreScreenTest, RowsThatFitBestFirst) {
  struct Case {
    int h, entries;
    int size;          // the text size the rows are drawn at
    int barHeight;
    double firstBaseline, step;
    int rows;          // how many are drawn
  };
  const Case cases[] = {
      // Ten rows need 180 of the 378 below the bar: size 15 stays.
      {400, 10, 15, 22, 22 + 13.5, 18, 10},
      // 600 x 200, twenty rows: size 12 shrinks to 11 and still only 14 fit.
      {200, 20, 11, 18, 18 + 9.9, 13.2, 14},
      // Too short even at 11: six of ten rows.
      {100, 10, 11, 17, 17 + 9.9, 13.2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Table(c.entries);
    Recording rec(600, c.h);
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, rec.g);
    EXPECT_EQ(shown.Layout.HeaderHeight, c.barHeight);
    const auto names = Names(rec.drawing());
    ASSERT_EQ(static_cast<int>(names.size()), c.rows);
    for (int k = 0; k < c.rows; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(names[k]->text, "P" + std::to_string(c.entries - 1 - k));
      EXPECT_EQ(names[k]->pixelSize, c.size);
      EXPECT_NEAR(names[k]->y, c.firstBaseline + k * c.step, 1e-9);
      EXPECT_EQ(names[k]->colour, 0xEEEEEEu);
      // The level at 49% of the width on the same baseline.
      const DrawnText* level = rec.drawing().Find(std::to_string(c.entries - k));
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->x, 294);
      EXPECT_EQ(level->y, names[k]->y);
    }
    const DrawnText* title = rec.drawing().Find("Highscores");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->colour, 0x000000u);  // the shadow first, the white above it
  }
}

TEST_F(HighscoreScreenTest, NewEntryAloneOnTheDarkBandInPaleGreen) {
  Table(10, 7);  // third row from the top
  Recording rec(600, 400);
  GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, rec.g);
  EXPECT_EQ(rec.drawing().TextsIn(0xD6FFD3), (std::vector<std::string>{"P7", "8"}));
  EXPECT_EQ(Names(rec.drawing()).size(), 10u);

  auto screen = Render();
  // Row 3's baseline is 22 + 13.5 + 2 x 18 = 71.5: the band covers rows
  // trunc(71.5 - 13.5 + 1) = 59 for 17 rows, between the lines at 58 and 76.
  std::vector<int> band;
  for (int y = 22; y < 400; ++y)
    if (screen->Pixel(595, y) == 0x202020) band.push_back(y);
  ASSERT_EQ(band.size(), 17u);
  EXPECT_EQ(band.front(), 59);
  EXPECT_EQ(screen->Pixel(595, 58), 0x333333u);
  EXPECT_EQ(screen->Pixel(595, 76), 0x333333u);
  EXPECT_GT(CountOf(*screen, 0, 59, 600, 17, 0xD6FFD3), 0);
  EXPECT_EQ(CountOf(*screen, 0, 22, 600, 59 - 22, 0xD6FFD3), 0);
  EXPECT_EQ(CountOf(*screen, 0, 76, 600, 400 - 76, 0xD6FFD3), 0);
  EXPECT_GT(CountOf(*screen, 0, 22, 600, 378, 0xEEEEEE), 0);
}

TEST_F(HighscoreScreenTest, DateShownOnlyForEntriesThatHaveOne) {
  Table(3);
  store.highscoreManager.ScoreDate[1] = 3.7e9;  // a moment in 2021
  Recording rec(600, 400);
  GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, rec.g);
  std::vector<const DrawnText*> dates;
  for (const DrawnText& t : rec.drawing().texts)
    if (t.x == 450) dates.push_back(&t);
  ASSERT_EQ(dates.size(), 1u);
  EXPECT_EQ(dates[0]->text, platform::Date(3.7e9).ShortDate() + " " + platform::Date(3.7e9).ShortTime());
  EXPECT_EQ(dates[0]->y, Names(rec.drawing())[1]->y);  // P1, the middle row
}

// The screen is kept as a picture between paints; any change to the table
// draws it anew, and a copied screen still gives the bar's height.
TEST_F(HighscoreScreenTest, ScreenCacheFollowsEveryChangeOfTheTable) {
  const std::vector<std::function<void()>> changes = {
      [this] { store.highscoreManager.ScoreName[2] = "Q2"; },
      [this] { store.highscoreManager.ScoreLevel[2] = 9; },
      [this] { store.highscoreManager.ScoreDate[2] = 3.7e9; },
      [this] { store.highscoreManager.ScoreNew[2] = true; },
      [this] { store.highscoreManager.ScoreName.push_back("P5"); store.highscoreManager.ScoreLevel.push_back(6);
           store.highscoreManager.ScoreDate.push_back(0); store.highscoreManager.ScoreNew.push_back(false); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    Table(5);
    auto kept = Render();
    shown.Layout.HeaderHeight = 0;
    changes[i]();
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, kept->Graphics());
    EXPECT_EQ(shown.Layout.HeaderHeight, 22);
    GameInstance fresh;
    fresh.ViewMode = ViewModes::Highscore;
    auto expected = platform::Picture::Create(600, 400);
    ScreenLayout freshScreen;
    ScreenPictures freshScreenPictures;
    GameScreen::Draw(fresh, store.highscoreManager, store.preferences.KeyboardHint, freshScreen, freshScreenPictures, expected->Graphics());
    int differing = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 600; ++x) differing += kept->Pixel(x, y) != expected->Pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// In a language written from right to left the columns mirror: the names
// in the right half, their levels and dates to their left. (Direction Auto
// gives it back to the translations.)
TEST_F(HighscoreScreenTest, RightToLeftPutsTheNamesAtTheRight) {
  Table(3);
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  Recording rec(600, 400);
  GameScreen::Draw(game, store.highscoreManager, 0, shown.Layout, shown.Pictures, rec.g);
  QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
  const DrawnText* name = rec.drawing().Find("P2");
  const DrawnText* level = rec.drawing().Find("3");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(level, nullptr);
  EXPECT_GT(name->x, 300);  // the name column is the right half
  EXPECT_LT(level->x, name->x);
}

// Drawn ahead on the game screen, the highscore screen opens showing the
// table as it is then: the very pixels of drawing it at that moment, also
// when the table changed after it was drawn ahead, drawn ahead again or not.
TEST_F(HighscoreScreenTest, DrawnAheadOnTheGameScreenShowsTheTableAsItIsWhenOpened) {
  FakeCanvas view;  // 600 x 400, as Render draws
  shown.Attach(&view);
  game.ViewMode = ViewModes::Game;
  const auto drawAhead = [this] {
    for (int parts = 0; !shown.DrawAhead(); ++parts) ASSERT_LT(parts, 1000);
  };
  const auto opened = [this] {
    game.ViewMode = ViewModes::Highscore;
    auto picture = Render();
    game.ViewMode = ViewModes::Game;
    return picture;
  };
  const auto expected = [this] {
    GameInstance fresh;
    fresh.ViewMode = ViewModes::Highscore;
    auto picture = platform::Picture::Create(600, 400);
    ScreenLayout layout;
    ScreenPictures pictures;
    GameScreen::Draw(fresh, store.highscoreManager, store.preferences.KeyboardHint, layout, pictures,
                     picture->Graphics());
    return picture;
  };
  struct Step {
    const char* what;
    std::function<void()> before;  // after the drawing ahead, before the opening
    bool drawAheadAgain;
  };
  const Step steps[] = {
      {"as drawn ahead", [] {}, false},
      {"renamed, not drawn ahead again", [this] { store.highscoreManager.ScoreName[1] = "Q1"; }, false},
      {"a new best, drawn ahead again", [this] { store.highscoreManager.ScoreLevel[0] = 99; }, true},
  };
  Table(5);
  Render();  // the view's first frame
  drawAhead();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.before();
    if (step.drawAheadAgain) drawAhead();
    const auto shownTable = opened();
    const auto freshTable = expected();
    int differing = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 600; ++x) differing += shownTable->Pixel(x, y) != freshTable->Pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
  shown.Detach(&view);
}
