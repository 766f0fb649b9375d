// What follows a lost game, which the application decides: the name dialog
// for a result that earns a place in the table while the game is shown,
// else the next game at once; and the share prompt after a right answer.
#include <gtest/gtest.h>

#include "app/WinHighscore.h"
#include "platform/Dialog.h"
#include "platform/MenuBar.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/TestApp.h"

namespace {

// Fixture with a game started and shown; each test attaches the fake canvas to the presenter when
// it wants a view.
class LostGameTest : public testing::Test {
 protected:
  LostGameTest() {
    // An observer that does nothing is set for every dialog shown; the destructor sets it back to
    // null and clears the application menu bar, so no later test inherits either.
    platform::Dialog::SetShowObserver([](platform::Dialog&) {});
    app.gameManager.NewGame();
    app.ShowGame();
  }
  ~LostGameTest() override {
    platform::Dialog::SetShowObserver(nullptr);
    platform::MenuBar::SetApplicationMenuBar(nullptr);
  }

  GameInstance& Game() { return *app.gameManager.game; }

  // Answers through the game's commands, as a key or a press does.
  void AnswerNow(bool right) {
    // The answer is given during the blankout, so the blankout is started first when it is not
    // already running.
    if (!Game().DoingBlankout) Game().DoBlankout();
    app.Commands->Answer(AnswerIndex(Game(), right), GameCommands::By::Pointer);
  }

  Recorders recorders;
  TestApp app;
  FakeCanvas canvas;
};

}  // namespace

TEST_F(LostGameTest, AQualifyingLossWaitsForTheNameWhileTheGameIsShown) {
  struct Case {
    int32_t score;
    bool withView;
    bool dialog;
  };
  // Traced: score 0 shown earns no place; score 1 with no view gets no dialog; scores 1 and 9
  // shown open the dialog and keep their score, while every other case resets it to 0.
  for (const Case c : {Case{0, true, false}, Case{1, false, false}, Case{1, true, true}, Case{9, true, true}}) {
    SCOPED_TRACE(testing::Message() << "score " << c.score << (c.withView ? ", shown" : ", no view"));
    app.Presenter->Attach(c.withView ? &canvas : nullptr);
    Game().NewGame(false);
    Game().SkipLevels(c.score);
    AnswerNow(false);
    EXPECT_EQ(WinHighscore::IfOpen(app) != nullptr, c.dialog);
    EXPECT_EQ(Game().IsGameOver, c.dialog) << "without the dialog the next game starts at once";
    EXPECT_EQ(Game().Score, c.dialog ? c.score : 0);
    // Skip ends the waiting game, so the next case starts from a running one.
    if (WinHighscore* dialog = WinHighscore::IfOpen(app)) dialog->btnCancel_Action();
    EXPECT_FALSE(Game().IsGameOver);
  }
}

TEST_F(LostGameTest, AFullTableTurnsAwayALowResult) {
  // Twenty places, each at 10: a result of 10 only ties the lowest place, so it is turned away and
  // the next game starts at score 0.
  app.highscoreManager.ScoreLevel.assign(20, 10);
  app.Presenter->Attach(&canvas);
  Game().SkipLevels(10);  // level 11, but the table is asked with 10
  AnswerNow(false);
  EXPECT_FALSE(WinHighscore::IfOpen(app));
  EXPECT_EQ(Game().Score, 0);
}

// The order a player sees and hears: the board as it stood, the game-over
// sound, then the dialog or the next game sliding in.
TEST_F(LostGameTest, TheBoardAndTheSoundComeBeforeWhatFollows) {
  app.Presenter->Attach(&canvas);
  Game().DoBlankout();
  std::vector<size_t> soundsAtFrame;
  // Each frame records how many sounds have played so far, which gives the order of board frames
  // and the game-over sound.
  canvas.onFrame = [&](const auto&) { soundsAtFrame.push_back(recorders.sounds.size()); };
  AnswerNow(false);  // score 0: no dialog, the next game
  EXPECT_EQ(recorders.sounds, (std::vector<PlayedSound>{{"GameOver.mp3", 100}}));
  ASSERT_FALSE(soundsAtFrame.empty());
  EXPECT_EQ(soundsAtFrame.front(), 0u) << "the fade to the board as it stood comes first";
  EXPECT_EQ(soundsAtFrame.back(), 1u) << "the next game slides in after the sound";
  EXPECT_FALSE(Game().IsGameOver);
}

