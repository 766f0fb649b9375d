// The name dialog after a qualifying game: its proposal, Add and Skip.
#include <gtest/gtest.h>

#include "platform/AddressBook.h"
#include "platform/Dialog.h"
#include "platform/MenuBar.h"
#include "store/HighscoreManager.h"
#include "app/WinHighscore.h"
#include "support/FakeWindow.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/NameDialogGame.h"
#include "support/TestApp.h"

namespace {

// NameDialogGame supplies app, shown, card, recorders and LoseAt(n). LoseAt(n) loses the current
// game and returns the name dialog. As the cases below show, LoseAt(6) reports level 7 and Add
// stores 7.
class WinHighscoreTest : public testing::Test, public NameDialogGame {};

}  // namespace

// Add stores the typed name, the level, the game's end date and a "new" flag as one entry. It then
// starts a new game on the highscore screen and closes the dialog.
TEST_F(WinHighscoreTest, AddEntersTheNameLevelAndEndDate) {
  platform::Dialog& dialog = LoseAt(6);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialog.Text("lblMessage"), "You made it to level 7! Add your name to the highscore list?");
  EXPECT_EQ(dialog.Text("btnCancel"), "Skip");
  EXPECT_EQ(dialog.Text("btnAdd"), "Add");
  // Read before Add, because Add starts the next game.
  const double ended = app.gameManager.game->GameEndDate->TotalSeconds;
  dialog.SetText("textName", "Ada");
  dialog.Press("btnAdd");
  EXPECT_EQ(app.highscoreManager.ScoreName, std::vector<std::string>{"Ada"});
  EXPECT_EQ(app.highscoreManager.ScoreLevel, std::vector<int32_t>{7});
  EXPECT_EQ(app.highscoreManager.ScoreDate, std::vector<double>{ended});
  EXPECT_EQ(app.highscoreManager.ScoreNew, std::vector<bool>{true});
  EXPECT_EQ(app.gameManager.game->Score, 0);
  EXPECT_EQ(app.gameManager.game->ViewMode, ViewModes::Highscore);
  EXPECT_TRUE(app.gameManager.game->IsPaused()) << "the highscore screen stops the new countdown";
  EXPECT_FALSE(WinHighscore::IfOpen(app));
  EXPECT_TRUE(app.preferences.UserName.empty()) << "a typed name is not kept as the proposal";
}

// Until a button is pressed the lost game stays over. Skip adds no entry, starts a new game at
// score 0 and stays in the game view.
TEST_F(WinHighscoreTest, SkipChangesNothingButStartsAnew) {
  platform::Dialog& dialog = LoseAt(3);
  EXPECT_TRUE(app.gameManager.game->IsGameOver) << "the game stays lost until a button acts";
  dialog.Press("btnCancel");
  EXPECT_TRUE(app.highscoreManager.ScoreName.empty());
  EXPECT_EQ(app.gameManager.game->Score, 0);
  EXPECT_FALSE(app.gameManager.game->IsGameOver);
  EXPECT_EQ(app.gameManager.game->ViewMode, ViewModes::Game);
}

// An empty name is not rejected. It is stored as an empty string entry.
TEST_F(WinHighscoreTest, AnEmptyNameIsAccepted) {
  LoseAt(2).Press("btnAdd");
  EXPECT_EQ(app.highscoreManager.ScoreName, std::vector<std::string>{""});
}

// The name is 40001 characters with a different last character, so losing any part of it fails the
// size check or the comparison.
TEST_F(WinHighscoreTest, ANameOfAnyLengthIsKeptWhole) {
  platform::Dialog& dialog = LoseAt(4);
  const std::string name = std::string(40000, 'a') + "z";
  dialog.SetText("textName", name);
  dialog.Press("btnAdd");
  ASSERT_EQ(app.highscoreManager.ScoreName.size(), 1u);
  EXPECT_EQ(app.highscoreManager.ScoreName[0].size(), name.size());
  EXPECT_EQ(app.highscoreManager.ScoreName[0], name);
}

