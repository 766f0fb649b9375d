/*
 * Runs a pulseaudio process whose runtime, home and state paths all lie in a temporary folder. It
 * loads a null sink named probe and a native-protocol socket in that folder that takes anonymous
 * clients. The constructor polls pactl info until the server answers, and otherwise sets a failure
 * text. ClientEnvironment and UseInThisProcess point child processes or this process at that
 * socket through PULSE_SERVER and XDG_RUNTIME_DIR. The destructor stops the server.
 */
#include "PrivateSoundServer.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>

namespace {

constexpr int kStartDeadlineMs = 20000;

}  // namespace

PrivateSoundServer::PrivateSoundServer() {
  if (!dir.isValid()) {
    failure = "no temporary folder";
    return;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With these paths in the temporary folder, the server's files stay out of the user's own
  // folders.
  for (const char* name : {"XDG_RUNTIME_DIR", "HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) {
    env.insert(name, dir.path());
  }
  // No PULSE_SERVER value is passed on from the system environment to the server.
  env.remove("PULSE_SERVER");
  server.setProcessEnvironment(env);
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.setStandardOutputFile(QProcess::nullDevice());
  // -n skips the default startup script, so only the two -L modules load. --exit-idle-time=-1
  // keeps the server alive with no clients, and --daemonize=no keeps it a child that QProcess can
  // wait on and stop.
  server.start("pulseaudio", {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                              "--log-target=stderr", "--log-level=error", "--disable-shm=yes", "-L",
                              "module-null-sink sink_name=probe rate=44100 channels=2", "-L",
                              "module-native-protocol-unix auth-anonymous=1 socket=" + dir.filePath("native")});
  if (!server.waitForStarted()) {
    failure = "pulseaudio does not start (is it installed? tools/setup.sh installs it)";
    return;
  }
  const QDeadlineTimer deadline(kStartDeadlineMs);
  // Polls every 20 ms and gives up after 20 s, or sooner if the server process exits.
  while (!Answers()) {
    if (server.state() != QProcess::Running || deadline.hasExpired()) {
      failure = "pulseaudio does not answer";
      return;
    }
    QThread::msleep(20);
  }
}

PrivateSoundServer::~PrivateSoundServer() {
  if (server.state() == QProcess::NotRunning) return;
  server.terminate();
  // Terminates first and kills only if the default wait runs out. The second wait reaps the
  // process.
  if (!server.waitForFinished()) server.kill();
  server.waitForFinished();
}

QString PrivateSoundServer::Address() const { return "unix:" + dir.filePath("native"); }

QProcessEnvironment PrivateSoundServer::ClientEnvironment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PULSE_SERVER", Address());
  env.insert("XDG_RUNTIME_DIR", dir.path());
  return env;
}

void PrivateSoundServer::UseInThisProcess() const {
  // The final argument 1 overwrites any value already set.
  setenv("PULSE_SERVER", Address().toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit().constData(), 1);
}

bool PrivateSoundServer::Answers() const {
  QProcess info;
  info.setProcessEnvironment(ClientEnvironment());
  info.setStandardOutputFile(QProcess::nullDevice());
  info.setStandardErrorFile(QProcess::nullDevice());
  info.start("pactl", {"info"});
  // A crash, a timeout or a nonzero exit code all count as no answer yet.
  return info.waitForFinished() && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}
