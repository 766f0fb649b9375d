/*
 * Asks where to save. A handler set through SetHandler answers in place of the dialog. Otherwise
 * Qt's save dialog opens over the active window, starting at the suggested name in the documents
 * folder.
 */
#include "platform/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace platform {
namespace {

std::function<std::optional<std::string>(const SaveFileDialog&)>& handler() {
  static std::function<std::optional<std::string>(const SaveFileDialog&)> fn;
  return fn;
}

}  // namespace

std::optional<std::string> SaveFileDialog::ShowModal() const {
  if (handler()) return handler()(*this);
  // Only a widget application can show the dialog, so without one the answer is the same as a
  // cancel.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString chosen =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(Caption),
                                   QDir(folder).filePath(QString::fromStdString(SuggestedName)),
                                   QString::fromStdString(Filter));
  // Qt gives an empty string when the dialog is cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void SaveFileDialog::SetHandler(std::function<std::optional<std::string>(const SaveFileDialog&)> fn) {
  handler() = std::move(fn);
}

}  // namespace platform
