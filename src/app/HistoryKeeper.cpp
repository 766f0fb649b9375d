/*
 * Wires the recorder to the writer: each game record is queued on the writer. Notices and export
 * results come back to the event thread through onEventThread, guarded by the alive token.
 * Application activity switches the recorder on and off. Statistics reads the writer's ready file
 * over its own connection, reopened whenever the writer's generation changes.
 */
#include "app/HistoryKeeper.h"

#include "game/GameInstance.h"
#include "platform/Alerts.h"
#include "platform/EventThread.h"
#include "platform/Files.h"
#include "platform/SqlDatabase.h"
#include "store/HistoryReader.h"
#include "store/LocalDay.h"
#include "store/Preferences.h"

namespace {

// Runs call on the event thread while the keeper lives.
void onEventThread(const std::shared_ptr<bool>& alive, std::function<void()> call) {
  // The lambda holds only a weak reference. Once the keeper and its alive pointer are gone, lock
  // fails and the call is dropped.
  platform::CallOnEventThread([weak = std::weak_ptr<bool>(alive), call = std::move(call)] {
    if (weak.lock()) call();
  });
}

}  // namespace

HistoryKeeper::HistoryKeeper(GameInstance& game, HistoryWriter::Locate locate,
                             std::function<void(const std::string&)> tell)
    : game(game),
      tell(std::move(tell)),
      writer({std::move(locate)},
             [this](const HistoryNotice& notice) {
               onEventThread(alive, [this, text = notice.Text()] { Tell(text); });
             }),
      recorder(game, [this](GameRecord record) { writer.Record(std::move(record)); }),
      activity([this](bool active) { recorder.SetActive(active); }) {
  // Sets the recorder's starting state from the current activity; the activity callback adjusts it
  // afterwards.
  recorder.SetActive(platform::ApplicationActivity::IsActive());
}

HistoryKeeper::~HistoryKeeper() {
  // Zero wait at destruction: only Quit waits, up to QuitBound, for queued games.
  reader.reset();
  writer.Finish(std::chrono::milliseconds(0));
}

void HistoryKeeper::Quit() {
  // The recorder quits first, so the game ended by the quit is queued before the writer finishes.
  recorder.Quit();
  reader.reset();
  writer.Finish(QuitBound);
}

void HistoryKeeper::Export(const std::string& path, std::function<void(const HistoryExport::Result&)> done) {
  writer.Run([this, path, done = std::move(done)](platform::SqlDatabase* db) {
    const HistoryExport::Result result = HistoryExport::Write(db, path, [this] { return writer.Stopping(); });
    onEventThread(alive, [done, result] {
      if (done) done(result);
    });
  });
}

std::optional<HistoryStatistics> HistoryKeeper::Statistics() {
  uint64_t generation = 0;
  const std::string path = writer.ReadyPath(&generation);
  // With no ready path, a missing file counts as nothing recorded and gives empty statistics. A
  // missing preferences location counts the same. An existing file that is not ready gives
  // nothing.
  if (path.empty()) {
    reader.reset();
    const std::optional<std::string> file = BesidePreferences(false);
    const bool none = !file || !platform::ItemExists(*file);
    return none ? std::optional<HistoryStatistics>(HistoryStatistics()) : std::nullopt;
  }
  // A file moved aside and started anew is another file at the same path.
  if (!reader || readerGeneration != generation) {
    reader = std::make_unique<platform::SqlDatabase>(path, 0);
    readerGeneration = generation;
  }
  return HistoryReader(*reader).Read(LocalDay::Of(LocalDay::NowUtcMs()));
}

std::optional<std::string> HistoryKeeper::BesidePreferences(bool create) {
  const std::optional<std::string> preferences = Preferences::GetPrefFile(create);
  if (!preferences) return std::nullopt;
  // Keeps everything up to and including the last slash: "/a/b/prefs" gives "/a/b/history.sqlite".
  // With no slash, npos plus one wraps to 0 and the name stands alone.
  return preferences->substr(0, preferences->find_last_of('/') + 1) + FileName;
}

void HistoryKeeper::Tell(const std::string& text) {
  // A tell given at construction replaces both the pause and the message box.
  if (tell) return tell(text);
  game.TimerPause();
  platform::MsgBox(text);
}
