// Presses on the header buttons and the selector row, and their tracking.
#include <gtest/gtest.h>

#include "support/FakeShell.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "view/GameCommands.h"
#include "view/GamePresenter.h"

namespace {

// The selector and header of a 600 x 400 view whose text is 18 high at
// size 15; the header button edges are set at round numbers near where
// that view draws them.
class PointerTest : public testing::Test {
 protected:
  PointerTest() {
    shown.Attach(&canvas);
    game.NewGame(false);
    shown.Layout.HeaderHeight = 22;
    shown.Layout.SelectorX = 161;
    shown.Layout.SelectorY = 300;
    shown.Layout.SelectorMaxX = 439;
    shown.Layout.ButtonHelpX = 20;
    shown.Layout.ButtonHighscoreX = 41;
    shown.Layout.ButtonReloadX = 530;
    shown.Layout.ButtonNewX = 552;
  }

  // The game commands and the presenter take references to the members above them, so these must
  // stay declared first to be built before them.
  Recorders recorders;
  StoreObjects store;
  FakeCanvas canvas;
  GameInstance game;
  FakeShell shell;
  GameCommands commands{game, store.preferences, shell};
  GamePresenter shown{game, store.preferences, store.highscoreManager, commands};
};

}  // namespace

// Left buttons end below their X: Help is x < 20 and Highscore 20 to 40; right buttons begin one
// past theirs: Reload is 531 to 552 and New above 552. Rows 0 to 21 are the header, row 22 is not,
// and any y above the view still counts.
TEST_F(PointerTest, HitTestColumnsAtTheButtonEdges) {
  struct Case {
    int x, y;
    int32_t button;
  };
  const Case cases[] = {
      {553, 0, HeaderButton::New},        {599, 21, HeaderButton::New},   {552, 0, HeaderButton::Reload},
      {531, 10, HeaderButton::Reload},    {530, 10, HeaderButton::None},  {300, 10, HeaderButton::None},
      {41, 10, HeaderButton::None},       {40, 10, HeaderButton::Highscore}, {20, 10, HeaderButton::Highscore},
      {19, 10, HeaderButton::Help},       {0, 0, HeaderButton::Help},     {553, 22, HeaderButton::None},
      {553, -300, HeaderButton::New},     {5, -1, HeaderButton::Help},
  };
  for (const Case& c : cases) EXPECT_EQ(shown.MouseInButton(c.x, c.y), c.button) << c.x << "," << c.y;
}

