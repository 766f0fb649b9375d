// The display watch on real (offscreen) windows: after a change the
// fullscreen window covers its screen again, and the window in front keeps
// the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include "app/App.h"
#include "app/WinGameFullscreen.h"
#include "store/WindowManager.h"
#include "support/Recorders.h"
#include "support/TestApp.h"
#include "support/StoreState.h"

TEST(DisplayWatchTest, RefitKeepsTheWindowInFrontActive) {
  StoreState store;
  Recorders recorders;
  TestApp app;
  app.Event_Open();
  WinGameFullscreen* window = WinGameFullscreen::IfOpen(app);
  ASSERT_TRUE(window);
  const QRect screen = window->screen()->geometry();

  // A dialog in front of the game, as the name dialog stands after a game.
  auto* front = new QDialog(window);
  front->show();
  QApplication::setActiveWindow(front);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), front);

  // The next tick sees every screen anew, as the first tick of a run does.
  for (auto* list : {&app.windowManager.iLastX, &app.windowManager.iLastY, &app.windowManager.iLastWidth,
                     &app.windowManager.iLastHeight})
    list->clear();
  app.tmrDC->Action();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->geometry(), screen) << "covers its screen again";
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_EQ(QApplication::activeWindow(), front) << "the refit took the keyboard from the window in front";
}
