/*
 * Tests SoundAssets against the files in the resources folder. A play observer set in SetUp
 * records each played sound's path and volume, and TearDown removes it so later tests see no
 * observer. The tests call PlayUnlessMuted and Preload, then check the recorded plays and the
 * sounds' volumes.
 */
#include "view/SoundAssets.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Sound.h"
#include "support/ResourcesFolderScope.h"

namespace {

struct Play {
  std::string path;
  int volume;
};

class SoundAssetsTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Sound::SetPlayObserver([this](const platform::Sound& s) { plays.push_back({s.Path(), s.Volume()}); });
  }
  void TearDown() override {
    platform::Sound::SetPlayObserver(nullptr);
  }

  ResourcesFolderScope scope{PEMOLA_SOURCE_RESOURCES};
  std::vector<Play> plays;
};

}  // namespace

TEST_F(SoundAssetsTest, MutedSoundsKeepTheirVolume) {
  platform::Sound* correct = SoundAssets::CorrectSound();
  ASSERT_NE(correct, nullptr);
  correct->SetVolume(100);
  struct Case {
    bool mute;
    int volume;
    bool played;
    int heardAt;
  };
  // The cases run in order on one shared sound, so each starts from the volume the one before
  // left: the third passes -1 and still hears 50, from the second.
  const Case cases[] = {
      {true, 50, false, 100},  // muted: not played, volume left alone
      {false, 50, true, 50},
      {false, -1, true, 50},   // no volume given: the last one stays
      {true, 12, false, 50},
      {false, 12, true, 12},
  };
  for (const Case& c : cases) {
    plays.clear();
    SoundAssets::PlayUnlessMuted(correct, c.mute, c.volume);
    EXPECT_EQ(plays.size(), c.played ? 1u : 0u) << c.mute << " " << c.volume;
    EXPECT_EQ(correct->Volume(), c.heardAt);
    if (c.played && !plays.empty()) {
      EXPECT_EQ(plays[0].volume, c.heardAt);
    }
  }
}

TEST_F(SoundAssetsTest, MissingSoundPlaysNothing) {
  SoundAssets::PlayUnlessMuted(nullptr, false, 50);
  EXPECT_TRUE(plays.empty());
}

TEST_F(SoundAssetsTest, PreloadLoadsAllFourAndKeepsTheirVolumes) {
  SoundAssets::Preload();
  platform::Sound* const sounds[] = {SoundAssets::FlipPiece(), SoundAssets::CorrectSound(),
                                     SoundAssets::FlipBoard(), SoundAssets::GameOver()};
  for (platform::Sound* s : sounds) ASSERT_NE(s, nullptr);
  // Changing one volume before the second Preload checks that Preload keeps sounds already loaded
  // and their volumes.
  sounds[2]->SetVolume(12);
  SoundAssets::Preload();
  EXPECT_EQ(sounds[2]->Volume(), 12);
  EXPECT_EQ(sounds[0]->Volume(), 100);
  EXPECT_EQ(SoundAssets::FlipBoard(), sounds[2]);  // the same shared sound
  EXPECT_TRUE(plays.empty());
}
