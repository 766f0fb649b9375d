#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/Descriptor.h"

namespace platform {
namespace {

QString qt(const std::string& path) { return QString::fromStdString(path); }

// Reads to the end or to maxBytes, whichever comes first: the file may
// change while it is read, so its size is only the first guess. False on a
// read error.
bool readUpTo(int fd, int64_t size, int64_t maxBytes, std::string& bytes) {
  const auto bound = static_cast<size_t>(std::max<int64_t>(0, maxBytes));
  bytes.resize(std::min(bound, static_cast<size_t>(std::max<int64_t>(0, size)) + 1));
  size_t done = 0;
  while (done < bound) {
    if (done == bytes.size()) bytes.resize(std::min(bound, done + 4096));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}

}  // namespace

std::string LibraryFolder() {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (!data.isEmpty() && QDir::isAbsolutePath(data)) return QDir::cleanPath(data).toStdString();
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) return {};
  return QDir::cleanPath(home + "/.local/share").toStdString();
}

bool ItemExists(const std::string& path) { return QFileInfo::exists(qt(path)); }

bool IsFolder(const std::string& path) { return QFileInfo(qt(path)).isDir(); }

bool CreateFolder(const std::string& path) { return QDir().mkpath(qt(path)) && IsFolder(path); }

FileContents ReadRegularFile(const std::string& path, int64_t maxBytes) {
  using Found = FileContents::Found;
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) return {errno == ENOENT ? Found::Nothing : Found::Refused, {}};
  struct stat info = {};
  if (::fstat(file.get(), &info) != 0) return {Found::Refused, {}};
  if (!S_ISREG(info.st_mode)) return {Found::NotAFile, {}};
  FileContents contents{Found::File, {}};
  if (!readUpTo(file.get(), info.st_size, maxBytes, contents.bytes)) return {Found::Refused, {}};
  return contents;
}

}  // namespace platform
