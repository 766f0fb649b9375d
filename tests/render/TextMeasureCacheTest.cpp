// The measuring caches drop the entry used longest ago, not everything.
#include "render/TextMeasureCache.h"

#include <gtest/gtest.h>

TEST(TextMeasureCacheTest, DropsTheEntryUsedLongestAgo) {
  render::TextMeasureCache<int> cache(3);
  cache.Put("a", 1);
  cache.Put("b", 2);
  cache.Put("c", 3);
  EXPECT_EQ(cache.Find("a"), 1);  // a is now the latest used, b the oldest
  cache.Put("c", 30);             // replacing c uses it too
  cache.Put("d", 4);
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find("b"), std::nullopt);
  EXPECT_EQ(cache.Find("a"), 1);
  EXPECT_EQ(cache.Find("c"), 30);
  EXPECT_EQ(cache.Find("d"), 4);
}

TEST(TextMeasureCacheTest, EmptyCacheKeepsNothing) {
  render::TextMeasureCache<int> cache(0);
  cache.Put("a", 1);
  EXPECT_EQ(cache.Find("a"), std::nullopt);
  EXPECT_EQ(cache.Size(), 0u);
}
