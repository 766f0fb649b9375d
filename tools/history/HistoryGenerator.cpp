/*
 * Simulates one player over a span of days and records every game through GameHistory into a newly
 * made history file. Write first picks which days are played and how many games each gets, then
 * calls Player::Play for each game back to back. Play walks the precomputed levels, drawing right
 * or wrong answers, and Answer and Mistake fill in each answer's cell, shapes and time. Write and
 * Player draw from the one seeded generator, so the order of draws fixes the file: the day choices
 * come first, then each game's draws in turn.
 */
#include "HistoryGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "platform/SqlDatabase.h"
#include "store/GameHistory.h"
#include "store/HistoryFile.h"
#include "store/LocalDay.h"

namespace {

// Times are in milliseconds, the unit of the records' startedAt and answerMs.
constexpr int64_t Second = 1000;
constexpr int64_t Minute = 60 * Second;

// The board and the shapes in play at each score, by the game's level rules.
struct Level {
  int32_t boardSize;
  std::vector<int32_t> shapes;
};

// Replays the level rules from score 1 up to score. The board grows at scores 3, 6, 20, 40 and
// each multiple of 10 above 50, and shapes 5, 4 and 3 join at 12, 30 and 50; score 60 gives a
// board of 7 with all five shapes.
Level levelAt(int32_t score) {
  Level level{2, {2, 1}};
  std::vector<int32_t> toCome = {3, 4, 5};
  for (int32_t s = 1; s <= score; ++s) {
    if (s == 3 || s == 6 || s == 20 || s == 40 || (s > 50 && s % 10 == 0)) ++level.boardSize;
    if ((s == 12 || s == 30 || s == 50) && !toCome.empty()) {
      level.shapes.push_back(toCome.back());
      toCome.pop_back();
    }
  }
  return level;
}

// Shapes that look alike are taken for each other more often: square and
// diamond, circle and octagon, and less so triangle and diamond.
double likeness(int32_t a, int32_t b) {
  const std::pair<int32_t, int32_t> pair{std::min(a, b), std::max(a, b)};
  if (pair == std::pair<int32_t, int32_t>{1, 4} || pair == std::pair<int32_t, int32_t>{2, 5}) return 4;
  if (pair == std::pair<int32_t, int32_t>{3, 4}) return 2;
  return 1;
}

class Player {
 public:
  Player(uint32_t seed, const HistoryGenerator& settings) : random(seed), settings(settings) {
    // Levels for scores 0 to 399 are worked out once; Play clamps higher scores to the last of
    // them.
    for (int32_t s = 0; s < 400; ++s) levels.push_back(levelAt(s));
  }

  // One game that begins at start, skill from 0 (first day) to 1 (last).
  GameRecord Play(int64_t start, double progress) {
    GameRecord game;
    game.startedAt = start;
    // Skill rises from 0.9695 on the first day played to just under 0.9895 on the last.
    const double skill = 0.9695 + 0.02 * progress;
    const double ends = uniform(random);
    // One game in 20 is left after 1 to 30 right answers rather than ending on a mistake; a draw
    // below 0.015 counts as a quit, the rest as a new game.
    const int32_t leaveAt = ends < 0.05 ? 1 + static_cast<int32_t>(random() % 30) : -1;
    game.endedBy = ends < 0.05 ? (ends < 0.015 ? EndedBy::Quit : EndedBy::NewGame) : EndedBy::WrongAnswer;
    int64_t now = start;
    int32_t score = 0;
    for (;; ++score) {
      const Level& level = levels[static_cast<size_t>(std::min<int32_t>(score, 399))];
      // Checked before answering, so a left game stops at leaveAt right answers at most.
      if (score == leaveAt) break;
      // Bigger boards and more shapes lower the chance: at score 12 (board 4, three shapes) it is
      // skill less 0.032.
      const bool right = uniform(random) < skill - 0.012 * (level.boardSize - 2) - 0.008 * (level.shapes.size() - 2);
      // Each answer is timed from 5.3 s after the previous one ended, and 250 ms pass after it.
      now += 5 * Second + 300;
      game.answers.push_back(Answer(level, score, right, now));
      now += game.answers.back().answerMs + 250;
      if (!right) break;
    }
    const Level& end = levels[static_cast<size_t>(std::min<int32_t>(score, 399))];
    // score counts right answers, so the level reached is one more: a mistake at score 12 gives
    // level 13.
    game.level = score + 1;
    game.boardSize = end.boardSize;
    game.shapes = end.shapes;
    // The game ends 2 s after its last answer, and the UTC offset is taken at that end.
    game.endedAt = now + 2 * Second;
    game.playedMs = game.endedAt - start;
    game.utcOffsetMinutes = LocalDay::UtcOffsetMinutes(game.endedAt);
    return game;
  }

