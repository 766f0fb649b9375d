#pragma once

#include <memory>
#include <string>

namespace platform {

// The game's translation for the player's language and Qt's own (for the
// standard buttons of dialogs), installed while this object lives. The
// language follows the desktop: LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG; English when none of them names a language the game speaks. A
// translation that writes from right to left turns the application's
// layout around.
class Translations {
 public:
  // folder holds the game's translations (pemola_<language>.qm); Qt's own
  // are found where Qt keeps them. A language named ("ja", "pt_BR") is
  // taken instead of the desktop's.
  explicit Translations(const std::string& folder, const std::string& language = {});
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The language loaded, as "de" or "pt_BR"; empty for English.
  const std::string& Language() const { return language; }

  // The folder the shipped translations are found in at run time.
  static std::string ShippedFolder();

 private:
  struct Installed;
  std::unique_ptr<Installed> installed;
  std::string language;
};

}  // namespace platform
