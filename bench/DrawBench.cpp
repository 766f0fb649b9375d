// Drawing every screen, one frame of each transition, and the board at
// growing sizes, with the shipped pictures. The game screen and the board
// are drawn onto off-screen pictures, as the transitions' captures are;
// frames onto a view's pixels through the view's own painting.
// BM_OpaqueBlit (AssetsBench.cpp) is the reference they are compared with.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/BlankoutTimer.h"
#include "game/GameInstance.h"
#include "view/GameCommands.h"
#include "view/GamePresenter.h"
#include "view/ShellCommands.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/PainterSurface.h"
#include "platform/Picture.h"
#include "platform/Translations.h"
#include "platform/Resources.h"
#include "platform/Ticks.h"
#include "platform/Timer.h"
#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "store/WindowManager.h"
#include "view/GameScreen.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"

namespace {

void UseShippedPictures() { platform::SetResourcesFolder(PEMOLA_SOURCE_RESOURCES); }

// The transitions are timed without an application around the game.
class NoShell : public ShellCommands {
 public:
  void ToggleFullscreen() override {}
  void ToggleMute() override {}
  void Quit() override {}
  bool AwaitsName() const override { return false; }
  void FollowLostGame() override {}
};

// A view of a fixed size whose captures are real and one of whose
// transition frames is the benchmark: it is drawn over and over inside the
// timed loop, each time as the view's paint event draws it, with a new
// painter on pixels of the view's size, clipped to the parts the frame
// hands the window. The windowing systems give a window's pixels as
// premultiplied 32-bit ARGB (X11 and Wayland alike).
class FrameTimingCanvas : public platform::Canvas {
 public:
  // frame: which frame of the transition is timed, the first being 0.
  FrameTimingCanvas(benchmark::State& s, GamePresenter& p, int w, int h, int frame)
      : state(s), shown(p), width(w), height(h), timedFrame(frame), view(w, h, QImage::Format_ARGB32_Premultiplied) {
    view.fill(Qt::black);
  }

  int Width() const override { return width; }
  int Height() const override { return height; }
  double DevicePixelRatio() const override { return 1; }
  void Refresh() override {}
  void RefreshRect(int, int, int, int) override {}
  void UpdateNow() override {}
  void Paint(platform::Graphics& g) override { shown.Paint(g); }
  void PaintFrame(int x, int y, int w, int h, const std::function<void(platform::Graphics&)>& frame) override {
    Show(QRegion(x, y, w, h), frame);
  }
  void PaintFrameParts(int x, int y, int w, int h, const std::vector<Rect>& changed,
                       const std::function<void(platform::Graphics&)>& frame) override {
    QRegion parts;
    for (const Rect& r : changed) parts += QRect(r.x, r.y, r.width, r.height);
    Show(parts & QRect(x, y, w, h), frame);
  }

  bool timed = false;
  double handedShare = 0;  // of the view, in the frame timed

 private:
  void Show(const QRegion& handed, const std::function<void(platform::Graphics&)>& frame) {
    if (frames++ != timedFrame) return;
    timed = true;
    for (auto _ : state) {
      QPainter painter(&view);
      painter.setClipRegion(handed);
      platform::PainterSurface::Paint(painter, QSize(width, height), frame);
    }
    int64_t area = 0;
    for (const QRect& r : handed) area += int64_t(r.width()) * r.height();
    handedShare = double(area) / (double(width) * height);
  }

