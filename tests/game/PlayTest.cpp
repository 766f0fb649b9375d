// The countdown, the blankout, answers and pausing, as the game reports
// them.
#include <gtest/gtest.h>

#include <climits>

#include "support/GamePlay.h"
#include "support/RecordingListener.h"

namespace {

// The four states a board can be in, as read from the game's fields.
enum class State { Countdown, Paused, BlankedOut, Lost };

// The board's state read from the fields alone, checking that they agree.
State StateOf(const GameInstance& game) {
  // A lost game must also be blanked out and have no timer.
  if (game.IsGameOver) {
    EXPECT_TRUE(game.DoingBlankout);
    EXPECT_FALSE(game.tmr);
    return State::Lost;
  }
  // Without a timer and not lost, the board is blanked out with the countdown at 0.
  if (!game.tmr) {
    EXPECT_EQ(game.CountDown, 0);
    EXPECT_TRUE(game.DoingBlankout);
    return State::BlankedOut;
  }
  EXPECT_FALSE(game.DoingBlankout);
  EXPECT_GE(game.CountDown, 1);
  EXPECT_LE(game.CountDown, 5);
  // With a timer, an Off mode means paused; any other mode means counting down.
  return game.tmr->Mode() == platform::Timer::Off ? State::Paused : State::Countdown;
}

class PlayTest : public testing::Test {
 protected:
  GameInstance game;
  RecordingListener heard{game};
};

}  // namespace

TEST_F(PlayTest, CountdownTicksThenBlanksOut) {
  // Each of the first four ticks lowers the countdown by one from 5, and the fifth tick blanks the
  // board out.
  for (int32_t expected = 4; expected >= 1; --expected) {
    game.tmr->Action();
    EXPECT_EQ(game.CountDown, expected);
    EXPECT_EQ(StateOf(game), State::Countdown);
  }
  game.tmr->Action();
  EXPECT_EQ(StateOf(game), State::BlankedOut);
  EXPECT_EQ(heard.Count("Changed"), 5) << "each tick redraws";
  EXPECT_EQ(heard.events.back(), "ChangeEnds BoardSlide") << "the blankout slides in";
  // The cell to answer for lies within the four cells of the 2 × 2 board.
  EXPECT_GE(game.BlankoutTargetPiece, 0);
  EXPECT_LT(game.BlankoutTargetPiece, 4);
}

TEST_F(PlayTest, BlankoutMarksEveryCellAlike) {
  // 9000 blankouts over 9 cells expect 1000 hits each; the binomial spread is about 30, so 150 is
  // about five of them.
  game.SkipLevels(3);  // 3 x 3
  std::vector<int> hits(9);
  for (int i = 0; i < 9000; ++i) {
    game.NewBoard(false, false, false);
    game.DoBlankout();
    ++hits.at(static_cast<size_t>(game.BlankoutTargetPiece));
  }
  for (const int h : hits) EXPECT_NEAR(h, 1000, 150);
}

TEST_F(PlayTest, PauseAndResume) {
  game.tmr->Action();
  // After one tick, toggling pauses the game with the countdown held at 4.
  game.TimerToggle();
  EXPECT_EQ(StateOf(game), State::Paused);
  EXPECT_TRUE(game.IsPaused());
  EXPECT_EQ(game.CountDown, 4);
  // TimerPause only ever pauses, whereas TimerToggle flips between paused and running.
  game.TimerPause();  // already paused: stays so
  EXPECT_TRUE(game.IsPaused());
  game.TimerToggle();
  EXPECT_EQ(StateOf(game), State::Countdown);
  EXPECT_FALSE(game.IsPaused());
  game.TimerPause();
  EXPECT_EQ(StateOf(game), State::Paused);
}

TEST_F(PlayTest, PausingDoesNothingOnceBlankedOutOrLost) {
  game.DoBlankout();
  // Member pointers run both calls through the same checks.
  for (auto pause : {&GameInstance::TimerToggle, &GameInstance::TimerPause}) {
    (game.*pause)();
    EXPECT_EQ(StateOf(game), State::BlankedOut);
    EXPECT_FALSE(game.IsPaused());
  }

  // Skipping a level deals a running board; the wrong answer then loses it.
  game.SkipLevels(1);
  Answer(game, false);
  for (auto pause : {&GameInstance::TimerToggle, &GameInstance::TimerPause}) {
    (game.*pause)();
    EXPECT_EQ(StateOf(game), State::Lost);
    EXPECT_FALSE(game.IsPaused());
  }
}

