#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "PrivateSoundServer.h"

// Records what a private server's sink plays, as 16-bit stereo at 44.1 kHz,
// from the moment it is created until it goes.
class MonitorRecording {
 public:
  explicit MonitorRecording(const PrivateSoundServer& server);
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  // True once samples arrive.
  bool Running() const { return running; }
  // The left channel of everything recorded so far.
  std::vector<int16_t> Left() const;

  static constexpr int kRate = 44100;

 private:
  QTemporaryDir dir;
  QProcess parec;
  bool running = false;
};
