/*
 * Wraps one Qt SQL SQLite connection. Each SqlDatabase registers a connection under its own name
 * and keeps it for its life. The result of the open and of each Exec is recorded in Impl's last
 * code and text. The destructor lets go of its handle before removing the connection.
 */
#include "platform/SqlDatabase.h"

#include <QSqlQuery>

#include "platform/SqlDatabaseImpl.h"

namespace platform {

SqlDatabase::SqlDatabase(const std::string& path, int busyTimeoutMs) : impl(std::make_unique<Impl>()) {
  // Qt knows connections by name: this one's place in memory is unique
  // among those open.
  impl->name = QStringLiteral("pemola-sql-%1").arg(reinterpret_cast<quintptr>(impl.get()));
  impl->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), impl->name);
  // Without the QSQLITE driver the handle is invalid. The -1 marks a failure that is not SQLite's,
  // and IsOpen stays false, so Exec fails.
  if (!impl->db.isValid()) {
    impl->lastCode = -1;
    impl->lastText = "no SQLite driver for Qt SQL";
    return;
  }
  impl->db.setDatabaseName(QString::fromStdString(path));
  impl->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
  if (!impl->db.open()) impl->Note(impl->db.lastError());
}

SqlDatabase::~SqlDatabase() {
  impl->db.close();
  // Qt removes a connection cleanly only when no QSqlDatabase still refers to it, so the member is
  // reset first.
  impl->db = QSqlDatabase();
  QSqlDatabase::removeDatabase(impl->name);
}

bool SqlDatabase::IsOpen() const { return impl->db.isOpen(); }

bool SqlDatabase::Exec(const std::string& sql) {
  if (!IsOpen()) return false;
  QSqlQuery query(impl->db);
  const bool done = query.exec(QString::fromStdString(sql));
  // Success is noted too, with an empty error, so the last code always describes this statement.
  impl->Note(done ? QSqlError() : query.lastError());
  return done;
}

void SqlDatabase::RollBack() {
  if (!IsOpen()) return;
  QSqlQuery query(impl->db);
  query.exec(QStringLiteral("ROLLBACK"));
}

int SqlDatabase::LastErrorCode() const { return impl->lastCode; }

std::string SqlDatabase::LastErrorText() const { return impl->lastText; }

}  // namespace platform
