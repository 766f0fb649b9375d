/*
 * Gives the translated sentence shown to the player for each Kind of notice. Damaged is the only
 * kind that fills in a value: keptAs, the file name without its folder, is put in place of %1.
 */
#include "store/HistoryNotice.h"

#include "platform/Translation.h"

std::string HistoryNotice::Text() const {
  switch (kind) {
    case Kind::Damaged:
      return platform::WithArgs(
          platform::Translate("HistoryNotice",
                              "Your game history could not be read, so a new one has been started. The old file "
                              "was kept as \"%1\"."),
          {keptAs});
    // CannotWrite, InUse and DiskFull each say that play goes on, and InUse and DiskFull also say
    // that the games are added later.
    case Kind::CannotWrite:
      return platform::Translate("HistoryNotice",
                                 "Your game history cannot be saved in its folder, so the games you play now may "
                                 "not be kept. Your game goes on as usual.");
    case Kind::InUse:
      return platform::Translate("HistoryNotice",
                                 "Your game history is in use by another program. Your games will be added to it "
                                 "once it is free.");
    case Kind::DiskFull:
      return platform::Translate("HistoryNotice",
                                 "Your disk is full, so your last game could not be added to your history yet. It "
                                 "will be added once there is room.");
    case Kind::Newer:
      return platform::Translate("HistoryNotice",
                                 "Your game history was made by a newer version of Pemola, so this version leaves "
                                 "it as it is.");
  }
  // A Kind value outside the enumeration falls out of the switch and gives an empty text.
  return {};
}
