/*
 * Thin wrappers over Qt's translation lookup, layout direction and locale number formatting, plus
 * a one-pass substitution of numbered placeholders.
 */
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <vector>

namespace platform {

std::string Translate(const char* context, const char* text, const char* comment, int n) {
  return QCoreApplication::translate(context, text, comment, n).toStdString();
}

// One pass, so a value that itself holds "%2" (a player's name) is never
// read as a placeholder.
std::string WithArgs(const std::string& text, std::initializer_list<std::string> values) {
  const std::vector<std::string> given(values);
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Computed before the digit check; for a character that is not a digit it means nothing, and
    // the check on the next line skips it.
    const size_t index = static_cast<size_t>(next - '1');
    // With values {"Ann"}, "%1 has %2" gives "Ann has %2": a mark with no value stays as written,
    // and so does a trailing '%'.
    if (text[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
      result += given[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

bool RightToLeft() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

namespace {

QLocale ungrouped() {
  QLocale locale;
  // Built on each call from the current default locale, so a default set later is followed.
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

std::string LocalNumber(long long value) { return ungrouped().toString(value).toStdString(); }

std::string LocalNumber(double value, int decimals) { return ungrouped().toString(value, 'f', decimals).toStdString(); }

}  // namespace platform
