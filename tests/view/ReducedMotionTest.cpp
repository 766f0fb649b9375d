// Reduced motion: every change the game shows as a transition becomes one
// cut, the transition's last frame alone, with everything else about the
// change as it was. The player's choice decides, or the desktop's wish
// when the player follows the desktop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/BlankoutTimer.h"
#include "support/DrawingFixture.h"
#include "support/GamePlay.h"

using platform::Picture;

namespace {

using Rect = FakeCanvas::Rect;

int Differing(const Picture& a, const Picture& b, const Rect& r) {
  int differing = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
  return differing;
}

// The view's frames are drawn into a picture of its own, as a window would
// show them; the clock gives 4 ticks a reading, so a transition shows
// several frames.
class ReducedMotionTest : public DrawingTest {
 protected:
  ReducedMotionTest() {
    shown.Attach(&canvas);
    canvas.onPaint = [this](platform::Graphics& g) { shown.Paint(g); };
    canvas.onFrame = [this](const std::function<void(platform::Graphics&)>& frame) {
      frame(screen->Graphics());
      if (check) check();
    };
    platform::SetTicksSource([this] { return recorders.clock += recorders.ticksPerRead; });
  }

  FakeCanvas canvas;
  std::unique_ptr<Picture> screen = Picture::Create(600, 400);
  std::function<void()> check;
};

struct Change {
  const char* what;
  std::function<void(GameInstance&)> before, act;
  std::vector<Rect> regions;
};

const Rect Whole{0, 0, 600, 400};
const Rect Band{0, 24, 600, 278};
const Rect BelowHeader{0, 22, 600, 378};
const auto None = [](GameInstance&) {};

const std::vector<Change> Changes = {
    {"new board", None, [](GameInstance& g) { g.NewBoard(true, true, false); }, {Band}},
    {"blankout", None, [](GameInstance& g) { g.DoBlankout(); }, {Band}},
    {"pause", None, [](GameInstance& g) { g.TimerPause(); }, {Whole}},
    {"resume", [](GameInstance& g) { g.TimerPause(); }, [](GameInstance& g) { g.TimerToggle(); }, {Whole}},
    {"wrong answer", None, [](GameInstance& g) { Answer(g, false); }, {Band, Whole}},
    {"new game on the game screen", None, [](GameInstance& g) { g.NewGame(true); }, {BelowHeader}},
    {"open about", None, [](GameInstance& g) { g.ToggleAbout(); }, {Whole}},
    {"close highscores", [](GameInstance& g) { g.ToggleHighscore(); }, [](GameInstance& g) { g.ToggleHighscore(); },
     {Whole}},
    {"resume from about", [](GameInstance& g) { g.ToggleAbout(); }, [](GameInstance& g) { g.TimerToggle(); },
     {Whole}},
};

}  // namespace

// One frame for each transition, in the region the transition would have
// moved, showing there the new screen as drawn after the change.
TEST_F(ReducedMotionTest, EachChangeIsOneFrameOfTheNewScreen) {
  store.preferences.Motion = MotionChoice::Reduce;
  for (const Change& c : Changes) {
    SCOPED_TRACE(c.what);
    check = nullptr;  // the last case's check looks at its own locals
    game.NewGame(false);
    c.before(game);
    canvas.frames.clear();
    std::vector<int> stale;
    check = [&] { stale.push_back(Differing(*screen, *shown.Transitions.pAnimEnd, canvas.frames.back())); };
    const int refreshes = canvas.refreshes;
    c.act(game);
    EXPECT_EQ(canvas.frames, c.regions);
    EXPECT_EQ(stale, std::vector<int>(c.regions.size(), 0));
    EXPECT_EQ(canvas.refreshes, refreshes + static_cast<int>(c.regions.size()));
    EXPECT_FALSE(shown.Transitions.pAnimStart);
    EXPECT_FALSE(shown.Transitions.pAnimEnd);
  }
}

TEST_F(ReducedMotionTest, ThePlayersChoiceOrTheDesktopsWishDecides) {
  struct Case {
    MotionChoice choice;
    bool desktopReduces;
    bool cut;
  };
  const Case cases[] = {
      {MotionChoice::FollowDesktop, false, false}, {MotionChoice::FollowDesktop, true, true},
      {MotionChoice::Reduce, false, true},         {MotionChoice::Reduce, true, true},
      {MotionChoice::Full, false, false},          {MotionChoice::Full, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "choice " << static_cast<int>(c.choice) << ", desktop " << c.desktopReduces);
    store.preferences.Motion = c.choice;
    shown.DesktopAsks({c.desktopReduces, false});
    EXPECT_EQ(shown.MotionReduced(), c.cut);
    game.NewGame(false);
    canvas.frames.clear();
    game.DoBlankout();
    if (c.cut)
      EXPECT_EQ(canvas.frames.size(), 1u);
    else
      EXPECT_GE(canvas.frames.size(), 3u);
  }
}

