// A program that ends its event loop at one moment of the sounds' decoding
// and must then exit by itself, with status 0: the sounds live in caches
// that go after the application object, as in the game. Run by ctest once
// per moment; a hang shows as the test's time limit.
// Usage: pemola_quit_probe before|during|played|damaged|after|stuck
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioOutput.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "view/SoundAssets.h"

namespace {

// Sounds of the probe's own, kept past the application object.
std::vector<std::unique_ptr<platform::Sound>>& Kept() {
  static std::vector<std::unique_ptr<platform::Sound>> sounds;
  return sounds;
}

std::string Shipped(const char* name) { return QDir(PEMOLA_SOURCE_RESOURCES).filePath(name).toStdString(); }

void QuitSoon() { QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit); }

// Quits from the decoding thread once the first file is decoded, with many
// files still waiting behind it.
void QuitDuringDecoding() {
  audio::AudioOutput::Instance().Decode(Shipped("FlipPiece.mp3"), [](auto) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  });
  SoundAssets::Preload();
  for (int i = 0; i < 20; ++i) Kept().push_back(platform::Sound::Open(Shipped("GameOver.mp3")));
}

// A decoder that never returns (here: the thread held forever) must not
// keep the program from ending.
void QuitWhileStuck() {
  static auto* never = new std::promise<void>;  // kept to the end, never kept
  std::promise<void> holding;
  audio::AudioOutput::Instance().Decode(Shipped("FlipPiece.mp3"), [&holding](auto) {
    holding.set_value();
    never->get_future().wait();
  });
  SoundAssets::Preload();
  holding.get_future().wait();
  QuitSoon();
}

bool Start(const char* moment, const QTemporaryDir& dir) {
  if (!std::strcmp(moment, "before")) {
    SoundAssets::Preload();
    QuitSoon();
  } else if (!std::strcmp(moment, "during")) {
    QuitDuringDecoding();
  } else if (!std::strcmp(moment, "played")) {
    Kept().push_back(platform::Sound::Open(Shipped("CorrectSound.mp3")));
    Kept().back()->Play();
    QuitSoon();
  } else if (!std::strcmp(moment, "damaged")) {
    QFile file(dir.filePath("damaged.mp3"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray(4000, '\x5A'));
    file.close();
    Kept().push_back(platform::Sound::Open(file.fileName().toStdString()));
    Kept().back()->Play();
    QuitSoon();
  } else if (!std::strcmp(moment, "after")) {
    SoundAssets::Preload();
    for (auto* sound : {SoundAssets::FlipPiece(), SoundAssets::CorrectSound(), SoundAssets::FlipBoard(),
                        SoundAssets::GameOver()}) {
      if (!sound || sound->Duration() <= 0) return false;
    }
    SoundAssets::GameOver()->Play();
    QuitSoon();
  } else if (!std::strcmp(moment, "stuck")) {
    QuitWhileStuck();
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QCoreApplication app(argc, argv);
  platform::SetResourcesFolder(PEMOLA_SOURCE_RESOURCES);
  const QTemporaryDir dir;
  if (!Start(argv[1], dir)) {
    std::fprintf(stderr, "no such moment, or the shipped sounds did not decode: %s\n", argv[1]);
    return 2;
  }
  return app.exec();
}
