#include "platform/Application.h"

#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/LastResort.h"

namespace platform {
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      quit([this] { if (opened && OnClose) OnClose(); }, [](int status) { exit(status); }) {
  setQuitOnLastWindowClosed(false);
  InstallLastResort();
  connect(this, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive && !quit.Quitting() && OnDeactivate) OnDeactivate();
  });
  // Qt may end the loop on its own, on a quit event from the platform (the
  // session manager's Die at a logout, for one): the quit sequence still
  // runs, before the loop returns. The session manager's earlier request to
  // save (commitDataRequest) comes at a mere checkpoint too, and ends nothing.
  connect(this, &QCoreApplication::aboutToQuit, this, [this] { quit.Request(0); });
  WatchSignals();
}

Application::~Application() {
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void Application::WatchSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
    RequestQuit(0);
  });
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  // A peer that goes away (a session manager, a closed terminal) makes a
  // write fail, not the program end unsaved.
  std::signal(SIGPIPE, SIG_IGN);
}

int Application::Run() {
  QTimer::singleShot(0, this, [this] {
    if (OnOpen) OnOpen();
    opened = true;
  });
  return exec();
}

void Application::RequestQuit(int status) {
  if (QuitSequence* sequence = QuitSequence::Current()) sequence->Request(status);
}

bool Application::Quitting() {
  const QuitSequence* sequence = QuitSequence::Current();
  return sequence && sequence->Quitting();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  return RunGuarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace platform
