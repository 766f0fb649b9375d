/*
 * Checks AudioDecoding, which takes file paths with a Done callback and answers each on another
 * thread with shared samples, or with null when there are none. Answers records, under a mutex,
 * each callback's sample count and whether it ran on the event thread. Through a condition
 * variable, the test thread can wait until a given number of answers are in and then read them.
 * The tests cover good and unreadable files, stopping or destroying the decoder at different
 * points, and a file whose owner is released before its turn.
 */
#include "audio/AudioDecoding.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "soundserver/ToneFile.h"

using audio::AudioDecoding;
using audio::AudioSamples;

namespace {

// A bound for waits that end as soon as the answers are in.
constexpr auto kAnswerWait = std::chrono::seconds(60);

// What each file's done was given, from whichever thread gave it.
class Answers {
 public:
  explicit Answers(size_t count) : answers(count) {}

  // The returned callback records into slot i, with null samples stored as -1. Each call counts
  // towards given and wakes every waiter.
  AudioDecoding::Done For(size_t i) {
    return [this, i](std::shared_ptr<const AudioSamples> samples) {
      const std::lock_guard lock(mutex);
      answers[i].push_back({samples ? static_cast<long>(samples->size()) : -1,
                            QThread::currentThread() == QCoreApplication::instance()->thread()});
      ++given;
      changed.notify_all();
    };
  }

  // Waits until at least count answers have arrived in total. It returns false if kAnswerWait runs
  // out, so an ASSERT fails instead of the test hanging.
  bool AwaitAtLeast(size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, kAnswerWait, [&] { return given >= count; });
  }

  struct Answer {
    long samples;  // -1: nothing
    bool onEventThread;
  };
  // Returns a copy taken under the lock, since decoding threads may still be answering.
  std::vector<Answer> Of(size_t i) {
    const std::lock_guard lock(mutex);
    return answers[i];
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::vector<Answer>> answers;
  size_t given = 0;
};

class AudioDecodingTest : public testing::Test {
 protected:
  // The QFile closes when Write returns, so the bytes are on disk before the path is handed to the
  // decoder.
  std::string Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName().toStdString();
  }
  static std::string Shipped(const char* name) {
    return QDir(PEMOLA_SOURCE_RESOURCES).filePath(name).toStdString();
  }

  QTemporaryDir dir;
};

}  // namespace

// All six files are queued before any wait. Each must be answered exactly once, never on the event
// thread. Counts above zero must be whole multiples of kAudioChannels, and the tone may differ
// from its expected count by at most two per channel.
TEST_F(AudioDecodingTest, EveryFileIsAnsweredOnceOffTheEventThread) {
  struct Case {
    const char* name;
    std::string path;
    long samples;  // -1: nothing; 0: some, as many as the shipped file holds
  };
  const Case cases[] = {
      {"tone", Write("tone.mp3", ToneFile(440, 0.25, 8000)), 22050},
      {"mp3", Shipped("CorrectSound.mp3"), 0},
      {"not sound", Write("noise.mp3", QByteArray(4000, '\x5A')), -1},
      {"empty", Write("empty.mp3", QByteArray()), -1},
      {"missing", dir.filePath("missing.mp3").toStdString(), -1},
      {"folder", dir.path().toStdString(), -1},
  };
  AudioDecoding decoding;
  Answers answers(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) decoding.Decode(cases[i].path, answers.For(i));
  ASSERT_TRUE(answers.AwaitAtLeast(std::size(cases)));
  ASSERT_TRUE(decoding.Stop());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto got = answers.Of(i);
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_FALSE(got[0].onEventThread) << c.name;
    if (c.samples > 0) {
      EXPECT_NEAR(got[0].samples, c.samples, 2 * audio::kAudioChannels) << c.name;
    } else if (c.samples == 0) {
      EXPECT_GT(got[0].samples, 0) << c.name;
    } else {
      EXPECT_EQ(got[0].samples, -1) << c.name;
    }
    if (got[0].samples > 0) {
      EXPECT_EQ(got[0].samples % audio::kAudioChannels, 0) << c.name;
    }
  }
}

// However far decoding has come, stopping answers every file (the ones not
// decoded yet with nothing) before it returns, and the thread has ended.
TEST_F(AudioDecodingTest, StoppingAtAnyPointAnswersEveryFileAndEndsTheThread) {
  const std::string files[] = {Shipped("CorrectSound.mp3"), Shipped("FlipPiece.mp3"), Shipped("GameOver.mp3"),
                               Shipped("FlipBoard.mp3"),    Shipped("CorrectSound.mp3"), Shipped("GameOver.mp3")};
  constexpr size_t kAll = std::size(files);
  struct Case {
    const char* name;
    size_t answersBeforeStop;
    bool destroyInstead;
  };
  const Case cases[] = {
      {"before the first file is taken", 0, false},
      {"after the first file, the others waiting", 1, false},
      {"after the first file, by the destructor", 1, true},
      {"after every file", kAll, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The extra slot kAll takes the answer for the file given after the stop.
    Answers answers(kAll + 1);
    // Held in an optional so that the destructor case can end the decoder mid-test with reset().
    std::optional<AudioDecoding> decoding(std::in_place);
    for (size_t i = 0; i < kAll; ++i) decoding->Decode(files[i], answers.For(i));
    // With a count of 0 this returns at once, so the stop can come before any file is taken.
    ASSERT_TRUE(answers.AwaitAtLeast(c.answersBeforeStop));
    if (c.destroyInstead) {
      decoding.reset();
    } else {
      EXPECT_TRUE(decoding->Stop());
      // A file given after the stop is answered at once, with nothing.
      decoding->Decode(files[0], answers.For(kAll));
      // Read without waiting, so the answer must already have been given inside Decode.
      const auto late = answers.Of(kAll);
      ASSERT_EQ(late.size(), 1u);
      EXPECT_EQ(late[0].samples, -1);
    }
    // However far decoding had come, every queued file has exactly one answer by the time Stop or
    // the destructor returns.
    for (size_t i = 0; i < kAll; ++i) EXPECT_EQ(answers.Of(i).size(), 1u) << "file " << i;
    if (c.answersBeforeStop == kAll) {
      for (size_t i = 0; i < kAll; ++i) EXPECT_GT(answers.Of(i)[0].samples, 0) << "file " << i;
    }
  }
}

// A file waits behind one whose answer holds the thread; meanwhile its
// owner goes, or stays.
TEST_F(AudioDecodingTest, AFileWhoseOwnerWentBeforeItsTurnIsNotDecoded) {
  // The first file's callback blocks the decoding thread until release is set. Once holding is
  // signalled, the second file is certain to wait its turn in the queue. If its owner is released
  // before then, it is still answered, but with nothing.
  const std::string file = Shipped("FlipPiece.mp3");
  for (const bool ownerStays : {false, true}) {
    SCOPED_TRACE(ownerStays ? "owner stays" : "owner went");
    AudioDecoding decoding;
    Answers answers(1);
    std::promise<void> holding;
    std::promise<void> release;
    // The future is shared so that the callback holding it can be copied.
    decoding.Decode(file, [&holding, go = release.get_future().share()](auto) {
      holding.set_value();
      go.wait();
    });
    holding.get_future().wait();
    auto owner = std::make_shared<int>(0);
    decoding.Decode(file, answers.For(0), owner);
    if (!ownerStays) owner.reset();
    release.set_value();
    ASSERT_TRUE(answers.AwaitAtLeast(1));
    EXPECT_EQ(answers.Of(0)[0].samples > 0, ownerStays);
  }
}
