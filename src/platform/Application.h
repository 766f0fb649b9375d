#pragma once

#include <QApplication>
#include <functional>

#include "platform/QuitSequence.h"

namespace platform {

// The application object: runs the event loop, delivers the application's
// Open, Close and Deactivate events, and carries out quits. A quit, once
// requested, always completes (QuitSequence): every open window is offered
// its close with the quitting flag set, then Close runs, then the loop
// ends. The desktop session ending, SIGTERM, SIGINT and SIGHUP request a
// quit like any other. A quit that arrives before Open has returned (while
// a message box of the loading waits, for one) skips Close: what Open was
// loading is not whole yet, and Close would store it over the file.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;

  std::function<void()> OnOpen;
  std::function<void()> OnClose;
  std::function<void()> OnDeactivate;

  // Runs the event loop, OnOpen first; gives the status the quit asked for.
  int Run();
  static void RequestQuit(int status);
  static bool Quitting();

  // An unhandled failure in an event handler ends the program with one
  // line on stderr and a non-zero status.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void WatchSignals();

  bool opened = false;
  QuitSequence quit;
};

}  // namespace platform
