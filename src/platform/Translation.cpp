#include "platform/Translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

namespace platform {

std::string Translate(const char* context, const char* text, const char* comment, int n) {
  return QCoreApplication::translate(context, text, comment, n).toStdString();
}

std::string WithArgs(const std::string& text, std::initializer_list<std::string> values) {
  QString result = QString::fromStdString(text);
  for (const std::string& value : values) result = result.arg(QString::fromStdString(value));
  return result.toStdString();
}

bool RightToLeft() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

namespace {

QLocale ungrouped() {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

std::string LocalNumber(long long value) { return ungrouped().toString(value).toStdString(); }

std::string LocalNumber(double value, int decimals) { return ungrouped().toString(value, 'f', decimals).toStdString(); }

}  // namespace platform
