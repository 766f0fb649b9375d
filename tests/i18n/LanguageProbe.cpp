// Prints the language the game's translations chose from the environment,
// and the level title, menu entry and Qt button text as the player would
// read them: for tests/i18n/language_choice.py.
#include <QGuiApplication>
#include <cstdio>

#include "platform/Translation.h"
#include "platform/Translations.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const platform::Translations translations(platform::Translations::ShippedFolder());
  const std::string title = platform::WithArgs(platform::Translate("HeaderBar", "Level %1"), {platform::LocalNumber(12)});
  std::printf("language=%s\ntitle=%s\nquit=%s\nqt=%s\nrtl=%d\n",
              translations.Language().empty() ? "en" : translations.Language().c_str(), title.c_str(),
              platform::Translate("MenuBar1", "&Quit", "Game menu").c_str(),
              platform::Translate("QPlatformTheme", "Cancel").c_str(), platform::RightToLeft() ? 1 : 0);
  return 0;
}
