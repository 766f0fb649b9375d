#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace platform {
namespace {

// The face for the scripts the game's fonts lack, per language: Noto's,
// with the letter forms each language expects (the same Han character is
// drawn differently in Japanese and in Chinese).
const char* ScriptFace(const std::string& language) {
  static const std::pair<const char*, const char*> faces[] = {{"ar", "Noto Sans Arabic"},
                                                              {"he", "Noto Sans Hebrew"},
                                                              {"ja", "Noto Sans CJK JP"},
                                                              {"zh_CN", "Noto Sans CJK SC"}};
  for (const auto& [code, face] : faces)
    if (language == code) return face;
  return nullptr;
}

bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

struct Translations::Installed {
  QTranslator game;
  QTranslator qt;
  // What this object changed, given back when it goes.
  QLocale locale;
  std::optional<QFont> font;

  // The face goes after the application font's own, so every font the game
  // chooses (platform::ChooseFont) and every dialog falls back to it first.
  void AddScriptFace(const std::string& language) {
    const char* face = ScriptFace(language);
    if (!face || !HasGui()) return;
    font = QGuiApplication::font();
    QFont withFace = *font;
    withFace.setFamilies(withFace.families() << QString::fromLatin1(face));
    QGuiApplication::setFont(withFace);
  }
};

Translations::Translations(const std::string& folder, const std::string& named)
    : installed(std::make_unique<Installed>()) {
  // Numbers in the locale's digits, never grouped: 1000, as English
  // players have always seen their levels.
  QLocale locale = named.empty() ? QLocale() : QLocale(QString::fromStdString(named));
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  installed->locale = QLocale();
  QLocale::setDefault(locale);
  // Tries each of the locale's languages in the player's order of
  // preference: "de_AT", "de", then the next one.
  if (installed->game.load(locale, "pemola", "_", QString::fromStdString(folder))) {
    QCoreApplication::installTranslator(&installed->game);
    language = QFileInfo(installed->game.filePath()).completeBaseName().mid(int(sizeof "pemola_") - 1).toStdString();
    if (installed->qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&installed->qt);
    installed->AddScriptFace(language);
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&installed->qt);
  QCoreApplication::removeTranslator(&installed->game);
  if (installed->font && HasGui()) QGuiApplication::setFont(*installed->font);
  QLocale::setDefault(installed->locale);
}

std::string Translations::ShippedFolder() { return ":/translations"; }

}  // namespace platform
