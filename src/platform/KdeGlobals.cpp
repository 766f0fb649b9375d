#include "platform/KdeGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <cstdlib>

namespace platform {
namespace {

std::string ConfigFolder(const std::string& folder) {
  if (!folder.empty()) return folder;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return config;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config";
}

DesktopWishes ReadWishes(const QString& path) {
  if (!QFileInfo(path).isFile()) return {};
  const QSettings file(path, QSettings::IniFormat);
  bool number = false;
  const double factor = file.value("KDE/AnimationDurationFactor").toString().trimmed().toDouble(&number);
  return {number && factor == 0.0, false};
}

}  // namespace

struct KdeGlobals::Impl {
  QString path;
  QFileSystemWatcher watcher;
  DesktopWishes wishes;
  std::function<void()> changed;

  // KDE writes the file anew and renames it over the old one, so the folder
  // is watched as well as the file: a watch on the file ends with it, and
  // is set again on the new one.
  void Watch() {
    if (QFileInfo(path).isFile() && !watcher.files().contains(path)) watcher.addPath(path);
  }
  void Reread() {
    Watch();
    const DesktopWishes now = ReadWishes(path);
    if (now == wishes) return;
    wishes = now;
    if (changed) changed();
  }
};

KdeGlobals::KdeGlobals(std::function<void()> changed, const std::string& folder) : impl(std::make_unique<Impl>()) {
  const QString config = QString::fromStdString(ConfigFolder(folder));
  impl->path = QDir(config).filePath("kdeglobals");
  impl->changed = std::move(changed);
  if (QFileInfo(config).isDir()) impl->watcher.addPath(config);
  impl->Watch();
  impl->wishes = ReadWishes(impl->path);
  Impl* own = impl.get();
  QObject::connect(&impl->watcher, &QFileSystemWatcher::fileChanged, [own] { own->Reread(); });
  QObject::connect(&impl->watcher, &QFileSystemWatcher::directoryChanged, [own] { own->Reread(); });
}

KdeGlobals::~KdeGlobals() = default;

DesktopWishes KdeGlobals::Wishes() const { return impl->wishes; }

}  // namespace platform
