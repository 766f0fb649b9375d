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
  bool directionSet = false;

  // The player's languages in their order of preference ("de-AT", "de",
  // then the next): the first that is English, or that the game has a
  // translation for, which is installed. Its name ("de", "pt_BR"; empty
  // for English), or nothing when no language of the list is spoken.
  std::optional<std::string> LoadFirstSpoken(const QStringList& languages, const std::string& folder) {
    for (QString wanted : languages) {
      wanted.replace('-', '_');
      if (wanted == "en" || wanted.startsWith("en_")) return std::string();
      if (!game.load("pemola_" + wanted, QString::fromStdString(folder))) continue;
      QCoreApplication::installTranslator(&game);
      return QFileInfo(game.filePath()).completeBaseName().mid(int(sizeof "pemola_") - 1).toStdString();
    }
    return std::nullopt;
  }

  // The layout direction of the language spoken, whether or not Qt's own
  // translation (which would also say it) is installed.
  void SetDirection(Qt::LayoutDirection direction) {
    if (!HasGui()) return;
    QGuiApplication::setLayoutDirection(direction);
    directionSet = true;
  }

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
  installed->locale = QLocale();
  const QLocale desktop = named.empty() ? QLocale() : QLocale(QString::fromStdString(named));
  const std::optional<std::string> chosen = installed->LoadFirstSpoken(desktop.uiLanguages(), folder);
  if (chosen) language = *chosen;
  // Numbers in the locale's digits, never grouped: 1000, as English players
  // have always seen their levels. A desktop in a language the game does
  // not speak shows English, numbers and dates included.
  QLocale numbers = desktop;
  if (!chosen && desktop.language() != QLocale::English && desktop.language() != QLocale::C)
    numbers = QLocale(QLocale::English, QLocale::UnitedStates);
  numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
  QLocale::setDefault(numbers);
  if (language.empty()) return;
  const QLocale spoken(QString::fromStdString(language));
  if (installed->qt.load(spoken, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&installed->qt);
  installed->AddScriptFace(language);
  installed->SetDirection(spoken.textDirection());
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&installed->qt);
  QCoreApplication::removeTranslator(&installed->game);
  if (installed->font && HasGui()) QGuiApplication::setFont(*installed->font);
  if (installed->directionSet && HasGui()) QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
  QLocale::setDefault(installed->locale);
}

std::string Translations::ShippedFolder() { return ":/translations"; }

}  // namespace platform
