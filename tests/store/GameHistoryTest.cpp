// The history file: games written one transaction each, a game saved at a
// quit and played on after a launch counted once, the kept aggregates,
// the statistics read from them, the schema's migration and local days.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"
#include "store/GameHistory.h"
#include "store/HistoryFile.h"
#include "store/HistoryReader.h"
#include "store/HistorySchema.h"
#include "store/LocalDay.h"
#include "support/HistoryFixture.h"
#include "support/HistoryGames.h"

namespace {

using namespace history_test;

class GameHistoryTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open()); }

  // A new file in an empty folder.
  void Reset() {
    history.reset();
    db.reset();
    FreshFolder("history");
    ASSERT_NO_FATAL_FAILURE(Open());
  }

  void Open() {
    history.reset();
    HistoryFile::Opened opened = HistoryFile::Open(path, true, 0);
    ASSERT_EQ(opened.outcome, HistoryFile::Outcome::Ready);
    ASSERT_TRUE(opened.db);
    db = std::move(opened.db);
    history = std::make_unique<GameHistory>(*db);
  }

  void Record(const GameRecord& game) { ASSERT_TRUE(history->Record(game)) << db->LastErrorText(); }

  HistoryStatistics Statistics(int64_t today) {
    const auto s = HistoryReader(*db).Read(today);
    EXPECT_TRUE(s.has_value()) << db->LastErrorText();
    return s.value_or(HistoryStatistics());
  }

  // The kept aggregates, table by table.
  std::vector<std::vector<std::vector<int64_t>>> Aggregates() {
    std::vector<std::vector<std::vector<int64_t>>> all;
    for (const char* sql : {"SELECT * FROM level_counts WHERE games <> 0 ORDER BY level",
                            "SELECT * FROM confusion WHERE answers <> 0 ORDER BY shown, answered",
                            "SELECT * FROM level_times WHERE answers <> 0 ORDER BY level",
                            "SELECT * FROM play_days WHERE answers <> 0 ORDER BY day"})
      all.push_back(Rows(*db, sql));
    return all;
  }

  const std::string path = FreshFolder("history") + "/history.sqlite";
  std::unique_ptr<platform::SqlDatabase> db;
  std::unique_ptr<GameHistory> history;
};

TEST_F(GameHistoryTest, AGameIsWrittenWithItsAnswers) {
  GameRecord game = MakeGame(5);
  game.utcOffsetMinutes = 60;
  game.shapes = {2, 1, 5};
  Record(game);
  EXPECT_EQ(Rows(*db, "SELECT started_at, ended_at, utc_offset, played_ms, level, board_size, shapes, ended_by"
                      " FROM games"),
            (std::vector<std::vector<int64_t>>{
                {game.startedAt, game.endedAt, 60, game.playedMs, 5, 3, 215, int64_t(EndedBy::WrongAnswer)}}));
  const auto answers = Rows(*db, "SELECT seq, answered_at, level, cell, shown, answered, answer_ms FROM answers");
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[4], (std::vector<int64_t>{4, game.answers[4].answeredAt, 5, 0, 1, 2, 1400}));

  const HistoryStatistics s = Statistics(LocalDay::Of(game.endedAt, 60));
  EXPECT_EQ(s.gamesPlayed, 1);
  EXPECT_EQ(s.playedMs, game.playedMs);
  EXPECT_EQ(s.bestLevel, 5);
  EXPECT_EQ(s.medianLevel, 5);
  EXPECT_EQ(s.confusion[0][0], 2) << "squares answered square";
  EXPECT_EQ(s.confusion[0][1], 1) << "a square taken for a circle";
  EXPECT_EQ(s.confusion[1][1], 2);
  EXPECT_DOUBLE_EQ(s.ErrorRate(1), 1.0 / 3);
  EXPECT_DOUBLE_EQ(s.ErrorRate(2), 0);
  EXPECT_DOUBLE_EQ(s.ErrorRate(5), 0) << "no octagon was asked";
  ASSERT_EQ(s.answerTimes.size(), 5u);
  EXPECT_EQ(s.answerTimes[2].level, 3);
  EXPECT_DOUBLE_EQ(s.answerTimes[2].averageMs, 1200);
  EXPECT_EQ(s.currentRun, 1);
}

TEST_F(GameHistoryTest, AGameWithoutAnswersIsNotWritten) {
  Record(MakeGame(0, March1Noon, EndedBy::NewGame));
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM games"), 0);
  EXPECT_TRUE(Statistics(0).Empty());
}

