/*
 * Builds a HistoryStatistics from the history database. Read opens one transaction, runs the five
 * readers in turn on the same struct, then rolls back, since nothing is written. The readers take
 * their figures from the aggregate tables the schema's triggers keep (level_counts, confusion,
 * level_times, play_days) and from the newest games rows. Rows with levels or shapes outside the
 * ranges the struct can hold are skipped.
 */
#include "store/HistoryReader.h"

#include <algorithm>
#include <map>

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

std::optional<HistoryStatistics> HistoryReader::Read(int64_t today) {
  // One snapshot for all the queries, also while a game is being written.
  if (!db.Exec("BEGIN")) return std::nullopt;
  HistoryStatistics s;
  // && stops the chain at the first failing reader, and the partly filled s is then dropped.
  const bool read = ReadRecent(s) && ReadLevels(s) && ReadConfusion(s) && ReadTimes(s) && ReadDays(s, today);
  // Ends the transaction on both paths, which is why the result is tested only after it.
  db.RollBack();
  if (!read) return std::nullopt;
  return s;
}

bool HistoryReader::ReadRecent(HistoryStatistics& s) {
  platform::SqlStatement recent(db, "SELECT id, level, end_day FROM games ORDER BY id DESC LIMIT ?");
  if (!recent.Bind(int64_t(HistoryStatistics::RecentGames)).Run()) return false;
  while (recent.Next())
    s.recentGames.push_back({recent.Integer(0), static_cast<int32_t>(recent.Integer(1)), recent.Integer(2)});
  if (recent.Failed()) return false;
  // The query returns games newest first so that LIMIT keeps the latest ones; reversing the list
  // puts them oldest first.
  std::reverse(s.recentGames.begin(), s.recentGames.end());

  platform::SqlStatement day(db, "SELECT max(level), avg(level), count(*) FROM games WHERE end_day = ?");
  std::map<int64_t, HistoryStatistics::RecentGame> days;
  for (const auto& game : s.recentGames) {
    // Each distinct day is queried once, so recent games spread over two days cost two lookups.
    if (days.contains(game.day)) continue;
    if (!day.Bind(game.day).Run() || !day.Next()) return false;
    // Only the day figures of this RecentGame are used; its first two fields stay zero.
    days[game.day] = {0, 0, game.day, static_cast<int32_t>(day.Integer(0)), day.Real(1), day.Integer(2)};
    // Finish lets the same statement be bound and run again for the next day.
    day.Finish();
  }
  for (auto& game : s.recentGames) {
    const auto& d = days[game.day];
    game.dayBest = d.dayBest;
    game.dayAverage = d.dayAverage;
    game.dayGames = d.dayGames;
  }
  return true;
}

bool HistoryReader::ReadLevels(HistoryStatistics& s) {
  platform::SqlStatement levels(db, "SELECT level, games, played_ms FROM level_counts WHERE games > 0 ORDER BY level");
  if (!levels.Run()) return false;
  while (levels.Next()) {
    const int64_t level = levels.Integer(0);
    // Levels outside 1 to 1,000,000 are skipped, which bounds the vector's size.
    if (level < 1 || level > 1'000'000) continue;
    // The vector grows to the highest level seen, with index level-1, and gaps stay zero, so
    // bestLevel below is the highest level that has games.
    s.gamesAtLevel.resize(std::max(s.gamesAtLevel.size(), static_cast<size_t>(level)));
    s.gamesAtLevel[static_cast<size_t>(level - 1)] += levels.Integer(1);
    s.gamesPlayed += levels.Integer(1);
    s.playedMs += levels.Integer(2);
  }
  if (levels.Failed()) return false;
  s.bestLevel = static_cast<int32_t>(s.gamesAtLevel.size());
  // The median of all games' levels: the middle one, or the mean of the two middle ones.
  auto levelAt = [&](int64_t rank) {
    int64_t seen = 0;
    for (size_t i = 0; i < s.gamesAtLevel.size(); ++i)
      if ((seen += s.gamesAtLevel[i]) > rank) return static_cast<double>(i + 1);
    return 0.0;
  };
  // Counts {2,1,1} for levels 1 to 3 give 4 games, ranks 1 and 2, levels 1 and 2, and a median of
  // 1.5.
  if (s.gamesPlayed > 0) s.medianLevel = (levelAt((s.gamesPlayed - 1) / 2) + levelAt(s.gamesPlayed / 2)) / 2;
  return true;
}

bool HistoryReader::ReadConfusion(HistoryStatistics& s) {
  platform::SqlStatement cells(db, "SELECT shown, answered, answers FROM confusion");
  if (!cells.Run()) return false;
  while (cells.Next()) {
    const int64_t shown = cells.Integer(0), answered = cells.Integer(1);
    // Pairs outside 1..Shapes are skipped, which keeps the indices inside the matrix.
    if (shown < 1 || shown > HistoryStatistics::Shapes || answered < 1 || answered > HistoryStatistics::Shapes)
      continue;
    s.confusion[static_cast<size_t>(shown - 1)][static_cast<size_t>(answered - 1)] += cells.Integer(2);
  }
  return !cells.Failed();
}

bool HistoryReader::ReadTimes(HistoryStatistics& s) {
  platform::SqlStatement times(db, "SELECT level, answers, total_ms FROM level_times WHERE answers > 0 ORDER BY level");
  if (!times.Run()) return false;
  while (times.Next()) {
    const int64_t answers = times.Integer(1);
    // The query's answers > 0 keeps the divisor non-zero; the value is the mean milliseconds per
    // answer.
    s.answerTimes.push_back({static_cast<int32_t>(times.Integer(0)), answers,
                             static_cast<double>(times.Integer(2)) / static_cast<double>(answers)});
  }
  return !times.Failed();
}

bool HistoryReader::ReadDays(HistoryStatistics& s, int64_t today) {
  platform::SqlStatement days(db, "SELECT day FROM play_days WHERE answers > 0 ORDER BY day");
  if (!days.Run()) return false;
  int64_t last = 0;
  int32_t run = 0;
  while (days.Next()) {
    const int64_t day = days.Integer(0);
    // Days 10, 11 and 13 give runs 1, 2 and 1, so longestRun is 2.
    run = s.daysPlayed > 0 && day == last + 1 ? run + 1 : 1;
    s.longestRun = std::max(s.longestRun, run);
    ++s.daysPlayed;
    last = day;
  }
  if (days.Failed()) return false;
  // With last day 13, a today of 13 or 14 keeps the run of 1, while a today of 15 gives 0.
  s.currentRun = s.daysPlayed > 0 && (last == today || last == today - 1) ? run : 0;
  return true;
}
