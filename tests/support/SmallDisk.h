#pragma once

// A 256 kB tmpfs of the test's own, made the library folder while it lives:
// a real filesystem that runs out of room, or that can be made read-only.
// Mounting needs root.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallDisk {
 public:
  static constexpr int64_t Page = 4096;

  SmallDisk() : folder(std::string(std::getenv("HOME")) + "/small-disk") {
    QDir().mkpath(QString::fromStdString(folder));
    if (::getuid() != 0) {
      why = "mounting a tmpfs needs root; this run has uid " + std::to_string(::getuid());
      return;
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
      why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted = true;
    savedDataHome = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~SmallDisk() {
    if (!mounted) return;
    setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    ::umount2(folder.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Fills the disk with a file of its own, then gives back pages of it
  // until exactly that many bytes are free.
  void FillLeaving(int64_t freeBytes) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(Page, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    struct stat info = {};
    ASSERT_EQ(::fstat(fd, &info), 0);
    ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, info.st_size - freeBytes)), 0);
    ::close(fd);
    ASSERT_EQ(FreeBytes(), freeBytes);
  }
  void Empty() { ::unlink((folder + "/filler").c_str()); }

  int64_t FreeBytes() const {
    struct statvfs info = {};
    ::statvfs(folder.c_str(), &info);
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
  }

  // Remounts the disk read-only (true) or writable again: not even root
  // may write it then.
  bool SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount(nullptr, folder.c_str(), nullptr, flags, "size=256k") == 0;
  }

  const std::string folder;
  bool mounted = false;
  std::string why;

 private:
  std::string savedDataHome;
};
