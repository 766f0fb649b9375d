#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own, in a private runtime folder, with
// one null sink as its default output. Whatever server the machine runs is
// left alone. Stopped when this goes.
class PrivateSoundServer {
 public:
  PrivateSoundServer();
  ~PrivateSoundServer();
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  // Empty when the server answers, else what went wrong.
  const QString& Failure() const { return failure; }
  // The environment a client of this server runs in.
  QProcessEnvironment ClientEnvironment() const;
  // Points this process's own sound output at the server.
  void UseInThisProcess() const;
  // The source that carries everything the sink plays.
  static QString Monitor() { return "probe.monitor"; }

 private:
  QString Address() const;
  bool Answers() const;

  QTemporaryDir dir;
  QProcess server;
  QString failure;
};
