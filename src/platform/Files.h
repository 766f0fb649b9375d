#pragma once

#include <cstdint>
#include <optional>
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

// The whole of a regular file of at most maxBytes, or nothing: for anything
// else at the path (a folder, a FIFO, a device, a larger file) or a failed
// read. Never blocks on what it finds there.
std::optional<std::string> ReadRegularFile(const std::string& path, int64_t maxBytes);

// Writes bytes to a new file beside path, syncs it, renames it over path
// and syncs the folder, so that after a true return the new file survives a
// power loss. On any failure (a full disk among them) nothing at path
// changes and no other file is left behind. A link to a regular file is
// followed, and the file it names is replaced.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace platform
