// Each screen as a screen reader reads it, on a 600 x 400 view drawn with
// text 18 high at size 15 (header 22, board 278 at 161, 24, selector row
// from 161, 300 to 439, 400): the header's buttons and title, the board's
// cells through a level, the selector row, the pause screen, the about
// text and the highscore rows; and presses of the buttons.
#include "view/AccessibleParts.h"

#include <gtest/gtest.h>

#include "support/DrawingFixture.h"
#include "view/AboutScreen.h"
#include "view/ToPixels.h"

namespace {

using Node = platform::AccessibleNode;
using Role = platform::AccessibleNode::Role;
using Rect = platform::Canvas::Rect;

class AccessiblePartsTest : public DrawingTest {
 protected:
  // Renders first so that shown.Layout holds this frame's positions; Describe reads them for the
  // same 600 x 400 view.
  Node Read() {
    Render();
    return AccessibleParts::Describe(game, store.highscoreManager, statistics, shown.Layout, 600, 400);
  }
  // A missing key records a failure and hands back the parent itself. The test then goes on, and
  // its later checks fail against the parent instead of crashing.
  static const Node& Child(const Node& parent, const std::string& key) {
    for (const Node& child : parent.children)
      if (child.key == key) return child;
    ADD_FAILURE() << "no part " << key << " in " << parent.name;
    return parent;
  }
  static std::vector<std::string> Names(const Node& parent) {
    std::vector<std::string> names;
    for (const Node& child : parent.children) names.push_back(child.name);
    return names;
  }
  // Empty unless a test sets it; the statistics screen reads empty as a history that cannot be
  // read.
  std::optional<HistoryStatistics> statistics;

  // The target is set after DoBlankout so that the cell asked is always the same one, whatever
  // DoBlankout chose.
  void Blankout() {
    game.DoBlankout();
    game.BlankoutTargetPiece = 5;  // column 2, row 2: a triangle
  }
};

}  // namespace

