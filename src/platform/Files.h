#pragma once

#include <cstdint>
#include <string>

// Files and folders, by path, for the preferences store.
namespace platform {

// The user's library folder: $XDG_DATA_HOME when it is set and absolute,
// else ~/.local/share; the empty string when there is no home folder.
std::string LibraryFolder();

bool ItemExists(const std::string& path);
bool IsFolder(const std::string& path);
// Creates the folder and any missing parents; true when it is a folder afterwards.
bool CreateFolder(const std::string& path);

// What a read found at a path.
struct FileContents {
  enum class Found {
    Nothing,   // no item at the path (or a link to nothing)
    NotAFile,  // a folder, a FIFO, a device: not read
    Refused,   // a regular file, or something, that could not be opened or read
    File,      // a regular file, read into bytes
  };
  Found found = Found::Nothing;
  std::string bytes;
};

// A regular file, read up to maxBytes: a longer one is read as if it were
// cut there. Never blocks on what it finds at the path.
FileContents ReadRegularFile(const std::string& path, int64_t maxBytes);

}  // namespace platform
