/*
 * Scales one picture to each listed size and sets the result as every window's icon.
 */
#include "platform/ApplicationIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace platform {

// The sizes listed by the PEMOLA_ICON_SIZES macro.
std::vector<int> ApplicationIconSizes() { return {PEMOLA_ICON_SIZES}; }

bool SetApplicationIcon(const std::string& file) {
  const QImage source(QString::fromStdString(file));
  if (source.isNull()) return false;
  QIcon icon;
  for (const int size : ApplicationIconSizes())
    icon.addPixmap(QPixmap::fromImage(source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  QApplication::setWindowIcon(icon);
  return true;
}

}  // namespace platform
