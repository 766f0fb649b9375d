// The application's icon on every window, at each of its sizes.
#include "platform/ApplicationIcon.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

// Tried before any icon is set, so the null check below shows that a file that cannot be read sets
// nothing.
TEST(ApplicationIconTest, EveryWindowCarriesTheIconAtEachSize) {
  ASSERT_FALSE(platform::SetApplicationIcon(PEMOLA_SOURCE_RESOURCES "/NoSuchIcon.png"));
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "an unreadable file leaves no icon";

  ASSERT_TRUE(platform::SetApplicationIcon(PEMOLA_SOURCE_RESOURCES "/Icon.png"));
  QWidget window;
  QList<QSize> expected;
  for (const int size : platform::ApplicationIconSizes()) expected.append(QSize(size, size));
  // The window is made after the icon is set and takes it from the application; its sizes must
  // match ApplicationIconSizes in the same order, seven of them from 16 to 512.
  EXPECT_EQ(window.windowIcon().availableSizes(), expected);
  EXPECT_EQ(expected.size(), 7);
  EXPECT_EQ(expected.front(), QSize(16, 16));
  EXPECT_EQ(expected.back(), QSize(512, 512));
  // Clearing the icon keeps later tests in this process from starting with it.
  QApplication::setWindowIcon(QIcon());
}
