// The history file by hand: make a year of play, export it as CSV, or
// print its statistics.
//   pemola_history generate FILE [GAMES [SEED [LAST_DAY_UTC_MS]]]   (last day: today)
//   pemola_history export FILE CSV
//   pemola_history stats FILE [TODAY]     TODAY: local day number, default now
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HistoryGenerator.h"
#include "platform/SqlDatabase.h"
#include "store/HistoryExport.h"
#include "store/HistoryFile.h"
#include "store/HistoryReader.h"
#include "store/LocalDay.h"

namespace {

// Exit code 2 marks a wrong command line, apart from failures, which return 1.
int usage(const char* program) {
  std::fprintf(stderr, "usage: %s generate FILE [GAMES [SEED [LAST_DAY_UTC_MS]]] | export FILE CSV | stats FILE [TODAY]\n", program);
  return 2;
}

int generate(const std::string& file, int argc, char** argv) {
  HistoryGenerator generator;
  // The arguments are read with atoll, so text that is not a number counts as 0. Without a last
  // day given, play ends on the local day of now.
  if (argc > 3) generator.games = std::atoll(argv[3]);
  if (argc > 4) generator.seed = static_cast<uint32_t>(std::atoll(argv[4]));
  generator.lastDayUtcMs = argc > 5 ? std::atoll(argv[5]) : LocalDay::NowUtcMs();
  // The steady clock is read around Write only, and the result gives the printed duration.
  const auto start = std::chrono::steady_clock::now();
  const HistoryGenerator::Result result = generator.Write(file);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!result.ok) {
    std::fprintf(stderr, "%s\n", result.error.c_str());
    return 1;
  }
  std::printf("%lld games, %lld answers in %.1f s\n", static_cast<long long>(result.games),
              static_cast<long long>(result.answers), seconds);
  return 0;
}

int exportCsv(const std::string& file, const std::string& csv) {
  HistoryFile::Opened opened = HistoryFile::Open(file, false, 1000);
  // A file that cannot be opened is reported and gives exit code 1.
  if (!opened.db) {
    std::fprintf(stderr, "%s: no history to read\n", file.c_str());
    return 1;
  }
  const HistoryExport::Result result = HistoryExport::Write(opened.db.get(), csv);
  if (!result.ok) {
    std::fprintf(stderr, "%s\n", result.error.c_str());
    return 1;
  }
  std::printf("%lld games, %lld answers\n", static_cast<long long>(result.games),
              static_cast<long long>(result.answers));
  return 0;
}

int stats(const std::string& file, int argc, char** argv) {
  HistoryFile::Opened opened = HistoryFile::Open(file, false, 1000);
  if (!opened.db) return 1;
  // TODAY is a local day number like the ones LocalDay::Of returns, not milliseconds; without it,
  // the local day of now is used.
  const int64_t today = argc > 3 ? std::atoll(argv[3]) : LocalDay::Of(LocalDay::NowUtcMs());
  const auto s = HistoryReader(*opened.db).Read(today);
  // A failed open or read returns 1 without printing anything.
  if (!s) return 1;
  std::printf("games %lld, played %lld s, best %d, median %.1f, days %lld, runs %d now, %d longest\n",
              static_cast<long long>(s->gamesPlayed), static_cast<long long>(s->playedMs / 1000), s->bestLevel,
              s->medianLevel, static_cast<long long>(s->daysPlayed), s->currentRun, s->longestRun);
  // Prints one row of confusion counts for each shown shape from 1 to HistoryStatistics::Shapes,
  // followed by that shape's error rate in percent.
  for (int shown = 1; shown <= HistoryStatistics::Shapes; ++shown) {
    std::printf("shown %d:", shown);
    for (const int64_t n : s->confusion[static_cast<size_t>(shown - 1)]) std::printf(" %8lld", static_cast<long long>(n));
    std::printf("   errors %.1f%%\n", 100 * s->ErrorRate(shown));
  }
  // Only levels 1, 11, 21 and so on are printed.
  for (const auto& t : s->answerTimes)
    if (t.level % 10 == 1) std::printf("level %d: %lld answers, %.0f ms\n", t.level, static_cast<long long>(t.answers), t.averageMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Every command needs a FILE after it; export also needs its CSV, and without one it falls
  // through to usage.
  if (argc < 3) return usage(argv[0]);
  const std::string command = argv[1];
  if (command == "generate") return generate(argv[2], argc, argv);
  if (command == "export" && argc > 3) return exportCsv(argv[2], argv[3]);
  if (command == "stats") return stats(argv[2], argc, argv);
  return usage(argv[0]);
}