  std::mt19937 random;
  std::uniform_real_distribution<double> uniform{0.0, 1.0};

 private:
  AnswerRecord Answer(const Level& level, int32_t score, bool right, int64_t blankedAt) {
    AnswerRecord a;
    a.level = score + 1;
    a.boardSize = level.boardSize;
    a.shapes = level.shapes;
    a.cell = static_cast<int32_t>(random() % static_cast<uint32_t>(level.boardSize * level.boardSize));
    a.shapeShown = level.shapes[random() % level.shapes.size()];
    a.shapeAnswered = right ? a.shapeShown : Mistake(level.shapes, a.shapeShown);
    // Log-normal times with a median of 800 ms plus 140 per board side, so a board of 4 gives 1360
    // ms; wrong answers take 1.3 times as long.
    std::lognormal_distribution<double> time(std::log(800.0 + 140.0 * level.boardSize), 0.45);
    a.answerMs = static_cast<int64_t>(time(random) * (right ? 1.0 : 1.3));
    a.answeredAt = blankedAt + a.answerMs;
    return a;
  }

  int32_t Mistake(const std::vector<int32_t>& shapes, int32_t shown) {
    std::vector<double> weights;
    // The shown shape gets weight zero so it is never picked; every level has at least two shapes,
    // so some weight is positive.
    for (const int32_t s : shapes) weights.push_back(s == shown ? 0 : likeness(s, shown));
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    return shapes[pick(random)];
  }

  const HistoryGenerator& settings;
  std::vector<Level> levels;
};

}  // namespace

HistoryGenerator::Result HistoryGenerator::Write(const std::string& path) const {
  Result result;
  // The file and any -wal, -shm or -journal file beside it are removed, so no part of an older
  // database is reused.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
  HistoryFile::Opened opened = HistoryFile::Open(path, true, 1000);
  if (!opened.db) {
    result.error = "cannot make " + path;
    return result;
  }
  // A made-up file needs no sync per game.
  opened.db->Exec("PRAGMA synchronous = OFF");
  GameHistory history(*opened.db);
  Player player(seed, *this);

  // Days played come in runs: after a day played, the next is played more
  // often than after a day off. Games are shared out over the days played,
  // more on some days than on others.
  const int64_t lastDay = LocalDay::Of(lastDayUtcMs);
  std::vector<int64_t> playedDays;
  std::vector<double> dayWeights;
  bool playedYesterday = true;
  for (int64_t day = lastDay - days + 1; day <= lastDay; ++day) {
    // The last day is always played, so at least one day exists to hold the games.
    playedYesterday = player.uniform(player.random) < (playedYesterday ? 0.85 : 0.45) || day == lastDay;
    if (!playedYesterday) continue;
    playedDays.push_back(day);
    dayWeights.push_back(std::gamma_distribution<double>(2.0, 1.0)(player.random));
  }
  double total = 0;
  for (const double w : dayWeights) total += w;
  int64_t left = games;
  for (size_t i = 0; i < playedDays.size() && left > 0; ++i) {
    const bool last = i + 1 == playedDays.size();
    // Each day gets its share by weight, rounded and capped at what is left, and the last day
    // takes the rest: 100 games over weights 1, 2, 1 give 25, 50 and 25.
    const int64_t today = last ? left : std::min<int64_t>(left, std::llround(games * dayWeights[i] / total));
    // The day's games in one long evening, from 17:00 local time on.
    const int64_t dayStartUtc = playedDays[i] * LocalDay::MsPerDay -
                                int64_t(LocalDay::UtcOffsetMinutes(playedDays[i] * LocalDay::MsPerDay)) * Minute;
    // Local midnight in UTC is the day's start less the offset at that moment; play begins 17
    // hours later, with games 3 s apart.
    int64_t at = dayStartUtc + 17 * 60 * Minute;
    // Progress runs from 0 to below 1 by played day, not by calendar day.
    const double progress = static_cast<double>(i) / static_cast<double>(playedDays.size());
    for (int64_t g = 0; g < today; ++g) {
      GameRecord game = player.Play(at, progress);
      at = game.endedAt + 3 * Second;
      // A failed record stops Write with ok false, and the games already written stay in the file.
      if (!history.Record(game)) {
        result.error = opened.db->LastErrorText();
        return result;
      }
      ++result.games;
      result.answers += static_cast<int64_t>(game.answers.size());
    }
    left -= today;
  }
  opened.db->Exec("PRAGMA optimize");
  result.ok = true;
  return result;
}
