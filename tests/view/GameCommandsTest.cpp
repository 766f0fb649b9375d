// The game's commands, as every input reaches them: each with its own
// conditions and its own sound, once; and all of them waiting while a lost
// game waits for its name.
#include "view/GameCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/FakeShell.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "view/GamePresenter.h"

namespace {

// Each expected sound pairs a file with the number the recorder is compared on, so the same file
// at another number fails.
const PlayedSound Correct{"CorrectSound.mp3", 50};
const PlayedSound FlipBoard{"FlipBoard.mp3", 12};
const PlayedSound FlipPiece{"FlipPiece.mp3", 100};
const PlayedSound GameOver{"GameOver.mp3", 100};

// Answers by the pointer, as a press in the selector row does.
void AnswerBy(GameCommands& commands, GameInstance& game, bool right) {
  // Entering the blankout only when needed lets the helper be called both from the countdown and
  // after an earlier answer.
  if (!game.DoingBlankout) game.DoBlankout();
  commands.Answer(AnswerIndex(game, right), GameCommands::By::Pointer);
}

class GameCommandsTest : public testing::Test {
 protected:
  Recorders recorders;
  StoreObjects store;
  GameInstance game;
  FakeShell shell;
  GameCommands commands{game, store.preferences, shell};
  // Plays the sounds of what the game reports, as in the program.
  GamePresenter shown{game, store.preferences, store.highscoreManager, commands};
};

}  // namespace

TEST_F(GameCommandsTest, SoundsOfPlay) {
  struct Case {
    const char* event;
    int32_t score;
    std::function<void(GameCommands&, GameInstance&)> act;
    std::vector<PlayedSound> expected;
  };
  // Scores 2 and 11 are the ones whose next right answer grows the board or adds the octagon, both
  // adding FlipBoard; score 3 is neither, so only Correct plays.
  const std::vector<Case> cases = {
      {"right answer that grows the board", 2, [](auto& c, auto& g) { AnswerBy(c, g, true); }, {Correct, FlipBoard}},
      {"right answer that brings in a shape", 11, [](auto& c, auto& g) { AnswerBy(c, g, true); }, {Correct, FlipBoard}},
      {"plain right answer", 3, [](auto& c, auto& g) { AnswerBy(c, g, true); }, {Correct}},
      {"wrong answer", 3, [](auto& c, auto& g) { AnswerBy(c, g, false); }, {GameOver}},
      {"reload", 3, [](auto& c, auto&) { c.Reload(); }, {FlipPiece}},
      {"new game", 3, [](auto& c, auto&) { c.NewGame(); }, {FlipPiece}},
      {"space during the countdown and the blankout", 3,
       [](auto& c, auto&) {
         // The first Skip ends the countdown, the second leaves the blankout for a new board, yet
         // neither plays a sound, unlike Reload.
         c.Skip();
         c.Skip();
       },
       {}},
      {"pause and resume", 3,
       [](auto& c, auto&) {
         c.TogglePause();
         c.TogglePause();
       },
       {}},
  };
  // Every case runs twice, and with mute on each one must play nothing at all.
  for (const bool muted : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.event);
      game.NewGame(false);
      game.SkipLevels(c.score);
      store.preferences.SoundMute = muted;
      // Cleared after the setup, so only the sounds of c.act are compared.
      recorders.sounds.clear();
      c.act(commands, game);
      EXPECT_EQ(recorders.sounds, muted ? std::vector<PlayedSound>{} : c.expected) << (muted ? "muted" : "");
      // Mute is put back so the next case starts unmuted whatever this one set.
      store.preferences.SoundMute = false;
    }
  }
}

TEST_F(GameCommandsTest, MuteIsReadAtTheMomentOfPlaying) {
  store.preferences.SoundMute = true;
  AnswerBy(commands, game, true);
  EXPECT_TRUE(recorders.sounds.empty());
  store.preferences.SoundMute = false;
  // After the first right answer the score is 1, which is a plain right answer, so Correct alone
  // plays.
  AnswerBy(commands, game, true);
  EXPECT_EQ(recorders.sounds, (std::vector<PlayedSound>{Correct}));
}

// An answer outside the selector row sounds the alert, muted or not, and
// changes nothing.
TEST_F(GameCommandsTest, AnswerOutsideTheSelectorOnlyBeeps) {
  for (const bool muted : {false, true}) {
    store.preferences.SoundMute = muted;
    game.DoBlankout();
    const auto board = game.Shape;
    recorders.beeps = 0;
    // With two allowed shapes only 0 and 1 are valid, so -1, 2 and 4 each beep once, three in all.
    for (const int32_t index : {-1, 2, 4}) commands.Answer(index, GameCommands::By::Key);
    EXPECT_EQ(recorders.beeps, 3);
    EXPECT_TRUE(game.DoingBlankout);
    EXPECT_EQ(game.Shape, board);
    EXPECT_TRUE(recorders.sounds.empty());
    // NewBoard leaves the blankout, so the next pass enters it afresh.
    game.NewBoard(false, false, false);
  }
}