  benchmark::State& state;
  GamePresenter& shown;
  int width, height;
  int timedFrame;
  int frames = 0;
  QImage view;
};

// The clock reads start, then each frame's time in turn, then far on.
void ClockReads(std::deque<int64_t> reads) {
  platform::SetTicksSource([reads, later = int64_t(1) << 40]() mutable {
    if (reads.empty()) return later += 1000;
    const int64_t t = reads.front();
    reads.pop_front();
    return t;
  });
}

// A game in the countdown on a board of the given side.
void Prepare(GameInstance& game, int32_t boardSize) {
  game.BoardSize = boardSize;
  game.NewBoard(false, false, false);
}

// The screens a player meets, each set up on a game in the countdown.
enum class Screen { Countdown, Blankout, GameOver, Paused, About, Highscore, Statistics };

// Twenty highscores, one of them new, with dates: every column drawn.
void FillHighscores(HighscoreManager& table) {
  table.ScoreName.clear();
  table.ScoreLevel.clear();
  table.ScoreDate.clear();
  table.ScoreNew.clear();
  for (int i = 0; i < HighscoreManager::MaxEntries; ++i) {
    table.ScoreName.push_back("Player number " + std::to_string(i + 1));
    table.ScoreLevel.push_back(i + 3);
    table.ScoreDate.push_back(3.7e9 + i * 86400.0);
    table.ScoreNew.push_back(i == 12);
  }
}

// The statistics of a long-played history: a hundred recent games, eighty
// levels reached, every shape asked and answer times at every level.
HistoryStatistics LongHistory() {
  HistoryStatistics s;
  for (int i = 0; i < HistoryStatistics::RecentGames; ++i)
    s.recentGames.push_back({i, 5 + (i * 37) % 60, 1000 + i / 7, 60, 30.5, 7});
  for (int level = 1; level <= 80; ++level) s.gamesAtLevel.push_back(1000 / level);
  s.medianLevel = 12;
  s.bestLevel = 80;
  for (int shown = 0; shown < HistoryStatistics::Shapes; ++shown)
    for (int answered = 0; answered < HistoryStatistics::Shapes; ++answered)
      s.confusion[size_t(shown)][size_t(answered)] = shown == answered ? 40000 : 1200 + 10 * answered;
  for (int level = 1; level <= 80; ++level) s.answerTimes.push_back({level, 5000, 900.0 + level * 25});
  s.gamesPlayed = 100000;
  s.playedMs = int64_t(900) * 3600 * 1000;
  s.daysPlayed = 365;
  s.currentRun = 12;
  s.longestRun = 48;
  return s;
}

void Show(GameInstance& game, Screen screen, HighscoreManager& table) {
  switch (screen) {
    case Screen::Countdown: break;
    case Screen::Blankout: game.CountDown = 0; game.DoingBlankout = true; break;
    case Screen::GameOver: game.CountDown = 0; game.DoingBlankout = game.IsGameOver = true; break;
    case Screen::Paused: game.tmr->SetMode(platform::Timer::Off); break;
    case Screen::About: game.ViewMode = ViewModes::About; break;
    case Screen::Highscore: FillHighscores(table); game.ViewMode = ViewModes::Highscore; break;
    case Screen::Statistics: game.ViewMode = ViewModes::Statistics; break;
  }
}

// The shipped pictures, a 4 x 4 board in its countdown, and the view size
// the benchmark is run at.
struct BoardView {
  explicit BoardView(const benchmark::State& state)
      : w(static_cast<int>(state.range(0))), h(static_cast<int>(state.range(1))) {
    UseShippedPictures();
    Prepare(game, 4);
  }
  int w, h;
  GameInstance game;
};

// One full Draw of a screen (4 x 4 board) onto an off-screen picture.
void BM_DrawScreen(benchmark::State& state, Screen screen) {
  BoardView view(state);
  GameInstance& game = view.game;
  const int w = view.w, h = view.h;
  HighscoreManager table;
  Show(game, screen, table);
  ScreenLayout kept;
  ScreenPictures keptPictures;
  const std::optional<HistoryStatistics> statistics = LongHistory();
  auto target = platform::Picture::Create(w, h);
  // The derived pictures are made once.
  GameScreen::Draw(game, table, 0, kept, keptPictures, target->Graphics(), statistics);
  for (auto _ : state) GameScreen::Draw(game, table, 0, kept, keptPictures, target->Graphics(), statistics);
}

// The same in a shipped translation: German's long words and Japanese's
// script face against English, the title's and the pause word's size
// searched anew for their texts.
void BM_DrawScreenIn(benchmark::State& state, Screen screen, const char* language) {
  const platform::Translations translations(":/translations", language);
  if (translations.Language() != language) state.SkipWithError("no translation built for the language");
  BM_DrawScreen(state, screen);
}

// A transition's capture of the countdown: a new picture of the view's
// size and one full Draw onto it.
void BM_CaptureScreen(benchmark::State& state) {
  BoardView view(state);
  GameInstance& game = view.game;
  const int w = view.w, h = view.h;
  ScreenLayout kept;
  ScreenPictures keptPictures;
  const HighscoreManager table;
  GameScreen::Draw(game, table, 0, kept, keptPictures, platform::Picture::Create(w, h)->Graphics());
  for (auto _ : state) {
    auto capture = platform::Picture::Create(w, h);
    GameScreen::Draw(game, table, 0, kept, keptPictures, capture->Graphics());
    benchmark::DoNotOptimize(capture);
  }
}

// One transition frame half-way through: the style's change is made
// between the two captures, as the game does. The first frame is handed
// to the window whole; with later, the one after it, which a fade and a
// board slide hand over only in the parts that change.
void TimeFrame(benchmark::State& state, Transition transition, int64_t elapsed,
               const std::function<void(GameInstance&)>& change, bool later = false) {
  BoardView view(state);
  GameInstance& game = view.game;
  const int w = view.w, h = view.h;
  HighscoreManager table;
  WindowManager windows;
  Preferences preferences(table, windows);
  NoShell shell;
  GameCommands commands(game, preferences, shell);
  GamePresenter shown(game, preferences, table, commands);
  FrameTimingCanvas canvas(state, shown, w, h, later ? 1 : 0);
  shown.Attach(&canvas);
  const int64_t start = 1000;
  ClockReads(later ? std::deque<int64_t>{start, start + elapsed - 1, start + elapsed}
                   : std::deque<int64_t>{start, start + elapsed});
  shown.AnimSetup();
  change(game);
  shown.AnimDo(transition, false);
  platform::SetTicksSource(nullptr);
  shown.Detach(&canvas);
  if (!canvas.timed) state.SkipWithError("no frame was drawn");
  state.counters["handed"] = canvas.handedShare;
}

void GameOver(GameInstance& g) { g.IsGameOver = g.DoingBlankout = true; }

// Every pixel of the view mixed: the most a fade frame costs.
void BM_FadeFrame(benchmark::State& state) { TimeFrame(state, Transition::Fade, 5, GameOver); }

// The frame after it, handed over in the tiles that change.
void BM_FadeFrameInParts(benchmark::State& state) { TimeFrame(state, Transition::Fade, 5, GameOver, true); }

void BM_BoardSlideFrame(benchmark::State& state) {
  TimeFrame(state, Transition::BoardSlide, 7, [](GameInstance& g) { g.DoingBlankout = true; });
}

void BM_ViewSlideFrame(benchmark::State& state) {
  TimeFrame(state, Transition::ViewSlide, 7, [](GameInstance& g) {
    g.LastViewMode = g.ViewMode;
    g.ViewMode = ViewModes::About;
  });
}

// Where a fade from the countdown to game over changes the view: the two
// captures compared tile by tile, once before the fade's clock starts.
void BM_FadeParts(benchmark::State& state) {
  BoardView view(state);
  GameInstance& game = view.game;
  const int w = view.w, h = view.h;
  const HighscoreManager table;
  ScreenLayout kept;
  ScreenPictures keptPictures;
  auto before = platform::Picture::Create(w, h);
  auto after = platform::Picture::Create(w, h);
  GameScreen::Draw(game, table, 0, kept, keptPictures, before->Graphics());
  GameOver(game);
  GameScreen::Draw(game, table, 0, kept, keptPictures, after->Graphics());
  for (auto _ : state) benchmark::DoNotOptimize(after->PartsDifferingFrom(*before));
}

// DrawBoard alone on a 1920 x 1080 view, the board as Draw lays it out.
void BM_DrawBoard(benchmark::State& state) {
  UseShippedPictures();
  GameInstance game;
  Prepare(game, static_cast<int32_t>(state.range(0)));
  ScreenLayout laidOut;
  ScreenPictures laidOutPictures;
  auto target = platform::Picture::Create(1920, 1080);
  GameScreen::Draw(game, HighscoreManager(), 0, laidOut, laidOutPictures, target->Graphics());
  platform::Graphics board =
      target->Graphics().Clip(laidOut.BoardX, laidOut.BoardY, laidOut.BoardWidth, laidOut.BoardHeight);
  for (auto _ : state) GameScreen::DrawBoard(game, laidOutPictures, board);
  state.counters["cells"] = static_cast<double>(game.BoardSize) * game.BoardSize;
}

#define VIEW_SIZES ArgNames({"w", "h"})->Args({1280, 800})->Args({1920, 1080})->Args({3840, 2160})

BENCHMARK_CAPTURE(BM_DrawScreen, countdown, Screen::Countdown)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, blankout, Screen::Blankout)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, gameover, Screen::GameOver)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, paused, Screen::Paused)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, about, Screen::About)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, highscore, Screen::Highscore)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, statistics, Screen::Statistics)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenIn, countdown_de, Screen::Countdown, "de")->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenIn, paused_de, Screen::Paused, "de")->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenIn, about_de, Screen::About, "de")->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenIn, countdown_ja, Screen::Countdown, "ja")->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenIn, paused_ja, Screen::Paused, "ja")->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureScreen)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeFrame)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeFrameInParts)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeParts)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardSlideFrame)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewSlideFrame)->VIEW_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBoard)->ArgName("side")->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
