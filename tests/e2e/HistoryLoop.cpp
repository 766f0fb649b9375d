// Writes games into a history file through the game's own writer, one at
// a time, for the test that kills it while it writes.
//   pemola_history_loop FILE
// Game n (counted in this run) has 1 + started_at % 150 answers, so that a
// reader can tell a whole game from a part of one; after each game is
// written the count of games written so far is printed.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

#include "store/HistoryWriter.h"
#include "store/LocalDay.h"

namespace {

GameRecord game(int64_t startedAt) {
  GameRecord g;
  g.startedAt = startedAt;
  const int answers = 1 + static_cast<int>(startedAt % 150);
  for (int i = 0; i < answers; ++i) {
    AnswerRecord a;
    a.answeredAt = startedAt + (i + 1) * 6000;
    a.level = i + 1;
    a.boardSize = 2 + i / 10;
    a.shapes = {2, 1, 5};
    a.cell = i % 4;
    a.shapeShown = 1 + i % 5;
    a.shapeAnswered = i + 1 == answers ? 1 + (i + 1) % 5 : a.shapeShown;
    a.answerMs = 700 + i;
    g.answers.push_back(a);
  }
  g.level = answers;
  g.boardSize = 2 + (answers - 1) / 10;
  g.shapes = {2, 1, 5};
  g.endedAt = startedAt + (answers + 1) * 6000;
  g.playedMs = g.endedAt - startedAt;
  g.utcOffsetMinutes = 60;
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const std::string file = argv[1];
  HistoryWriter::Settings settings;
  settings.locate = [file](bool) { return std::optional<std::string>(file); };
  HistoryWriter writer(settings, [](const HistoryNotice& notice) { std::fprintf(stderr, "%s\n", notice.Text().c_str()); });
  // Each run's games start after the last one's, a millisecond apart.
  int64_t startedAt = LocalDay::NowUtcMs() * 1000;
  for (int64_t written = 1;; ++written) {
    writer.Record(game(startedAt++));
    while (writer.Written() < written) std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::printf("%lld\n", static_cast<long long>(written));
    std::fflush(stdout);
  }
}
