// The player's choice of motion in the Game menu, and the desktop's wish
// reaching the game while it runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <string>

#include "app/App.h"
#include "app/WinGameFullscreen.h"
#include "support/DesktopSession.h"
#include "support/Recorders.h"
#include "support/TestApp.h"

namespace {

const char* const Choices[] = {"FileMotionDesktop", "FileMotionReduce", "FileMotionFull"};

// The desktop's wishes come from a kdeglobals of the test's own; GNOME's
// schemas and the portal are out of reach.
class MotionChoiceTest : public testing::Test {
 protected:
  MotionChoiceTest() {
    if (const auto file = Preferences::GetPrefFile(false)) std::filesystem::remove(*file);
    app.DesktopPlaces = {"unix:path=" + folder.path().toStdString() + "/no-bus", folder.path().toStdString(),
                         folder.path().toStdString()};
  }
  void Kde(const char* factor) {
    desktop_session::WriteWhole(folder.filePath("kdeglobals"), std::string("[KDE]\nAnimationDurationFactor=") + factor);
  }
  // Which of the three entries the fullscreen window's own menu shows checked.
  std::map<std::string, bool> ShownChecks() {
    std::map<std::string, bool> checks;
    const auto* bar = WinGameFullscreen::IfOpen(app)->findChild<QMenuBar*>();
    for (const char* name : Choices)
      if (const auto* action = bar->findChild<QAction*>(name)) checks[name] = action->isChecked();
    return checks;
  }

  Recorders recorders;
  QTemporaryDir folder;
  TestApp app;
};

}  // namespace

TEST_F(MotionChoiceTest, TheMenuOffersThreeChoicesOneChecked) {
  app.Event_Open();
  const platform::MenuBar::Entry* motion = app.MenuBar.Child("FileMotion");
  ASSERT_TRUE(motion);
  std::vector<std::string> captions;
  for (const auto& entry : motion->Submenu) captions.push_back(entry.Name + " " + entry.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"FileMotionDesktop Follow the Desktop",
                                                "FileMotionReduce Reduce Motion", "FileMotionFull Full Motion"}));
  app.Event_EnableMenuItems();
  EXPECT_EQ(ShownChecks(), (std::map<std::string, bool>{
                               {"FileMotionDesktop", true}, {"FileMotionReduce", false}, {"FileMotionFull", false}}));

  struct Case {
    const char* entry;
    MotionChoice choice;
    bool reduced;
  };
  const Case cases[] = {{"FileMotionReduce", MotionChoice::Reduce, true},
                        {"FileMotionFull", MotionChoice::Full, false},
                        {"FileMotionDesktop", MotionChoice::FollowDesktop, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Chosen in the window's menu, as a player does.
    WinGameFullscreen::IfOpen(app)->findChild<QMenuBar*>()->findChild<QAction*>(c.entry)->trigger();
    EXPECT_EQ(app.preferences.Motion, c.choice);
    EXPECT_EQ(app.Presenter->MotionReduced(), c.reduced);
    std::map<std::string, bool> expected;
    for (const char* name : Choices) expected[name] = std::string(name) == c.entry;
    EXPECT_EQ(ShownChecks(), expected);
    // The menu bar's model follows too (Qt's exclusive group alone would
    // check the shown copy), so a window made later shows the same.
    std::map<std::string, bool> kept;
    for (const char* name : Choices) kept[name] = app.MenuBar.Child(name)->Checked;
    EXPECT_EQ(kept, expected);
  }
}

TEST_F(MotionChoiceTest, TheChoiceOutlivesTheRun) {
  app.Event_Open();
  app.MenuAction("FileMotionReduce");
  app.Event_Close();
  TestApp next;
  next.DesktopPlaces = app.DesktopPlaces;
  next.Event_Open();
  EXPECT_EQ(next.preferences.Motion, MotionChoice::Reduce);
  EXPECT_TRUE(next.Presenter->MotionReduced());
}

TEST_F(MotionChoiceTest, TheDesktopsWishReachesTheRunningGame) {
  Kde("0");
  app.Event_Open();
  EXPECT_TRUE(app.Presenter->MotionReduced()) << "asked before the launch";
  Kde("1");
  ASSERT_TRUE(desktop_session::WaitUntil([&] { return !app.Presenter->MotionReduced(); }));
  Kde("0");
  ASSERT_TRUE(desktop_session::WaitUntil([&] { return app.Presenter->MotionReduced(); }));
  app.MenuAction("FileMotionFull");
  EXPECT_FALSE(app.Presenter->MotionReduced()) << "the player's choice wins";
}
