/*
 * Wraps a forward-only QSqlQuery prepared on the owning database's connection, and reports the
 * outcome of each prepare and run, and each fetch error, to the shared database Impl through Note,
 * so the last error code lives on the database. Bind calls fill the ? marks in order, Run executes
 * and resets that position for the next round, and Next steps through rows until the end or an
 * error.
 */
#include "platform/SqlStatement.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/SqlDatabaseImpl.h"

namespace platform {

struct SqlStatement::Impl {
  // Holds a reference to the database's Impl, so the database must outlive its statements.
  explicit Impl(SqlDatabase::Impl& owner) : owner(owner), query(owner.db) {}
  SqlDatabase::Impl& owner;
  QSqlQuery query;
  bool prepared = false;
  // Set when the database was closed at construction, prepare failed, or the last Run or Next hit
  // an error; Next returns false while it is set.
  bool failed = false;
  // Position of the next Bind; Run puts it back to 0 so the following round binds from the first ?
  // mark again.
  int nextValue = 0;
};

SqlStatement::SqlStatement(SqlDatabase& database, const std::string& sql)
    : impl(std::make_unique<Impl>(*database.impl)) {
  if (!database.IsOpen()) {
    impl->failed = true;
    return;
  }
  // Set before prepare so the result holds only the current row.
  impl->query.setForwardOnly(true);
  impl->prepared = impl->query.prepare(QString::fromStdString(sql));
  impl->failed = !impl->prepared;
  impl->owner.Note(impl->prepared ? QSqlError() : impl->query.lastError());
}

SqlStatement::~SqlStatement() = default;

bool SqlStatement::IsPrepared() const { return impl->prepared; }

SqlStatement& SqlStatement::Bind(int64_t value) {
  impl->query.bindValue(impl->nextValue++, QVariant::fromValue<qlonglong>(value));
  return *this;
}

SqlStatement& SqlStatement::Bind(std::string_view text) {
  impl->query.bindValue(impl->nextValue++, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return *this;
}

SqlStatement& SqlStatement::BindNull() {
  impl->query.bindValue(impl->nextValue++, QVariant());
  return *this;
}

bool SqlStatement::Run() {
  // Reset before the prepared check, so binds made on an unprepared statement do not shift the
  // next round.
  impl->nextValue = 0;
  if (!impl->prepared) return false;
  impl->failed = !impl->query.exec();
  impl->owner.Note(impl->failed ? impl->query.lastError() : QSqlError());
  return !impl->failed;
}

bool SqlStatement::Next() {
  if (!impl->prepared || impl->failed) return false;
  if (impl->query.next()) return true;
  const QSqlError error = impl->query.lastError();
  // query.next returns false both at the end and on an error; an empty lastError marks the end and
  // leaves the database's last code untouched.
  impl->failed = error.type() != QSqlError::NoError;
  if (impl->failed) impl->owner.Note(error);
  return false;
}

bool SqlStatement::Failed() const { return impl->failed; }

int64_t SqlStatement::Integer(int column) const { return impl->query.value(column).toLongLong(); }

double SqlStatement::Real(int column) const { return impl->query.value(column).toDouble(); }

std::string SqlStatement::Text(int column) const { return impl->query.value(column).toString().toStdString(); }

bool SqlStatement::IsNull(int column) const { return impl->query.isNull(column); }

void SqlStatement::Finish() { impl->query.finish(); }

}  // namespace platform
