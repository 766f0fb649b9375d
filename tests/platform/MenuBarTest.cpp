/*
 * Builds a window painted black, gives it a menu bar created from a one-menu platform::MenuBar
 * model, and checks the result two ways: the grabbed bar must show more than one colour, and both
 * the bar and its menu must have a window colour that is neither black nor their text colour.
 */
#include "platform/MenuBar.h"

#include <QImage>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

// The game windows paint their background black; their menu bar and its
// menus must stay readable on them.
TEST(MenuBarTest, ReadableOnABlackWindow) {
  QWidget window;
  QPalette black = window.palette();
  black.setColor(QPalette::Window, Qt::black);
  window.setPalette(black);
  window.setAutoFillBackground(true);

  platform::MenuBar model;
  model.Append({"GameMenu", "&Game", {{"GameNew", "&New Game", "Cmd+N"}}});
  QMenuBar* bar = model.CreateFor(&window, [](const std::string&) {}, [] {});
  // Sized to its hint so the grab covers the bar's laid-out items.
  bar->resize(bar->sizeHint());

  const QImage shown = bar->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
  EXPECT_GT(colours.size(), 1u) << "the menu bar shows a blank band";

  // findChild returns null if CreateFor made no QMenu, which the assert below reports.
  for (const QWidget* part : {static_cast<QWidget*>(bar), static_cast<QWidget*>(bar->findChild<QMenu*>())}) {
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part->palette().color(QPalette::Window), part->palette().color(QPalette::WindowText))
        << part->metaObject()->className();
    EXPECT_NE(part->palette().color(QPalette::Window), QColor(Qt::black)) << part->metaObject()->className();
  }
}

}  // namespace