TEST_F(PointerTest, SelectorPressesAnswerTheirSlot) {
  struct Case {
    int x, y;
    int slot;  // -1: no answer
  };
  // The selector runs from x 161 up to, not including, 439, and from y 300 down; its 278 width
  // splits at 161 + 139 = 300, so x 299 is slot 0 and x 300 is slot 1.
  const Case cases[] = {{161, 300, 0}, {299, 399, 0}, {300, 300, 1}, {438, 350, 1},
                        {439, 350, -1}, {160, 350, -1}, {200, 299, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    game.NewGame(false);
    game.SkipLevels(5);
    game.DoBlankout();
    // Gives the blanked-out piece the first allowed shape, so slot 0 is the right answer and slot
    // 1 a wrong one that ends the game.
    game.Shape[static_cast<size_t>(game.BlankoutTargetPiece)] = game.AllowedShapes[0];
    const int lost = shell.lostGames;
    EXPECT_FALSE(shown.CallMouseDown(c.x, c.y));
    // Five levels skipped give a score of 5; only the right answer adds one.
    EXPECT_EQ(game.Score, c.slot == 0 ? 6 : 5);
    EXPECT_EQ(game.DoingBlankout, c.slot != 0) << "answered right, the next board shows";
    EXPECT_EQ(game.IsGameOver, c.slot == 1);
    EXPECT_EQ(shell.lostGames - lost, c.slot == 1 ? 1 : 0);
  }
}

TEST_F(PointerTest, PressesOutsideTheBlankoutOrOnTheBoardDoNothing) {
  // Copied to show afterwards that no press changed the board.
  const auto board = game.Shape;
  EXPECT_FALSE(shown.CallMouseDown(200, 350));  // selector, countdown
  EXPECT_FALSE(shown.CallMouseDown(300, 150));  // board
  game.DoBlankout();
  EXPECT_FALSE(shown.CallMouseDown(300, 150));
  EXPECT_TRUE(game.DoingBlankout);
  EXPECT_EQ(game.Shape, board);
  EXPECT_EQ(recorders.beeps, 0);
}

TEST_F(PointerTest, NewButtonActsOnlyWhenReleasedOnIt) {
  struct Case {
    std::vector<std::pair<int, int>> drags;
    int upX, upY;
    bool newGame;
  };
  const Case cases[] = {
      {{}, 560, 10, true},
      {{{300, 10}}, 300, 10, false},           // drag off, release off
      {{{300, 10}, {570, 5}}, 570, 5, true},   // drag back before release
      {{{560, 200}}, 560, 10, true},           // below the bar and back up
      {{{560, 200}}, 560, 200, false},         // released below the bar
      {{}, 540, 10, false},                    // released on Reload
  };
  for (const Case& c : cases) {
    game.NewGame(false);
    game.SkipLevels(3);
    recorders.sounds.clear();
    // x 560 lies past 552, on New; CallMouseDown returns true for a header button, unlike the
    // selector and board presses above.
    ASSERT_TRUE(shown.CallMouseDown(560, 10));
    EXPECT_EQ(shown.Layout.iButtonDown, HeaderButton::New);
    for (const auto& [x, y] : c.drags) shown.CallMouseDrag(x, y);
    shown.CallMouseUp(c.upX, c.upY);
    // A new game resets the score from 3 to 0 and plays one sound; every other ending leaves both
    // alone.
    EXPECT_EQ(game.Score, c.newGame ? 0 : 3);
    EXPECT_EQ(recorders.sounds.size(), c.newGame ? 1u : 0u);
    EXPECT_EQ(shown.Layout.iButtonDown, HeaderButton::None);
  }
}

TEST_F(PointerTest, PressedLookFollowsThePointer) {
  ASSERT_TRUE(shown.CallMouseDown(30, 10));
  EXPECT_EQ(shown.iMouseInButton, HeaderButton::Highscore);
  EXPECT_EQ(shown.Layout.iButtonDown, HeaderButton::Highscore);
  // Pressing repaints the whole 600 by 22 header strip once.
  EXPECT_EQ(canvas.refreshedRects, (std::vector<FakeCanvas::Rect>{{0, 0, 600, 22}})) << "the header strip";
  EXPECT_EQ(canvas.updates, 1);
  shown.CallMouseDrag(35, 12);  // still on it: no repaint
  EXPECT_EQ(canvas.refreshedRects.size(), 1u);
  // Leaving the button clears the pressed state and repaints; the drag to 400 after it, still off
  // every button, does not.
  shown.CallMouseDrag(300, 12);
  EXPECT_EQ(shown.Layout.iButtonDown, HeaderButton::None);
  shown.CallMouseDrag(400, 12);
  EXPECT_EQ(canvas.refreshedRects.size(), 2u);
  shown.CallMouseDrag(30, -40);  // above the view still counts
  EXPECT_EQ(shown.Layout.iButtonDown, HeaderButton::Highscore);
  EXPECT_EQ(canvas.refreshedRects.size(), 3u);
  // Released above the view on Highscore, the press opens the highscores.
  shown.CallMouseUp(30, -40);
  EXPECT_EQ(game.ViewMode, ViewModes::Highscore);
  EXPECT_EQ(shown.iMouseInButton, HeaderButton::None);
}

TEST_F(PointerTest, HeaderButtonsWhilePausedActAsButtons) {
  game.TimerPause();
  ASSERT_TRUE(game.IsPaused());
  // x 10 is below 20, on Help, which opens the About screen without resuming.
  ASSERT_TRUE(shown.CallMouseDown(10, 10));
  shown.CallMouseUp(10, 10);
  EXPECT_EQ(game.ViewMode, ViewModes::About);
  EXPECT_TRUE(game.IsPaused());
  EXPECT_FALSE(shown.CallMouseDown(300, 200));  // any press leaves the screen
  EXPECT_EQ(game.ViewMode, ViewModes::Game);
  EXPECT_TRUE(game.IsPaused());
  EXPECT_FALSE(shown.CallMouseDown(300, 200));  // and another resumes
  EXPECT_FALSE(game.IsPaused());
}

TEST_F(PointerTest, ReloadButtonDealsTheSameLevel) {
  game.SkipLevels(7);
  // x 540 falls in Reload's 531 to 552; the score of 7 stays and FlipPiece.mp3 plays once with
  // 100.
  ASSERT_TRUE(shown.CallMouseDown(540, 5));
  shown.CallMouseUp(540, 5);
  EXPECT_EQ(game.Score, 7);
  EXPECT_EQ(recorders.sounds, (std::vector<PlayedSound>{{"FlipPiece.mp3", 100}}));
}
