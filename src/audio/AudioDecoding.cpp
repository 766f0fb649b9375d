#include "audio/AudioDecoding.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "audio/Mp3Decoder.h"

namespace audio {
namespace {

constexpr int kNice = 10;

// The answer owed for one file: given once, and nothing if it is dropped
// unanswered (decoding stopped, the owner went, or the request came after
// the stop).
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
  std::string path;
  std::unique_ptr<Reply> reply;
  std::weak_ptr<const void> owner;
  bool ownerGiven = false;
};

// The file's bytes, or nothing when it cannot be read.
std::optional<std::vector<std::byte>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::byte> bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto* read = reinterpret_cast<const std::byte*>(buffer);
    bytes.insert(bytes.end(), read, read + in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

// The files waiting and the thread's state; every answer is given outside
// the lock, so that a done may queue another file.
class AudioDecoding::Shared {
 public:
  void Add(Job job) {
    {
      const std::lock_guard lock(mutex);
      if (stopped) return;  // the reply, dropped after the lock, gives nothing
      waiting.push_back(std::move(job));
    }
    changed.notify_all();
  }

  bool Stop(int waitMs) {
    std::unique_lock lock(mutex);
    if (stopped) return ended;
    stopped = true;
    changed.notify_all();
    return changed.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return ended; });
  }

  // The decoding thread, to the stop.
  void Run() {
    pthread_setname_np(pthread_self(), "decoding");
    // Behind the event thread for the processor.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
    while (std::optional<Job> job = Next()) Answer(*job);
    std::deque<Job> left;
    {
      const std::lock_guard lock(mutex);
      left.swap(waiting);
    }
    left.clear();  // each answered with nothing
    {
      const std::lock_guard lock(mutex);
      ended = true;
    }
    changed.notify_all();
  }

 private:
  // The next file, or nothing once stopped.
  std::optional<Job> Next() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return stopped || !waiting.empty(); });
    if (stopped) return std::nullopt;
    Job job = std::move(waiting.front());
    waiting.pop_front();
    return job;
  }

  // Gives the file's samples; a job left unanswered gives nothing as it goes.
  void Answer(Job& job) const {
    if (job.ownerGiven && job.owner.expired()) return;
    std::optional<AudioSamples> samples;
    if (const auto bytes = ReadFile(job.path)) samples = Mp3Decoder::Decode(*bytes, stopped);
    if (!samples || stopped) return;
    job.reply->Give(std::make_shared<const AudioSamples>(std::move(*samples)));
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;            // guarded by mutex
  bool ended = false;                 // guarded by mutex: every file answered, the thread done
  std::atomic<bool> stopped = false;  // set under mutex, read while decoding
};

AudioDecoding::AudioDecoding() : shared(std::make_shared<Shared>()) {
  std::thread([s = shared] { s->Run(); }).detach();
}

AudioDecoding::~AudioDecoding() { Stop(); }

void AudioDecoding::Decode(const std::string& path, Done done, std::weak_ptr<const void> owner) {
  const bool ownerGiven = !owner.expired();  // an empty one never lived
  shared->Add(Job{path, std::make_unique<Reply>(std::move(done)), std::move(owner), ownerGiven});
}

bool AudioDecoding::Stop(int waitMs) { return shared->Stop(waitMs); }

}  // namespace audio
