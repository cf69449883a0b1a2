// Database access for tests: the throwaway cluster that scripts/test starts
// (reached through the PG* environment variables).
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <memory>

namespace kelpo::test {

// The rows of a query as one text: fields joined by ",", rows by "|", null
// written "<null>"; a whole result compares in one assertion.
QString queryText(db::Connection& connection, const QString& sql);

// Parameters of the test cluster, with `schema` first in the search path.
db::ConnectionParams testConnectionParams(const QString& schema = {});

// A schema of its own for one test, created empty and dropped with its
// contents when the object goes; its connection has it first in the path.
class ScratchSchema {
 public:
  ScratchSchema();
  ~ScratchSchema();
  ScratchSchema(const ScratchSchema&) = delete;
  ScratchSchema& operator=(const ScratchSchema&) = delete;

  const QString& name() const { return name_; }
  db::Connection& connection() { return *connection_; }
  db::ConnectionParams params() const { return testConnectionParams(name_); }

 private:
  QString name_;
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace kelpo::test
