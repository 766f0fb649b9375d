// The history through whole runs of the program: ten games played (lost
// games that go through the name dialog end once), a game saved at a quit
// and played on over two more launches counted once, the statistics and
// the export; and a history that cannot be read, told once while play
// goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <sys/stat.h>

#include "app/HistoryKeeper.h"
#include "app/WinHighscore.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/SaveFileDialog.h"
#include "platform/SqlDatabase.h"
#include "support/GamePlay.h"
#include "support/HistoryFixture.h"
#include "support/Recorders.h"
#include "support/RecordingSurface.h"
#include "support/StoreObjects.h"
#include "support/StoreState.h"
#include "support/TestApp.h"

namespace {

using history_test::Count;
using history_test::WaitUntil;

class HistoryAppTest : public testing::Test {
 protected:
  HistoryAppTest() { StoreState::RemoveFiles(); }
  ~HistoryAppTest() override { StoreState::RemoveFiles(); }

  TestApp& Launch() {
    app.reset();
    app = std::make_unique<TestApp>();
    app->Event_Open();
    return *app;
  }
  void Quit() { app->Event_Close(); }
  GameInstance& Game() { return *app->gameManager.game; }

  // An answer as a number key gives it.
  void Answer(bool right) {
    if (!Game().DoingBlankout) Game().DoBlankout();
    app->Commands->Answer(AnswerIndex(Game(), right), GameCommands::By::Key);
  }
  // Right answers, then a wrong one; the name dialog, when the game earned
  // a place, is answered with Skip or Add in turn.
  void PlayGame(int rightAnswers) {
    for (int i = 0; i < rightAnswers; ++i) Answer(true);
    Answer(false);
    if (WinHighscore* dialog = WinHighscore::IfOpen(*app)) {
      dialog->Window().Press(skip ? "btnCancel" : "btnAdd");
      skip = !skip;
    }
    ASSERT_FALSE(Game().IsGameOver) << "the next game began";
  }

  static std::string HistoryPath() { return HistoryKeeper::BesidePreferences(false).value_or(""); }

  Recorders recorders;
  std::unique_ptr<TestApp> app;
  bool skip = true;
};

TEST_F(HistoryAppTest, GamesAreKeptOnceAcrossLaunches) {
  Launch();
  int answers = 0;
  for (int game = 0; game < 10; ++game) {
    ASSERT_NO_FATAL_FAILURE(PlayGame(game % 5));
    answers += game % 5 + 1;
  }
  for (int i = 0; i < 3; ++i) Answer(true);
  Quit();
  {
    platform::SqlDatabase db(HistoryPath(), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM games"), 11);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM games WHERE ended_by = 1"), 10) << "one end per lost game";
    EXPECT_EQ(Count(db, "SELECT level FROM games WHERE ended_by = 3"), 4);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM answers"), answers + 3);
  }

