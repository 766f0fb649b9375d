#pragma once

// The inside of an SqlDatabase, shared with its statements only.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "platform/SqlDatabase.h"

namespace platform {

struct SqlDatabase::Impl {
  QString name;
  QSqlDatabase db;
  int lastCode = 0;
  std::string lastText;

  void Note(const QSqlError& error) {
    if (error.type() == QSqlError::NoError) {
      lastCode = 0;
      lastText.clear();
      return;
    }
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    // Extended codes carry the primary code in their low byte.
    lastCode = isNumber ? (code & 0xFF) : -1;
    lastText = error.text().toStdString();
  }
};

}  // namespace platform
