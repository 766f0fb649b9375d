// The order of launch, quit and the switch between the two game windows,
// recorded from what can be seen: the game windows showing and closing
// (an application-wide event filter), each with a line of state taken at
// that moment, and the steps of the quit. The windows are real (offscreen);
// a quit runs its steps with a recorded end instead of ending a loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "app/App.h"
#include "app/WinGame.h"
#include "app/WinGameFullscreen.h"
#include "store/WindowManager.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/QuitSequence.h"
#include "store/KeyList.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "support/TestApp.h"
#include "view/GameView.h"

namespace {

std::string WindowName(const platform::Window* window) {
  if (!window) return "";
  if (dynamic_cast<const WinGame*>(window)) return "normal";
  if (dynamic_cast<const WinGameFullscreen*>(window)) return "fullscreen";
  return "";
}

// The game windows showing and closing, in order, each followed by the state
// of the moment. A window is logged as shown once its own Open has run, and
// as closing before its own close handler runs.
class WindowLog : public QObject {
 public:
  explicit WindowLog(std::function<std::string()> stateLine) : state(std::move(stateLine)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~WindowLog() override { QCoreApplication::instance()->removeEventFilter(this); }

  void Add(const std::string& step) { steps.push_back(step + ": " + state()); }

  std::vector<std::string> steps;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shown = event->type() == QEvent::ShowToParent;
    if (!shown && event->type() != QEvent::Close) return false;
    const std::string name = WindowName(dynamic_cast<platform::Window*>(watched));
    if (!name.empty()) Add((shown ? "show " : "close ") + name);
    return false;
  }

 private:
  std::function<std::string()> state;
};

std::string Bounds(const platform::Window* w) {
  if (!w) return "-";
  std::ostringstream s;
  s << w->Left() << " " << w->Top() << " " << w->Width() << " " << w->Height();
  return s.str();
}

std::string DrawsInto(const App* app) {
  const platform::Canvas* view = app->Presenter ? app->Presenter->ViewRef : nullptr;
  if (WinGame::IfOpen(*app) && view == WinGame::IfOpen(*app)->view()) return "normal";
  if (WinGameFullscreen::IfOpen(*app) && view == WinGameFullscreen::IfOpen(*app)->view()) return "fullscreen";
  return "nothing";
}

std::string Timers(const App* app) {
  const auto describe = [](const char* name, const platform::Timer& t) {
    const char* modes[] = {"off", "single", "multiple"};
    return std::string(name) + " " + std::to_string(t.Period()) + " " + modes[t.Mode()];
  };
  if (!app->DelayPreload && !app->tmrDC) return "none";
  if (!app->DelayPreload || !app->tmrDC) return "one of two";
  return describe("preload", *app->DelayPreload) + ", " + describe("watch", *app->tmrDC);
}

std::string OpenWindows() {
  std::string names;
  for (const platform::Window* w : platform::Window::OpenWindows()) names += (names.empty() ? "" : " ") + WindowName(w);
  return "[" + names + "]";
}

// What the preferences file holds now: its window bounds and the score of
// its saved game.
std::string FileState() {
  const auto path = Preferences::GetPrefFile(false);
  if (!path) return "no file";
  const platform::FileContents file = platform::ReadRegularFile(*path, 1 << 20);
  if (file.found != platform::FileContents::Found::File) return "no file";
  KeyList prefs;
  prefs.BinaryFormat = true;
  prefs.AddData(file.bytes);
  KeyList game;
  game.BinaryFormat = true;
  game.AddData(prefs.GetItem("GameData"));
  return "file '" + prefs.GetItem("WindowBounds") + "' score " + std::to_string(game.GetItemV("Score").IntegerValue());
}

// The number of different shapes on the board.
size_t BoardKinds(const App* app) {
  const auto& shape = app->gameManager.game->Shape;
  return std::set<int32_t>(shape.begin(), shape.end()).size();
}

std::string LaunchState(const App* app) {
  std::ostringstream s;
  s << "launch " << app->preferences.LaunchCount << ", ";
  if (app->gameManager.game)
    s << "score " << app->gameManager.game->Score << " on a board of " << BoardKinds(app) << " kinds";
  else
    s << "no game";
  s << ", draws into " << DrawsInto(app) << ", normal at " << Bounds(WinGame::IfOpen(*app)) << ", table '"
    << app->windowManager.WindowBoundsString() << "', timers " << Timers(app);
  return s.str();
}

std::string QuitState(const App* app) {
  return std::string(platform::Application::Quitting() ? "quitting" : "not quitting") + ", open " + OpenWindows() +
         ", table '" + app->windowManager.WindowBoundsString() + "', " + FileState();
}

std::string ToggleState(const App* app) {
  return std::string("fullscreen ") + (app->preferences.Fullscreen ? "on" : "off") + ", draws into " + DrawsInto(app) +
         ", normal at " + Bounds(WinGame::IfOpen(*app)) + ", table '" + app->windowManager.WindowBoundsString() + "'";
}

class ShellOrderTest : public testing::Test {
 protected:
  ShellOrderTest() { RemoveFile(); }
  ~ShellOrderTest() override {
    app.reset();
    RemoveFile();
  }