  Launch();
  EXPECT_EQ(Game().Score, 3) << "the saved game is back";
  Answer(true);
  Answer(true);
  Quit();
  {
    platform::SqlDatabase db(HistoryPath(), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM games"), 11) << "played on, not a game of its own";
    EXPECT_EQ(Count(db, "SELECT level FROM games WHERE ended_by = 3"), 6);
  }

  Launch();
  EXPECT_EQ(Game().Score, 5);
  ASSERT_NO_FATAL_FAILURE(PlayGame(0));
  // The launch checks the file, and the game just ended is written, on the
  // history's own thread: the statistics are read once both are done.
  std::optional<HistoryStatistics> s;
  ASSERT_TRUE(WaitUntil([&] {
    s = app->History->Statistics();
    return s && s->gamesPlayed == 11;
  }));
  EXPECT_EQ(s->gamesPlayed, 11);
  EXPECT_EQ(s->bestLevel, 6);
  ASSERT_EQ(s->recentGames.size(), 11u);
  EXPECT_EQ(s->recentGames.back().level, 6) << "the saved game, ended now";
  EXPECT_GE(s->daysPlayed, 1);
  EXPECT_LE(s->daysPlayed, 2) << "all played today (or across a midnight)";

  const std::string csv = QDir::home().filePath("history.csv").toStdString();
  std::optional<HistoryExport::Result> exported;
  app->History->Export(csv, [&](const HistoryExport::Result& r) { exported = r; });
  ASSERT_TRUE(WaitUntil([&] { return exported.has_value(); }));
  EXPECT_TRUE(exported->ok) << exported->error;
  EXPECT_EQ(exported->games, 11);
  EXPECT_EQ(exported->answers, answers + 6);
  Quit();
  EXPECT_TRUE(recorders.messages.empty());
}

// A run in which nothing is played leaves no history file, also when it
// restored a saved game and saved it again.
TEST_F(HistoryAppTest, NoPlayMakesNoFile) {
  {
    StoreObjects store;
    GameInstance saved;
    saved.SkipLevels(5);
    store.preferences.GameData = saved.GetState();
    store.preferences.Save();
  }
  Launch();
  EXPECT_EQ(Game().Score, 5);
  Quit();
  app.reset();
  EXPECT_EQ(StoreState::FolderEntries(), QStringList{"preferences"});
}

// A FIFO where the history lies: the game plays on and is kept in a new
// file, and the player is told once, with the countdown paused for it.
TEST_F(HistoryAppTest, AnUnreadableHistoryIsToldOnceWhilePlayGoesOn) {
  const auto path = HistoryKeeper::BesidePreferences(true);
  ASSERT_TRUE(path);
  ASSERT_EQ(::mkfifo(path->c_str(), 0600), 0);
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return !recorders.messages.empty(); }));
  EXPECT_TRUE(Game().IsPaused());
  ASSERT_EQ(recorders.messages.size(), 1u);
  EXPECT_EQ(recorders.messages[0].rfind("Your game history could not be read, so a new one has been started.", 0), 0u)
      << recorders.messages[0];
  Game().TimerToggle();
  ASSERT_NO_FATAL_FAILURE(PlayGame(2));
  ASSERT_NO_FATAL_FAILURE(PlayGame(1));
  Quit();
  EXPECT_EQ(recorders.messages.size(), 1u);
  platform::SqlDatabase db(*path, 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM games"), 2);
}

}  // namespace

// The player's own way to the history: the Game menu's Statistics opens
// the screen with the games played, and Export History writes them where
// the save dialog says.
TEST_F(HistoryAppTest, TheMenuShowsAndExportsTheGamesPlayed) {
  Launch();
  FakeCanvas canvas;
  app->Presenter->Attach(&canvas);
  for (int game = 0; game < 10; ++game) ASSERT_NO_FATAL_FAILURE(PlayGame(game % 3));
  ASSERT_TRUE(WaitUntil([&] {
    const auto s = app->History->Statistics();
    return s && s->gamesPlayed == 10;
  }));

  app->MenuAction("FileStatistics");
  EXPECT_EQ(Game().ViewMode, ViewModes::Statistics);
  Recording rec(1280, 800);
  app->Presenter->Paint(rec.g);
  EXPECT_NE(rec.drawing().Find("Level of the last 10 games"), nullptr);
  app->MenuAction("FileStatistics");
  EXPECT_EQ(Game().ViewMode, ViewModes::Game);

  const std::string csv = QDir::home().filePath("games.csv").toStdString();
  std::vector<std::string> asked;
  platform::SaveFileDialog::SetHandler([&](const platform::SaveFileDialog& d) {
    asked.push_back(d.SuggestedName);
    return asked.size() == 1 ? std::optional<std::string>() : std::optional<std::string>(csv);
  });
  app->MenuAction("FileExportHistory");  // cancelled: nothing written
  app->MenuAction("FileExportHistory");
  platform::SaveFileDialog::SetHandler(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"pemola-history.csv", "pemola-history.csv"}));
  ASSERT_TRUE(WaitUntil([&] { return platform::ItemExists(csv); }));
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  int games = 0;
  while (!file.atEnd()) games += file.readLine().startsWith("game,");
  EXPECT_EQ(games, 10);
  EXPECT_TRUE(recorders.messages.empty());
  Quit();
}
