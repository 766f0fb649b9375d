/*
 * Checks PictureAssets and SoundAssets: TintedIcon must give one tint-coloured icon whose mask is
 * the grey level, whether the glyph is drawn as greys or through its mask, and asset lookups read
 * the folder a ResourcesFolderScope sets. A missing picture is sought again on each call and, once
 * found, the same object is returned for the rest of the run, while a missing sound is sought only
 * once. Background loading of the first screen must match opening the files in place.
 */
#include "view/PictureAssets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/ResourcesFolderScope.h"
#include "view/SoundAssets.h"

using platform::Picture;

namespace {

// Both ends, the middle and the neighbours of the ends; index 3 holds 128, which the blending test
// reads.
constexpr int kLevels[] = {0, 1, 64, 128, 200, 254, 255};

// One pixel per grey level: black on white (an opaque picture of greys)
// and black on transparent (black, with the level as its mask).
std::unique_ptr<Picture> OnWhite() {
  auto glyph = Picture::Create(std::size(kLevels), 1);
  // Multiplying by 0x010101 copies the level into red, green and blue, so 64 becomes 0x404040.
  for (size_t i = 0; i < std::size(kLevels); ++i) glyph->SetPixel(i, 0, kLevels[i] * 0x010101u);
  return glyph;
}

std::unique_ptr<Picture> OnTransparent() {
  auto glyph = Picture::Create(std::size(kLevels), 1);
  // Only the mask is set, so the colour stays as Create left it and the level alone carries the
  // shape.
  for (size_t i = 0; i < std::size(kLevels); ++i) glyph->SetMaskPixel(i, 0, kLevels[i]);
  return glyph;
}

}  // namespace

TEST(PictureAssetsTest, GlyphOnWhiteOrOnTransparentGivesTheSameTintedIcon) {
  for (const uint32_t tint : {0xFFFFFFu, 0xDDDDDDu}) {
    auto a = PictureAssets::TintedIcon(*OnWhite(), tint);
    auto b = PictureAssets::TintedIcon(*OnTransparent(), tint);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Width(), static_cast<int>(std::size(kLevels)));
    EXPECT_EQ(a->Height(), 1);
    for (size_t i = 0; i < std::size(kLevels); ++i) {
      SCOPED_TRACE(kLevels[i]);
      EXPECT_EQ(a->Pixel(i, 0), tint);
      EXPECT_EQ(b->Pixel(i, 0), tint);
      // The grey level v becomes the opacity (255 - v) / 255.
      EXPECT_EQ(a->MaskPixel(i, 0), kLevels[i]);
      EXPECT_EQ(b->MaskPixel(i, 0), kLevels[i]);
    }
  }
}

TEST(PictureAssetsTest, TintedIconLaysItsTintOnlyWhereTheGlyphIsDark) {
  auto icon = PictureAssets::TintedIcon(*OnTransparent(), 0xDDDDDD);
  auto ground = Picture::Create(std::size(kLevels), 1);
  ground->Graphics().DrawPicture(*icon, 0, 0);
  EXPECT_EQ(ground->Pixel(0, 0), 0xDDDDDDu);
  // Index 3 has level 128, so opacity 127/255 and a blue channel near 221 * 127 / 255, about 110;
  // the tolerance of 1 allows for rounding in the blend.
  EXPECT_NEAR(ground->Pixel(3, 0) & 0xFF, 0xDD * 127 / 255, 1);
  EXPECT_EQ(ground->Pixel(6, 0), 0u);
}

class MissingAssetsTest : public testing::Test {
 protected:
  // Declared before the scope so the folder exists when the scope points lookups at it, and is
  // removed only after the scope has ended.
  QTemporaryDir dir;
  ResourcesFolderScope scope{dir.path().toStdString()};
};

