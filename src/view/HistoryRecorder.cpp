/*
 * Builds one GameRecord per game from the listener calls the game makes, and hands each finished
 * record to the callback. Begin starts two PausableClocks: played for time in play, answering
 * restarted at each blankout. Every change of activity, screen or pause goes through UpdatePause,
 * which moves both clocks together. End fills the closing fields and clears running, so answers
 * and ends are ignored until the next Begin.
 */
#include "view/HistoryRecorder.h"

#include <chrono>

#include "game/GameInstance.h"
#include "store/LocalDay.h"

namespace {

int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

HistoryRecorder::Clocks withDefaults(HistoryRecorder::Clocks clocks) {
  // Either clock may be supplied alone; an empty one falls back to steady_clock or LocalDay's UTC
  // clock.
  if (!clocks.monotonicMs) clocks.monotonicMs = steadyMs;
  if (!clocks.utcMs) clocks.utcMs = LocalDay::NowUtcMs;
  return clocks;
}

// Every end other than a wrong answer counts as a new game.
EndedBy endedBy(GameEnd how) { return how == GameEnd::WrongAnswer ? EndedBy::WrongAnswer : EndedBy::NewGame; }

}  // namespace

HistoryRecorder::HistoryRecorder(GameInstance& game, std::function<void(GameRecord)> finished, Clocks clocks)
    : game(game), finished(std::move(finished)), clocks(withDefaults(std::move(clocks))) {
  game.AddListener(this);
  // A game already over at construction is first recorded at its GameStarted.
  if (!game.IsGameOver) Begin();
}

HistoryRecorder::~HistoryRecorder() { game.RemoveListener(this); }

void HistoryRecorder::SetActive(bool isActive) {
  active = isActive;
  UpdatePause();
}

void HistoryRecorder::Quit() {
  // The level reported is the score plus one, e.g. score 4 gives level 5.
  if (running) End(EndedBy::Quit, game.Score + 1, game.BoardSize, game.AllowedShapes);
}

void HistoryRecorder::ChangeEnds(Transition, bool) { UpdatePause(); }

void HistoryRecorder::Changed() { UpdatePause(); }

void HistoryRecorder::GameStarted() { Begin(); }

void HistoryRecorder::GameRestored(int32_t level) {
  if (running) record.continuesLevel = level;
}

void HistoryRecorder::BlankedOut() { answering.Restart(clocks.monotonicMs(), Paused()); }

void HistoryRecorder::Answered(const AnswerReport& answer) {
  if (!running) return;
  AnswerRecord a;
  a.answeredAt = clocks.utcMs();
  a.level = answer.level;
  a.boardSize = answer.boardSize;
  a.shapes = answer.shapes;
  a.cell = answer.cell;
  a.shapeShown = answer.shapeShown;
  a.shapeAnswered = answer.shapeAnswered;
  // Paused time since the blankout is left out: blankout at 1000, paused 1500 to 2500, answer at
  // 3000 gives 1000 ms.
  a.answerMs = answering.Elapsed(clocks.monotonicMs());
  record.answers.push_back(std::move(a));
}

void HistoryRecorder::GameEnded(const GameEndReport& end) {
  if (running) End(endedBy(end.how), end.level, end.boardSize, end.shapes);
}

void HistoryRecorder::Begin() {
  // A Begin while a game still runs drops its unfinished record without handing it on.
  record = GameRecord();
  record.startedAt = clocks.utcMs();
  const int64_t now = clocks.monotonicMs();
  played.Restart(now, Paused());
  // The answer clock stays stopped at zero until the first BlankedOut restarts it.
  answering.Restart(now, true);
  running = true;
}

void HistoryRecorder::End(EndedBy how, int32_t level, int32_t boardSize, const std::vector<int32_t>& shapes) {
  running = false;
  record.endedAt = clocks.utcMs();
  record.utcOffsetMinutes = LocalDay::UtcOffsetMinutes(record.endedAt);
  record.playedMs = played.Elapsed(clocks.monotonicMs());
  record.level = level;
  record.boardSize = boardSize;
  record.shapes = shapes;
  record.endedBy = how;
  // A record with no answers is dropped unless it continues a restored game.
  if (finished && (!record.answers.empty() || record.continuesLevel > 0)) finished(std::move(record));
  record = GameRecord();
}

bool HistoryRecorder::Paused() const { return !active || game.ViewMode != ViewModes::Game || game.IsPaused(); }

void HistoryRecorder::UpdatePause() {
  const bool paused = Paused();
  const int64_t now = clocks.monotonicMs();
  played.SetPaused(paused, now);
  answering.SetPaused(paused, now);
}
