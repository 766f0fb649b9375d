// What the history records of play, from the game's own reports: each
// answer with its time from the blankout (paused time left out), how each
// game ended, counted once, and a game restored at launch.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameInstance.h"
#include "store/GameRecord.h"
#include "support/GamePlay.h"
#include "view/HistoryRecorder.h"

namespace {

class HistoryRecorderTest : public testing::Test {
 public:
  void Wait(int64_t ms) { now += ms; }
  void BlankOutAndWait(int64_t ms) {
    RunCountdown(game);
    Wait(ms);
  }
  // Shape the truth is not, among those in play.
  int32_t WrongIndex() { return AnswerIndex(game, false); }

  int64_t now = 1'000'000;
  const int64_t utcStart = 1772366400000;
  GameInstance game;
  std::vector<GameRecord> records;
  HistoryRecorder recorder{game, [this](GameRecord r) { records.push_back(std::move(r)); },
                           {[this] { return now; }, [this] { return utcStart + now; }}};
};

TEST_F(HistoryRecorderTest, AnswersAreRecordedWithTheirTimes) {
  Wait(4000);
  BlankOutAndWait(1500);
  const int32_t cell = game.BlankoutTargetPiece;
  const int32_t truth = game.Shape[static_cast<size_t>(cell)];
  game.ClickSelector(AnswerIndex(game, true));
  BlankOutAndWait(800);
  const int32_t askedSecond = game.Shape[static_cast<size_t>(game.BlankoutTargetPiece)];
  const int32_t wrong = game.AllowedShapes[static_cast<size_t>(WrongIndex())];
  game.ClickSelector(WrongIndex());

  ASSERT_EQ(records.size(), 1u);
  const GameRecord& r = records[0];
  EXPECT_EQ(r.endedBy, EndedBy::WrongAnswer);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.boardSize, 2);
  EXPECT_EQ(r.shapes, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(r.startedAt, utcStart + 1'000'000);
  EXPECT_EQ(r.endedAt, utcStart + now);
  EXPECT_EQ(r.playedMs, 4000 + 1500 + 800);
  ASSERT_EQ(r.answers.size(), 2u);
  EXPECT_EQ(r.answers[0].level, 1);
  EXPECT_EQ(r.answers[0].cell, cell);
  EXPECT_EQ(r.answers[0].shapeShown, truth);
  EXPECT_EQ(r.answers[0].shapeAnswered, truth);
  EXPECT_EQ(r.answers[0].answerMs, 1500);
  EXPECT_EQ(r.answers[0].answeredAt, utcStart + 1'000'000 + 5500);
  EXPECT_EQ(r.answers[1].level, 2);
  EXPECT_EQ(r.answers[1].shapeShown, askedSecond);
  EXPECT_EQ(r.answers[1].shapeAnswered, wrong);
  EXPECT_EQ(r.answers[1].answerMs, 800);
  EXPECT_TRUE(game.IsGameOver);
}

// Time while the application is inactive or another screen is shown does
// not count, for the answer or for the game; a stopped countdown does not
// count for the game.
TEST_F(HistoryRecorderTest, PausedTimeIsLeftOut) {
  struct Case {
    const char* what;
    std::function<void(HistoryRecorderTest&)> pause;
    std::function<void(HistoryRecorderTest&)> resume;
  };
  const Case cases[] = {
      {"the application inactive", [](auto& t) { t.recorder.SetActive(false); },
       [](auto& t) { t.recorder.SetActive(true); }},
      {"the about screen", [](auto& t) { t.game.ToggleAbout(); }, [](auto& t) { t.game.ToggleAbout(); }},
      {"the highscore screen", [](auto& t) { t.game.ToggleHighscore(); },
       [](auto& t) { t.game.ToggleHighscore(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    records.clear();
    game.NewGame(false);
    BlankOutAndWait(300);
    c.pause(*this);
    Wait(60'000);
    c.resume(*this);
    Wait(200);
    game.ClickSelector(WrongIndex());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].answers.at(0).answerMs, 500);
    EXPECT_EQ(records[0].playedMs, 500);
  }

  records.clear();
  game.NewGame(false);
  Wait(1000);
  game.TimerToggle();
  ASSERT_TRUE(game.IsPaused());
  Wait(60'000);
  game.TimerToggle();
  BlankOutAndWait(100);
  game.ClickSelector(WrongIndex());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].playedMs, 1100) << "a stopped countdown";
}

// How a game ends, once: a wrong answer (the new game that follows a lost
// one, from the name dialog or at once, ends nothing more), a new game over
// a running one, a quit; a game with no answer is not recorded.
TEST_F(HistoryRecorderTest, EachGameEndsOnce) {
  Answer(game, true);
  Answer(game, false);
  EXPECT_TRUE(game.IsGameOver);
  game.ClickSelector(0);
  game.NewGame(false);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].endedBy, EndedBy::WrongAnswer);
  EXPECT_EQ(records[0].answers.size(), 2u);

  Answer(game, true);
  Answer(game, true);
  game.NewGame(true);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].endedBy, EndedBy::NewGame);
  EXPECT_EQ(records[1].level, 3);

  game.NewGame(true);
  EXPECT_EQ(records.size(), 2u) << "a game with no answer";

  Answer(game, true);
  recorder.Quit();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].endedBy, EndedBy::Quit);
  EXPECT_EQ(records[2].level, 2);

  game.NewGame(false);
  Answer(game, false);
  recorder.Quit();
  EXPECT_EQ(records.size(), 4u) << "a quit while lost ends nothing more";
}

// A saved game restored at launch continues the stored one; it is handed
// on at its end even without a new answer, since that end is news.
TEST_F(HistoryRecorderTest, ARestoredGameContinuesTheSavedOne) {
  GameInstance saved;
  saved.SkipLevels(7);
  game.SetState(saved.GetState());
  game.NewBoard(false, true, false);
  recorder.Quit();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].continuesLevel, 8);
  EXPECT_EQ(records[0].level, 8);
  EXPECT_TRUE(records[0].answers.empty());

  // The next launch: a fresh game, then the restore.
  game.NewGame(false);
  game.SetState(saved.GetState());
  Answer(game, true);
  Answer(game, false);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].continuesLevel, 8);
  EXPECT_EQ(records[1].level, 9);
  EXPECT_EQ(records[1].answers.front().level, 8);

  game.NewGame(true);
  Answer(game, false);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].continuesLevel, 0) << "the game after it continues nothing";
}

}  // namespace
