// High contrast, as the desktop asks for it: the texts and shapes that fall
// short of 7:1 and 3:1 take their high-contrast colours, everything else
// stays; the presenter switches at once and draws the cached screens anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Version.h"
#include "game/BlankoutTimer.h"
#include "support/DrawingFixture.h"
#include "support/RecordingSurface.h"
#include "view/AboutScreen.h"

namespace {

class HighContrastTest : public DrawingTest {
 protected:
  // The colour each of the texts is drawn in, in the style asked for.
  uint32_t TextColour(const ScreenStyle& style, const std::function<bool(const std::string&)>& which) {
    shown.Pictures.SetStyle(style);
    Recording rec(600, 400);
    GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, shown.Layout, shown.Pictures,
                     rec.g);
    // The last one drawn: a title's black shadow comes first.
    const auto& texts = rec.drawing().texts;
    for (auto t = texts.rbegin(); t != texts.rend(); ++t)
      if (which(t->text)) return t->colour;
    ADD_FAILURE() << "no such text";
    return 1;
  }
  std::unique_ptr<platform::Picture> RenderIn(const ScreenStyle& style) {
    shown.Pictures.SetStyle(style);
    return Render();
  }
};

const auto Is = [](const char* text) { return [text](const std::string& t) { return t == text; }; };

}  // namespace

TEST_F(HighContrastTest, TextsShortOfSevenToOneTakeTheirHighContrastColours) {
  const auto pause = [](GameInstance& g) { g.tmr->SetMode(platform::Timer::Off); };
  const auto about = [](GameInstance& g) { g.ViewMode = ViewModes::About; };
  struct Case {
    const char* text;
    std::function<void(GameInstance&)> show;
    int32_t hint;
    std::function<bool(const std::string&)> which;
    uint32_t standard, high;
  };
  const Case cases[] = {
      {"paused title", pause, 0, [](const std::string& t) { return t.find("Level") != std::string::npos; }, 0xBFBFBF,
       0xFFFFFF},
      {"resume line", pause, 0, Is("Click or press P to Resume"), 0x3F3F3F, 0x969696},
      {"digit before any number key", nullptr, 0, Is("1"), 0x5F5F5F, 0xFFFFFF},
      {"digit after one", nullptr, 1, Is("2"), 0x3F3F3F, 0xFFFFFF},
      {"about version", about, 0, [](const std::string& t) { return t == std::string("  ") + PEMOLA_VERSION; },
       0x7F7F7F, 0x969696},
      {"about maker line", about, 0, Is(AboutScreen::MakerLine), 0x7F7F7F, 0x969696},
      // What reaches 7:1 already stays.
      {"running title", nullptr, 0, [](const std::string& t) { return t.find("Level") != std::string::npos; },
       0xFFFFFF, 0xFFFFFF},
      {"PAUSED", pause, 0, Is("PAUSED"), 0xFFFFFF, 0xFFFFFF},
      {"How to Play", about, 0, Is("How to Play"), 0xFFFFFF, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    game.NewGame(false);
    game.ViewMode = ViewModes::Game;
    if (c.show) c.show(game);
    store.preferences.KeyboardHint = c.hint;
    EXPECT_EQ(TextColour(ScreenStyle::Standard(), c.which), c.standard);
    EXPECT_EQ(TextColour(ScreenStyle::HighContrast(), c.which), c.high);
  }
}

// The header's gradient starts at &h575757 instead of &h979797; the
// selector is dimmed to 163/255 instead of 63/255 during the countdown;
// the empty cells are mixed with 28 % white. The pieces stay as they are.
TEST_F(HighContrastTest, GroundsAndShapesShortOfTheirRatioChangeAndNothingElse) {
  const int pieceX = 161 + 31 + 38, pieceY = 300 + 30;
  const int cellX = 161 + 3 + 34, cellY = 24 + 3 + 34;
  struct Case {
    const char* what;
    bool blankout;
    int x, y;
    uint32_t standard, high;
  };
  const Case cases[] = {
      {"the header's top row", false, 100, 0, 0x979797, 0x575757},
      {"a dimmed selector piece", false, pieceX, pieceY, 0x3F0000, 0xA30000},
      {"a board piece", false, cellX, cellY, Stand::Square, Stand::Square},
      {"an empty cell", true, cellX, cellY, Stand::Empty, 0x767676},
      {"the selector in the blankout", true, pieceX, pieceY, Stand::Square, Stand::Square},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.DoingBlankout = c.blankout;
    // The header carries a faint noise: within two levels.
    const auto near = [](uint32_t a, uint32_t b) {
      for (const int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
      return true;
    };
    const uint32_t standard = RenderIn(ScreenStyle::Standard())->Pixel(c.x, c.y);
    const uint32_t high = RenderIn(ScreenStyle::HighContrast())->Pixel(c.x, c.y);
    EXPECT_TRUE(near(standard, c.standard)) << std::hex << standard;
    EXPECT_TRUE(near(high, c.high)) << std::hex << high;
  }
}

TEST_F(HighContrastTest, TheDesktopsWishSwitchesTheStyleAtOnce) {
  FakeCanvas canvas;
  shown.Attach(&canvas);
  game.ViewMode = ViewModes::About;
  // The brightest pixel of the maker line, where a recording puts it.
  Recording rec(600, 400);
  shown.Paint(rec.g);
  const DrawnText* maker = rec.drawing().Find(AboutScreen::MakerLine);
  ASSERT_NE(maker, nullptr);
  const auto brightest = [&] {
    return BrightestRed(*Render(), int(maker->x), int(maker->y) - maker->pixelSize, int(maker->width),
                        maker->pixelSize);
  };
  EXPECT_EQ(brightest(), 0x7Fu);

  shown.DesktopAsks({false, true});
  EXPECT_EQ(shown.Pictures.Style(), ScreenStyle::HighContrast());
  EXPECT_EQ(canvas.refreshes, 1);
  // The about screen was kept as drawn: it is drawn anew, in the new style.
  EXPECT_EQ(brightest(), 0x96u);

  shown.DesktopAsks({true, true});
  EXPECT_EQ(canvas.refreshes, 1) << "reduced motion alone redraws nothing";
  shown.DesktopAsks({false, false});
  EXPECT_EQ(shown.Pictures.Style(), ScreenStyle::Standard());
  EXPECT_EQ(canvas.refreshes, 2);
  EXPECT_EQ(brightest(), 0x7Fu);
}