// The choice and the desktop's wish are read at each transition.
TEST_F(ReducedMotionTest, AChangeWhileTheGameRunsCountsFromTheNextTransition) {
  const std::vector<std::function<void()>> changes = {
      [this] { shown.DesktopAsks({true, false}); },
      [this] { store.preferences.Motion = MotionChoice::Full; },
      [this] { store.preferences.Motion = MotionChoice::FollowDesktop; },
      [this] { shown.DesktopAsks({false, false}); },
  };
  std::vector<bool> cuts;
  const auto reload = [&] {
    canvas.frames.clear();
    game.NewBoard(false, true, false);
    cuts.push_back(canvas.frames.size() == 1);
  };
  reload();
  for (const auto& change : changes) {
    change();
    reload();
  }
  EXPECT_EQ(cuts, (std::vector<bool>{false, true, false, true, false}));
}

namespace {

// The game with the shipped pictures and sounds, each capture, sound and
// frame written down as it comes, with the timer's state at each frame.
class MotionOrderTest : public testing::Test {
 protected:
  MotionOrderTest() {
    shown.Attach(&canvas);
    canvas.onPaint = [this](platform::Graphics& g) {
      shown.Paint(g);
      Note("capture");
    };
    canvas.onFrame = [this](const std::function<void(platform::Graphics&)>& frame) {
      frame(screen->Graphics());
      Note(game.tmr && game.tmr->Mode() != platform::Timer::Off ? "frame, a timer running" : "frame");
    };
    platform::SetTicksSource([this] { return recorders.clock += recorders.ticksPerRead; });
  }

  // What happened, a run of equal frames counted once.
  void Note(const std::string& what) {
    for (size_t i = noted; i < recorders.sounds.size(); ++i) log.push_back(recorders.sounds[i].file);
    noted = recorders.sounds.size();
    if (log.empty() || log.back() != what || what.rfind("frame", 0) != 0) log.push_back(what);
    else ++repeatedFrames;
  }

  Recorders recorders;
  StoreObjects store;
  GameInstance game;
  FakeShell shell;
  GameCommands commands{game, store.preferences, shell};
  GamePresenter shown{game, store.preferences, store.highscoreManager, commands};
  FakeCanvas canvas;
  std::unique_ptr<Picture> screen = Picture::Create(600, 400);
  std::vector<std::string> log;
  size_t noted = 0;
  int repeatedFrames = 0;
};

}  // namespace

// The captures, the sounds, the new screen and the new timer come in the
// same order; only the moving frames between are gone.
TEST_F(MotionOrderTest, EverythingButTheMovingFramesStaysAsItWas) {
  struct Case {
    const char* what;
    int32_t score;
    std::function<void(GameCommands&, GameInstance&)> act;
  };
  const Case cases[] = {
      {"right answer that grows the board", 2,
       [](GameCommands& c, GameInstance& g) {
         g.DoBlankout();
         c.Answer(AnswerIndex(g, true), GameCommands::By::Pointer);
       }},
      {"wrong answer", 3,
       [](GameCommands& c, GameInstance& g) {
         g.DoBlankout();
         c.Answer(AnswerIndex(g, false), GameCommands::By::Pointer);
       }},
      {"reload", 3, [](GameCommands& c, GameInstance&) { c.Reload(); }},
      {"new game", 3, [](GameCommands& c, GameInstance&) { c.NewGame(); }},
      {"pause, resume", 3,
       [](GameCommands& c, GameInstance&) {
         c.TogglePause();
         c.TogglePause();
       }},
      {"about, back", 3,
       [](GameCommands& c, GameInstance&) {
         c.ToggleAbout();
         c.ToggleAbout();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> logs[2];
    int moving[2] = {};
    for (const MotionChoice choice : {MotionChoice::Full, MotionChoice::Reduce}) {
      const bool reduced = choice == MotionChoice::Reduce;
      store.preferences.Motion = choice;
      game.NewGame(false);
      game.SkipLevels(c.score);
      recorders.sounds.clear();
      log.clear();
      noted = 0;
      repeatedFrames = 0;
      c.act(commands, game);
      Note(game.tmr && game.tmr->Mode() != platform::Timer::Off ? "then a timer running" : "then no timer");
      logs[reduced] = log;
      moving[reduced] = repeatedFrames;
    }
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_GT(moving[0], 0) << "frames between, in full motion";
    EXPECT_EQ(moving[1], 0) << "none with reduced motion";
    EXPECT_FALSE(logs[1].empty());
  }
}
