#include "support/Mp3File.h"
#include "platform/Sound.h"

#include "audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

using platform::Sound;

namespace {

// A mono MP3 file of a quiet tone, as the shipped sounds are.
QByteArray Mp3(double seconds) {
  const int rate = 44100;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.1));
  return Mp3File(std::move(samples), rate, 1);
}

class SoundTest : public testing::Test {
 protected:
  std::string Write(const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName().toStdString();
  }
  void TearDown() override { Sound::SetPlayObserver(nullptr); }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(SoundTest, DecodesTheWholeFile) {
  auto sound = Sound::Open(Write("tone.mp3", Mp3(0.25)));
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->Duration(), 0.25, 0.01);
  EXPECT_FALSE(sound->Failed());
  EXPECT_EQ(sound->Volume(), 100);
}

// No file gives no sound; a file that does not decode gives one that stays
// silent and says so once its decoding has ended.
TEST_F(SoundTest, FilesThatAreNotSoundGiveNothingOrSilence) {
  struct Case {
    const char* name;
    std::string path;
    bool opened;
  };
  const Case cases[] = {
      {"missing", dir.filePath("missing.mp3").toStdString(), false},
      {"folder", dir.path().toStdString(), false},
      {"not sound", Write("noise.mp3", QByteArray(4000, '\x5A')), true},
      {"empty", Write("empty.mp3", QByteArray()), true},
  };
  for (const Case& c : cases) {
    auto sound = Sound::Open(c.path);
    ASSERT_EQ(sound != nullptr, c.opened) << c.name;
    if (!sound) continue;
    sound->Play();  // before or after its decoding failed: nothing, no wait
    EXPECT_EQ(sound->Duration(), 0) << c.name;
    EXPECT_TRUE(sound->Failed()) << c.name;
    sound->Play();
  }
}

// Holds the decoding thread busy, so that a sound opened meanwhile is
// certainly still undecoded when it is played: the play returns, and the
// sound decodes whole afterwards (that it is then heard is the sound-server
// test's part).
TEST_F(SoundTest, PlayedBeforeItsDecodingItStillDecodesWhole) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> holding;
  audio::AudioOutput::Instance().Decode(Write("first.mp3", Mp3(0.05)), [&holding, released](auto) {
    holding.set_value();
    released.wait();
  });
  holding.get_future().wait();
  auto sound = Sound::Open(Write("tone.mp3", Mp3(0.25)));
  ASSERT_TRUE(sound);
  sound->Play();
  EXPECT_FALSE(sound->Failed());
  release.set_value();
  EXPECT_NEAR(sound->Duration(), 0.25, 0.01);
  sound->Play();
}

TEST_F(SoundTest, VolumeStaysWithinItsScale) {
  auto sound = Sound::Open(Write("tone.mp3", Mp3(0.1)));
  ASSERT_TRUE(sound);
  const std::pair<int, int> cases[] = {{50, 50}, {0, 0}, {100, 100}, {-5, 0}, {250, 100}};
  for (const auto& [set, kept] : cases) {
    sound->SetVolume(set);
    EXPECT_EQ(sound->Volume(), kept) << set;
  }
}

TEST_F(SoundTest, ObserverSeesEveryPlayWithItsVolume) {
  auto sound = Sound::Open(Write("tone.mp3", Mp3(0.1)));
  ASSERT_TRUE(sound);
  std::vector<int> heard;
  Sound::SetPlayObserver([&](const Sound& s) { heard.push_back(s.Volume()); });
  sound->SetVolume(12);
  sound->Play();
  sound->Play();
  sound->SetVolume(50);
  sound->Play();
  EXPECT_EQ(heard, (std::vector<int>{12, 12, 50}));
}

// Reaches the real output (under the sanitizers too): no crash, no hang,
// nothing reported, whether or not the machine has an audio device.
TEST_F(SoundTest, PlayingForRealReturnsQuietly) {
  auto sound = Sound::Open(Write("tone.mp3", Mp3(0.05)));
  ASSERT_TRUE(sound);
  sound->Play();
  sound->Play();
}
