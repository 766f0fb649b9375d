// Launch, the switch between the two game windows, and the menu bar, on
// real (offscreen) windows.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WinGame.h"
#include "app/WinGameFullscreen.h"
#include "store/WindowManager.h"
#include "platform/Screens.h"
#include "support/Recorders.h"
#include "support/TestApp.h"
#include "view/GameView.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <filesystem>

namespace {

// Each test gets its own Recorders and TestApp. The constructor body runs after both members are
// built, and it deletes the preferences file if GetPrefFile names one. So the Event_Open call each
// test makes later finds no stored preferences, unless the test saves them itself.
class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    // Every test starts as a first launch.
    if (const auto file = Preferences::GetPrefFile(false)) std::filesystem::remove(*file);
  }

  // Collects what the app plays and opens (sounds, urls). Declared before app, so it is built
  // first and destroyed last.
  Recorders recorders;
  TestApp app;
};

}  // namespace

// A first launch shows the normal window and then the fullscreen one. Closing the normal window
// leaves one stored entry, "main", 600 wide. The presenter draws into the fullscreen view. Two
// timers are set: DelayPreload fires once with period 10, and tmrDC repeats with period 3000.
TEST_F(ShellTest, FirstLaunchOpensFullscreenAfterTheNormalWindow) {
  app.Event_Open();
  ASSERT_TRUE(app.gameManager.game);
  EXPECT_TRUE(app.preferences.Fullscreen);
  EXPECT_EQ(app.preferences.LaunchCount, 1);
  ASSERT_TRUE(WinGameFullscreen::IfOpen(app));
  EXPECT_FALSE(WinGame::IfOpen(app)) << "the normal window closes once the fullscreen one is shown";
  EXPECT_EQ(app.windowManager.sKey, std::vector<std::string>{"main"}) << "its close stored its bounds";
  EXPECT_EQ(app.windowManager.iWidth.at(0), 600);
  EXPECT_EQ(app.Presenter->ViewRef, static_cast<platform::Canvas*>(WinGameFullscreen::IfOpen(app)->view()));
  EXPECT_EQ(app.GetGameWindow(), WinGameFullscreen::IfOpen(app));
  ASSERT_TRUE(app.DelayPreload && app.tmrDC);
  EXPECT_EQ(app.DelayPreload->Period(), 10);
  EXPECT_EQ(app.DelayPreload->Mode(), platform::Timer::Single);
  EXPECT_EQ(app.tmrDC->Period(), 3000);
  EXPECT_EQ(app.tmrDC->Mode(), platform::Timer::Multiple);
}

// A game advanced 12 levels is saved through the preferences file. After Event_Open it comes back
// with score 12, board size 4 and countdown 5, running rather than paused.
TEST_F(ShellTest, SavedGameIsResumedAtItsLevel) {
  {
    GameInstance saved;
    saved.SkipLevels(12);
    app.preferences.GameData = saved.GetState();
  }
  app.preferences.Save();
  // Clearing the in-memory copy after Save means the resumed state can only have come from the
  // file Event_Open reads.
  app.preferences.GameData.clear();
  app.Event_Open();
  EXPECT_EQ(app.gameManager.game->Score, 12);
  EXPECT_EQ(app.gameManager.game->BoardSize, 4);
  EXPECT_EQ(app.gameManager.game->CountDown, 5);
  EXPECT_FALSE(app.gameManager.game->IsPaused());
}