TEST_F(GameCommandsTest, AnAnswerIsTakenOnlyDuringTheBlankout) {
  struct Case {
    const char* when;
    std::function<void(GameInstance&)> setup;
    GameCommands::By by;
    int32_t hint;
    int32_t score;
  };
  // Only a blankout answer is taken, raising the score to 1; a key answer also raises KeyboardHint
  // from 0 to 1, a pointer answer leaves it at 0.
  const std::vector<Case> cases = {
      {"countdown, key", [](GameInstance&) {}, GameCommands::By::Key, 0, 0},
      {"paused, key", [](GameInstance& g) { g.TimerPause(); }, GameCommands::By::Key, 0, 0},
      {"blanked out, pointer", [](GameInstance& g) { g.DoBlankout(); }, GameCommands::By::Pointer, 0, 1},
      {"blanked out, key", [](GameInstance& g) { g.DoBlankout(); }, GameCommands::By::Key, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    game.NewGame(false);
    store.preferences.KeyboardHint = 0;
    c.setup(game);
    // Making the target the first allowed shape makes answer 0 right whenever it is taken.
    if (game.DoingBlankout) game.Shape[static_cast<size_t>(game.BlankoutTargetPiece)] = game.AllowedShapes[0];
    commands.Answer(0, c.by);
    EXPECT_EQ(store.preferences.KeyboardHint, c.hint);
    EXPECT_EQ(game.Score, c.score);
  }
}

// The model only reports a lost game; what follows is the shell's, asked once.
TEST_F(GameCommandsTest, AWrongAnswerIsHandedToTheShellOnce) {
  // A right answer is not a lost game, so the shell has not been called yet.
  AnswerBy(commands, game, true);
  EXPECT_EQ(shell.lostGames, 0);
  AnswerBy(commands, game, false);
  EXPECT_EQ(shell.lostGames, 1);
  EXPECT_TRUE(game.IsGameOver) << "the game stays lost until the shell moves on";
  // The game is already lost, so another answer must not reach the shell a second time.
  commands.Answer(0, GameCommands::By::Key);  // a lost game takes no more answers
  EXPECT_EQ(shell.lostGames, 1);
}

TEST_F(GameCommandsTest, EveryGameCommandWaitsForTheName) {
  const std::vector<std::pair<const char*, std::function<void()>>> commandsToTry = {
      {"new game", [&] { commands.NewGame(); }},       {"reload", [&] { commands.Reload(); }},
      {"pause", [&] { commands.TogglePause(); }},      {"about", [&] { commands.ToggleAbout(); }},
      {"highscores", [&] { commands.ToggleHighscore(); }}, {"skip", [&] { commands.Skip(); }},
      {"answer", [&] { commands.Answer(0, GameCommands::By::Key); }},
  };
  game.SkipLevels(4);
  game.DoBlankout();
  // Putting the second allowed shape under the target makes answer 0 wrong, so the game is lost at
  // score 4.
  game.Shape[static_cast<size_t>(game.BlankoutTargetPiece)] = game.AllowedShapes[1];
  game.ClickSelector(0);  // lost
  ASSERT_TRUE(game.IsGameOver);
  // While the shell awaits a name, each command below must leave the score, the view, the board,
  // the sounds and the hint as they are.
  shell.awaitsName = true;
  recorders.sounds.clear();
  const auto board = game.Shape;
  for (const auto& [name, command] : commandsToTry) {
    SCOPED_TRACE(name);
    command();
    EXPECT_TRUE(game.IsGameOver);
    EXPECT_EQ(game.Score, 4);
    EXPECT_EQ(game.ViewMode, ViewModes::Game);
    EXPECT_EQ(game.Shape, board);
    EXPECT_TRUE(recorders.sounds.empty());
    EXPECT_EQ(store.preferences.KeyboardHint, 0);
  }
}

TEST_F(GameCommandsTest, EscapeLeavesOnlyTheFullscreenWindow) {
  store.preferences.Fullscreen = false;
  // Outside fullscreen, Escape asks the shell for nothing.
  commands.LeaveFullscreen();
  EXPECT_EQ(shell.fullscreenToggles, 0);
  store.preferences.Fullscreen = true;
  commands.LeaveFullscreen();
  EXPECT_EQ(shell.fullscreenToggles, 1);
}
