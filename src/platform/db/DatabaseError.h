// A failure reported by the database, carrying its class so that callers
// test what happened instead of matching the server's text.
#pragma once

#include "platform/rtl/Exception.h"

namespace kelpo::db {

class EDatabaseError : public rtl::Exception {
 public:
  enum class Kind {
    Other,
    Connection,           // cannot connect, or the connection was lost
    UniqueViolation,      // 23505
    ForeignKeyViolation,  // 23503
    NotNullViolation,     // 23502
    CheckViolation,       // 23514
    NumericOverflow,      // 22003
    ValueTooLong,         // 22001
    LockNotAvailable,     // 55P03
    Syntax,               // 42601 and the other 42xxx errors of a statement's text
    Application,          // raised by stored code with an application code (-20000 to -20999)
    Usage,                // misuse of the layer itself (unknown parameter, post without key, ...)
  };

  EDatabaseError(QString message, Kind kind, QString sqlState = {}, int applicationCode = 0)
      : Exception(std::move(message)),
        kind_(kind),
        sqlState_(std::move(sqlState)),
        applicationCode_(applicationCode) {}

  Kind kind() const { return kind_; }
  const QString& sqlState() const { return sqlState_; }
  // The application error code (-20081), or 0 when the error carries none.
  int applicationCode() const { return applicationCode_; }

  bool isUniqueViolation() const { return kind_ == Kind::UniqueViolation; }
  bool isForeignKeyViolation() const { return kind_ == Kind::ForeignKeyViolation; }

 private:
  Kind kind_;
  QString sqlState_;
  int applicationCode_;
};

}  // namespace kelpo::db