// Toggling three times: fullscreen to normal, normal to fullscreen, then back to normal. Each
// switch hands the presenter to the new window's view. Leaving the normal window stores its
// geometry, and the third toggle reopens the normal window at that geometry.
TEST_F(ShellTest, ToggleFullscreenBothWays) {
  app.Event_Open();
  app.ToggleFullscreen();
  EXPECT_FALSE(app.preferences.Fullscreen);
  ASSERT_TRUE(WinGame::IfOpen(app));
  // The window being left goes through deferred deletion. Posted DeferredDelete events are
  // delivered here, before IfOpen is expected to find nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(WinGameFullscreen::IfOpen(app));
  EXPECT_EQ(app.Presenter->ViewRef, static_cast<platform::Canvas*>(WinGame::IfOpen(app)->view()));
  WinGame::IfOpen(app)->setGeometry(150, 120, 640, 480);

  app.ToggleFullscreen();
  EXPECT_TRUE(app.preferences.Fullscreen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(WinGame::IfOpen(app));
  ASSERT_TRUE(WinGameFullscreen::IfOpen(app));
  // The stored entries serialise as "key left top width height". Here that is the single "main"
  // entry, holding the geometry set by hand before the toggle.
  EXPECT_EQ(app.windowManager.WindowBoundsString(), "main 150 120 640 480");

  app.ToggleFullscreen();
  EXPECT_EQ(WinGame::IfOpen(app)->geometry(), QRect(150, 120, 640, 480)) << "the normal window comes back where it was";
}

// A running countdown is paused by deactivation. After DoBlankout, deactivating again leaves the
// game unpaused.
TEST_F(ShellTest, DeactivationPausesARunningCountdown) {
  app.Event_Open();
  app.Event_Deactivate();
  EXPECT_TRUE(app.gameManager.game->IsPaused());
  app.gameManager.game->DoBlankout();
  app.Event_Deactivate();
  EXPECT_FALSE(app.gameManager.game->IsPaused());
}

// Flattens the entries of every menu, in the order MenuBar.Menus() gives them, into rows of name,
// caption and shortcut. The rows must match the expected list one for one, and the three menus
// must match their names and captions. Separators have the caption "-" and no shortcut.
TEST_F(ShellTest, MenuEntriesInOrder) {
  struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  const std::vector<Row> expected = {
      {"FileNewGame", "New Game", "Ctrl+N"},          {"FileReload", "Reload this Level", "Ctrl+R"},
      {"FileClose", "Close Window", "Ctrl+W"},        {"UntitledSeparator0", "-", ""},
      {"FilePauseResume", "Pause/Resume", "Ctrl+P"},  {"FileHighscore", "Highscore", "Ctrl+Shift+H"},
      {"FileStatistics", "Statistics", "Ctrl+Shift+S"}, {"FileExportHistory", "Export History...", ""},
      {"UntitledSeparator", "-", ""},                 {"FileMute", "Mute", "Ctrl+M"},
      {"UntitledSeparator1", "-", ""},                {"FileFullscreen", "Fullscreen", "Ctrl+F"},
      {"FileQuit", "&Quit", "Ctrl+Q"},                {"FileAbout", "About", ""},
      {"UntitledSeparator3", "-", ""},                {"FileMotion", "Motion", ""},
      {"EditUndo", "&Undo", "Ctrl+Z"},                {"UntitledMenu1", "-", ""},
      {"EditCut", "Cu&t", "Ctrl+X"},                  {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"},              {"EditClear", "&Delete", ""},
      {"UntitledMenu0", "-", ""},                     {"EditSelectAll", "Select &All", "Ctrl+A"},
      {"HelpWebsite", "Website...", ""},              {"HelpContact", "Contact Developer...", ""},
      {"UntitledSeparator2", "-", ""},                {"HelpShareOnFacebook", "Share on Facebook...", ""},
  };
  std::vector<Row> actual;
  std::vector<std::string> menus;
  for (const auto& menu : app.MenuBar.Menus()) {
    menus.push_back(menu.Name + " " + menu.Caption);
    for (const auto& e : menu.Entries) actual.push_back({e.Name.c_str(), e.Caption.c_str(), e.Shortcut.c_str()});
  }
  EXPECT_EQ(menus, (std::vector<std::string>{"FileMenu &Game", "EditMenu &Edit", "HelpMenu Help"}));
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(actual[i].name, expected[i].name);
    EXPECT_STREQ(actual[i].caption, expected[i].caption) << expected[i].name;
    // The entry's shortcut is compared after a round trip through KeySequence and back to text. An
    // empty shortcut must therefore come back as empty text.
    EXPECT_EQ(platform::MenuBar::KeySequence(actual[i].shortcut).toString().toStdString(), expected[i].shortcut)
        << expected[i].name;
  }
}

// Drives the game through MenuAction by entry name. Reload keeps the skipped-to score of 3.
// Pause/Resume pauses the game. Highscore and About switch ViewMode. New Game resets the score to
// 0 and plays one sound at 100.
TEST_F(ShellTest, MenuHandlers) {
  app.Event_Open();
  GameInstance& game = *app.gameManager.game;
  game.SkipLevels(3);
  app.MenuAction("FileReload");
  EXPECT_EQ(game.Score, 3);
  app.MenuAction("FilePauseResume");
  EXPECT_TRUE(game.IsPaused());
  app.MenuAction("FileHighscore");
  EXPECT_EQ(game.ViewMode, ViewModes::Highscore);
  app.MenuAction("FileAbout");
  EXPECT_EQ(game.ViewMode, ViewModes::About);
  // Clearing the recorded sounds here leaves only what New Game plays.
  recorders.sounds.clear();
  app.MenuAction("FileNewGame");
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(recorders.sounds, (std::vector<PlayedSound>{{"FlipPiece.mp3", 100}}));

  app.MenuAction("FileMute");
  // The Mute entry's caption follows the mute state only once Event_EnableMenuItems has run. Two
  // presses return it to "Mute".
  app.Event_EnableMenuItems();
  EXPECT_EQ(app.MenuBar.Child("FileMute")->Caption, "Unmute");
  app.MenuAction("FileMute");
  app.Event_EnableMenuItems();
  EXPECT_EQ(app.MenuBar.Child("FileMute")->Caption, "Mute");

  // Each help entry opens one page. The pages are recorded in recorders.urls in the order the
  // entries were triggered.
  for (const char* entry : {"HelpWebsite", "HelpContact", "HelpShareOnFacebook"}) app.MenuAction(entry);
  EXPECT_EQ(recorders.urls, (std::vector<std::string>{
                                "http://www.larkfen.com/pemola.html", "http://www.larkfen.com/contact.html?s=Pemola",
                                "https://www.facebook.com/sharer.php?u=http%3A%2F%2Fwww.larkfen.com%2Fpemola%2F"}));
  // MenuAction returns false for an entry the game has no handler for.
  EXPECT_FALSE(app.MenuAction("EditCopy")) << "editing entries have no handler of the game's";
}

// In fullscreen on the first screen the menu bar starts hidden. Each mouse move is sent straight
// to the view, and the bar's visibility is checked after every move.
TEST_F(ShellTest, FullscreenMenuShowsAtTheEdges) {
  app.Event_Open();
  WinGameFullscreen* window = WinGameFullscreen::IfOpen(app);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->MenuBarVisible()) << "hidden on the first screen";
  const int W = window->view()->width();
  const int H = window->view()->height();
  struct Move {
    int x, y;
    bool visible;
  };
  // Only the outermost pixel row or column counts as an edge. For example, (W - 1, 50) shows the
  // bar and (W - 2, 50) hides it, and likewise (50, H - 1) against (50, H - 2). (-5, -5), outside
  // the view, also shows it, and (1, 1) hides it again.
  const Move moves[] = {{W / 2, H / 2, false}, {W / 2, 0, true},    {W / 2, H / 2, false}, {0, H / 2, true},
                        {W / 2, H / 2, false}, {W - 1, 50, true},   {W - 2, 50, false},    {50, H - 1, true},
                        {50, H - 2, false},    {-5, -5, true},      {1, 1, false}};
  for (const Move& m : moves) {
    QMouseEvent move(QEvent::MouseMove, QPointF(m.x, m.y), window->mapToGlobal(QPointF(m.x, m.y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->view(), &move);
    EXPECT_EQ(window->MenuBarVisible(), m.visible) << m.x << "," << m.y;
  }
}

// On any screen but the first the bar stays, and the view starts below it;
// at an edge of the first it lies over the view, which keeps its place.
TEST_F(ShellTest, FullscreenViewStartsBelowABarThatStays) {
  // "here" is the primary screen's real geometry, used for both of the Screen's rects. "elsewhere"
  // is a 1440 x 900 area 2000 pixels to its left. In the first case "here" is the second screen,
  // so the bar stays. In the second case it is the only screen, so the bar shows only at an edge.
  const QRect real = QGuiApplication::primaryScreen()->geometry();
  const platform::Rect here{real.x(), real.y(), real.width(), real.height()};
  const platform::Rect elsewhere{real.x() - 2000, real.y(), 1440, 900};
  struct Case {
    std::vector<platform::Screen> screens;
    bool stays;
  };
  const Case cases[] = {{{{elsewhere, elsewhere}, {here, here}}, true}, {{{here, here}}, false}};
  for (const Case& c : cases) {
    platform::SetScreensSource([&] { return c.screens; });
    app.Event_Open();
    WinGameFullscreen* window = WinGameFullscreen::IfOpen(app);
    ASSERT_TRUE(window);
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // On the first screen a move to the top row (5, 0) brings the bar up, so that its placement
    // can be checked.
    if (!c.stays) {
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 0), window->mapToGlobal(QPointF(5, 0)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window->view(), &move);
    }
    // Activating the layout makes the geometries reflect the bar's current visibility before they
    // are read.
    window->layout()->activate();
    EXPECT_TRUE(bar->isVisible()) << "stays " << c.stays;
    // QRect::bottom() is inclusive, so a view starting right below the bar has its top at bottom()
    // + 1. A bar lying over the view leaves the view's top at 0.
    EXPECT_EQ(window->view()->geometry().top(), c.stays ? bar->geometry().bottom() + 1 : 0) << "stays " << c.stays;
    EXPECT_EQ(window->view()->geometry().bottom(), window->height() - 1);
    // Resets the screens source, timers, windows and game between cases. The next Event_Open then
    // opens a fresh fullscreen window on the next case's screens.
    platform::SetScreensSource(nullptr);
    app.StopTimers();
    Recorders::CloseWindows();
    app.ForgetGame();
    app.gameManager.game.reset();
  }
}
