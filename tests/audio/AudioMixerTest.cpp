/*
 * Checks the mixer by adding sample buffers with a gain and then pulling mixed blocks through Mix.
 * Sounds added together play from their first sample in step. Each sample is scaled by its gain,
 * and the sum is clamped to the 16-bit range. A sound that runs out leaves zeros. Idle reports
 * whether any sound is still held; null, empty and silent-gain sounds are never kept, and adding
 * past kMaxVoices drops the first one added.
 */
#include "audio/AudioMixer.h"

#include <gtest/gtest.h>

using audio::AudioMixer;
using audio::AudioSamples;

namespace {

std::shared_ptr<const AudioSamples> Samples(std::vector<int16_t> values) {
  return std::make_shared<const AudioSamples>(std::move(values));
}

std::vector<int16_t> Mixed(AudioMixer& mixer, size_t count) {
  // The buffer starts at 1234 so a test can see that Mix overwrites every sample, including with
  // zeros where nothing plays, rather than adding to what is there.
  std::vector<int16_t> out(count, 1234);
  mixer.Mix(out.data(), count);
  return out;
}

}  // namespace

TEST(AudioMixerTest, SoundsStartedTogetherAreHeardTogether) {
  AudioMixer mixer;
  mixer.Add(Samples({1000, 1000, -2000, -2000}), 0.5f);
  mixer.Add(Samples({100, 200, 300, 400, 500, 600}), 1.0f);
  // The first sound at gain 0.5 gives 500, 500, -1000, -1000; adding 100, 200, 300, 400 gives 600,
  // 700, -700, -600.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{600, 700, -700, -600}));
  // The first has ended; the second goes on where it was, then silence.
  EXPECT_FALSE(mixer.Idle());
  // The second sound resumes with 500 and 600, then runs out, so the rest of the block is zeros
  // and nothing is left held.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{500, 600, 0, 0}));
  EXPECT_TRUE(mixer.Idle());
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(AudioMixerTest, SumIsCutToTheSixteenBitRange) {
  AudioMixer mixer;
  mixer.Add(Samples({30000, -30000}), 1.0f);
  mixer.Add(Samples({30000, -30000}), 1.0f);
  // 30000 + 30000 = 60000 is cut to 32767, and -60000 to -32768.
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{32767, -32768}));
}

TEST(AudioMixerTest, GainScalesAndSilentSoundsAreNotKept) {
  struct Case {
    float gain;
    int16_t heard;
  };
  // Each case is a gain and the sample heard from 10000. With 0.12, 10000 gives 1200. A gain of
  // 2.0 is heard as 10000, like 1.0, and zero or negative gains give silence and leave the mixer
  // idle straight after Add.
  const Case cases[] = {{1.0f, 10000}, {0.5f, 5000}, {0.12f, 1200}, {2.0f, 10000}, {0.0f, 0}, {-1.0f, 0}};
  for (const Case& c : cases) {
    AudioMixer mixer;
    mixer.Add(Samples({10000, 10000}), c.gain);
    EXPECT_EQ(mixer.Idle(), c.heard == 0) << c.gain;
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{c.heard, c.heard})) << c.gain;
  }
  AudioMixer mixer;
  // A null pointer and an empty buffer are both ignored by Add.
  mixer.Add(nullptr, 1.0f);
  mixer.Add(Samples({}), 1.0f);
  EXPECT_TRUE(mixer.Idle());
}

TEST(AudioMixerTest, TooManySoundsDropTheOldest) {
  AudioMixer mixer;
  mixer.Add(Samples({1, 1}), 1.0f);
  for (size_t i = 1; i < AudioMixer::kMaxVoices; ++i) mixer.Add(Samples({10, 10}), 1.0f);
  mixer.Add(Samples({100, 100}), 1.0f);
  // The first sound's 1 is missing from the sum because adding the last sound dropped it. What
  // remains is every other sound at 10 plus the newest at 100.
  const int16_t expected = 10 * (AudioMixer::kMaxVoices - 1) + 100;
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{expected, expected}));
  mixer.Add(Samples({5, 5}), 1.0f);
  // Clear also drops a sound added after the last Mix.
  mixer.Clear();
  EXPECT_TRUE(mixer.Idle());
}