TEST_F(AccessiblePartsTest, TheHeaderNamesItsButtonsAndTheLevelWithTheCountdown) {
  const Node screen = Read();
  EXPECT_EQ(screen.name, "Pemola");
  // The order here is the reading order, and it is checked exactly. The title, at index 2, is
  // named by the level, so only the four buttons are checked by name.
  const std::vector<std::string> keys = {"help", "highscores", "title", "reload", "new", "board", "shapes"};
  ASSERT_EQ(screen.children.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(screen.children[i].key, keys[i]);
  EXPECT_EQ(Names(screen)[0], "Help");
  EXPECT_EQ(Names(screen)[1], "Highscores");
  EXPECT_EQ(Names(screen)[3], "Reload");
  EXPECT_EQ(Names(screen)[4], "New");
  for (const char* button : {"help", "highscores", "reload", "new"})
    EXPECT_EQ(Child(screen, button).role, Role::Button) << button;
  EXPECT_EQ(Child(screen, "new").shortcut, "Ctrl+N");
  // The New button runs from its edge to the view's right edge, the
  // reload button is one bar height wide left of it.
  const ScreenLayout& s = shown.Layout;
  // Example: the New button starts at ButtonNewX and reaches 600, and each header button is 22
  // high, the header's height.
  EXPECT_EQ(Child(screen, "new").rect, (Rect{s.ButtonNewX, 0, 600 - s.ButtonNewX, 22}));
  EXPECT_EQ(Child(screen, "reload").rect, (Rect{s.ButtonNewX - 22, 0, 22, 22}));
  EXPECT_EQ(Child(screen, "help").rect, (Rect{0, 0, s.ButtonHelpX, 22}));
}

TEST_F(AccessiblePartsTest, TheTitleTellsTheLevelAndTheSecondsLeft) {
  struct Case {
    int32_t score, countDown;
    bool paused;
    const char* title;
  };
  // The level is the score plus one, so a score of 2 reads as "Level 3". A single second takes the
  // singular. At a countdown of 0 the blankout has begun, and the title keeps only the level.
  const Case cases[] = {
      {0, 5, false, "Level 1, 5 seconds left"},
      {2, 1, false, "Level 3, 1 second left"},
      {2, 4, true, "Level 3, paused, 4 seconds left"},
      {9, 0, false, "Level 10"},
  };
  for (const Case& c : cases) {
    // A new game for each case, so a pause left by an earlier case does not carry over.
    game.NewGame(false);
    game.Score = c.score;
    game.CountDown = c.countDown;
    if (c.paused) game.TimerPause();
    if (c.countDown == 0) game.DoBlankout();
    EXPECT_EQ(AccessibleParts::LevelTitle(game), c.title);
  }
}

TEST_F(AccessiblePartsTest, DuringTheCountdownTheCellsAreNamedByTheirShapesAndTheSelectorWaits) {
  const Node screen = Read();
  const Node& board = Child(screen, "board");
  EXPECT_EQ(board.role, Role::Table);
  EXPECT_EQ(board.name, "Board, 4 by 4");
  EXPECT_EQ(board.rect, (Rect{161, 24, 278, 278}));
  ASSERT_EQ(board.children.size(), 16u);
  // Cells are listed row by row, so index 6 on a 4-wide board is row 1, column 2 counted from 0.
  // The name counts from 1.
  const Node& cell = board.children[6];  // row 2, column 3
  EXPECT_EQ(cell.name, "row 2, column 3: diamond");
  EXPECT_EQ(cell.role, Role::Cell);
  EXPECT_EQ(cell.row, 1);
  EXPECT_EQ(cell.column, 2);
  EXPECT_EQ(cell.rect, (Rect{161 + 139, 24 + 71, 68, 68}));

  const Node& shapes = Child(screen, "shapes");
  EXPECT_EQ(Names(shapes), (std::vector<std::string>{"1: square", "2: circle"}));
  // Selector parts are disabled while the countdown runs.
  EXPECT_FALSE(shapes.children[0].enabled);
  // The 278-wide selector row is split into two halves of 139, one for each allowed shape: 161 +
  // 139 = 300.
  EXPECT_EQ(shapes.children[0].rect, (Rect{161, 300, 139, 100}));
  EXPECT_EQ(shapes.children[1].rect, (Rect{300, 300, 139, 100}));
}

TEST_F(AccessiblePartsTest, InTheBlankoutOnlyTheMarkedCellIsAskedForAndTheSelectorAnswers) {
  Blankout();
  const Node screen = Read();
  const Node& board = Child(screen, "board");
  // Index 5 is the cell that Blankout marks: row 1, column 1 counted from 0.
  EXPECT_EQ(board.children[5].name, "row 2, column 2: which shape was here?");
  for (size_t i = 0; i < board.children.size(); ++i) {
    if (i != 5) {
      // Only the text from the colon on is compared, so every other cell must read as empty,
      // whatever its row and column.
      EXPECT_EQ(board.children[i].name.substr(board.children[i].name.find(':')), ": empty") << i;
    }
  }
  EXPECT_TRUE(Child(screen, "shapes").children[1].enabled);
  EXPECT_EQ(Child(screen, "title").name, "Level 1");
}

TEST_F(AccessiblePartsTest, ALostGameShowsTheShapesAgainAndTheCellThatWasAsked) {
  Blankout();
  // Selector part 0 is the square. Answering it where a triangle stood loses the game.
  game.ClickSelector(0);  // square; a triangle stood there
  const Node screen = Read();
  const Node& board = Child(screen, "board");
  EXPECT_EQ(board.children[5].name, "row 2, column 2: triangle, the cell asked");
  EXPECT_EQ(board.children[0].name, "row 1, column 1: square");
  // Once the game is lost, the selector is disabled again.
  EXPECT_FALSE(Child(screen, "shapes").children[0].enabled);
}

TEST_F(AccessiblePartsTest, APausedGameShowsThePauseWordsInsteadOfBoardAndSelector) {
  game.TimerPause();
  const Node screen = Read();
  // While paused, the board and the selector are replaced by a single "paused" part, and the title
  // says paused.
  EXPECT_EQ(Names(screen), (std::vector<std::string>{"Help", "Highscores", "Level 1, paused, 5 seconds left",
                                                      "Reload", "New", "Paused"}));
  EXPECT_EQ(Child(screen, "paused").description, "Click or press P to Resume");
}

TEST_F(AccessiblePartsTest, TheAboutScreenReadsItsTitleAndHelpWithABackButton) {
  game.ToggleAbout();
  const Node screen = Read();
  EXPECT_EQ(screen.name, "About Pemola");
  const std::vector<std::string> names = Names(screen);
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(names[0], "Back to the game");
  EXPECT_EQ(names[1], "Pemola");
  EXPECT_EQ(names[3], AboutScreen::MakerLine);
  EXPECT_EQ(names[4], "How to Play");
  EXPECT_EQ(names[7], "Use Space Bar to skip the countdown or load a new board of the same level.");
  // The title block lies above the rule, the help below it.
  const int rule = shown.Layout.AboutRuleY;
  EXPECT_GT(rule, 0);
  // The title part spans the full width from the top down to the rule; the first paragraph runs
  // from the rule to the bottom.
  EXPECT_EQ(Child(screen, "title").rect, (Rect{0, 0, 600, rule}));
  EXPECT_EQ(Child(screen, "p1").rect, (Rect{0, rule, 600, 400 - rule}));
}

TEST_F(AccessiblePartsTest, TheHighscoreRowsReadBestFirstAndRowsNotDrawnHaveNoPlace) {
  // An empty string loads a fresh table, and Tess is added to it at level 30.
  store.highscoreManager.LoadScores("");
  store.highscoreManager.AddScore("Tess", 30, 0);
  game.ToggleHighscore();
  const Node screen = Read();
  EXPECT_EQ(screen.name, "Highscores");
  const Node& rows = Child(screen, "rows");
  // Every row of the table is described, including rows that are not drawn.
  const size_t n = store.highscoreManager.ScoreName.size();
  ASSERT_EQ(rows.children.size(), n);
  EXPECT_EQ(rows.children[0].role, Role::ListItem);
  EXPECT_EQ(rows.children[0].name.rfind("1. ", 0), 0u);
  const Node* tess = nullptr;
  for (const Node& row : rows.children)
    if (row.name.find("Tess") != std::string::npos) tess = &row;
  ASSERT_NE(tess, nullptr);
  EXPECT_NE(tess->name.find(", level 30"), std::string::npos);
  EXPECT_NE(tess->name.find(", new"), std::string::npos);
  const ScreenLayout& s = shown.Layout;
  EXPECT_EQ(rows.children[0].rect.y, s.HeaderHeight);
  EXPECT_EQ(rows.children[1].rect.y, ToPixels(s.HeaderHeight + s.HighscoreRowHeight));
  for (size_t k = 0; k < n; ++k)
    EXPECT_EQ(rows.children[k].rect.width > 0, int32_t(k) < s.HighscoreRowsDrawn) << k;
}

TEST_F(AccessiblePartsTest, PressesGoThroughTheCommandsOfTheirButtons) {
  AccessibleParts::Press(commands, "help");
  EXPECT_EQ(game.ViewMode, ViewModes::About);
  AccessibleParts::Press(commands, "back");
  EXPECT_EQ(game.ViewMode, ViewModes::Game);
  AccessibleParts::Press(commands, "highscores");
  EXPECT_EQ(game.ViewMode, ViewModes::Highscore);
  AccessibleParts::Press(commands, "highscores");

  // A shape answers only in the blankout, as a press in the row does.
  AccessibleParts::Press(commands, "shapes/2");
  EXPECT_FALSE(game.IsGameOver);
  Blankout();
  AccessibleParts::Press(commands, "shapes/2");  // circle; a triangle stood there
  EXPECT_TRUE(game.IsGameOver);
  EXPECT_EQ(shell.lostGames, 1);
  EXPECT_EQ(store.preferences.KeyboardHint, 0);

  AccessibleParts::Press(commands, "new");
  EXPECT_FALSE(game.IsGameOver);
  EXPECT_FALSE(game.DoingBlankout);
  // A press on the board, or on a shape past the last one, does nothing; no beep is heard.
  AccessibleParts::Press(commands, "board");
  AccessibleParts::Press(commands, "shapes/9");
  EXPECT_EQ(recorders.beeps, 0);
}

TEST_F(AccessiblePartsTest, TheStatisticsInWords) {
  game.ViewMode = ViewModes::Statistics;
  const Node unreadable = Read();
  EXPECT_EQ(unreadable.name, "Statistics");
  // With statistics left empty, the summary says the history cannot be read.
  EXPECT_EQ(Child(unreadable, "summary").name, "Your history cannot be read just now.");
  HistoryStatistics s;
  s.gamesPlayed = 2;
  s.playedMs = 61000;
  s.medianLevel = 4;
  s.bestLevel = 6;
  s.recentGames = {{1, 2, 10, 6, 4, 2}, {2, 6, 10, 6, 4, 2}};
  // Confusion counts are indexed by the shape asked less one, then the shape answered less one.
  // The circle was asked 4 times and answered as a square once, giving 25%. The square was
  // answered right all 5 times, giving 0%. Shapes with no counts read "never asked".
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Circle - 1] = 3;
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Square - 1] = 1;
  s.confusion[ShapeCode::Square - 1][ShapeCode::Square - 1] = 5;
  statistics = s;
  const Node screen = Read();
  EXPECT_EQ(Child(screen, "back").role, Role::Button);
  // The median and the best level are shown as they were set, not computed from recentGames.
  EXPECT_EQ(Child(screen, "levels").name, "Levels reached: median 4, best 6");
  EXPECT_EQ(Child(screen, "shapes").name,
            "Wrong answers when the shape was a square: 0%, circle: 25%, triangle: never asked, "
            "diamond: never asked, octagon: never asked");
  AccessibleParts::Press(commands, "back");
  EXPECT_EQ(game.ViewMode, ViewModes::Game);
}
