#include "platform/Translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

namespace platform {

std::string Translate(const char* context, const char* text, const char* comment, int n) {
  return QCoreApplication::translate(context, text, comment, n).toStdString();
}

bool RightToLeft() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

std::string LocalNumber(long long value) { return QLocale().toString(value).toStdString(); }

std::string LocalNumber(double value, int decimals) {
  return QLocale().toString(value, 'f', decimals).toStdString();
}

}  // namespace platform