TEST_F(MissingAssetsTest, PictureIsPickedUpOnceItsFileAppears) {
  EXPECT_EQ(PictureAssets::PieceTriangle(), nullptr);
  // Asked twice while missing: a miss must not be remembered, or the file saved next would never
  // be found.
  EXPECT_EQ(PictureAssets::PieceTriangle(), nullptr);
  QImage file(8, 8, QImage::Format_ARGB32);
  file.fill(qRgba(255, 0, 0, 128));
  ASSERT_TRUE(file.save(dir.filePath("PieceTriangle.png")));

  Picture* triangle = PictureAssets::PieceTriangle();
  ASSERT_NE(triangle, nullptr);
  EXPECT_EQ(triangle->Width(), 8);
  EXPECT_EQ(PictureAssets::PieceSquare(), nullptr);  // the others stay missing
  // Kept for the run, even when the file goes away.
  ASSERT_TRUE(QFile::remove(dir.filePath("PieceTriangle.png")));
  EXPECT_EQ(PictureAssets::PieceTriangle(), triangle);
}

TEST_F(MissingAssetsTest, SoundIsTriedOnlyOnce) {
  EXPECT_EQ(SoundAssets::FlipPiece(), nullptr);
  ASSERT_TRUE(QFile::copy(QDir(PEMOLA_SOURCE_RESOURCES).filePath("FlipPiece.mp3"), dir.filePath("FlipPiece.mp3")));
  // Unlike pictures, a sound missed once stays missing even after its file is copied in.
  EXPECT_EQ(SoundAssets::FlipPiece(), nullptr);
  // A sound not asked for before is found.
  ASSERT_TRUE(QFile::copy(QDir(PEMOLA_SOURCE_RESOURCES).filePath("GameOver.mp3"), dir.filePath("GameOver.mp3")));
  EXPECT_NE(SoundAssets::GameOver(), nullptr);
}

TEST(MissingResourcesFolderTest, NoFolderGivesNothing) {
  ResourcesFolderScope scope("/nonexistent/pemola-resources");
  EXPECT_EQ(PictureAssets::Icon(), nullptr);
  EXPECT_EQ(SoundAssets::CorrectSound(), nullptr);
}

// Decoded on other threads, the first screen's pictures are the files'
// pixels, and each accessor waits for its own.
TEST(BackgroundLoadingTest, GivesTheSamePicturesAsLoadingInPlace) {
  ResourcesFolderScope scope(PEMOLA_SOURCE_RESOURCES);
  PictureAssets::LoadFirstScreenInBackground();
  PictureAssets::LoadFirstScreenInBackground();  // started already: nothing more
  const Picture* circle = PictureAssets::PieceCircle();
  ASSERT_NE(circle, nullptr);
  const auto inPlace = Picture::Open(std::string(PEMOLA_SOURCE_RESOURCES) + "/PieceCircle.png");
  ASSERT_TRUE(inPlace);
  ASSERT_EQ(circle->Width(), inPlace->Width());
  ASSERT_EQ(circle->Height(), inPlace->Height());
  int differing = 0;
  // Every seventh pixel in each direction is compared, colour and mask both, to keep the check
  // quick on a full picture.
  for (int y = 0; y < circle->Height(); y += 7)
    for (int x = 0; x < circle->Width(); x += 7)
      differing += circle->Pixel(x, y) != inPlace->Pixel(x, y) || circle->MaskPixel(x, y) != inPlace->MaskPixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(PictureAssets::PieceCircle(), circle) << "kept";
  EXPECT_NE(PictureAssets::HeaderNoise(), nullptr);
}

TEST_F(MissingAssetsTest, BackgroundLoadingOfMissingFilesGivesNothingAndTriesAgain) {
  // Background loading over an empty folder must not remember the misses: PieceSquare is found
  // once its file is saved.
  PictureAssets::LoadFirstScreenInBackground();
  EXPECT_EQ(PictureAssets::PieceSquare(), nullptr);
  QImage file(8, 8, QImage::Format_ARGB32);
  file.fill(qRgba(0, 0, 255, 255));
  ASSERT_TRUE(file.save(dir.filePath("PieceSquare.png")));
  ASSERT_NE(PictureAssets::PieceSquare(), nullptr);
}
