#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "platform/AudioOutput.h"

namespace platform {
namespace {

std::function<void(const Sound&)>& observer() {
  static std::function<void(const Sound&)> fn;
  return fn;
}

// Decoding cannot finish once the application object is gone, so whatever
// still decodes when it goes is stopped first.
class RunningDecodings {
 public:
  static RunningDecodings& Instance() {
    static RunningDecodings* running = [] {
      qAddPostRoutine([] { RunningDecodings::Instance().StopAll(); });
      return new RunningDecodings;
    }();
    return *running;
  }
  void Add(QThread* thread) {
    const std::lock_guard lock(mutex);
    threads.insert(thread);
  }
  void Remove(QThread* thread) {
    const std::lock_guard lock(mutex);
    threads.erase(thread);
  }
  void StopAll() {
    const std::lock_guard lock(mutex);
    for (QThread* thread : threads) {
      thread->quit();
      thread->wait();
    }
  }

 private:
  std::mutex mutex;
  std::set<QThread*> threads;
};

}  // namespace

// The samples of one sound, given once by whichever thread decoded them,
// with the plays that were asked for before they came.
class Sound::Decoding {
 public:
  // Decoding still running is cut short: its local event loop ends, and the
  // sound stays silent.
  ~Decoding() {
    if (!thread) return;
    RunningDecodings::Instance().Remove(thread.get());
    thread->quit();
    thread->wait();
  }

  void Finish(std::shared_ptr<const AudioSamples> decoded) {
    std::vector<float> waiting;
    {
      const std::lock_guard lock(mutex);
      samples = std::move(decoded);
      done = true;
      waiting.swap(pending);
    }
    finished.notify_all();
    for (const float gain : waiting) AudioOutput::Instance().Start(samples, gain);
  }

  void Play(float gain) {
    std::unique_lock lock(mutex);
    if (!done) {
      pending.push_back(gain);
      return;
    }
    lock.unlock();
    AudioOutput::Instance().Start(samples, gain);
  }

  std::shared_ptr<const AudioSamples> Samples() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
    return samples;
  }

  std::unique_ptr<QThread> thread;

 private:
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::shared_ptr<const AudioSamples> samples;
  std::vector<float> pending;
};

std::unique_ptr<Sound> Sound::Open(const std::string& path) {
  auto samples = DecodeAudioFile(path);
  if (!samples) return nullptr;
  AudioOutput::Instance();  // its thread starts now rather than at the first play
  auto decoding = std::make_unique<Decoding>();
  decoding->Finish(std::move(samples));
  return std::unique_ptr<Sound>(new Sound(path, std::move(decoding)));
}

std::unique_ptr<Sound> Sound::OpenInBackground(const std::string& path) {
  if (!QFileInfo(QString::fromStdString(path)).isFile()) return nullptr;
  AudioOutput::Instance();
  auto decoding = std::make_unique<Decoding>();
  Decoding* d = decoding.get();  // the thread is waited for before it goes
  decoding->thread.reset(QThread::create([d, path] { d->Finish(DecodeAudioFileHere(path)); }));
  RunningDecodings::Instance().Add(decoding->thread.get());
  decoding->thread->start();
  return std::unique_ptr<Sound>(new Sound(path, std::move(decoding)));
}

Sound::Sound(std::string p, std::unique_ptr<Decoding> d) : path(std::move(p)), decoding(std::move(d)) {}

Sound::~Sound() = default;

void Sound::Play() {
  if (observer()) {
    observer()(*this);
    return;
  }
  decoding->Play(volume / 100.0f);
}

void Sound::SetVolume(int value) { volume = std::clamp(value, 0, 100); }

double Sound::Duration() const {
  const auto samples = decoding->Samples();
  return samples ? static_cast<double>(samples->size()) / (kAudioRate * kAudioChannels) : 0;
}

void Sound::SetPlayObserver(std::function<void(const Sound&)> fn) { observer() = std::move(fn); }

}  // namespace platform
