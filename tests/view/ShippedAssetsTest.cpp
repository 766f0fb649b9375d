// The eighteen files in resources/, read through the game's own loaders.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <set>

#include "game/GameInstance.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "support/ResourcesFolderScope.h"
#include "view/GameScreen.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "view/PictureAssets.h"
#include "view/SoundAssets.h"

using platform::Picture;

namespace {

class ShippedAssetsTest : public testing::Test {
 protected:
  ResourcesFolderScope scope{PEMOLA_SOURCE_RESOURCES};
};

using Accessor = Picture* (*)();
const Accessor kPieces[] = {PictureAssets::PieceSquare,  PictureAssets::PieceCircle,
                            PictureAssets::PieceTriangle, PictureAssets::PieceDiamond,
                            PictureAssets::PieceOctagon, PictureAssets::PieceEmpty,
                            PictureAssets::PieceUnknown};
const Accessor kGlyphs[] = {PictureAssets::LargeHelp, PictureAssets::LargeHighscore,
                            PictureAssets::LargeReloadImage, PictureAssets::LargeArrowLeft,
                            PictureAssets::LargeClose};

bool AnyOpaque(const Picture& pic) {
  for (int y = 0; y < pic.PixelHeight(); y += 2)
    for (int x = 0; x < pic.PixelWidth(); x += 2)
      if (pic.MaskPixel(x, y) == 0) return true;
  return false;
}

}  // namespace

TEST_F(ShippedAssetsTest, PiecesAreTallerByAThirdAndTransparentAroundTheShape) {
  const int width = kPieces[0]()->Width();
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    SCOPED_TRACE(i);
    Picture* pic = kPieces[i]();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Width(), width);
    EXPECT_EQ(pic->Height(), std::lround(width * 1.3));
    ASSERT_TRUE(pic->HasMask());
    EXPECT_EQ(pic->MaskPixel(0, 0), 255);  // the black ground shows at the corners
    EXPECT_EQ(pic->MaskPixel(pic->Width() - 1, pic->Height() - 1), 255);
    EXPECT_EQ(pic->MaskPixel(width / 2, width / 2), 0);  // the middle of the piece is solid
  }
}

// At 3840 x 2160 device pixels on level 1, where cells and bars are
// largest, every piece has at least the pixels of its cell and every glyph
// twice those of its bar: the game draws them down, never up.
TEST_F(ShippedAssetsTest, PiecesAndGlyphsHoldTheLargestSizeTheyAreDrawnAt) {
  Recorders recorders;
  StoreObjects store;
  GameInstance game;
  game.BoardSize = 2;
  game.Shape = {1, 2, 2, 1};
  game.AllowedShapes = {ShapeCode::Square, ShapeCode::Circle};
  ScreenLayout screen;
  ScreenPictures screenPictures;
  auto view = Picture::Create(3840, 2160);
  ASSERT_TRUE(view);
  GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, screen, screenPictures, view->Graphics());
  const int cell = static_cast<int>((screen.BoardWidth - 6) / 2.0);
  int bar = screen.HeaderHeight;
  game.ViewMode = ViewModes::Highscore;
  GameScreen::Draw(game, store.highscoreManager, store.preferences.KeyboardHint, screen, screenPictures, view->Graphics());
  bar = std::max(bar, screen.HeaderHeight);
  EXPECT_GT(cell, 700);
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    SCOPED_TRACE(i);
    const Picture* pic = kPieces[i]();
    ASSERT_NE(pic, nullptr);
    EXPECT_GE(pic->PixelWidth(), cell);
  }
  // Glyphs are drawn within a bar's height (the about screen's close mark
  // is smaller still).
  EXPECT_GT(bar, 90);
  for (size_t i = 0; i < std::size(kGlyphs); ++i) {
    SCOPED_TRACE(i);
    const Picture* glyph = kGlyphs[i]();
    ASSERT_NE(glyph, nullptr);
    EXPECT_GE(std::min(glyph->PixelWidth(), glyph->PixelHeight()), 2 * bar);
  }
}

TEST_F(ShippedAssetsTest, GlyphsAreLargeDarkShapesOnTransparency) {
  for (size_t i = 0; i < std::size(kGlyphs); ++i) {
    SCOPED_TRACE(i);
    Picture* glyph = kGlyphs[i]();
    ASSERT_NE(glyph, nullptr);
    EXPECT_GE(glyph->Width(), 256);
    EXPECT_GE(glyph->Height(), 256);
    ASSERT_TRUE(glyph->HasMask());
    EXPECT_EQ(glyph->MaskPixel(0, 0), 255);
    EXPECT_TRUE(AnyOpaque(*glyph));
    // Where the glyph is solid it is dark, so the tinted icon is solid there.
    auto icon = PictureAssets::TintedIcon(*glyph, 0xFFFFFF);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(AnyOpaque(*icon));
    EXPECT_EQ(icon->MaskPixel(0, 0), 255);
  }
}

TEST_F(ShippedAssetsTest, NoiseTileAndIconHaveTheirSizes) {
  Picture* noise = PictureAssets::HeaderNoise();
  ASSERT_NE(noise, nullptr);
  EXPECT_EQ(noise->Width(), 64);
  EXPECT_EQ(noise->Height(), 64);
  EXPECT_FALSE(noise->HasMask());
  // Grey grain: many levels, every pixel neutral.
  std::set<uint32_t> levels;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint32_t p = noise->Pixel(x, y);
      EXPECT_EQ(p, (p & 0xFF) * 0x010101u);
      levels.insert(p);
    }
  EXPECT_GT(levels.size(), 50u);
  Picture* icon = PictureAssets::Icon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 512);
  EXPECT_EQ(icon->Height(), 512);
}

TEST_F(ShippedAssetsTest, SoundsDecodeAndAreShort) {
  using Accessor = platform::Sound* (*)();
  const Accessor sounds[] = {SoundAssets::FlipPiece, SoundAssets::CorrectSound, SoundAssets::FlipBoard,
                             SoundAssets::GameOver};
  for (size_t i = 0; i < std::size(sounds); ++i) {
    SCOPED_TRACE(i);
    platform::Sound* sound = sounds[i]();
    ASSERT_NE(sound, nullptr);
    EXPECT_GT(sound->Duration(), 0.05);
    EXPECT_LT(sound->Duration(), 1.5);
  }
}
