/*
 * Turns a requested font into a QFont based on the application font, keeping that font's script
 * faces as fallbacks, and builds one key from a font and a text.
 */
#include "platform/FontChoice.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr const char* kRounded = "Arial Rounded MT Bold";
constexpr const char* kRoundedStandIn = "Comfortaa";

bool HasRounded() {
  static const bool has = QFontDatabase::hasFamily(kRounded);
  return has;
}

// The faces after the application font's first: those the player's
// language needs for its script (platform::Translations adds them).
QStringList ScriptFaces() { return QGuiApplication::font().families().mid(1); }

}  // namespace

QFont ChooseFont(const Font& font) {
  QFont chosen = QGuiApplication::font();
  if (font.name == kRounded) {
    chosen.setFamilies(QStringList{HasRounded() ? kRounded : kRoundedStandIn} + ScriptFaces());
    if (!HasRounded()) chosen.setWeight(QFont::Bold);
  } else if (!font.name.empty() && font.name != "System") {
    chosen.setFamilies(QStringList{QString::fromStdString(font.name)} + ScriptFaces());
  }
  if (font.bold) chosen.setWeight(QFont::Bold);
  // Size is in pixels, rounded: 11.6 gives 12, and anything under 0.5 gives 1.
  chosen.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size))));
  return chosen;
}

std::string FontTextKey(const Font& font, const std::string& text) {
  // The NUL separates the name from the size.
  return font.name + '\0' + std::to_string(font.size) + (font.bold ? 'b' : 'r') + text;
}

}  // namespace platform
