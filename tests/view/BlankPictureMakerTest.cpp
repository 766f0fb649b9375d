// Pictures made on another thread come back blank, one each, of the size
// asked for only.
#include "view/BlankPictureMaker.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Picture;

TEST(BlankPictureMakerTest, EachPictureMadeIsTakenOnceAndOnlyAtItsSize) {
  BlankPictureMaker blanks;
  EXPECT_EQ(blanks.Take(40, 30, 2), nullptr) << "none started";

  blanks.Start(40, 30, 2, 2);
  blanks.Start(40, 30, 2, 5);  // while the first are being made: nothing more
  auto first = blanks.Take(40, 30, 2);
  auto second = blanks.Take(40, 30, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(blanks.Take(40, 30, 2), nullptr) << "both taken";
  for (const Picture* p : {first.get(), second.get()}) {
    EXPECT_EQ(p->PixelWidth(), 80);
    EXPECT_EQ(p->PixelHeight(), 60);
    EXPECT_EQ(p->Pixel(79, 59) & 0xFFFFFF, 0u);
    EXPECT_EQ(p->MaskPixel(79, 59), 0) << "opaque";
  }

  // A view resized meanwhile: the pictures made for the old size are let go.
  blanks.Start(40, 30, 2, 2);
  EXPECT_EQ(blanks.Take(40, 30, 1), nullptr);
  EXPECT_EQ(blanks.Take(40, 30, 2), nullptr);
}
