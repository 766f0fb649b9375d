#pragma once

// Test seams bundled: every sound played, beep and message dialog is
// recorded instead of reaching the user.
#include <map>
#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include <functional>
#include "platform/MessageDialog.h"
#include "platform/Sound.h"
#include "platform/Ticks.h"
#include "platform/Window.h"
#include <QCoreApplication>
#include "platform/Url.h"

struct PlayedSound {
  std::string file;  // file name without folder, e.g. "CorrectSound.mp3"
  int volume;
  bool operator==(const PlayedSound&) const = default;
};

// A canvas of a fixed size that counts what the game asks of it. Captures
// and frames are drawn for real, so their pixels can be read.
class FakeCanvas : public platform::Canvas {
 public:
  int Width() const override { return width; }
  int Height() const override { return height; }
  double DevicePixelRatio() const override { return ratio; }
  void Paint(platform::Graphics& g) override {
    ++paints;
    if (onPaint) onPaint(g);
  }
  void PaintFrame(int x, int y, int w, int h, const std::function<void(platform::Graphics&)>& frame) override {
    frames.push_back({x, y, w, h});
    if (onFrame) onFrame(frame);
  }
  // Records the changed parts of the frame, then paints it as a whole.
  void PaintFrameParts(int x, int y, int w, int h, const std::vector<platform::Canvas::Rect>& changed,
                       const std::function<void(platform::Graphics&)>& frame) override {
    std::vector<Rect>& parts = frameParts[frames.size()];
    for (const auto& r : changed) parts.push_back({r.x, r.y, r.width, r.height});
    PaintFrame(x, y, w, h, frame);
  }
  struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
  };
  int width = 600;
  int height = 400;
  double ratio = 1;
  int paints = 0;
  std::vector<Rect> frames;
  // The changed parts of frames painted in parts, by the frame's index.
  std::map<size_t, std::vector<Rect>> frameParts;
  std::function<void(platform::Graphics&)> onPaint;
  std::function<void(const std::function<void(platform::Graphics&)>&)> onFrame;
  void Refresh() override { ++refreshes; }
  void RefreshRect(int x, int y, int w, int h) override { refreshedRects.push_back({x, y, w, h}); }
  void UpdateNow() override { ++updates; }
  int refreshes = 0;
  std::vector<Rect> refreshedRects;
  int updates = 0;
  // A screen reader, when the test says one listens: what it was told.
  bool AccessibilityActive() const override { return readerListens; }
  void AccessibleChanged() override { ++accessibleChanges; }
  void Announce(const std::string& message) override { announced.push_back(message); }
  bool readerListens = false;
  int accessibleChanges = 0;
  std::vector<std::string> announced;
};

class Recorders {
 public:
  Recorders() {
    platform::Sound::SetPlayObserver([this](const platform::Sound& s) {
      const std::string& path = s.Path();
      sounds.push_back({path.substr(path.find_last_of('/') + 1), s.Volume()});
    });
    platform::SetBeepHandler([this] { ++beeps; });
    platform::SetMsgBoxHandler([this](const std::string& m) { messages.push_back(m); });
    platform::MessageDialog::SetHandler([this](const platform::MessageDialog& d) {
      dialogs.push_back(d);
      return dialogAnswer;
    });
    platform::SetShowURLHandler([this](const std::string& url) { urls.push_back(url); });
    // Transitions run on a clock that moves on by itself, so they take a
    // few frames and no real time.
    platform::SetTicksSource([this] { return clock += ticksPerRead; });
  }

  ~Recorders() {
    platform::Sound::SetPlayObserver(nullptr);
    platform::SetBeepHandler(nullptr);
    platform::SetMsgBoxHandler(nullptr);
    platform::MessageDialog::SetHandler(nullptr);
    platform::SetShowURLHandler(nullptr);
    platform::SetTicksSource(nullptr);
    CloseWindows();
  }

  // Windows a test opened are closed and gone before the next test.
  static void CloseWindows() {
    for (platform::Window* window : platform::Window::OpenWindows()) window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Recorders(const Recorders&) = delete;
  Recorders& operator=(const Recorders&) = delete;

  std::vector<PlayedSound> sounds;
  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<platform::MessageDialog> dialogs;
  platform::MessageDialog::Button dialogAnswer = platform::MessageDialog::Button::Cancel;
  std::vector<std::string> urls;
  int64_t clock = 1000;
  int64_t ticksPerRead = 4;
};