// With no UserName set, the proposal is the card's first and last names joined by one space. Runs
// of spaces collapse, so "de  la Mer" becomes "de la Mer". An empty part still leaves the joining
// space, so two empty parts give " ". No card gives an empty proposal, and a preset UserName wins
// over the card. The proposal is also written back into UserName.
TEST_F(WinHighscoreTest, ProposalFromTheUsersCard) {
  struct Case {
    std::optional<platform::Card> card;
    std::string userName;  // set before the dialog opens
    std::string proposed;
  };
  const Case cases[] = {
      {platform::Card{"Ada", "Lovelace"}, "", "Ada Lovelace"},
      {platform::Card{"", "Lovelace"}, "", " Lovelace"},
      {platform::Card{"", ""}, "", " "},
      {platform::Card{"Ada", ""}, "", "Ada "},
      {platform::Card{"Ada", "de  la Mer"}, "", "Ada de la Mer"},
      {std::nullopt, "", ""},
      {platform::Card{"Ada", "Lovelace"}, "Grace", "Grace"},
  };
  for (const Case& c : cases) {
    card = c.card;
    app.preferences.UserName = c.userName;
    // Starts a fresh game so that each case can lose again and reopen the dialog.
    app.gameManager.game->NewGame(false);
    platform::Dialog& dialog = LoseAt(1);
    EXPECT_EQ(dialog.Text("textName"), c.proposed);
    EXPECT_EQ(app.preferences.UserName, c.proposed);
    dialog.Press("btnCancel");
  }
}

// The dialog shows its menu bar exactly when the game window returned by GameWindowSource shows
// its own. With no game window, the bar is hidden. The installed factory gives each window a real
// QMenuBar to show or hide.
TEST_F(WinHighscoreTest, MenuBarShownAsTheGameWindowShowsIt) {
  platform::MenuBar::SetApplicationMenuBar([](QWidget* window) { return new QMenuBar(window); });
  FakeWindow normal, fullscreen;
  fullscreen.menuBarVisible = false;
  struct Case {
    platform::Window* gameWindow;
    bool menuBar;
  };
  for (const Case& c : {Case{&normal, true}, Case{&fullscreen, false}, Case{nullptr, false}}) {
    app.GameWindowSource = [&] { return c.gameWindow; };
    app.gameManager.game->NewGame(false);
    platform::Dialog& dialog = LoseAt(2);
    EXPECT_EQ(dialog.MenuBarVisible(), c.menuBar) << (c.gameWindow ? "window with its bar " : "no window ")
                                                  << c.menuBar;
    dialog.Press("btnCancel");
  }
}

// The dialog's answer starts the next game; until then the menu's game
// entries pass, while muting, the web pages and quitting still work.
TEST_F(WinHighscoreTest, GameEntriesWaitForTheAnswer) {
  LoseAt(4);
  const GameInstance& game = *app.gameManager.game;
  for (const char* entry :
       {"FileNewGame", "FileReload", "FilePauseResume", "FileHighscore", "FileAbout", "FileFullscreen"}) {
    EXPECT_TRUE(app.MenuAction(entry));
    EXPECT_TRUE(game.IsGameOver) << entry;
    EXPECT_EQ(game.Score, 4) << entry;
    EXPECT_EQ(game.ViewMode, ViewModes::Game) << entry;
    EXPECT_TRUE(app.preferences.Fullscreen) << entry;
    EXPECT_TRUE(WinHighscore::IfOpen(app)) << entry;
  }
  app.MenuAction("FileMute");
  EXPECT_TRUE(app.preferences.SoundMute);
  app.MenuAction("HelpWebsite");
  EXPECT_EQ(recorders.urls.size(), 1u);

  WinHighscore::IfOpen(app)->Window().Press("btnCancel");
  app.MenuAction("FileHighscore");
  EXPECT_EQ(game.ViewMode, ViewModes::Highscore) << "once answered, the entries act again";
}
