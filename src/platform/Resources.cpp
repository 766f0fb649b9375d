/*
 * Finds the resources folder: a folder set through SetResourcesFolder wins; otherwise it is the
 * first candidate near the executable that exists, as a canonical path, or empty.
 */
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {
namespace {

std::string& overrideFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string ResourcesFolder() {
  if (!overrideFolder().empty()) return overrideFolder();
  // Without an application object there is no executable folder to look in.
  if (!QCoreApplication::instance()) return {};
  const QDir exe(QCoreApplication::applicationDirPath());
  // Beside the executable in the build tree, or <prefix>/share/pemola once installed.
  for (const QString& candidate : {exe.filePath("resources"), exe.filePath(PEMOLA_INSTALLED_RESOURCES)}) {
    if (QDir(candidate).exists()) return QDir(candidate).canonicalPath().toStdString();
  }
  return {};
}

// Setting an empty folder turns the override off again.
void SetResourcesFolder(const std::string& folder) { overrideFolder() = folder; }

}  // namespace platform
