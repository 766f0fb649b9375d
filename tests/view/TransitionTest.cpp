// The transitions between two captures of the screen: how long they run,
// which part of the view each style moves, and what a frame half-way
// through looks like.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "game/BlankoutTimer.h"
#include "support/DrawingFixture.h"
#include "support/GamePlay.h"

using platform::Picture;

void PrintTo(const FakeCanvas::Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

using Rect = FakeCanvas::Rect;

class TransitionTest : public DrawingTest {
 protected:
  TransitionTest() {
    shown.Attach(&canvas);
    canvas.onPaint = [this](platform::Graphics& g) {
      GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, g);
      recorders.clock += captureTicks;
      captured = recorders.clock;
    };
    canvas.onFrame = [this](const std::function<void(platform::Graphics&)>& frame) {
      frameTicks.push_back(recorders.clock);
      frame(screen->Graphics());
      if (check) check();
    };
  }

  // The view shows what the game draws now.
  void Show() { GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, screen->Graphics()); }

  // The clock gives these readings one by one, then leaps ahead at every
  // reading, so a transition that starts then shows a single frame.
  void ClockReads(std::deque<int64_t> reads) {
    platform::SetTicksSource([reads, later = int64_t(1) << 40]() mutable {
      if (reads.empty()) return later += 1000;
      const int64_t t = reads.front();
      reads.pop_front();
      return t;
    });
  }
  // Back to the recorders' clock, 4 ticks a reading.
  void UsualClock() {
    platform::SetTicksSource([this] { return recorders.clock += recorders.ticksPerRead; });
  }

  // The frame rectangles, each run of equal ones counted once.
  std::vector<Rect> Regions() const {
    std::vector<Rect> regions;
    for (const Rect& r : canvas.frames)
      if (regions.empty() || !(regions.back() == r)) regions.push_back(r);
    return regions;
  }

  FakeCanvas canvas;
  std::unique_ptr<Picture> screen = Picture::Create(600, 400);
  int64_t captureTicks = 0;  // how long a capture takes
  int64_t captured = 0;      // the clock when the last capture ended
  std::vector<int64_t> frameTicks;
  std::function<void()> check;  // run after each frame
};

// Where a slide frame puts its two pictures: rows top to top + height,
// each picture's columns srcX to srcX + width drawn at its x.
struct Slide {
  int top, height, srcX, width;
  const Picture* first;
  int firstX;
  const Picture* second;
  int secondX;
};

// Counts the pixels of the band that differ from what the slide should show.
int SlideMismatches(const Picture& screen, const Slide& s) {
  int wrong = 0;
  for (int y = s.top; y < s.top + s.height; y += 3) {
    for (int x = 0; x < screen.Width(); ++x) {
      uint32_t expected = 0;
      if (x >= s.secondX && x < s.secondX + s.width)
        expected = s.second->Pixel(s.srcX + x - s.secondX, y);
      else if (x >= s.firstX && x < s.firstX + s.width)
        expected = s.first->Pixel(s.srcX + x - s.firstX, y);
      wrong += screen.Pixel(x, y) != expected;
    }
  }
  return wrong;
}

int RowsChanged(const Picture& screen, const Picture& before, int top, int height) {
  int changed = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = 0; x < screen.Width(); ++x) changed += screen.Pixel(x, y) != before.Pixel(x, y);
  return changed;
}

}  // namespace

