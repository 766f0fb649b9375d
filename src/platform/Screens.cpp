/*
 * Lists the screens, each with its whole and available rectangles. A source set through
 * SetScreensSource replaces the platform's answer. Without a GUI application the list is empty.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

std::function<std::vector<Screen>()>& screensSource() {
  static std::function<std::vector<Screen>()> fn;
  return fn;
}

Rect toRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

std::vector<Screen> Screens() {
  if (screensSource()) return screensSource()();
  std::vector<Screen> screens;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return screens;
  // The primary screen comes first, as the first screen of the platform.
  QList<QScreen*> all = QGuiApplication::screens();
  // Requiring indexOf above 0 leaves the order alone when the primary screen is already first or
  // is not in the list.
  if (QScreen* primary = QGuiApplication::primaryScreen(); primary && all.indexOf(primary) > 0) {
    all.removeOne(primary);
    all.prepend(primary);
  }
  for (const QScreen* s : all) screens.push_back({toRect(s->geometry()), toRect(s->availableGeometry())});
  return screens;
}

// An empty function brings back the platform's screens.
void SetScreensSource(std::function<std::vector<Screen>()> fn) { screensSource() = std::move(fn); }

}  // namespace platform
