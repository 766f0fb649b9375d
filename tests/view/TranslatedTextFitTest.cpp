// Every painted text fits in every language: each screen (countdown,
// blankout, paused, about, highscores, statistics) drawn in each shipped
// translation and in a pseudo-language (every text about 40% longer, with
// accented and wide letters), at the smallest window and at 3840 x 2160,
// keeps each text inside the view and clear of every other text and of the
// header's buttons. Measured with the installed fonts, as players see them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "game/BlankoutTimer.h"
#include "platform/Timer.h"
#include "support/TranslatedLanguage.h"
#include "support/DrawingFixture.h"
#include "support/RecordingSurface.h"
#include "view/GameScreen.h"

namespace {

HistoryStatistics SomeGames() {
  HistoryStatistics s;
  s.recentGames = {{1, 13, 100, 5, 4.0, 2}, {2, 25, 100, 5, 4.0, 2}, {3, 2, 101, 2, 2.0, 1}};
  s.gamesAtLevel = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  s.medianLevel = 13;
  s.bestLevel = 25;
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Circle - 1] = 3;
  s.confusion[ShapeCode::Circle - 1][ShapeCode::Octagon - 1] = 1;
  s.answerTimes = {{1, 3, 1500}, {12, 2, 2250}, {24, 1, 3000}};
  s.gamesPlayed = 3;
  s.playedMs = 4000000;
  s.daysPlayed = 2;
  s.currentRun = 2;
  s.longestRun = 2;
  return s;
}

struct Screen {
  const char* name;
  int32_t viewMode;
  bool blankout;
  bool paused;
  bool gameOver;
};

constexpr Screen Screens[] = {{"countdown", ViewModes::Game, false, false, false},
                              {"blankout", ViewModes::Game, true, false, false},
                              {"game over", ViewModes::Game, true, false, true},
                              {"paused", ViewModes::Game, false, true, false},
                              {"about", ViewModes::About, false, false, false},
                              {"highscores", ViewModes::Highscore, false, false, false},
                              {"statistics", ViewModes::Statistics, false, false, false}};

struct Size {
  int w, h;
};
// The smallest window less its menu bar, and a 4K screen.
constexpr Size Sizes[] = {{200, 270}, {3840, 2160}};

struct Box {
  double left, top, right, bottom;
  bool Overlaps(const Box& o) const {
    // Ink boxes are whole pixels: a pixel's overlap is two glyphs touching.
    return left < o.right - 1 && o.left < right - 1 && top < o.bottom - 1 && o.top < bottom - 1;
  }
};

// Pieces of one line: drawn side by side on one baseline (a fallback face
// breaks a line into pieces), or one a pixel below the other (a shadow).
bool OneLine(const DrawnText& a, const DrawnText& b) {
  if (std::abs(a.y - b.y) > 1.01) return false;
  return std::abs(a.x - b.x) < 1.01 || std::abs(a.x + a.width - b.x) < 1.01 || std::abs(b.x + b.width - a.x) < 1.01;
}

// Whether a piece draws anything: not blanks or marks of direction alone.
bool Inked(const DrawnText& t) { return t.inkRight > t.inkLeft && t.inkRight - t.inkLeft < 10 * t.width + 1; }

// Where a text's ink lies.
Box BoxOf(const DrawnText& t) { return {t.x + t.inkLeft, t.y - t.inkAbove, t.x + t.inkRight, t.y + t.inkBelow}; }

std::string Shown(const DrawnText& t) {
  const Box b = BoxOf(t);
  return testing::PrintToString(t.text) + " at " + testing::PrintToString(std::vector<double>{b.left, b.top, b.right, b.bottom}) +
         " size " + std::to_string(t.pixelSize);
}

class TranslatedTextFitTest : public testing::TestWithParam<const char*> {
 protected:
  TranslatedTextFitTest() {
    game.BoardSize = 4;
    game.Shape = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3};
    game.AllowedShapes = {ShapeCode::Square, ShapeCode::Circle, ShapeCode::Triangle, ShapeCode::Diamond,
                          ShapeCode::Octagon};
    game.BlankoutTargetPiece = 5;
    game.Score = 998;  // the widest title players reach: "Level 999"
    game.CountDown = 5;
    store.highscoreManager.LoadScores("");
    for (int i = 0; i < HighscoreManager::MaxEntries; ++i)
      store.highscoreManager.AddScore("Ines K.", 80 + i, 3878739600.0);
  }

  Drawing Draw(const Screen& screen, Size size) {
    game.ViewMode = screen.viewMode;
    game.DoingBlankout = screen.blankout;
    game.IsGameOver = screen.gameOver;
    if (screen.paused) game.tmr->SetMode(platform::Timer::Off);
    Recording rec(size.w, size.h);
    ScreenLayout layout;
    ScreenPictures pictures;
    GameScreen::Draw(game, store.highscoreManager, 0, layout, pictures, rec.g, SomeGames());
    header = layout;
    return rec.drawing();
  }

  Recorders recorders;
  StoreObjects store;
  StandInAssets assets;
  GameInstance game;
  ScreenLayout header;
};

TEST_P(TranslatedTextFitTest, EveryTextFitsItsScreen) {
  const std::string code = GetParam();
  const TranslatedLanguage language(code);
  ASSERT_TRUE(language.Loaded(code)) << "no translation built for " << code;
  for (const Screen& screen : Screens) {
    for (const Size size : Sizes) {
      SCOPED_TRACE(testing::Message() << screen.name << " at " << size.w << " x " << size.h);
      const Drawing d = Draw(screen, size);
      const int headerHeight = header.HeaderHeight;
      if (screen.viewMode == ViewModes::Game) {
        EXPECT_EQ(header.HeaderMirrored, code == "ar" || code == "he");
      }
      for (size_t i = 0; i < d.texts.size(); ++i) {
        const DrawnText& t = d.texts[i];
        if (!Inked(t)) continue;
        const Box box = BoxOf(t);
        EXPECT_GE(box.left, -0.5) << t.text;
        EXPECT_LE(box.right, size.w + 0.5) << t.text;
        EXPECT_GE(box.top, -0.5) << t.text;
        EXPECT_LE(box.bottom, size.h + 0.5) << t.text;
        // In the game's header, the title lies between the button groups.
        // The bar's edges are laid out from the left, and shown mirrored in
        // a language written from right to left.
        const Box laidOut = header.HeaderMirrored ? Box{size.w - box.right, box.top, size.w - box.left, box.bottom} : box;
        if (screen.viewMode == ViewModes::Game && headerHeight > 0 && box.bottom <= headerHeight + 1 &&
            laidOut.left < header.ButtonNewX) {
          EXPECT_GE(laidOut.left, header.ButtonHighscoreX - 0.5) << t.text;
          EXPECT_LE(laidOut.right, header.ButtonReloadX + 0.5) << t.text;
        }
        // Pieces of one line and a text's shadow aside, every text is clear.
        for (size_t j = i + 1; j < d.texts.size(); ++j) {
          if (Inked(d.texts[j]) && !OneLine(t, d.texts[j])) {
            EXPECT_FALSE(box.Overlaps(BoxOf(d.texts[j]))) << Shown(t) << " and " << Shown(d.texts[j]);
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTextFitTest,
                         testing::Values("en", "pseudo", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN",
                                         "ar", "he"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
