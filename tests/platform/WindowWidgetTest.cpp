// A real (offscreen) window grows no larger than all the screens together,
// whatever largest size it asks for.
#include "platform/WindowWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(WindowWidgetTest, NoLargerThanAllTheScreens) {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
  ASSERT_FALSE(all.isEmpty());
  platform::WindowWidget window;
  window.setMinimumSize(200, 300);
  struct Case {
    QSize asked, granted;
  };
  const Case cases[] = {{{32000, 32000}, all.size()},
                        {{all.width() - 10, 32000}, {all.width() - 10, all.height()}},
                        {{250, 350}, {250, 350}},
                        {{100, 100}, {200, 300}}};
  for (const Case& c : cases) {
    window.SetMaxSize(c.asked.width(), c.asked.height());
    EXPECT_EQ(window.maximumSize(), c.granted) << c.asked.width() << "x" << c.asked.height();
    window.resize(32000, 32000);
    EXPECT_EQ(window.size(), c.granted);
  }
}