TEST_F(PlayTest, ResumingFromAnotherScreenReturnsToTheGame) {
  game.TimerPause();
  // Any screen other than 0 is left when the game resumes, and the screen it came from is kept in
  // LastViewMode.
  game.ViewMode = 1;
  game.TimerToggle();
  EXPECT_EQ(game.ViewMode, 0);
  EXPECT_EQ(game.LastViewMode, 1);
  EXPECT_EQ(StateOf(game), State::Countdown);
}

TEST_F(PlayTest, RightAnswerDealsTheNextLevel) {
  Answer(game, true);
  EXPECT_EQ(game.Score, 1);
  EXPECT_EQ(StateOf(game), State::Countdown);
  EXPECT_EQ(game.CountDown, 5);
}

// A wrong answer ends the game and reports it once the board shows how it
// stood; the game stays lost: what follows is not the model's to decide.
TEST_F(PlayTest, WrongAnswerEndsTheGameAndItStaysLost) {
  game.SkipLevels(30);
  game.DoBlankout();
  heard.events.clear();
  EXPECT_EQ(game.ClickSelector(AnswerIndex(game, false)), AnswerOutcome::Wrong);
  // The board fades to show how it stood before the loss is reported.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"ChangeBegins", "ChangeEnds Fade", "GameLost"}));
  EXPECT_EQ(StateOf(game), State::Lost);
  EXPECT_EQ(game.Score, 30);
  EXPECT_TRUE(game.GameEndDate.has_value());
  // A new game starts a countdown and clears the end date.
  game.NewGame(false);
  EXPECT_EQ(StateOf(game), State::Countdown);
  EXPECT_FALSE(game.GameEndDate.has_value());
}

TEST_F(PlayTest, RightAnswerReportsTheLevelBeforeItIsShown) {
  game.SkipLevels(2);
  game.DoBlankout();
  heard.events.clear();
  EXPECT_EQ(game.ClickSelector(AnswerIndex(game, true)), AnswerOutcome::Right);
  // The new level is reported before the slide that shows it ends.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"ChangeBegins", "LevelReached board", "ChangeEnds BoardSlide",
                                                    "LevelShown"}));
}

TEST_F(PlayTest, AnswerOutsideTheSelectorIsRefused) {
  game.DoBlankout();
  const auto board = game.Shape;
  const int32_t target = game.BlankoutTargetPiece;
  heard.events.clear();
  // Negative, too large and extreme int32 indices are all refused. Each refusal sends one
  // AnswerRefused and leaves the board, the target cell and the score unchanged.
  for (const int32_t index : {-1, 2, 3, 5, 1000, INT_MAX, INT_MIN})
    EXPECT_EQ(game.ClickSelector(index), AnswerOutcome::Refused);
  EXPECT_EQ(heard.events, std::vector<std::string>(7, "AnswerRefused"));
  EXPECT_EQ(StateOf(game), State::BlankedOut);
  EXPECT_EQ(game.Shape, board);
  EXPECT_EQ(game.BlankoutTargetPiece, target);
  EXPECT_EQ(game.Score, 0);
}

TEST_F(PlayTest, ConstructorOnTheAboutScreenReturnsToTheGame) {
  game.ViewMode = 1;
  // Constructor on screen 1 records that screen and returns to the game screen.
  game.Constructor();
  EXPECT_EQ(game.LastViewMode, 1);
  EXPECT_EQ(game.ViewMode, 0);
}

TEST_F(PlayTest, ReloadWhilePausedRunsANewCountdown) {
  game.SkipLevels(7);
  game.TimerPause();
  // A reload while paused deals a new board at the same level and starts its countdown running.
  game.BoardReload();
  EXPECT_EQ(StateOf(game), State::Countdown);
  EXPECT_EQ(game.Score, 7);
  EXPECT_EQ(game.BoardSize, 4);
}

