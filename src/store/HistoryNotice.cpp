#include "store/HistoryNotice.h"

std::string HistoryNotice::Text() const {
  switch (kind) {
    case Kind::Damaged:
      return "Your game history could not be read, so a new one has been started. The old file was kept as \"" +
             keptAs + "\".";
    case Kind::CannotWrite:
      return "Your game history cannot be saved in its folder, so the games you play now may not be kept. "
             "Your game goes on as usual.";
    case Kind::InUse:
      return "Your game history is in use by another program. Your games will be added to it once it is free.";
    case Kind::DiskFull:
      return "Your disk is full, so your last game could not be added to your history yet. "
             "It will be added once there is room.";
    case Kind::Newer:
      return "Your game history was made by a newer version of Pemola, so this version leaves it as it is.";
  }
  return {};
}
