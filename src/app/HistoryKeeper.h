#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ApplicationActivity.h"
#include "store/HistoryExport.h"
#include "store/HistoryStatistics.h"
#include "store/HistoryWriter.h"
#include "view/HistoryRecorder.h"

class GameInstance;
namespace platform {
class SqlDatabase;
}

// The history of play for the run: records every game as it ends and has
// it written on the history's own thread, tells the player (once, on the
// event thread) when the history cannot be kept, and gives the statistics
// and the CSV export. It lies beside the preferences file, as
// "history.sqlite".
class HistoryKeeper {
 public:
  static constexpr const char* FileName = "history.sqlite";
  // How long a quit waits, at most, for the games still to be written.
  static constexpr std::chrono::milliseconds QuitBound{3000};

  // tell shows a notice to the player; by default the game's countdown is
  // paused and the notice shown in a message box.
  HistoryKeeper(GameInstance& game, HistoryWriter::Locate locate = BesidePreferences,
                std::function<void(const std::string&)> tell = nullptr);
  ~HistoryKeeper();
  HistoryKeeper(const HistoryKeeper&) = delete;
  HistoryKeeper& operator=(const HistoryKeeper&) = delete;

  // The application quits: a game still running is recorded as ended by
  // the quit, and what waits is written, within QuitBound.
  void Quit();

  // Writes the history as CSV to path (see HistoryExport), on the
  // history's thread after the games queued before it; done is called on
  // the event thread with the outcome.
  void Export(const std::string& path, std::function<void(const HistoryExport::Result&)> done);

  // The statistics as the file holds them now, read on the calling thread
  // from the kept aggregates (a few milliseconds at most, whatever the
  // history's size). Empty statistics when nothing was recorded yet;
  // nothing when the history cannot be read now.
  std::optional<HistoryStatistics> Statistics();

  HistoryRecorder& Recorder() { return recorder; }
  HistoryWriter& Writer() { return writer; }

  // The history file's place in the game's data folder; create makes the folders.
  static std::optional<std::string> BesidePreferences(bool create);

 private:
  void Tell(const std::string& text);

  GameInstance& game;
  std::function<void(const std::string&)> tell;
  // Posted calls check it, so none reaches a keeper that has gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  HistoryWriter writer;
  HistoryRecorder recorder;
  platform::ApplicationActivity activity;
  std::unique_ptr<platform::SqlDatabase> reader;
  uint64_t readerGeneration = 0;
};
