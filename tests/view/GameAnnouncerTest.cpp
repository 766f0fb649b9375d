// What a screen reader is told as the game goes on, through the view the
// presenter shows: each command's change in one message, and nothing at
// all while no reader listens.
#include "view/GameAnnouncer.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/BlankoutTimer.h"
#include "game/GameInstance.h"
#include "support/FakeShell.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "view/GameCommands.h"
#include "view/GamePresenter.h"

namespace {

class GameAnnouncerTest : public testing::Test {
 protected:
  // The reader is switched on before the presenter attaches to the canvas, and a game is started,
  // so each test begins in the level 1 countdown with every message collected in canvas.announced.
  GameAnnouncerTest() {
    canvas.readerListens = true;
    shown.Attach(&canvas);
    game.NewGame(false);
  }

  // The board hidden, the marked cell at row 2, column 1 of a 2 x 2 board
  // of circles and squares.
  void Blankout() {
    game.DoBlankout();
    // Overwriting the random target and board after DoBlankout fixes the answer: the target cell
    // holds a square, so choice 1 (square) is right and choice 0 (circle) is wrong.
    game.BlankoutTargetPiece = 2;
    game.Shape = {ShapeCode::Circle, ShapeCode::Square, ShapeCode::Square, ShapeCode::Circle};
  }
  // What one step said, the messages before it left aside.
  std::vector<std::string> Said(const std::function<void()>& step) {
    // Clearing first means messages from the constructor or earlier setup are left out of the
    // comparison.
    canvas.announced.clear();
    step();
    return canvas.announced;
  }
  using Messages = std::vector<std::string>;

  Recorders recorders;
  StoreObjects store;
  FakeCanvas canvas;
  GameInstance game;
  FakeShell shell;
  // Members are built in declaration order, so game and store exist before commands, and commands
  // exists before the presenter that takes it.
  GameCommands commands{game, store.preferences, shell};
  GamePresenter shown{game, store.preferences, store.highscoreManager, commands};
};

}  // namespace

TEST_F(GameAnnouncerTest, TheBlankoutAsksForTheMarkedCellAndNamesTheChoices) {
  const Messages said = Said([&] { commands.Skip(); });
  int32_t column = 0;
  int32_t row = 0;
  // IndexToGridPos gives a zero-based column and row for the game's own random target, while the
  // message counts from 1, hence the +1 on each.
  game.IndexToGridPos(game.BlankoutTargetPiece, column, row);
  EXPECT_EQ(said, Messages{"The board is hidden. Which shape was at row " + std::to_string(row + 1) + ", column " +
                           std::to_string(column + 1) + "? 1 circle, 2 square."});
}

TEST_F(GameAnnouncerTest, ARightAnswerTellsTheNextLevelAndWhatChangedOnTheBoard) {
  Blankout();
  EXPECT_EQ(Said([&] { commands.Answer(1, GameCommands::By::Key); }),
            Messages{"Right! Level 2, 2 by 2 board. Remember it: 5 seconds."});

  // From score 2 a right answer reaches level 4, where the board grows, and the growth is said
  // before the level line.
  game.Score = 2;
  Blankout();
  EXPECT_EQ(Said([&] { commands.Answer(1, GameCommands::By::Pointer); }),
            Messages{"Right! The board grows to 3 by 3. Level 4, 3 by 3 board. Remember it: 5 seconds."});

  // At level 13 the last shape still to come joins.
  game.Score = 11;
  game.DoBlankout();
  // Nine circles make every cell a circle, so answer 0 is right whichever cell DoBlankout picked.
  game.Shape.assign(9, ShapeCode::Circle);
  EXPECT_EQ(Said([&] { commands.Answer(0, GameCommands::By::Pointer); }),
            Messages{"Right! A new shape joins: octagon. Level 13, 3 by 3 board. Remember it: 5 seconds."});
}

TEST_F(GameAnnouncerTest, AWrongAnswerTellsTheShapeAndTheEndAndTheNextGameFollows) {
  Blankout();
  EXPECT_EQ(Said([&] { commands.Answer(0, GameCommands::By::Key); }),
            Messages{"Wrong, it was a square. Game over at level 1."});
  // After a lost game NewGame says "New game", where Reload says "New board".
  EXPECT_EQ(Said([&] { commands.NewGame(); }),
            Messages{"New game. Level 1, 2 by 2 board. Remember it: 5 seconds."});
}

TEST_F(GameAnnouncerTest, EachCommandSaysWhatItChanged) {
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<void()> step;
    Messages said;
  };
  // Each case starts from a fresh game, runs before to reach the state, then compares what step
  // alone said; an empty list means silence, as for a countdown tick and a pause during the
  // blankout.
  const Case cases[] = {
      {"pause", [] {}, [&] { commands.TogglePause(); }, {"Paused. Press P to resume."}},
      {"resume", [&] { game.TimerPause(); }, [&] { commands.TogglePause(); }, {"Resumed."}},
      {"reload", [] {}, [&] { commands.Reload(); }, {"New board. Level 1, 2 by 2 board. Remember it: 5 seconds."}},
      {"space in the blankout", [&] { Blankout(); }, [&] { commands.Skip(); },
       {"New board. Level 1, 2 by 2 board. Remember it: 5 seconds."}},
      {"about", [] {}, [&] { commands.ToggleAbout(); },
       {"About Pemola and how to play. Any key goes back to the game."}},
      {"highscores", [] {}, [&] { commands.ToggleHighscore(); }, {"Highscores. Any key goes back to the game."}},
      {"back, paused", [&] { game.ToggleAbout(); }, [&] { commands.LeaveScreen(); },
       {"Back to the game, paused. Press P to resume."}},
      {"resume from a screen", [&] { game.ToggleHighscore(); }, [&] { commands.TogglePause(); },
       {"Back to the game."}},
      {"an answer out of the row", [&] { Blankout(); }, [&] { commands.Answer(4, GameCommands::By::Key); },
       {"No shape has that number. The shapes are 1 circle, 2 square."}},
      {"a countdown tick", [] {}, [&] { game.tmr->Action(); }, {}},
      {"pause in the blankout", [&] { Blankout(); }, [&] { commands.TogglePause(); }, {}},
  };
  for (const Case& c : cases) {
    game.NewGame(false);
    c.before();
    EXPECT_EQ(Said(c.step), c.said) << c.what;
  }
}

TEST_F(GameAnnouncerTest, TheTreeIsReadAgainAfterEveryChangeShown) {
  // Counted from the current value, since construction and NewGame may already have changed the
  // tree.
  const int before = canvas.accessibleChanges;
  game.tmr->Action();
  EXPECT_EQ(canvas.accessibleChanges, before + 1);
  commands.Skip();
  EXPECT_EQ(canvas.accessibleChanges, before + 2);
}

TEST_F(GameAnnouncerTest, WithoutAReaderNothingIsSaid) {
  // Switched off after the canvas is attached, so the reader must be checked when each message is
  // due, not only when attaching.
  canvas.readerListens = false;
  Blankout();
  commands.Answer(1, GameCommands::By::Key);
  commands.Skip();
  commands.TogglePause();
  commands.ToggleAbout();
  // A second Blankout puts a square back under the target after the first answer moved on, so
  // answer 0 loses and the game-over path is covered too.
  Blankout();
  commands.Answer(0, GameCommands::By::Key);
  EXPECT_TRUE(canvas.announced.empty());
}
