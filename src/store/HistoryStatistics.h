#pragma once

#include <array>
#include <cstdint>
#include <vector>

// What the history says of the player, read at once for the statistics
// screen: nothing here is computed while drawing.
struct HistoryStatistics {
  static constexpr int Shapes = 5;
  static constexpr int RecentGames = 100;

  // A game among the last ones, with the best and the average level of all
  // games that ended on its local day.
  struct RecentGame {
    int64_t id = 0;
    int32_t level = 0;
    int64_t day = 0;
    int32_t dayBest = 0;
    double dayAverage = 0;
    int64_t dayGames = 0;
  };
  // Up to RecentGames, oldest first.
  std::vector<RecentGame> recentGames;

  // How many games ended at each level: index 0 is level 1; empty with no game.
  std::vector<int64_t> gamesAtLevel;
  double medianLevel = 0;
  int32_t bestLevel = 0;

  // Answers by the shape that stood in the asked cell (first index) and
  // the shape answered (second), codes 1 to 5 at indices 0 to 4.
  std::array<std::array<int64_t, Shapes>, Shapes> confusion = {};
  // Of the answers where this shape stood there (code 1 to 5), the share
  // answered with another; 0 when there was none.
  double ErrorRate(int32_t shown) const;
  int64_t AnswersShown(int32_t shown) const;

  // The average answer time at each level that has answers.
  struct LevelTime {
    int32_t level = 0;
    int64_t answers = 0;
    double averageMs = 0;
  };
  std::vector<LevelTime> answerTimes;

  int64_t gamesPlayed = 0;
  int64_t playedMs = 0;
  // Days with at least one answer, and the runs of such days one after the
  // other: the longest, and the one that reaches today or yesterday (a run
  // not yet broken today), 0 when there is none.
  int64_t daysPlayed = 0;
  int32_t currentRun = 0;
  int32_t longestRun = 0;

  bool Empty() const { return gamesPlayed == 0; }
};
