#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>

namespace kelpo::test {

db::ConnectionParams testConnectionParams(const QString& schema) {
  db::ConnectionParams p;
  p.schema = schema;
  p.programName = QStringLiteral("kelpo-tests");
  return p;
}

QString queryText(db::Connection& connection, const QString& sql) {
  QStringList out;
  for (const db::Row& row : connection.Query(sql).rows) {
    QStringList fields;
    for (const rtl::Variant& v : row) fields << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    out << fields.join(',');
  }
  return out.join('|');
}

ScratchSchema::ScratchSchema() {
  static std::atomic<int> counter{0};
  name_ = QStringLiteral("t_%1_%2_%3")
              .arg(QCoreApplication::applicationPid())
              .arg(counter++)
              .arg(QRandomGenerator::global()->bounded(1'000'000));
  {
    db::Connection admin(testConnectionParams());
    admin.Execute(QStringLiteral("create schema %1").arg(name_));
  }
  connection_ = std::make_unique<db::Connection>(testConnectionParams(name_));
}

ScratchSchema::~ScratchSchema() {
  connection_.reset();
  try {
    db::Connection admin(testConnectionParams());
    admin.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(name_));
  } catch (...) {
    // The cluster is thrown away after the run; a leftover schema harms nothing.
  }
}

}  // namespace kelpo::test
