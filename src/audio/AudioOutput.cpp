#include "audio/AudioOutput.h"

#include "audio/AudioMixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <utility>

namespace audio {
namespace {

// About 60 ms of output buffer: short enough that a sound follows its
// event, long enough not to stutter.
constexpr int kBufferBytes = kAudioRate * kAudioChannels * 2 * 60 / 1000;
// The output stream is closed after this long without a sound, so that an
// idle game costs nothing, and opened anew by the next sound.
constexpr int kIdleCloseMs = 3000;

}  // namespace

// Everything below except Start's queueing runs on the audio thread.
struct AudioOutput::Engine {
  // The mixer as the device the output pulls its data from.
  class MixerDevice : public QIODevice {
   public:
    AudioMixer mixer;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kBufferBytes + QIODevice::bytesAvailable(); }

   protected:
    qint64 readData(char* data, qint64 maxSize) override {
      const size_t frame = sizeof(int16_t) * kAudioChannels;
      const size_t bytes = static_cast<size_t>(maxSize) / frame * frame;
      mixer.Mix(reinterpret_cast<int16_t*>(data), bytes / sizeof(int16_t));
      return static_cast<qint64>(bytes);
    }

    qint64 writeData(const char*, qint64) override { return -1; }
  };

  QThread thread;
  QObject* worker = nullptr;  // lives on the audio thread
  MixerDevice feed;
  std::atomic<bool> silent = false;  // no device: sounds are dropped at once
  QAudioDevice device;
  QAudioSink* sink = nullptr;
  QTimer* idleTimer = nullptr;
  bool triedDevice = false;
  std::atomic<bool> running = false;  // read by the threads that start sounds

  Engine() {
    worker = new QObject;
    worker->moveToThread(&thread);
    feed.moveToThread(&thread);
    thread.setObjectName("audio");
    thread.start();
  }

  void Wake() {
    if (!triedDevice) Open();
    if (silent) return;
    // A sink that stopped by itself (its server went away) is replaced.
    if (sink && sink->state() == QAudio::StoppedState) StopSink();
    if (!sink) StartSink();
    idleTimer->start();
  }

  void Open() {
    triedDevice = true;
    device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(Format())) {
      silent = true;
      feed.mixer.Clear();
      return;
    }
    feed.open(QIODevice::ReadOnly);
    idleTimer = new QTimer(worker);
    idleTimer->setInterval(kIdleCloseMs);
    QObject::connect(idleTimer, &QTimer::timeout, worker, [this] {
      if (feed.mixer.Idle()) StopSink();
    });
  }

  // A sink is started once and dropped when stopped: a stopped one that is
  // started again never asks for data, so it would stay silent.
  void StartSink() {
    sink = new QAudioSink(device, Format(), worker);
    sink->setBufferSize(kBufferBytes);
    sink->start(&feed);
    // No stream to be had now (the server went away): what was asked for
    // is dropped rather than heard late; the next sound tries again.
    if (sink->state() == QAudio::StoppedState) {
      StopSink();
      feed.mixer.Clear();
    }
  }

  void StopSink() {
    idleTimer->stop();
    QAudioSink* old = std::exchange(sink, nullptr);
    if (!old) return;
    old->stop();
    delete old;
  }

  void Close() {
    if (sink) StopSink();
    delete idleTimer;
    idleTimer = nullptr;
    feed.close();
  }
};

AudioOutput& AudioOutput::Instance() {
  static AudioOutput* output = [] {
    // Closed before the application object goes, while Qt still stands.
    qAddPostRoutine(&AudioOutput::Shutdown);
    return new AudioOutput;
  }();
  return *output;
}

AudioOutput::AudioOutput() : engine(std::make_unique<Engine>()) { engine->running = true; }

AudioOutput::~AudioOutput() = default;

void AudioOutput::Start(std::shared_ptr<const AudioSamples> samples, float gain) {
  if (!engine->running || engine->silent || !samples || samples->empty() || !(gain > 0)) return;
  engine->feed.mixer.Add(std::move(samples), gain);
  QMetaObject::invokeMethod(engine->worker, [e = engine.get()] { e->Wake(); }, Qt::QueuedConnection);
}

void AudioOutput::Decode(const std::string& path, AudioDecoding::Done done, std::weak_ptr<const void> owner) {
  decoding.Decode(path, std::move(done), std::move(owner));
}

void AudioOutput::Shutdown() {
  // Decoding ends first: a file finished meanwhile may still start a sound.
  Instance().decoding.Stop();
  Engine& e = *Instance().engine;
  if (!e.running) return;
  e.running = false;
  QMetaObject::invokeMethod(e.worker, [&e] { e.Close(); }, Qt::BlockingQueuedConnection);
  e.thread.quit();
  e.thread.wait();
  delete e.worker;
  e.worker = nullptr;
}

}  // namespace audio
