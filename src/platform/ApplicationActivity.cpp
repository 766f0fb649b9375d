/*
 * Forwards the application's state changes to the callback as active or not, and reads the state
 * now; both need a QGuiApplication, and without one the callback is never connected and IsActive
 * is false.
 */
#include "platform/ApplicationActivity.h"

#include <QGuiApplication>
#include <QObject>

namespace platform {

struct ApplicationActivity::Impl {
  // The connection's context, so destroying this object disconnects the callback.
  QObject context;
};

ApplicationActivity::ApplicationActivity(std::function<void(bool active)> changed) : impl(std::make_unique<Impl>()) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  QObject::connect(app, &QGuiApplication::applicationStateChanged, &impl->context,
                   [changed = std::move(changed)](Qt::ApplicationState state) {
                     if (changed) changed(state == Qt::ApplicationActive);
                   });
}

ApplicationActivity::~ApplicationActivity() = default;

bool ApplicationActivity::IsActive() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         QGuiApplication::applicationState() == Qt::ApplicationActive;
}

}  // namespace platform