TEST_F(TransitionTest, EachStyleMovesItsOwnRegion) {
  const Rect whole{0, 0, 600, 400};
  const Rect band{0, 24, 600, 278};
  const Rect belowHeader{0, 22, 600, 378};
  struct Case {
    const char* change;
    std::function<void(GameInstance&)> before, act;
    std::vector<Rect> regions;
  };
  const auto none = [](GameInstance&) {};
  const Case cases[] = {
      {"new board", none, [](GameInstance& g) { g.NewBoard(true, true, false); }, {band}},
      {"blankout", none, [](GameInstance& g) { g.DoBlankout(); }, {band}},
      {"pause", none, [](GameInstance& g) { g.TimerPause(); }, {whole}},
      {"resume", [](GameInstance& g) { g.TimerPause(); }, [](GameInstance& g) { g.TimerToggle(); }, {whole}},
      {"blankout, wrong answer, new game", none,
       [](GameInstance& g) {
         Answer(g, false);
         g.NewGame(true);
       },
       {band, whole, belowHeader}},
      {"new game on the game screen", none, [](GameInstance& g) { g.NewGame(true); }, {belowHeader}},
      {"open about", none, [](GameInstance& g) { g.ToggleAbout(); }, {whole}},
      {"close about", [](GameInstance& g) { g.ToggleAbout(); }, [](GameInstance& g) { g.ToggleAbout(); }, {whole}},
      {"open highscores", none, [](GameInstance& g) { g.ToggleHighscore(); }, {whole}},
      {"close highscores", [](GameInstance& g) { g.ToggleHighscore(); },
       [](GameInstance& g) { g.ToggleHighscore(); }, {whole}},
      {"about to highscores", [](GameInstance& g) { g.ToggleAbout(); },
       [](GameInstance& g) { g.ToggleHighscore(); }, {whole}},
      {"resume from about", [](GameInstance& g) { g.ToggleAbout(); }, [](GameInstance& g) { g.TimerToggle(); },
       {whole}},
      {"new game from highscores", [](GameInstance& g) { g.ToggleHighscore(); },
       [](GameInstance& g) { g.NewGame(true); }, {whole}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    game.NewGame(false);
    c.before(game);
    canvas.frames.clear();
    const int refreshes = canvas.refreshes;
    c.act(game);
    EXPECT_EQ(Regions(), c.regions);
    EXPECT_EQ(canvas.refreshes, refreshes + static_cast<int>(c.regions.size()));
    EXPECT_FALSE(shown.Transitions.pAnimStart);
    EXPECT_FALSE(shown.Transitions.pAnimEnd);
  }
}

TEST_F(TransitionTest, LengthCountsFromAfterTheCaptureAndTheHandover) {
  struct Case {
    const char* style;
    std::function<void(GameInstance&)> act;
    int64_t length;
    bool handsOver;  // a still first frame, the whole band handed to the window
  };
  const Case cases[] = {
      {"fade", [](GameInstance& g) { g.TimerPause(); }, 10, false},
      {"board slide", [](GameInstance& g) { g.DoBlankout(); }, 15, true},
      {"view slide", [](GameInstance& g) { g.ToggleAbout(); }, 15, false},
  };
  recorders.ticksPerRead = 1;
  captureTicks = 100;  // captures much slower than the transition itself
  // and a still frame handing over a 4K window's whole band a few ticks
  bool slowHandover = false;
  canvas.onFrame = [&](const std::function<void(platform::Graphics&)>& frame) {
    frameTicks.push_back(recorders.clock);
    frame(screen->Graphics());
    if (slowHandover && frameTicks.size() == 1) recorders.clock += 3;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    slowHandover = c.handsOver;
    game.NewGame(false);
    frameTicks.clear();
    c.act(game);
    ASSERT_FALSE(frameTicks.empty());
    EXPECT_LE(frameTicks.front() - captured, 2);
    // One moving frame per tick from the tick after the clock starts to
    // the last before the end, however long the capture and the handover took.
    const std::vector<int64_t> moving(frameTicks.begin() + (c.handsOver ? 1 : 0), frameTicks.end());
    EXPECT_EQ(static_cast<int64_t>(moving.size()), c.length - 1);
    ASSERT_FALSE(moving.empty());
    EXPECT_EQ(moving.back() - moving.front(), c.length - 2);
  }
}

TEST_F(TransitionTest, LateFirstFrameShowsTheNewScreen) {
  // The second reading after the capture is already past the end (by 6
  // ticks of the fade, 1 of a slide).
  struct Case {
    const char* style;
    std::function<void(GameInstance&)> act;
    int top, height;
    size_t frames;  // a board slide hands over a still frame first
  };
  const Case cases[] = {
      {"fade", [](GameInstance& g) { g.TimerPause(); }, 0, 400, 1},
      {"board slide", [](GameInstance& g) { g.DoBlankout(); }, 24, 278, 2},
      {"view slide", [](GameInstance& g) { g.NewGame(true); }, 22, 378, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    UsualClock();
    check = nullptr;  // the last case's check looks at its own locals
    game.NewGame(false);
    Show();
    ClockReads({1000, 1016});
    int wrong = -1;
    check = [&] { wrong = RowsChanged(*screen, *shown.Transitions.pAnimEnd, c.top, c.height); };
    canvas.frames.clear();
    c.act(game);
    EXPECT_EQ(canvas.frames.size(), c.frames);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(TransitionTest, SecondSetupKeepsTheFirstCapture) {
  shown.AnimSetup();
  ASSERT_TRUE(shown.Transitions.pAnimStart);
  const Picture* first = shown.Transitions.pAnimStart.get();
  const int paints = canvas.paints;
  game.DoingBlankout = true;
  shown.AnimSetup();
  EXPECT_EQ(shown.Transitions.pAnimStart.get(), first);
  EXPECT_EQ(canvas.paints, paints);
  // Still the countdown's board: square in the first cell, not an empty one.
  EXPECT_EQ(first->Pixel(161 + 3 + 34, 24 + 3 + 34), Stand::Square);
  shown.AnimDo(Transition::Fade, false);
  EXPECT_FALSE(shown.Transitions.pAnimStart);
  EXPECT_FALSE(shown.Transitions.pAnimEnd);
}

TEST_F(TransitionTest, FadeFrameBlendsTheNewScreenOverTheOld) {
  struct Case {
    bool reverse;
    int64_t elapsed;  // of 10 ticks
    double oldShare;
  };
  const Case cases[] = {
      {false, 2, 204 / 255.0}, {true, 2, 204 / 255.0}, {false, 5, 127 / 255.0},
      {true, 5, 128 / 255.0}, {false, 8, 51 / 255.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reverse << " " << c.elapsed);
    UsualClock();
    check = nullptr;  // the last case's check looks at its own locals
    game.NewGame(false);
    ClockReads({1000, 1000 + c.elapsed, 1010});
    int wrong = 0, compared = 0;
    check = [&] {  // of the last frame
      wrong = compared = 0;
      for (int y = 0; y < 400; y += 2) {
        for (int x = 0; x < 600; x += 2) {
          const uint32_t before = shown.Transitions.pAnimStart->Pixel(x, y), after = shown.Transitions.pAnimEnd->Pixel(x, y);
          const uint32_t shown = screen->Pixel(x, y);
          for (const int shift : {0, 8, 16}) {
            const double o = (before >> shift) & 0xFF, n = (after >> shift) & 0xFF;
            const double s = (shown >> shift) & 0xFF;
            wrong += std::abs(s - (o * c.oldShare + n * (1 - c.oldShare))) > 1.6;
          }
          compared += before != after;
        }
      }
    };
    shown.AnimSetup();
    game.tmr->SetMode(platform::Timer::Off);  // the pause screen comes in
    shown.AnimDo(Transition::Fade, c.reverse);
    EXPECT_EQ(canvas.frames.back(), (Rect{0, 0, 600, 400}));
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(TransitionTest, SlideFramesHalfWay) {
  // Seven ticks of fifteen gone: e = 7/15, or 8/15 reversed.
  const auto none = [](GameInstance&) {};
  struct Case {
    const char* change;
    std::function<void(GameInstance&)> before, act;
    bool board, reverse;
    int top, height;
    int firstX, secondX;
  };
  const Case cases[] = {
      // Board: old at trunc(161 x 8/15 - 278 x 7/15), new at trunc(600 x 8/15 + 161 x 7/15).
      {"blankout", none, [](GameInstance& g) { g.DoBlankout(); }, true, false, 24, 278, -43, 395},
      {"board slide reversed", none,
       [this](GameInstance& g) {
         shown.AnimSetup();
         g.DoingBlankout = true;
         shown.AnimDo(Transition::BoardSlide, true);
       },
       true, true, 24, 278, -73, 365},
      // View: old at trunc(-600 x 7/15), new at trunc(600 - 600 x 7/15).
      {"new game", none, [](GameInstance& g) { g.NewGame(true); }, false, false, 22, 378, -280, 320},
      {"open about", none, [](GameInstance& g) { g.ToggleAbout(); }, false, false, 0, 400, -280, 320},
      {"close about", [](GameInstance& g) { g.ToggleAbout(); }, [](GameInstance& g) { g.ToggleAbout(); }, false,
       true, 0, 400, -320, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    UsualClock();
    check = nullptr;  // the last case's check looks at its own locals
    game.NewGame(false);
    c.before(game);
    canvas.frames.clear();
    Show();
    auto before = Picture::Create(600, 400);
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, before->Graphics());
    ClockReads({1000, 1007, 1015});
    int wrong = -1, outside = -1;
    check = [&] {
      const Picture* start = shown.Transitions.pAnimStart.get();
      const Picture* end = shown.Transitions.pAnimEnd.get();
      const Picture* first = c.reverse ? end : start;
      const Picture* second = c.reverse ? start : end;
      const Slide s = c.board ? Slide{c.top, c.height, 161, 278, first, c.firstX, second, c.secondX}
                              : Slide{c.top, c.height, 0, 600, first, c.firstX, second, c.secondX};
      wrong = SlideMismatches(*screen, s);
      outside = RowsChanged(*screen, *before, 0, c.top) +
                RowsChanged(*screen, *before, c.top + c.height, 400 - c.top - c.height);
    };
    c.act(game);
    EXPECT_EQ(canvas.frames.size(), c.board ? 2u : 1u);  // a board slide's still frame, then half way
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(outside, 0);  // the header and selector keep what was shown
  }
}

TEST_F(TransitionTest, HighDensityCaptureHasTwiceThePixelsAndLogicalLayout) {
  canvas.ratio = 2;
  shown.AnimSetup();
  ASSERT_TRUE(shown.Transitions.pAnimStart);
  const Picture& capture = *shown.Transitions.pAnimStart;
  EXPECT_EQ(capture.Width(), 600);
  EXPECT_EQ(capture.PixelWidth(), 1200);
  EXPECT_EQ(capture.PixelHeight(), 800);
  EXPECT_EQ(shown.Layout.HeaderHeight, 22);
  EXPECT_EQ(shown.Layout.BoardX, 161);
  EXPECT_EQ(shown.Layout.BoardY, 24);
  EXPECT_EQ(shown.Layout.BoardWidth, 278);
  EXPECT_EQ(shown.Layout.SelectorY, 300);
  // The cells in device pixels: square from 2 x 164, circle from 2 x 232.
  const int y = 2 * (24 + 3 + 34);
  EXPECT_EQ(capture.Pixel(327, y), 0u);
  EXPECT_EQ(capture.Pixel(328, y), Stand::Square);
  EXPECT_EQ(capture.Pixel(463, y), Stand::Square);
  EXPECT_EQ(capture.Pixel(464, y), Stand::Circle);

  screen = Picture::Create(600, 400, 2);
  game.DoingBlankout = true;
  shown.AnimDo(Transition::BoardSlide, false);
  EXPECT_FALSE(canvas.frames.empty());
  EXPECT_EQ(canvas.frames.front(), (Rect{0, 24, 600, 278}));
  EXPECT_FALSE(shown.Transitions.pAnimStart);
}

TEST_F(TransitionTest, LaterTransitionsDrawIntoTheSameTwoPictures) {
  game.TimerPause();  // a fade: its new screen was drawn with a mask
  std::vector<const Picture*> kept;
  for (const auto& p : shown.Transitions.AnimPictures.Kept()) kept.push_back(p.get());
  ASSERT_EQ(kept.size(), 2u);

  auto about = Picture::Create(600, 400);
  const Picture* start = nullptr;
  const Picture* end = nullptr;
  bool masked = true;
  int stale = -1;
  check = [&] {
    start = shown.Transitions.pAnimStart.get();
    end = shown.Transitions.pAnimEnd.get();
    masked = start->HasMask() || end->HasMask();
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, about->Graphics());
    stale = RowsChanged(*end, *about, 0, 400);
  };
  game.ToggleAbout();
  EXPECT_NE(start, end);
  EXPECT_TRUE(std::ranges::find(kept, start) != kept.end());
  EXPECT_TRUE(std::ranges::find(kept, end) != kept.end());
  EXPECT_FALSE(masked);
  EXPECT_EQ(stale, 0);  // the about screen as drawn now

  // A view of another size gets captures of its own size.
  canvas.width = 500;
  screen = Picture::Create(500, 400);
  int width = 0;
  check = [&] { width = shown.Transitions.pAnimStart->Width() + shown.Transitions.pAnimEnd->Width(); };
  game.ToggleAbout();
  EXPECT_EQ(width, 1000);
  EXPECT_FALSE(shown.Transitions.pAnimStart);
  EXPECT_FALSE(shown.Transitions.pAnimEnd);
}

TEST_F(TransitionTest, BoardSlideAndFadeHandTheWindowOnlyWhatChanges) {
  // The window keeps what it showed outside the parts a frame hands it;
  // the frames must look as if each had been shown whole.
  struct Case {
    const char* change;
    std::function<void(GameInstance&)> act;
    size_t whole;  // frames handed over whole: a board slide's first, still one
  };
  const Case cases[] = {
      {"blankout", [](GameInstance& g) { g.DoBlankout(); }, 1},
      {"reversed",
       [this](GameInstance& g) {
         shown.AnimSetup();
         g.DoingBlankout = true;
         shown.AnimDo(Transition::BoardSlide, true);
       },
       1},
      {"pause (a fade)", [](GameInstance& g) { g.TimerPause(); }, 0},
  };
  recorders.ticksPerRead = 1;
  auto whole = Picture::Create(600, 400);
  auto scratch = Picture::Create(600, 400);
  int wrong = 0, smaller = 0;
  canvas.onFrame = [&](const std::function<void(platform::Graphics&)>& frame) {
    frame(whole->Graphics());
    const auto parts = canvas.frameParts.find(canvas.frames.size() - 1);
    if (parts == canvas.frameParts.end()) {
      frame(screen->Graphics());
    } else {
      scratch->Graphics().DrawPicture(*screen, 0, 0);
      frame(scratch->Graphics());
      std::vector<bool> handed(600 * 400);
      for (const Rect& r : parts->second) {
        screen->Graphics().DrawPicture(*scratch, r.x, r.y, r.width, r.height, r.x, r.y, r.width, r.height);
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, 400); ++y)
          for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, 600); ++x) handed[y * 600 + x] = true;
      }
      smaller += std::ranges::count(handed, true) < 600 * 400;
    }
    wrong += RowsChanged(*screen, *whole, 0, 400);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    game.NewGame(false);
    Show();
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures, whole->Graphics());
    canvas.frames.clear();
    canvas.frameParts.clear();
    wrong = smaller = 0;
    c.act(game);
    EXPECT_GE(canvas.frames.size(), 7u);
    EXPECT_EQ(canvas.frameParts.contains(0), c.whole == 0);
    EXPECT_EQ(canvas.frameParts.size(), canvas.frames.size() - c.whole);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(smaller, static_cast<int>(canvas.frames.size() - c.whole));
  }
}
