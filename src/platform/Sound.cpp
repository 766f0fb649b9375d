/*
 * Plays sounds whose samples arrive later from the decoding thread. Open starts decoding with a
 * callback that holds only a weak reference. Samples keeps the result and the gains of plays asked
 * for before it came. Give starts those plays once the samples arrive. A play observer, when set,
 * takes every play in place of the output.
 */
#include "platform/Sound.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "audio/AudioOutput.h"

namespace platform {
namespace {

std::function<void(const Sound&)>& observer() {
  static std::function<void(const Sound&)> fn;
  return fn;
}

}  // namespace

// The samples of one sound, given once by the decoding thread, and the
// plays asked for before they came.
class Sound::Samples {
 public:
  void Give(std::shared_ptr<const audio::AudioSamples> decoded) {
    std::vector<float> asked;
    {
      const std::lock_guard lock(mutex);
      samples = std::move(decoded);
      done = true;
      // The waiting gains are taken under the lock and started after it is released. A Play racing
      // with Give therefore either queues before the swap or sees done, and no gain is lost. The
      // output is also never called with the lock held.
      asked.swap(waiting);
    }
    ended.notify_all();
    // Samples may be null after a failed decode; each queued gain is still passed on with them.
    for (const float gain : asked) audio::AudioOutput::Instance().Start(samples, gain);
  }

  void Play(float gain) {
    std::unique_lock lock(mutex);
    if (!done) {
      waiting.push_back(gain);
      return;
    }
    lock.unlock();
    audio::AudioOutput::Instance().Start(samples, gain);
  }

  bool Failed() const {
    const std::lock_guard lock(mutex);
    // Before done nothing has failed yet; only an ended decoding without samples counts.
    return done && !samples;
  }

  std::shared_ptr<const audio::AudioSamples> Await() const {
    std::unique_lock lock(mutex);
    // Whatever is held after the wait is returned: null on timeout or failure, so Duration gives
    // 0.
    ended.wait_for(lock, std::chrono::milliseconds(kDurationWaitMs), [this] { return done; });
    return samples;
  }

 private:
  mutable std::mutex mutex;
  mutable std::condition_variable ended;
  bool done = false;
  std::shared_ptr<const audio::AudioSamples> samples;
  std::vector<float> waiting;  // gains
};

std::unique_ptr<Sound> Sound::Open(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile()) return nullptr;
  auto samples = std::make_shared<Samples>();
  // A sound dropped before its turn (tests, Forget) is not decoded at all.
  const std::weak_ptr<Samples> weak = samples;
  audio::AudioOutput::Instance().Decode(
      info.absoluteFilePath().toStdString(),
      [weak](std::shared_ptr<const audio::AudioSamples> decoded) {
        // Once the Sound and its Samples are gone, the decoded result is simply dropped.
        if (const auto kept = weak.lock()) kept->Give(std::move(decoded));
      },
      weak);
  return std::unique_ptr<Sound>(new Sound(path, std::move(samples)));
}

Sound::Sound(std::string p, std::shared_ptr<Samples> s) : path(std::move(p)), samples(std::move(s)) {}

Sound::~Sound() = default;

void Sound::Play() {
  if (observer()) {
    observer()(*this);
    return;
  }
  // The volume, 0 to 100, becomes a gain from 0 to 1; for example 50 gives 0.5.
  samples->Play(volume / 100.0f);
}

void Sound::SetVolume(int value) { volume = std::clamp(value, 0, 100); }

bool Sound::Failed() const { return samples->Failed(); }

double Sound::Duration() const {
  const auto decoded = samples->Await();
  // The sample count is divided by rate times channels to give seconds, so size counts values
  // across all channels.
  return decoded ? static_cast<double>(decoded->size()) / (audio::kAudioRate * audio::kAudioChannels) : 0;
}

void Sound::SetPlayObserver(std::function<void(const Sound&)> fn) { observer() = std::move(fn); }

}  // namespace platform
