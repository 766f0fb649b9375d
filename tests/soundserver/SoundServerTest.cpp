// Plays sounds through the program's real output into a PulseAudio server
// of the test's own, records the sink, and finds every sound in the
// recording: after short and long silences, overlapping ones mixed, muted
// ones absent, and one played while its file is still being decoded heard
// once that is done.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MonitorRecording.h"
#include "PrivateSoundServer.h"
#include "ToneFile.h"
#include "ToneTrack.h"
#include "audio/AudioOutput.h"
#include "platform/Sound.h"
#include "view/SoundAssets.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kAmplitude = 12000;
constexpr double kThreshold = kAmplitude / 4;
// How far a sound may start from where its play asked for it, measured
// from the first sound: output buffering and a busy machine.
constexpr double kLateness = 0.25;
// A sound played while its file is still being decoded may come this late.
constexpr double kDecodingLateness = 3;
// The last sound must be heard within this long of its play.
constexpr int kArrivalDeadlineMs = 10000;

struct Tone {
  const char* name;
  double hz;
  double seconds;
};

struct Step {
  size_t tone;
  double gapBefore;  // seconds after the previous play
  bool muted;
  bool decoding;  // opened just before its play, while the decoding thread is held busy
};

// Frequencies are whole multiples of 100 Hz, so each is found on its own
// even while others sound.
const Tone kTones[] = {
    {"first", 500, 0.8},
    {"overlapping the first", 800, 0.4},
    {"after 4 s", 1100, 0.3},
    {"muted", 1700, 0.3},
    {"after 10 s", 1400, 0.3},
    {"still decoding", 2000, 0.3},
};
const Step kSteps[] = {{0, 0, false, false}, {1, 0.2, false, false}, {2, 4, false, false},
                       {3, 0, true, false},  {4, 10, false, false},  {5, 0.5, false, true}};

class SoundServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Failure().isEmpty()) << server.Failure().toStdString();
    server.UseInThisProcess();
    ASSERT_TRUE(files.isValid());
    for (const Tone& tone : kTones) {
      QFile file(files.filePath(QString::number(tone.hz) + ".mp3"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(ToneFile(tone.hz, tone.seconds, kAmplitude));
      paths.push_back(file.fileName().toStdString());
    }
    for (const Step& step : kSteps) {
      sounds.push_back(step.decoding ? nullptr : platform::Sound::Open(paths[step.tone]));
      // Decoded before the plays start, so that they are heard on time.
      if (!step.decoding) {
        ASSERT_TRUE(sounds.back()) << kTones[step.tone].name;
        ASSERT_GT(sounds.back()->Duration(), 0) << kTones[step.tone].name;
      }
    }
  }

  // Opens the step's sound while the decoding thread is held busy, plays it
  // (certainly before it is decoded), then lets decoding go on.
  void PlayStillDecoding(size_t i) {
    std::promise<void> holding;
    std::promise<void> release;
    audio::AudioOutput::Instance().Decode(paths[0], [&holding, done = release.get_future().share()](auto) {
      holding.set_value();
      done.wait();
    });
    holding.get_future().wait();
    sounds[i] = platform::Sound::Open(paths[kSteps[i].tone]);
    SoundAssets::PlayUnlessMuted(sounds[i].get(), false);
    release.set_value();
  }

  std::vector<ToneTrack> Tracks(const MonitorRecording& recording) const {
    const std::vector<int16_t> left = recording.Left();
    std::vector<ToneTrack> tracks;
    for (const Tone& tone : kTones) tracks.emplace_back(left, MonitorRecording::kRate, tone.hz, kThreshold);
    return tracks;
  }

  // Waits until the last sound has been heard to its end, or long enough.
  void AwaitLastSound(const MonitorRecording& recording) const {
    const Step& last = std::end(kSteps)[-1];
    const QDeadlineTimer deadline(kArrivalDeadlineMs);
    while (!deadline.hasExpired()) {
      const ToneTrack track = Tracks(recording)[last.tone];
      if (track.Heard() && track.RecordedSeconds() - track.End() > 0.1) return;
      QThread::msleep(50);
    }
  }

  PrivateSoundServer server;
  QTemporaryDir files;
  std::vector<std::string> paths;                        // by tone
  std::vector<std::unique_ptr<platform::Sound>> sounds;  // by step
};

}  // namespace

TEST_F(SoundServerTest, EveryPlayIsHeardWhateverTheSilenceBeforeIt) {
  MonitorRecording recording(server);
  ASSERT_TRUE(recording.Running()) << "parec records nothing";

  std::vector<double> playedAt;  // seconds after the first play
  const Clock::time_point start = Clock::now();
  for (const Step& step : kSteps) {
    if (!playedAt.empty()) {
      const auto due = start + std::chrono::duration<double>(playedAt.back() + step.gapBefore);
      std::this_thread::sleep_until(due);
    }
    const size_t i = playedAt.size();
    playedAt.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (step.decoding) {
      PlayStillDecoding(i);
      continue;
    }
    SoundAssets::PlayUnlessMuted(sounds[i].get(), step.muted);
  }
  AwaitLastSound(recording);

  const std::vector<ToneTrack> tracks = Tracks(recording);
  const ToneTrack& first = tracks[kSteps[0].tone];
  ASSERT_TRUE(first.Heard()) << "the first sound never arrived";
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    const Step& step = kSteps[i];
    const Tone& tone = kTones[step.tone];
    const ToneTrack& track = tracks[step.tone];
    if (step.muted) {
      EXPECT_FALSE(track.Heard()) << tone.name << " sound was heard from " << track.Onset() << " s";
      continue;
    }
    ASSERT_TRUE(track.Heard()) << tone.name << " sound never arrived";
    SCOPED_TRACE(testing::Message() << tone.name << " sound: played at " << playedAt[i] << " s, heard for "
                                    << track.HeardSeconds() << " s between " << track.Onset() - first.Onset()
                                    << " s and " << track.End() - first.Onset() << " s");
    const double late = (track.Onset() - first.Onset()) - playedAt[i];
    if (step.decoding) {
      EXPECT_GT(late, -kLateness) << tone.name << " sound came " << -late << " s early";
      EXPECT_LT(late, kDecodingLateness) << tone.name << " sound came " << late << " s late";
    } else {
      EXPECT_LT(std::abs(late), kLateness) << tone.name << " sound came " << late << " s off its time";
    }
    EXPECT_GE(track.HeardSeconds(), tone.seconds * 0.8) << tone.name << " sound was cut short";
    // Gaps from a starved output may split a sound, but it is heard once.
    EXPECT_LE(track.HeardSeconds(), tone.seconds + 0.05) << tone.name << " sound played more than once";
  }
  // The two close sounds were mixed for as long as both lasted.
  const double together = std::min(kTones[0].seconds, playedAt[1] + kTones[1].seconds) - playedAt[1];
  EXPECT_GE(tracks[1].Overlap(first), together - 0.1) << "the overlapping sounds were not mixed";
}
