#include "view/CapturePictureCache.h"

#include <gtest/gtest.h>

#include "platform/Graphics.h"

using platform::Picture;

namespace {

// A picture used as a fade leaves it: painted, with a mask over it.
std::unique_ptr<Picture> Used(int w, int h, double ratio = 1) {
  auto pic = Picture::Create(w, h, ratio);
  pic->Graphics().SetForeColor(0x336699);
  pic->Graphics().FillRect(0, 0, w, h);
  pic->MaskGraphics().SetForeColor(0x808080);
  pic->MaskGraphics().FillRect(0, 0, w, h);
  return pic;
}

}  // namespace

TEST(CapturePictureCacheTest, KeptPictureComesBackBlackAndOpaque) {
  CapturePictureCache stock;
  auto used = Used(40, 30, 2);
  const Picture* kept = used.get();
  stock.Give(std::move(used));
  auto again = stock.Take(40, 30, 2);
  ASSERT_EQ(again.get(), kept);
  EXPECT_TRUE(stock.Kept().empty());
  EXPECT_FALSE(again->HasMask());
  EXPECT_EQ(again->PixelWidth(), 80);
  for (const auto& [x, y] : {std::pair{0, 0}, {79, 59}, {40, 20}}) {
    EXPECT_EQ(again->Pixel(x, y), 0u);
    EXPECT_EQ(again->MaskPixel(x, y), 0);
  }
  // Drawing on it after the clearing shows, and is not undone by a cache.
  again->Graphics().SetForeColor(0xFF0000);
  again->Graphics().FillRect(0, 0, 10, 10);
  auto target = Picture::Create(40, 30, 2);
  target->Graphics().DrawPicture(*again, 0, 0);
  EXPECT_EQ(target->Pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(target->Pixel(30, 30), 0u);
}

TEST(CapturePictureCacheTest, OnlyPicturesOfTheSizeAskedForAreTaken) {
  struct Case {
    const char* asked;
    int w, h;
    double ratio;
  };
  const Case cases[] = {{"wider", 41, 30, 1}, {"taller", 40, 31, 1}, {"denser", 40, 30, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    CapturePictureCache stock;
    stock.Give(Used(40, 30));
    auto pic = stock.Take(c.w, c.h, c.ratio);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), c.w);
    EXPECT_EQ(pic->Height(), c.h);
    EXPECT_EQ(pic->DevicePixelRatio(), c.ratio);
    EXPECT_EQ(pic->Pixel(0, 0), 0u);
    EXPECT_EQ(stock.Kept().size(), 1u);
  }
  CapturePictureCache stock;
  EXPECT_FALSE(stock.Take(0, 10, 1));
}

TEST(CapturePictureCacheTest, KeepsTheLatestTwoOfTheLatestSize) {
  CapturePictureCache stock;
  stock.Give(nullptr);
  EXPECT_TRUE(stock.Kept().empty());
  for (int i = 0; i < 3; ++i) stock.Give(Used(40, 30));
  auto newest = Used(40, 30);
  const Picture* last = newest.get();
  stock.Give(std::move(newest));
  ASSERT_EQ(stock.Kept().size(), CapturePictureCache::Capacity);
  EXPECT_EQ(stock.Kept().back().get(), last);
  // A window of another size: what was kept no longer fits.
  stock.Give(Used(50, 30));
  ASSERT_EQ(stock.Kept().size(), 1u);
  EXPECT_EQ(stock.Kept().front()->Width(), 50);
}

// Made ahead, the pictures of a view's size are there for its first
// transition, two at most; a view of another size has its own made.
TEST(CapturePictureCacheTest, MadeAheadUpToTheTwoATransitionTakes) {
  CapturePictureCache stock;
  BlankPictureMaker none;
  EXPECT_TRUE(stock.MakeAhead(40, 30, 2, none));
  stock.Give(Used(40, 30, 2));
  EXPECT_FALSE(stock.MakeAhead(40, 30, 2, none)) << "two of the size are kept already";
  ASSERT_EQ(stock.Kept().size(), CapturePictureCache::Capacity);
  const Picture* first = stock.Kept()[0].get();
  const Picture* second = stock.Kept()[1].get();
  auto start = stock.Take(40, 30, 2);
  auto end = stock.Take(40, 30, 2);
  EXPECT_TRUE((start.get() == first && end.get() == second) || (start.get() == second && end.get() == first));
  EXPECT_EQ(end->Pixel(79, 59), 0u);
  stock.Give(std::move(start));
  EXPECT_TRUE(stock.MakeAhead(41, 30, 2, none)) << "another size";
  EXPECT_TRUE(stock.MakeAhead(41, 30, 2, none));
  EXPECT_FALSE(stock.MakeAhead(41, 30, 2, none));
  for (const auto& kept : stock.Kept()) EXPECT_EQ(kept->Width(), 41);
}

// Pictures made beside the first frame are used before any is made here.
TEST(CapturePictureCacheTest, MadeAheadFromBlanksMadeElsewhere) {
  CapturePictureCache stock;
  BlankPictureMaker blanks;
  blanks.Start(40, 30, 2, 1);
  EXPECT_TRUE(stock.MakeAhead(40, 30, 2, blanks));
  EXPECT_EQ(blanks.Take(40, 30, 2), nullptr) << "the one made was taken";
  EXPECT_TRUE(stock.MakeAhead(40, 30, 2, blanks)) << "then one is made here";
  EXPECT_EQ(stock.Kept().size(), CapturePictureCache::Capacity);
}
