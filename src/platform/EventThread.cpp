/*
 * Queues the call on the application object, to run on its thread after events already waiting.
 */
#include "platform/EventThread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

void CallOnEventThread(std::function<void()> call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || !call) return;
  QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

}  // namespace platform