// Six games over six days, one day skipped: the last games with their
// days' best and average, the levels' median and best, the runs of days.
TEST_F(GameHistoryTest, StatisticsOverDays) {
  const int64_t d0 = LocalDay::Of(March1Noon, 0);
  const struct {
    int dayOffset;
    int level;
  } games[] = {{0, 3}, {0, 5}, {1, 4}, {3, 7}, {4, 2}, {5, 6}};
  for (const auto& g : games) Record(MakeGame(g.level, March1Noon + g.dayOffset * Day));

  const HistoryStatistics s = Statistics(d0 + 5);
  ASSERT_EQ(s.recentGames.size(), 6u);
  EXPECT_EQ(s.recentGames[0].level, 3) << "oldest first";
  EXPECT_EQ(s.recentGames[1].dayBest, 5);
  EXPECT_DOUBLE_EQ(s.recentGames[1].dayAverage, 4);
  EXPECT_EQ(s.recentGames[1].dayGames, 2);
  EXPECT_EQ(s.recentGames[5].day, d0 + 5);
  EXPECT_EQ(s.gamesAtLevel, (std::vector<int64_t>{0, 1, 1, 1, 1, 1, 1}));
  EXPECT_DOUBLE_EQ(s.medianLevel, 4.5);
  EXPECT_EQ(s.bestLevel, 7);
  EXPECT_EQ(s.gamesPlayed, 6);
  EXPECT_EQ(s.daysPlayed, 5);
  EXPECT_EQ(s.longestRun, 3);
  const struct {
    int64_t today;
    int32_t currentRun;
  } runs[] = {{d0 + 5, 3}, {d0 + 6, 3}, {d0 + 7, 0}};
  for (const auto& r : runs) EXPECT_EQ(Statistics(r.today).currentRun, r.currentRun) << "today " << r.today - d0;
}

TEST_F(GameHistoryTest, OnlyTheLastHundredGamesAreRead) {
  for (int i = 0; i < 130; ++i) Record(MakeGame(1 + i % 9, March1Noon + i * Hour));
  const HistoryStatistics s = Statistics(0);
  ASSERT_EQ(s.recentGames.size(), size_t(HistoryStatistics::RecentGames));
  EXPECT_EQ(s.recentGames.front().id, 31);
  EXPECT_EQ(s.recentGames.back().id, 130);
  EXPECT_EQ(s.gamesPlayed, 130);
}

// A game saved at a quit and restored at the next launch goes on in the
// same row: counted once everywhere, its answers following the old ones.
TEST_F(GameHistoryTest, AGamePlayedOnAfterALaunchIsOneGame) {
  Record(MakeGame(4, March1Noon - Day));
  GameRecord saved = MakeGame(6, March1Noon, EndedBy::Quit);
  Record(saved);
  const int64_t savedId = history->LastGameId();
  ASSERT_EQ(saved.level, 7);

  GameRecord goesOn = MakeGame(3, March1Noon + Day);
  goesOn.continuesLevel = 7;
  goesOn.level = 9;
  Record(goesOn);

  EXPECT_EQ(history->LastGameId(), savedId);
  EXPECT_EQ(Rows(*db, "SELECT started_at, ended_at, played_ms, level, ended_by FROM games WHERE id = " +
                          std::to_string(savedId)),
            (std::vector<std::vector<int64_t>>{{saved.startedAt, goesOn.endedAt, saved.playedMs + goesOn.playedMs, 9,
                                                int64_t(EndedBy::WrongAnswer)}}));
  EXPECT_EQ(Rows(*db, "SELECT seq FROM answers WHERE game_id = " + std::to_string(savedId) + " ORDER BY seq").size(),
            9u);
  EXPECT_EQ(Count(*db, "SELECT max(seq) FROM answers"), 8);
  const HistoryStatistics s = Statistics(0);
  EXPECT_EQ(s.gamesPlayed, 2);
  EXPECT_EQ(s.gamesAtLevel, (std::vector<int64_t>{0, 0, 0, 1, 0, 0, 0, 0, 1}))
      << "the level it was saved at no longer counts";
  EXPECT_EQ(s.playedMs, MakeGame(4).playedMs + saved.playedMs + goesOn.playedMs);
  EXPECT_EQ(s.daysPlayed, 3) << "the day it went on counts as played";
}

// When the game saved at the quit is not the newest quit row at the
// restored level, the restored game is a game of its own.
TEST_F(GameHistoryTest, ARestoredGameGoesOnOnlyWithTheGameSavedAtTheQuit) {
  struct Case {
    const char* what;
    std::vector<GameRecord> before;
    int answers;
    int64_t gamesAfter;
    int64_t rowsAtLevelSeven;
  };
  GameRecord quitAtSeven = MakeGame(6, March1Noon, EndedBy::Quit);
  GameRecord quitAtFour = MakeGame(3, March1Noon + Hour, EndedBy::Quit);
  GameRecord quitAtSevenThenLost = quitAtSeven;
  GameRecord lostOnIt = MakeGame(1, March1Noon + 2 * Hour);
  lostOnIt.continuesLevel = 7;
  lostOnIt.level = 7;
  const Case cases[] = {
      {"no game was saved", {}, 2, 1, 0},
      {"the newest quit is at another level", {quitAtSeven, quitAtFour}, 2, 3, 1},
      {"the game saved went on and ended already", {quitAtSevenThenLost, lostOnIt}, 2, 2, 1},
      {"no answer and nothing to go on with", {quitAtFour}, 0, 1, 0},
      {"no answer, but the saved game ends now", {quitAtSeven}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Reset());
    for (const GameRecord& g : c.before) Record(g);
    GameRecord restored = MakeGame(c.answers, March1Noon + Day, EndedBy::NewGame);
    restored.continuesLevel = 7;
    restored.level = 7 + c.answers;
    Record(restored);
    EXPECT_EQ(Count(*db, "SELECT count(*) FROM games"), c.gamesAfter);
    EXPECT_EQ(Count(*db, "SELECT count(*) FROM games WHERE started_at = " + std::to_string(quitAtSeven.startedAt)),
              c.rowsAtLevelSeven);
  }
}

