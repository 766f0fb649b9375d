/*
 * Each StoreState clears the preferences folder when made and again when gone, so a test both
 * starts and ends with the files of a first launch. While it lives, every message box goes into
 * messages instead of being shown. All paths are built on platform::LibraryFolder() at each call,
 * so they follow that folder as it is at the time.
 */
#pragma once

// Store tests start from the files of a first launch: no preferences folder
// in the temporary home. Messages are recorded instead of shown.
#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/Files.h"

class StoreState {
 public:
  StoreState() {
    RemoveFiles();
    platform::SetMsgBoxHandler([this](const std::string& m) { messages.push_back(m); });
  }
  ~StoreState() {
    // The handler is unset before anything else, so no later message writes into the vector of a
    // StoreState that is already gone.
    platform::SetMsgBoxHandler(nullptr);
    RemoveFiles();
  }
  // Copies are deleted because the handler holds this: a copy's messages would stay empty while
  // the handler went on filling the original's.
  StoreState(const StoreState&) = delete;
  StoreState& operator=(const StoreState&) = delete;

  static void RemoveFiles() {
    const QString support = QString::fromStdString(SupportFolder());
    QDir(support).removeRecursively();
    // A plain file left at the support folder's path is removed as well, so a test that put one
    // there still ends clean.
    QFile::remove(support);
  }

  static std::string SupportFolder() { return platform::LibraryFolder() + "/Application Support"; }
  static std::string OwnFolder() { return SupportFolder() + "/com.larkfen.pemola"; }
  static std::string PrefFile() { return OwnFolder() + "/preferences"; }

  static void WritePrefFile(const std::string& bytes) {
    QDir().mkpath(QString::fromStdString(OwnFolder()));
    WriteFile(PrefFile(), bytes);
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // Every name in the program's own folder.
  static QStringList FolderEntries() {
    return QDir(QString::fromStdString(OwnFolder())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  static std::string ReadPrefFile() { return ReadFile(PrefFile()); }
  static std::string ReadFile(const std::string& path) {
    const platform::FileContents file = platform::ReadRegularFile(path, 1 << 20);
    // Any answer but Found::File reads as "<no file>", so a test can compare the result with the
    // bytes it expects.
    return file.found == platform::FileContents::Found::File ? file.bytes : "<no file>";
  }

  std::vector<std::string> messages;
};
