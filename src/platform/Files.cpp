#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString qt(const std::string& path) { return QString::fromStdString(path); }

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd; }
  bool valid() const { return fd >= 0; }
  // Closes now, reporting whether the close (the last chance for a
  // delayed write error) succeeded.
  bool close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }

 private:
  int fd;
};

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.valid() && ::fsync(dir.get()) == 0;
}

// The file a save replaces: the target of a link that names a regular
// file, else the path itself.
std::string saveTarget(const std::string& path) {
  const QFileInfo info(qt(path));
  if (info.isSymLink() && info.isFile()) return info.canonicalFilePath().toStdString();
  return path;
}

// The new file's permissions: those of the file it replaces, or the
// owner's alone for a first save.
mode_t modeFor(const std::string& target) {
  struct stat old = {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return S_IRUSR | S_IWUSR;
}

bool writeAndRename(const std::string& target, const std::string& bytes) {
  std::string temporary = target + ".XXXXXX";
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.valid()) return false;
  const bool written = ::fchmod(file.get(), modeFor(target)) == 0 && writeAll(file.get(), bytes) &&
                       ::fsync(file.get()) == 0 && file.close();
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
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

std::optional<std::string> ReadRegularFile(const std::string& path, int64_t maxBytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) return std::nullopt;
  struct stat info = {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes) return std::nullopt;
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t done = 0;
  // The file may change while it is read: read to its end, up to the bound.
  while (true) {
    if (done == bytes.size()) {
      if (static_cast<int64_t>(done) >= maxBytes + 1) return std::nullopt;
      bytes.resize(std::min<size_t>(done + 4096, static_cast<size_t>(maxBytes) + 1));
    }
    const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (static_cast<int64_t>(done) > maxBytes) return std::nullopt;
  bytes.resize(done);
  return bytes;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = saveTarget(path);
  if (!writeAndRename(target, bytes)) return false;
  return syncFolder(QFileInfo(qt(target)).absolutePath().toStdString());
}

}  // namespace platform
