#pragma once

#include <chrono>
#include <string>

// Replacing a file so that it is always either the old one or the new one,
// whole, whatever happens during the save: a full disk, a crash, a kill or
// a power loss.
namespace platform {

// Writes bytes to a new file in path's folder, syncs it, gives it a
// temporary name beside path and renames that over path, then syncs the
// folder, so that after a true return the new file survives a power loss.
// Where the filesystem allows, the new file has no name at all until it is
// whole. On any failure (a full disk among them) nothing at path changes and
// no other file is left behind. A regular file at path that this process may
// not both read and write is never replaced. A link to a regular file is
// followed, and the file it names is replaced.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Removes the temporaries a save of path left behind when it was killed
// between naming its file and renaming it: regular files named as
// WriteFileAtomically names them, last changed before the moment given.
void RemoveStaleTemporaries(const std::string& path, std::chrono::system_clock::time_point before);

}  // namespace platform
