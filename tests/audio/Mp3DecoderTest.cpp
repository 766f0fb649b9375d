/*
 * Checks the MP3 decoder against files encoded on the fly from a generated tone, and against one
 * file shipped with the game. Decoding must give interleaved stereo at kAudioRate whether the
 * input had one channel or two, with the encoder's delay and padding cut so the length matches. It
 * must give nothing for input that is not MPEG audio at kAudioRate, or when the stop flag is
 * already set. Decode wraps a byte array as a byte span with a stop flag, and Tone and Peak build
 * and measure the signals compared.
 */
#include "audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "support/Mp3File.h"

using audio::AudioSamples;
using audio::Mp3Decoder;

namespace {

// Length of every generated tone; Tone makes rate × 0.25 frames, so 11025 frames at 44100 Hz.
constexpr double kSeconds = 0.25;
// The tone's peak, well inside the 16-bit range so that encoding never clips it.
constexpr double kAmplitude = 8000;

// A 440 Hz tone, every channel alike.
std::vector<int16_t> Tone(int rate, int channels) {
  std::vector<int16_t> samples;
  for (int i = 0; i < static_cast<int>(kSeconds * rate); ++i) {
    // Each frame's value is computed once and repeated for every channel, so the channels of a
    // stereo tone are identical.
    const auto v = static_cast<int16_t>(kAmplitude * std::sin(2 * std::numbers::pi * 440 * i / rate));
    samples.insert(samples.end(), static_cast<size_t>(channels), v);
  }
  return samples;
}

std::optional<AudioSamples> Decode(const QByteArray& bytes, bool stop = false) {
  // The flag is set before the call and never changes, so a true stop is seen from the very start
  // of decoding.
  const std::atomic<bool> stopped = stop;
  return Mp3Decoder::Decode(std::as_bytes(std::span(bytes.constData(), static_cast<size_t>(bytes.size()))), stopped);
}

// The loudest sample of one channel.
int Peak(const AudioSamples& samples, size_t channel) {
  int peak = 0;
  // Starts at the channel's offset and steps one whole frame at a time through the interleaved
  // samples. std::abs works on the promoted int, so -32768 counts as 32768.
  for (size_t i = channel; i < samples.size(); i += audio::kAudioChannels) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

QByteArray Shipped(const char* name) {
  QFile file(QDir(PEMOLA_SOURCE_RESOURCES).filePath(name));
  // An unreadable or missing file gives an empty array, which the caller asserts against.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Mono or stereo, the sound comes out in stereo, as long as it was and as
// loud, in both channels alike.
TEST(Mp3DecoderTest, MonoAndStereoComeOutAsStereo) {
  for (const int channels : {1, 2}) {
    SCOPED_TRACE(testing::Message() << channels << " channel(s)");
    const QByteArray file = Mp3File(Tone(audio::kAudioRate, channels), audio::kAudioRate, channels);
    // Mp3File gives an empty array when the encoder refuses the input.
    ASSERT_FALSE(file.isEmpty()) << "LAME refused it";
    const auto samples = Decode(file);
    ASSERT_TRUE(samples);
    // Within a millisecond: the encoder's delay and padding (about 25 ms) are cut.
    EXPECT_NEAR(static_cast<double>(samples->size()) / audio::kAudioChannels / audio::kAudioRate, kSeconds, 0.001);
    EXPECT_EQ(samples->size() % audio::kAudioChannels, 0u);
    EXPECT_NEAR(Peak(*samples, 0), kAmplitude, kAmplitude / 10);
    // The second channel must match the first within 400, so mono input must have been copied to
    // both sides.
    EXPECT_NEAR(Peak(*samples, 1), Peak(*samples, 0), kAmplitude / 20);
  }
}

// Another rate is refused rather than resampled.
TEST(Mp3DecoderTest, WhatIsNotMpegAudioAt44100OrIsStoppedGivesNothing) {
  const QByteArray shipped = Shipped("FlipPiece.mp3");
  ASSERT_FALSE(shipped.isEmpty());
  // The shipped file must decode, so a refusal below comes from the bytes of its case and not from
  // the decoder failing on everything.
  ASSERT_TRUE(Decode(shipped));
  const QByteArray mono22050 = Mp3File(Tone(22050, 1), 22050, 1);
  const QByteArray stereo48000 = Mp3File(Tone(48000, 2), 48000, 2);
  const QByteArray mono8000 = Mp3File(Tone(8000, 1), 8000, 1);
  // Each made file must exist, so that its refusal comes from its rate and not from empty input.
  for (const QByteArray* made : {&mono22050, &stereo48000, &mono8000}) ASSERT_FALSE(made->isEmpty()) << "LAME refused one";
  struct Case {
    const char* name;
    QByteArray bytes;
    bool stop;
  };
  // The tag case is a 10-byte ID3 header declaring no content and followed by no audio frames.
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"letters", QByteArray(4000, 'Z'), false},
      {"a tag and nothing else", QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10), false},
      {"a sound, stopped", shipped, true},
      {"mono at 22.05 kHz", mono22050, false},
      {"stereo at 48 kHz", stereo48000, false},
      {"mono at 8 kHz", mono8000, false},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes, c.stop)) << c.name;
}