  static void RemoveFile() {
    if (const auto file = Preferences::GetPrefFile(false)) std::filesystem::remove(*file);
  }

  // Back to the state before a launch, with no preferences file.
  void EndRun() {
    app.reset();
    RemoveFile();
    app = std::make_unique<TestApp>();
  }

  // A preferences file from an earlier run: the window mode, the normal
  // window at 150, 120, 640 x 480, four launches, and a game at score 12
  // whose board holds squares only, which no deal gives.
  static void StoreEarlierRun(bool fullscreen) {
    StoreObjects earlier;
    GameInstance saved;
    saved.SkipLevels(12);
    std::fill(saved.Shape.begin(), saved.Shape.end(), ShapeCode::Square);
    earlier.preferences.GameData = saved.GetState();
    earlier.preferences.Fullscreen = fullscreen;
    earlier.preferences.LaunchCount = 4;
    earlier.windowManager.WindowBoundsFromString("main 150 120 640 480");
    earlier.preferences.Save();
  }

  Recorders recorders;
  std::unique_ptr<TestApp> app = std::make_unique<TestApp>();
};

}  // namespace

TEST_F(ShellOrderTest, LaunchOrder) {
  const std::string none = "timers none";
  const std::string both = "timers preload 10 single, watch 3000 multiple";
  struct Case {
    const char* what;
    std::function<void()> before;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"first launch: the normal window opens and closes again behind the fullscreen one",
       [] {},
       {"show normal: launch 1, score 0 on a board of 2 kinds, draws into normal, normal at 0 22 600 400, "
        "table '', " + none,
        "show fullscreen: launch 1, score 0 on a board of 2 kinds, draws into fullscreen, normal at 0 22 600 400, "
        "table '', " + none,
        "close normal: launch 1, score 0 on a board of 2 kinds, draws into fullscreen, normal at 0 22 600 400, "
        "table '', " + none,
        "Open returned: launch 1, score 0 on a board of 2 kinds, draws into fullscreen, normal at -, "
        "table 'main 0 22 600 400', " + both}},
      {"stored fullscreen and a saved game",
       [] { StoreEarlierRun(true); },
       {"show normal: launch 5, score 12 on a board of 3 kinds, draws into normal, normal at 150 120 640 480, "
        "table 'main 150 120 640 480', " + none,
        "show fullscreen: launch 5, score 12 on a board of 3 kinds, draws into fullscreen, "
        "normal at 150 120 640 480, table 'main 150 120 640 480', " + none,
        "close normal: launch 5, score 12 on a board of 3 kinds, draws into fullscreen, normal at 150 120 640 480, "
        "table 'main 150 120 640 480', " + none,
        "Open returned: launch 5, score 12 on a board of 3 kinds, draws into fullscreen, normal at -, "
        "table 'main 150 120 640 480', " + both}},
      {"stored normal window and a saved game",
       [] { StoreEarlierRun(false); },
       {"show normal: launch 5, score 12 on a board of 3 kinds, draws into normal, normal at 150 120 640 480, "
        "table 'main 150 120 640 480', " + none,
        "Open returned: launch 5, score 12 on a board of 3 kinds, draws into normal, normal at 150 120 640 480, "
        "table 'main 150 120 640 480', " + both}},
  };
  for (const Case& c : cases) {
    c.before();
    {
      WindowLog log([this] { return LaunchState(app.get()); });
      log.Add("before Open");
      app->Event_Open();
      log.Add("Open returned");
      std::vector<std::string> expected = {
          "before Open: launch 0, no game, draws into nothing, normal at -, table '', " + none};
      expected.insert(expected.end(), c.steps.begin(), c.steps.end());
      EXPECT_EQ(log.steps, expected) << c.what;
      EXPECT_TRUE(recorders.sounds.empty()) << c.what << ": the fresh board comes without a sound";
    }
    // The log goes first: the closes of the ending run are not its to see.
    EndRun();
  }
}

