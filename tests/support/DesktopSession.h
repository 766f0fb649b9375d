#pragma once

// What the tests of the desktop's settings run against: a D-Bus session
// bus of their own, the portal stand-in on it (portal_stand_in.py), GNOME's
// settings changed through the gsettings tool, and a kdeglobals file, all
// real. Waits are for states, each bounded far above an idle run.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace desktop_session {

inline constexpr int BoundMs = 60000;

// Runs the event loop until the condition holds; false when it did not within the bound.
inline bool WaitUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(BoundMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// Reads one line the process prints, waiting for it.
inline std::string LineFrom(QProcess& process) {
  const QDeadlineTimer deadline(BoundMs);
  while (!process.canReadLine() && !deadline.hasExpired())
    if (!process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) break;
  return process.readLine().trimmed().toStdString();
}

// dbus-daemon with the session bus's configuration, for this test alone.
class PrivateSessionBus {
 public:
  PrivateSessionBus() {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    address = LineFrom(daemon);
    EXPECT_FALSE(address.empty()) << "dbus-daemon gave no address: "
                                  << daemon.readAllStandardError().toStdString();
  }
  ~PrivateSessionBus() {
    daemon.terminate();
    daemon.waitForFinished(BoundMs);
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  std::string address;

 private:
  QProcess daemon;
};

// The portal stand-in on a bus, ready once its name is taken; options as
// the script takes them (--version 1, --hold).
class PortalStandIn {
 public:
  PortalStandIn(const std::string& busAddress, const QStringList& options = {}) : bus(busAddress) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(busAddress));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's Python, which has python3-dbus and python3-gi.
    script.start("/usr/bin/python3", QStringList{PEMOLA_TEST_SUPPORT "/portal_stand_in.py"} + options);
    EXPECT_EQ(LineFrom(script), "ready");
  }
  ~PortalStandIn() { Quit(); }
  PortalStandIn(const PortalStandIn&) = delete;
  PortalStandIn& operator=(const PortalStandIn&) = delete;

  // Stores the appearance key's value and signals the change.
  void Set(const char* key, uint value) {
    Control("Set", {"org.freedesktop.appearance", key, QVariant::fromValue(QDBusVariant(value))});
  }
  void Forget(const char* key) { Control("Forget", {"org.freedesktop.appearance", key}); }
  uint Reads() { return Control("Reads", {}).value(0).toUInt(); }
  void Release() { Control("Release", {}); }
  void Quit() {
    if (script.state() == QProcess::NotRunning) return;
    script.terminate();
    script.waitForFinished(BoundMs);
  }

 private:
  QVariantList Control(const char* method, const QVariantList& arguments) {
    const QString address = QString::fromStdString(bus);
    QDBusConnection connection = QDBusConnection::connectToBus(address, "stand-in-control " + address);
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop",
                                                       "/org/freedesktop/portal/desktop",
                                                       "com.larkfen.PemolaTest.PortalStandIn", method);
    call.setArguments(arguments);
    const QDBusMessage reply = connection.call(call, QDBus::Block, BoundMs);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << ": " << reply.errorMessage().toStdString();
    return reply.arguments();
  }

  std::string bus;
  QProcess script;
};

// GNOME's settings through the gsettings tool, in another process as a
// settings panel would change them; the backend is the one in
// GSETTINGS_BACKEND, inherited.
inline void Gsettings(const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedChannels);
  tool.start("gsettings", arguments);
  ASSERT_TRUE(tool.waitForFinished(BoundMs));
  ASSERT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString();
}

// A file written whole and renamed over the old one, as KDE writes its own.
inline void WriteWhole(const QString& path, const std::string& text) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), qint64(text.size()));
  ASSERT_TRUE(file.commit());
}

}  // namespace desktop_session
