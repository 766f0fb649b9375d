#include "platform/KdeGlobals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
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

// A group or key name without KConfig's flags such as [$i] (immutable) or
// [$e] (expand) after it.
QByteArray WithoutFlags(QByteArray name) {
  while (name.endsWith(']')) {
    const qsizetype open = name.lastIndexOf("[$");
    if (open < 0) break;
    name = name.left(open).trimmed();
  }
  return name;
}

// The value of AnimationDurationFactor in [KDE], empty when none. Read
// from the bytes each time: QSettings keeps a file's contents by its time
// and size, and KDE may rewrite it with the same size within one tick of
// the file system's clock.
QByteArray AnimationFactor(const QByteArray& text) {
  bool inKde = false;
  QByteArray factor;
  for (QByteArray line : text.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      inKde = WithoutFlags(line) == "[KDE]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (inKde && equals > 0 && WithoutFlags(line.left(equals).trimmed()) == "AnimationDurationFactor")
      factor = line.mid(equals + 1).trimmed();
  }
  return factor;
}

// A kdeglobals file is a few kilobytes; the rest of a larger one is not read.
constexpr qint64 ReadAtMost = qint64(1) << 20;

DesktopWishes ReadWishes(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  bool number = false;
  const double factor = AnimationFactor(file.read(ReadAtMost)).toDouble(&number);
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
