#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

struct Translations::Installed {
  QTranslator game;
  QTranslator qt;
};

Translations::Translations(const std::string& folder) : installed(std::make_unique<Installed>()) {
  // Numbers in the locale's digits, never grouped: 1000, as English
  // players have always seen their levels.
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  QLocale::setDefault(locale);
  // Tries each of the locale's languages in the player's order of
  // preference: "de_AT", "de", then the next one.
  if (installed->game.load(locale, "pemola", "_", QString::fromStdString(folder))) {
    QCoreApplication::installTranslator(&installed->game);
    language = QFileInfo(installed->game.filePath()).completeBaseName().mid(int(sizeof "pemola_") - 1).toStdString();
    if (installed->qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&installed->qt);
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&installed->qt);
  QCoreApplication::removeTranslator(&installed->game);
}

std::string Translations::ShippedFolder() { return ":/translations"; }

}  // namespace platform