// Triggers keep the aggregates as a rebuild from every row would make them,
// through new games, games that go on, and rows removed by hand.
TEST_F(GameHistoryTest, KeptAggregatesMatchARebuild) {
  std::mt19937 random(7);
  for (int i = 0; i < 60; ++i) {
    const auto how = static_cast<EndedBy>(1 + random() % 3);
    GameRecord g = MakeGame(1 + static_cast<int>(random() % 12), March1Noon + i * 5 * Hour, how);
    g.utcOffsetMinutes = static_cast<int32_t>(random() % 5) * 60 - 120;
    for (AnswerRecord& a : g.answers) a.shapeAnswered = 1 + static_cast<int32_t>(random() % 5);
    if (i % 7 == 6) {
      g.continuesLevel = static_cast<int32_t>(1 + random() % 12);
      g.answers.resize(g.answers.size() / 2);
    }
    Record(g);
  }
  ASSERT_TRUE(db->Exec("DELETE FROM answers WHERE game_id = 5"));
  ASSERT_TRUE(db->Exec("DELETE FROM games WHERE id = 5"));
  const auto kept = Aggregates();
  ASSERT_FALSE(kept[0].empty());
  for (const std::string& statement : HistorySchema::RebuildAggregates()) ASSERT_TRUE(db->Exec(statement));
  EXPECT_EQ(Aggregates(), kept);
}

// A file at version 1 (rows, no aggregates) is brought to the current
// version with its aggregates made from its rows.
TEST_F(GameHistoryTest, AVersionOneFileIsMigrated) {
  for (int i = 0; i < 8; ++i) Record(MakeGame(2 + i, March1Noon + i * Day));
  const auto expected = Aggregates();
  for (const char* trigger : {"game_added", "game_changed", "game_removed", "answer_added", "answer_removed"})
    ASSERT_TRUE(db->Exec(std::string("DROP TRIGGER ") + trigger));
  for (const char* table : {"level_counts", "confusion", "level_times", "play_days"})
    ASSERT_TRUE(db->Exec(std::string("DROP TABLE ") + table));
  ASSERT_TRUE(db->Exec("PRAGMA user_version = 1"));
  history.reset();
  db.reset();

  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(HistorySchema::VersionOf(*db), HistorySchema::Version);
  EXPECT_EQ(Aggregates(), expected);
  Record(MakeGame(3, March1Noon + 9 * Day));
  EXPECT_EQ(Statistics(0).gamesPlayed, 9) << "the triggers came with the migration";
}

// Days are the player's local days: the same moments fall on other days,
// and make other runs, in other time zones.
TEST_F(GameHistoryTest, DaysPlayedAreLocalDays) {
  struct Case {
    const char* zone;
    int32_t offsetMinutes;
    int64_t daysPlayed;
    int32_t longestRun;
  };
  // 1 March 2026 at 20:00 UTC and 2 March at 10:00 UTC: in Los Angeles both
  // on their own day (12:00 and 02:00 the day after); in Auckland both on 2
  // March (09:00 and 23:00).
  const Case cases[] = {{"America/Los_Angeles", -480, 2, 2}, {"Pacific/Auckland", 780, 1, 1}, {"UTC", 0, 2, 2}};
  const std::string savedZone = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    setenv("TZ", c.zone, 1);
    tzset();
    ASSERT_NO_FATAL_FAILURE(Reset());
    for (const int64_t at : {March1Noon + 8 * Hour, March1Noon + 22 * Hour}) {
      GameRecord g = MakeGame(1, at - 7000);
      g.utcOffsetMinutes = LocalDay::UtcOffsetMinutes(g.endedAt);
      EXPECT_EQ(g.utcOffsetMinutes, c.offsetMinutes);
      Record(g);
    }
    const HistoryStatistics s = Statistics(LocalDay::Of(March1Noon + 22 * Hour));
    EXPECT_EQ(s.daysPlayed, c.daysPlayed);
    EXPECT_EQ(s.longestRun, c.longestRun);
    EXPECT_EQ(s.currentRun, c.longestRun);
  }
  if (savedZone.empty())
    unsetenv("TZ");
  else
    setenv("TZ", savedZone.c_str(), 1);
  tzset();
}

}  // namespace
