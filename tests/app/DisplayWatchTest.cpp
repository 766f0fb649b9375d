// The display watch on real (offscreen) windows: after a change the
// fullscreen window covers its screen again, without a step aside on the
// way, and the window in front keeps the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <vector>

#include "app/App.h"
#include "app/WinGameFullscreen.h"
#include "store/WindowManager.h"
#include "support/Recorders.h"
#include "support/TestApp.h"
#include "support/StoreState.h"

namespace {

// Every place and size a window takes, as its moves and resizes report them.
class GeometryLog : public QObject {
 public:
  explicit GeometryLog(QWidget* w) : window(w) { window->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) taken.push_back(window->geometry());
    return false;
  }
  QWidget* window;
  std::vector<QRect> taken;
};

// The next tick sees every screen anew, as the first tick of a run does.
void ForgetScreens(App& app) {
  for (auto* list : {&app.windowManager.iLastX, &app.windowManager.iLastY, &app.windowManager.iLastWidth,
                     &app.windowManager.iLastHeight})
    list->clear();
}

// The game opened fullscreen, as a run with the preference set opens.
class DisplayWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    app.Event_Open();
    window = WinGameFullscreen::IfOpen(app);
    ASSERT_TRUE(window);
    QCoreApplication::processEvents();
    screen = window->screen()->geometry();
  }

  StoreState store;
  Recorders recorders;
  TestApp app;
  WinGameFullscreen* window = nullptr;
  QRect screen;
};

}  // namespace

TEST_F(DisplayWatchTest, RefitKeepsTheWindowInFrontActive) {
  // A dialog in front of the game, as the name dialog stands after a game.
  auto* front = new QDialog(window);
  front->show();
  QApplication::setActiveWindow(front);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), front);

  ForgetScreens(app);
  app.tmrDC->Action();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->geometry(), screen) << "covers its screen again";
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_EQ(QApplication::activeWindow(), front) << "the refit took the keyboard from the window in front";
}

// The first tick of every run finds the screens changed. A fullscreen window
// moved below a title bar's room and back again would show a jump.
TEST_F(DisplayWatchTest, FullscreenWindowStaysPutThroughAChange) {
  ASSERT_EQ(window->geometry(), screen);

  GeometryLog log(window);
  ForgetScreens(app);
  app.tmrDC->Action();
  QCoreApplication::processEvents();
  for (const QRect& taken : log.taken)
    EXPECT_EQ(taken, screen) << "top " << taken.top() << ", height " << taken.height();
  EXPECT_EQ(window->geometry(), screen);
}