// Quitting from either window mode: every open window is offered its close
// with the quitting flag set, the normal window leaves its last bounds in
// the table, and only then does Close write the game and the bounds into
// the file; the loop ends last, with status 0.
TEST_F(ShellOrderTest, QuitOrder) {
  const auto closeWindow = [this] { app->MenuAction("FileClose"); };
  const auto quitItem = [this] {
    auto* window = dynamic_cast<QWidget*>(app->GetGameWindow());
    window->findChild<QAction*>("FileQuit")->trigger();
  };
  // As the window system asks: a close box, or a window manager's close key.
  const auto windowSystemClose = [this] {
    QCloseEvent close;
    QCoreApplication::sendEvent(dynamic_cast<QWidget*>(app->GetGameWindow())->windowHandle(), &close);
  };
  const std::string fullscreenSteps[] = {
      "close fullscreen: quitting, open [fullscreen], table 'main 150 120 640 480', file 'main 150 120 640 480' score 12",
      "Close: quitting, open [], table 'main 150 120 640 480', file 'main 150 120 640 480' score 12",
      "saved: quitting, open [], table 'main 150 120 640 480', file 'main 150 120 640 480' score 14",
      "loop ends with 0"};
  const std::string normalSteps[] = {
      "close normal: quitting, open [normal], table 'main 150 120 640 480', file 'main 150 120 640 480' score 12",
      "Close: quitting, open [], table 'main 200 160 700 500', file 'main 150 120 640 480' score 12",
      "saved: quitting, open [], table 'main 200 160 700 500', file 'main 200 160 700 500' score 14",
      "loop ends with 0"};
  struct Case {
    const char* what;
    bool fullscreen;
    std::function<void()> request;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"Close Window, fullscreen", true, closeWindow, {std::begin(fullscreenSteps), std::end(fullscreenSteps)}},
      {"Close Window, normal window", false, closeWindow, {std::begin(normalSteps), std::end(normalSteps)}},
      {"Quit, fullscreen", true, quitItem, {std::begin(fullscreenSteps), std::end(fullscreenSteps)}},
      {"Quit, normal window", false, quitItem, {std::begin(normalSteps), std::end(normalSteps)}},
      {"the normal window's close box",
       false,
       windowSystemClose,
       {"close normal: not quitting, open [normal], table 'main 150 120 640 480', "
        "file 'main 150 120 640 480' score 12",
        normalSteps[1], normalSteps[2], normalSteps[3]}},
      {"the fullscreen window closed by the window system",
       true,
       windowSystemClose,
       {"close fullscreen: not quitting, open [fullscreen], table 'main 150 120 640 480', "
        "file 'main 150 120 640 480' score 12",
        fullscreenSteps[1], fullscreenSteps[2], fullscreenSteps[3]}},
  };
  for (const Case& c : cases) {
    StoreEarlierRun(c.fullscreen);
    app->Event_Open();
    app->gameManager.game->SkipLevels(2);
    if (WinGame* normal = WinGame::IfOpen(*app)) normal->setGeometry(200, 160, 700, 500);

    WindowLog log([this] { return QuitState(app.get()); });
    platform::QuitSequence quit(
        [&log, this] {
          log.Add("Close");
          app->Event_Close();
          log.Add("saved");
        },
        [&log](int status) { log.steps.push_back("loop ends with " + std::to_string(status)); });
    c.request();
    const std::vector<std::string> steps = log.steps;
    EXPECT_EQ(steps, c.steps) << c.what;
    app->MenuAction("FileClose");
    EXPECT_EQ(log.steps, steps) << c.what << ": a second request changes nothing";
    EndRun();
  }
}

// Both ways the new window shows before the old one closes, and the
// preference flips in between, so the normal window's close asks for no
// quit.
TEST_F(ShellOrderTest, ToggleOrder) {
  StoreEarlierRun(true);
  app->Event_Open();
  WindowLog log([this] { return ToggleState(app.get()); });
  bool quitRequested = false;
  platform::QuitSequence quit(nullptr, [&](int) { quitRequested = true; });

  app->ToggleFullscreen();
  EXPECT_EQ(log.steps, (std::vector<std::string>{
                           "show normal: fullscreen on, draws into normal, normal at 150 120 640 480, "
                           "table 'main 150 120 640 480'",
                           "close fullscreen: fullscreen off, draws into normal, normal at 150 120 640 480, "
                           "table 'main 150 120 640 480'"}));
  log.steps.clear();
  WinGame::IfOpen(*app)->setGeometry(200, 160, 700, 500);

  app->ToggleFullscreen();
  EXPECT_EQ(log.steps, (std::vector<std::string>{
                           "show fullscreen: fullscreen off, draws into fullscreen, normal at 200 160 700 500, "
                           "table 'main 150 120 640 480'",
                           "close normal: fullscreen on, draws into fullscreen, normal at 200 160 700 500, "
                           "table 'main 150 120 640 480'"}));
  EXPECT_EQ(app->windowManager.WindowBoundsString(), "main 200 160 700 500") << "the close stored the last bounds";
  EXPECT_FALSE(quitRequested) << "closing the normal window while it is not the game window is no quit";
  EXPECT_FALSE(platform::Application::Quitting());
}
