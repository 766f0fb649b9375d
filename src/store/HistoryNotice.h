#pragma once

#include <string>

// What the player is told, once, when the history cannot be kept as it
// should. Play goes on in every case; the preferences are never touched.
struct HistoryNotice {
  enum class Kind {
    // The file could not be read; it was moved aside (keptAs) and a new one started.
    Damaged,
    // The file or its folder cannot be written; games of this run may not be kept.
    CannotWrite,
    // Another program holds the file; games wait and are written when it lets go.
    InUse,
    // The disk is full; the game waits and is written once there is room.
    DiskFull,
    // The file comes from a newer version of the game and is left as it is.
    Newer,
  };
  Kind kind = Kind::Damaged;
  // The name the damaged file was kept under, without its folder.
  std::string keptAs;

  // The message shown to the player, in plain English.
  std::string Text() const;
};