TEST_F(LostGameTest, WhileTheNameWaitsKeysAndMenuLeaveTheGameAlone) {
  app.Presenter->Attach(&canvas);
  Game().SkipLevels(5);
  AnswerNow(false);
  ASSERT_TRUE(WinHighscore::IfOpen(app));
  const bool fullscreen = app.preferences.Fullscreen;
  // While the name dialog waits, each entry must leave the game over, in game view and in the same
  // window mode.
  for (const char* entry : {"FileNewGame", "FileReload", "FilePauseResume", "FileHighscore", "FileAbout",
                            "FileFullscreen"}) {
    SCOPED_TRACE(entry);
    app.MenuAction(entry);
    EXPECT_TRUE(Game().IsGameOver);
    EXPECT_EQ(Game().ViewMode, ViewModes::Game);
    EXPECT_EQ(app.preferences.Fullscreen, fullscreen);
  }
  // Fullscreen is set on so that an Escape acting as the menu's Fullscreen would show as a change.
  app.preferences.Fullscreen = true;
  for (const char* key : {"\x1b", "n", "r", "p", "h", "i", " ", "1"}) {
    SCOPED_TRACE(testing::Message() << "key " << int(key[0]));
    app.Presenter->KeyDown(key);
    EXPECT_TRUE(Game().IsGameOver);
    EXPECT_EQ(Game().ViewMode, ViewModes::Game);
    EXPECT_TRUE(app.preferences.Fullscreen) << "Escape waits as the menu's Fullscreen does";
  }
  // Mute is the one entry checked to act at once; Skip then ends the waiting game.
  app.MenuAction("FileMute");
  EXPECT_TRUE(app.preferences.SoundMute) << "muting does not wait";
  WinHighscore::IfOpen(app)->btnCancel_Action();
  EXPECT_FALSE(Game().IsGameOver);
}

namespace {

// Every share test runs in the third launch, the only one in which the prompt appears.
class SharePromptTest : public LostGameTest {
 protected:
  SharePromptTest() { app.preferences.LaunchCount = 3; }
};

}  // namespace

TEST_F(SharePromptTest, FourthRightAnswerOfTheThirdLaunchAsksOnce) {
  for (int i = 0; i < 3; ++i) AnswerNow(true);
  EXPECT_TRUE(recorders.dialogs.empty());
  // The fourth right answer in a row is the one that asks; the three before it ask nothing.
  AnswerNow(true);
  ASSERT_EQ(recorders.dialogs.size(), 1u);
  const platform::MessageDialog& d = recorders.dialogs[0];
  EXPECT_EQ(d.Message,
            "Thank you for purchasing Pemola.\n\nPlease take a quick moment to let others know how you like the game.");
  EXPECT_EQ(d.Explanation,
            "You won't see this message again. You can always share later via the Help menu. Thank you!");
  EXPECT_EQ(d.ActionCaption, "Share on Facebook");
  EXPECT_TRUE(d.CancelVisible);
  EXPECT_TRUE(app.DisplayedReviewDialog);
  EXPECT_EQ(Game().Score, 4);
  EXPECT_TRUE(Game().IsPaused()) << "the new board waits behind the prompt";
  EXPECT_TRUE(recorders.urls.empty()) << "cancel shares nothing";

  // Resuming the timer lets play go on after the prompt; more right answers and a new game must
  // not ask again.
  Game().TimerToggle();
  for (int i = 0; i < 5; ++i) AnswerNow(true);
  Game().NewGame(false);
  for (int i = 0; i < 5; ++i) AnswerNow(true);
  EXPECT_EQ(recorders.dialogs.size(), 1u) << "once per run";
}

TEST_F(SharePromptTest, ShareButtonOpensTheSharePage) {
  // The recorded answer presses the action button, so the fourth right answer opens the share
  // page.
  recorders.dialogAnswer = platform::MessageDialog::Button::Action;
  for (int i = 0; i < 4; ++i) AnswerNow(true);
  EXPECT_EQ(recorders.urls,
            std::vector<std::string>{"https://www.facebook.com/sharer.php?u=http%3A%2F%2Fwww.larkfen.com%2Fpemola%2F"});
}

TEST_F(SharePromptTest, OnlyInTheThirdLaunch) {
  // Each launch count other than 3 plays six right answers on a new game, past the fourth, and
  // none of them asks.
  for (const int32_t launches : {0, 1, 2, 4, 100}) {
    app.preferences.LaunchCount = launches;
    Game().NewGame(false);
    for (int i = 0; i < 6; ++i) AnswerNow(true);
  }
  EXPECT_TRUE(recorders.dialogs.empty());
}
