// Keeping windows on screen, finding their screen and watching the screens,
// on fake screens and windows.
#include <gtest/gtest.h>

#include "store/WindowManager.h"
#include "platform/Screens.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"
#include "support/FakeWindow.h"

namespace {

// Routes the platform's screen and open-window queries to this fixture's vectors, so a test
// changes the screens or windows by editing members. The destructor removes both sources, so no
// later test calls into a destroyed fixture.
class WindowPlacementTest : public testing::Test {
 protected:
  WindowPlacementTest() {
    platform::SetScreensSource([this] { return screens; });
    platform::Window::SetOpenWindowsSource([this] { return windows; });
  }
  ~WindowPlacementTest() override {
    platform::SetScreensSource(nullptr);
    platform::Window::SetOpenWindowsSource(nullptr);
  }

  // A 1440 x 900 screen with a 24-pixel panel at its top.
  static platform::Screen Laptop(int32_t left = 0) { return {{left, 0, 1440, 900}, {left, 24, 1440, 876}}; }

  std::vector<platform::Screen> screens = {Laptop()};
  std::vector<platform::Window*> windows;
  WindowManager windowManager;
};

}  // namespace

// Traced against the usable area at top 24, 876 tall. A top of 0 moves to 46, which is 22 below
// the area's top. A 1200-pixel height shrinks to 854, which is 876 - 22. A right edge past 1440
// moves the left to 1440 - 600 = 840. A bottom past 900 moves the top to 900 - 400 = 500. A window
// on no screen is treated as on the first screen, then clamped to (840, 500).
TEST_F(WindowPlacementTest, KeepingAWindowOnScreen) {
  struct Case {
    const char* what;
    platform::Rect before, after;
  };
  const Case cases[] = {
      {"already on screen", {100, 100, 600, 400}, {100, 100, 600, 400}},
      {"too wide: as wide as the usable area, at its left", {300, 100, 2000, 400}, {0, 100, 1440, 400}},
      {"top above the usable area: 22 below its top", {100, 0, 600, 400}, {100, 46, 600, 400}},
      {"too tall: room left for a title bar", {100, 100, 600, 1200}, {100, 46, 600, 854}},
      {"off the left edge", {-300, 100, 600, 400}, {0, 100, 600, 400}},
      {"past the right edge", {1200, 100, 600, 400}, {840, 100, 600, 400}},
      {"past the bottom", {100, 800, 600, 400}, {100, 500, 600, 400}},
      {"on no screen: kept on the first", {5000, 5000, 600, 400}, {840, 500, 600, 400}},
  };
  for (const Case& c : cases) {
    FakeWindow w(c.before.Left, c.before.Top, c.before.Width, c.before.Height);
    WindowManager::CheckWindowBounds(&w);
    EXPECT_EQ(w.Bounds(), c.after) << c.what;
  }
}

// With two laptops side by side, a window belongs to the screen it overlaps most. At 1400 it
// overlaps 40 pixels of screen 0 and 560 of screen 1, so it belongs to screen 1. At 1140 it
// overlaps 300 of each, and the tie goes to index 0. A window on no screen gives 0, and a null
// window gives -1.
TEST_F(WindowPlacementTest, ScreenOfAWindow) {
  screens = {Laptop(0), Laptop(1440)};
  struct Case {
    platform::Rect window;
    int32_t screen;
  };
  const Case cases[] = {
      {{100, 100, 600, 400}, 0},   {{1500, 100, 600, 400}, 1}, {{1400, 100, 600, 400}, 1},
      {{1140, 100, 600, 400}, 0},  // equal halves: the lower index
      {{9000, 9000, 10, 10}, 0},   // on no screen
  };
  for (const Case& c : cases) {
    FakeWindow w(c.window.Left, c.window.Top, c.window.Width, c.window.Height);
    EXPECT_EQ(WindowManager::GetScreenForWindow(&w), c.screen) << c.window.Left;
  }
  EXPECT_EQ(WindowManager::GetScreenForWindow(nullptr), -1);
}

// A stored width and height of 0 come back as 200 x 300, at the stored corner. A key with no entry
// leaves the window's own bounds, with only the top raised from 10 to 46 onto the usable area.
TEST_F(WindowPlacementTest, StoredBoundsComeBackWithinLimitsAndOnScreen) {
  windowManager.WindowBoundsFromString("main 120 80 0 0");
  FakeWindow w(10, 10, 600, 400);
  windowManager.GetBounds(&w, "main");
  EXPECT_EQ(w.Bounds(), (platform::Rect{120, 80, 200, 300}));

  FakeWindow unknown(10, 10, 600, 400);
  windowManager.GetBounds(&unknown, "other");
  EXPECT_EQ(unknown.Bounds(), (platform::Rect{10, 46, 600, 400})) << "no entry: own bounds, kept on screen";
}

