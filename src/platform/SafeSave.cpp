#include "platform/SafeSave.h"

#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string_view>
#include <sys/stat.h>

#include "platform/Descriptor.h"

namespace platform {
namespace {

// A temporary is the file's name, a dot and six of these.
constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t SuffixLength = 6;
constexpr int NamingAttempts = 100;

QString qt(const std::string& path) { return QString::fromStdString(path); }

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
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.valid() && ::fsync(dir.get()) == 0;
}

std::string folderOf(const std::string& path) { return QFileInfo(qt(path)).absolutePath().toStdString(); }

// The file a save replaces: the target of a link that names a regular
// file, else the path itself.
std::string saveTarget(const std::string& path) {
  const QFileInfo info(qt(path));
  if (info.isSymLink() && info.isFile()) return info.canonicalFilePath().toStdString();
  return path;
}

// A regular file the save must leave alone: one this process could not
// read before it was replaced, or could not write itself.
bool mayNotReplace(const std::string& target) {
  struct stat info = {};
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ::faccessat(AT_FDCWD, target.c_str(), R_OK | W_OK, AT_EACCESS) != 0;
}

// The new file's permissions: those of the file it replaces, or the
// owner's alone for a first save.
mode_t modeFor(const std::string& target) {
  struct stat old = {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return S_IRUSR | S_IWUSR;
}

std::string temporaryName(const std::string& target) {
  std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, NameCharacters.size() - 1);
  std::string name = target + ".";
  for (size_t i = 0; i < SuffixLength; ++i) name += NameCharacters[pick(random)];
  return name;
}

bool filled(const Descriptor& file, const std::string& target, const std::string& bytes) {
  return ::fchmod(file.get(), modeFor(target)) == 0 && writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
}

bool renamedOver(const std::string& temporary, const std::string& target) {
  if (::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

enum class Outcome { Saved, Failed, Unsupported };

// The new file is written without a name, and linked under a temporary
// one only once it is whole and synced.
Outcome saveUnnamed(const std::string& target, const std::string& bytes) {
  Descriptor file(::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file.valid()) {
    return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::Unsupported : Outcome::Failed;
  }
  if (!filled(file, target, bytes)) return Outcome::Failed;
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  for (int attempt = 0; attempt < NamingAttempts; ++attempt) {
    const std::string temporary = temporaryName(target);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      if (!file.close()) {
        ::unlink(temporary.c_str());
        return Outcome::Failed;
      }
      return renamedOver(temporary, target) ? Outcome::Saved : Outcome::Failed;
    }
    if (errno != EEXIST) return errno == ENOENT ? Outcome::Unsupported : Outcome::Failed;
  }
  return Outcome::Failed;
}

// Where a file cannot be made without a name: a named temporary from the start.
bool saveNamed(const std::string& target, const std::string& bytes) {
  std::string temporary = target + "." + std::string(SuffixLength, 'X');
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.valid()) return false;
  if (!filled(file, target, bytes) || !file.close()) {
    ::unlink(temporary.c_str());
    return false;
  }
  return renamedOver(temporary, target);
}

bool isTemporaryName(std::string_view name, std::string_view base) {
  return name.size() == base.size() + 1 + SuffixLength && name.substr(0, base.size()) == base &&
         name[base.size()] == '.' &&
         name.find_first_not_of(NameCharacters, base.size() + 1) == std::string_view::npos;
}

std::chrono::system_clock::time_point changedAt(const struct stat& info) {
  using namespace std::chrono;
  return system_clock::time_point(duration_cast<system_clock::duration>(seconds(info.st_mtim.tv_sec) +
                                                                          nanoseconds(info.st_mtim.tv_nsec)));
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = saveTarget(path);
  if (mayNotReplace(target)) return false;
  Outcome outcome = saveUnnamed(target, bytes);
  if (outcome == Outcome::Unsupported) outcome = saveNamed(target, bytes) ? Outcome::Saved : Outcome::Failed;
  return outcome == Outcome::Saved && syncFolder(folderOf(target));
}

void RemoveStaleTemporaries(const std::string& path, std::chrono::system_clock::time_point before) {
  const QFileInfo file(qt(saveTarget(path)));
  const std::string base = file.fileName().toStdString();
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(file.absolutePath().toStdString().c_str()), ::closedir);
  if (!folder) return;
  const int at = ::dirfd(folder.get());
  while (const dirent* entry = ::readdir(folder.get())) {
    if (!isTemporaryName(entry->d_name, base)) continue;
    struct stat info = {};
    if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        changedAt(info) < before) {
      ::unlinkat(at, entry->d_name, 0);
    }
  }
}

}  // namespace platform
