// The history at the size of a year of heavy play (100,000 games, about
// 2 million answers, made by tools/history): reading what the statistics
// screen shows, the check of the file at launch, one game written as the
// writer's thread writes it, and the CSV export.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HistoryGenerator.h"
#include "platform/SqlDatabase.h"
#include "store/GameHistory.h"
#include "store/HistoryExport.h"
#include "store/HistoryFile.h"
#include "store/HistoryReader.h"
#include "store/LocalDay.h"

namespace {

constexpr int64_t Games = 100'000;

// The generated file, kept in /tmp between runs (PEMOLA_HISTORY_BENCH_FILE
// names another place); made again when missing or not of this size.
const std::string& benchFile() {
  static const std::string path = [] {
    const char* named = std::getenv("PEMOLA_HISTORY_BENCH_FILE");
    std::string file = named ? named : "/tmp/pemola-bench-history-100k.sqlite";
    bool whole = false;
    if (std::filesystem::exists(file)) {
      HistoryFile::Opened opened = HistoryFile::Open(file, false, 1000);
      whole = opened.outcome == HistoryFile::Outcome::Ready &&
              HistoryReader(*opened.db).Read(0).value_or(HistoryStatistics()).gamesPlayed == Games;
    }
    if (!whole) {
      std::fprintf(stderr, "making %s (about half a minute)\n", file.c_str());
      HistoryGenerator generator;
      generator.games = Games;
      if (!generator.Write(file).ok) std::abort();
    }
    return file;
  }();
  return path;
}

int64_t lastDay() { return LocalDay::Of(HistoryGenerator().lastDayUtcMs); }

// What opening the statistics screen reads, on a connection already open
// (the screen keeps it once opened).
void BM_HistoryStatistics(benchmark::State& state) {
  platform::SqlDatabase db(benchFile(), 0);
  int64_t games = 0;
  for (auto _ : state) {
    const auto s = HistoryReader(db).Read(lastDay());
    if (!s) state.SkipWithError("the statistics could not be read");
    games = s ? s->gamesPlayed : 0;
  }
  state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_HistoryStatistics)->Unit(benchmark::kMillisecond);

// The first opening of the screen in a run: the connection made too.
void BM_HistoryStatisticsFirstOpen(benchmark::State& state) {
  const std::string& file = benchFile();
  for (auto _ : state) {
    platform::SqlDatabase db(file, 0);
    benchmark::DoNotOptimize(HistoryReader(db).Read(lastDay()));
  }
}
BENCHMARK(BM_HistoryStatisticsFirstOpen)->Unit(benchmark::kMillisecond);

// The writer thread's check of the file at launch (quick_check included).
void BM_HistoryOpenAtLaunch(benchmark::State& state) {
  const std::string& file = benchFile();
  for (auto _ : state) {
    HistoryFile::Opened opened = HistoryFile::Open(file, false, 1000);
    if (opened.outcome != HistoryFile::Outcome::Ready) state.SkipWithError("the file is not ready");
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_HistoryOpenAtLaunch)->Unit(benchmark::kMillisecond);

// One game of 20 answers written as the writer's thread writes it (one
// transaction, synced), into a copy of the file.
void BM_HistoryRecordGame(benchmark::State& state) {
  const std::string copy = benchFile() + ".record";
  std::filesystem::copy_file(benchFile(), copy, std::filesystem::copy_options::overwrite_existing);
  {
    HistoryFile::Opened opened = HistoryFile::Open(copy, false, 1000);
    GameHistory history(*opened.db);
    GameRecord game;
    game.shapes = {2, 1, 5};
    for (int i = 0; i < 20; ++i) game.answers.push_back({0, i + 1, 4, {2, 1, 5}, i, 1 + i % 3, 1 + i % 3, 1200});
    game.level = 20;
    for (auto _ : state) {
      game.startedAt += 60'000;
      game.endedAt = game.startedAt + 150'000;
      if (!history.Record(game)) state.SkipWithError("the game was not written");
    }
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy + suffix);
}
BENCHMARK(BM_HistoryRecordGame)->Unit(benchmark::kMillisecond);

// The whole file as CSV.
void BM_HistoryExport(benchmark::State& state) {
  platform::SqlDatabase db(benchFile(), 0);
  const std::string csv = benchFile() + ".csv";
  int64_t rows = 0;
  for (auto _ : state) {
    const HistoryExport::Result result = HistoryExport::Write(&db, csv);
    if (!result.ok) state.SkipWithError(result.error.c_str());
    rows = result.games + result.answers;
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(csv)) / 1e6;
  std::filesystem::remove(csv);
}
BENCHMARK(BM_HistoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
