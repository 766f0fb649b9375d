#include "audio/AudioDecoding.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QTimer>
#include <QUrl>
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <utility>

namespace audio {
namespace {

// A decoder that hangs (a broken plugin) must not hold up the files after it.
constexpr int kDecodeTimeoutMs = 10000;
constexpr int kNice = 10;

// The answer owed for one file: given once, and nothing if it is dropped
// unanswered (decoding stopped, or the request never reached the thread).
class Reply {
 public:
  explicit Reply(AudioDecoding::Done d) : done(std::move(d)) {}
  ~Reply() { Give(nullptr); }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;

  void Give(std::shared_ptr<const AudioSamples> samples) {
    if (AudioDecoding::Done d = std::exchange(done, nullptr)) d(std::move(samples));
  }

 private:
  AudioDecoding::Done done;
};

struct Job {
  QString file;
  std::shared_ptr<Reply> reply;
  std::weak_ptr<const void> owner;
  bool ownerGiven = false;
};

}  // namespace

// Lives on the decoding thread: the files waiting, and the one decoder
// running, driven by its signals.
class AudioDecoding::Queue : public QObject {
 public:
  Queue() : timeout(new QTimer(this)) {
    timeout->setSingleShot(true);
    timeout->setInterval(kDecodeTimeoutMs);
    connect(timeout, &QTimer::timeout, this, [this] { Finish(false); });
  }
  // Answers still owed are given nothing as the jobs go.
  ~Queue() override { delete decoder; }

  void Add(Job job) {
    waiting.push_back(std::move(job));
    if (!decoder) Next();
  }

 private:
  void Next() {
    while (!waiting.empty() && waiting.front().ownerGiven && waiting.front().owner.expired()) {
      waiting.pop_front();  // answered with nothing as it goes
    }
    if (decoder || waiting.empty()) return;
    current = std::move(waiting.front());
    waiting.pop_front();
    samples = std::make_shared<AudioSamples>();
    decoder = new QAudioDecoder(this);
    if (!decoder->isSupported()) {
      Finish(false);
      return;
    }
    decoder->setAudioFormat(Format());
    decoder->setSource(QUrl::fromLocalFile(current.file));
    connect(decoder, &QAudioDecoder::bufferReady, this, [this] { Take(); });
    connect(decoder, &QAudioDecoder::finished, this, [this] { Finish(Take()); });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] { Finish(false); });
    timeout->start();
    decoder->start();
  }

  // Appends what the decoder has; false when a buffer is not in the format
  // asked for.
  bool Take() {
    while (decoder && decoder->bufferAvailable()) {
      const QAudioBuffer buffer = decoder->read();
      if (buffer.format() != Format()) {
        Finish(false);
        return false;
      }
      const auto* data = buffer.constData<int16_t>();
      samples->insert(samples->end(), data, data + buffer.sampleCount());
    }
    return decoder != nullptr;
  }

  void Finish(bool ok) {
    if (!decoder) return;
    timeout->stop();
    decoder->disconnect(this);
    decoder->stop();
    decoder->deleteLater();  // it may be inside one of its own signals
    decoder = nullptr;
    if (!ok || samples->size() < kAudioChannels) samples.reset();
    if (samples) samples->resize(samples->size() - samples->size() % kAudioChannels);
    const std::shared_ptr<Reply> reply = std::exchange(current.reply, nullptr);
    reply->Give(std::exchange(samples, nullptr));
    QMetaObject::invokeMethod(this, [this] { Next(); }, Qt::QueuedConnection);
  }

  QTimer* timeout;
  std::deque<Job> waiting;
  Job current;
  std::shared_ptr<AudioSamples> samples;
  QAudioDecoder* decoder = nullptr;
};

AudioDecoding::AudioDecoding() : thread(std::make_unique<QThread>()), queue(new Queue) {
  thread->setObjectName("decoding");
  // Behind the event thread for the processor; the decoders' own threads
  // and GStreamer's plugin scanner, started from it, inherit this.
  QObject::connect(
      thread.get(), &QThread::started, thread.get(),
      [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice); }, Qt::DirectConnection);
  queue->moveToThread(thread.get());
  thread->start();
}

AudioDecoding::~AudioDecoding() { Stop(); }

void AudioDecoding::Decode(const std::string& path, Done done, std::weak_ptr<const void> owner) {
  const bool ownerGiven = !owner.expired();  // an empty one never lived
  Job job{QString::fromStdString(path), std::make_shared<Reply>(std::move(done)), std::move(owner), ownerGiven};
  const std::lock_guard lock(mutex);
  if (stopped) return;  // the reply, dropped after the lock, gives nothing
  QMetaObject::invokeMethod(
      queue, [q = queue, j = std::move(job)]() mutable { q->Add(std::move(j)); }, Qt::QueuedConnection);
}

bool AudioDecoding::Stop(int waitMs) {
  {
    const std::lock_guard lock(mutex);
    if (stopped) return thread && thread->isFinished();
    stopped = true;
  }
  // Deleted on its own thread as that ends, even if the loop ends first.
  queue->deleteLater();
  thread->quit();
  if (thread->wait(waitMs)) return true;
  // Destroying a running QThread would abort the program.
  static_cast<void>(thread.release());
  return false;
}

}  // namespace audio