// A damaged file may hold any 32-bit edge; a real window (whose toolkit
// keeps corners, not sizes) must come back on screen without overflowing.
TEST_F(WindowPlacementTest, StoredEdgesFarOutComeBackOnScreen) {
  // The left or top is 100 below the largest 32-bit value, or both are the smallest value, or
  // every field is the largest. Each must land inside the laptop's usable area.
  const char* stored[] = {"main 2147483547 100 600 400", "main 100 2147483547 600 400",
                          "main -2147483648 -2147483648 600 400", "main 2147483647 2147483647 2147483647 2147483647"};
  for (const char* text : stored) {
    WindowManager windowManager;
    windowManager.WindowBoundsFromString(text);
    platform::WindowWidget window;
    window.setMinimumSize(200, 300);
    window.setMaximumSize(32000, 32000);
    windowManager.GetBounds(&window, "main");
    const platform::Rect area = Laptop().Available;
    EXPECT_GE(window.Left(), area.Left) << text;
    EXPECT_GE(window.Top(), area.Top) << text;
    EXPECT_LE(window.Left() + window.Width(), area.Left + area.Width) << text;
    EXPECT_LE(window.Top() + window.Height(), area.Top + area.Height) << text;
  }
}

// "high score" and "high_score" name the same entry. The second store replaces the first, and
// either name restores it. Null windows are ignored for both storing and restoring, so only the
// one entry remains.
TEST_F(WindowPlacementTest, KeysWithSpacesAndUnderscoresNameOneEntry) {
  FakeWindow first(100, 100, 600, 400);
  windowManager.StoreBounds(&first, "high score");
  FakeWindow second(200, 150, 700, 500);
  windowManager.StoreBounds(&second, "high_score");
  EXPECT_EQ(windowManager.WindowBoundsString(), "high_score 200 150 700 500");
  FakeWindow restored(0, 0, 600, 400);
  windowManager.GetBounds(&restored, "high score");
  EXPECT_EQ(restored.Bounds(), second.Bounds());
  windowManager.StoreBounds(nullptr, "x");
  windowManager.GetBounds(nullptr, "x");
  EXPECT_EQ(windowManager.sKey.size(), 1u);
}

// CheckDisplayChange reports whether the screens differ from its last look, and when they do it
// keeps every open window on a screen. Moving a window alone is not a change. Removing the second
// screen brings the window at 1500 back to 840. iLastX then holds one value again, matching the
// one screen left.
TEST_F(WindowPlacementTest, DisplayWatchSeesAddedRemovedAndChangedScreens) {
  FakeWindow w(1500, 100, 600, 400);
  windows = {&w};
  EXPECT_TRUE(windowManager.CheckDisplayChange()) << "the first look always finds a change";
  EXPECT_EQ(w.Bounds(), (platform::Rect{840, 100, 600, 400})) << "windows are kept on a screen after a change";
  EXPECT_FALSE(windowManager.CheckDisplayChange());

  screens.push_back(Laptop(1440));
  EXPECT_TRUE(windowManager.CheckDisplayChange()) << "an added screen is a change";
  w.left = 1500;
  EXPECT_FALSE(windowManager.CheckDisplayChange());
  screens.pop_back();
  EXPECT_TRUE(windowManager.CheckDisplayChange()) << "a removed screen is a change";
  EXPECT_EQ(w.Bounds(), (platform::Rect{840, 100, 600, 400})) << "its window comes back onto the screen left";
  EXPECT_EQ(windowManager.iLastX.size(), 1u);

  screens[0].Available.Height = 800;  // a dock appears
  EXPECT_TRUE(windowManager.CheckDisplayChange());

  // A fullscreen window covers the panel; it is fitted to its screen instead.
  FakeWindow full(0, 0, 1440, 900);
  // A fullscreen window is fitted to the whole 1440 x 900 screen rather than the usable area below
  // the panel.
  full.fullscreen = true;
  windows = {&w, &full};
  screens[0].Available.Height = 876;
  EXPECT_TRUE(windowManager.CheckDisplayChange());
  EXPECT_EQ(full.Bounds(), (platform::Rect{0, 0, 1440, 900}));
}
