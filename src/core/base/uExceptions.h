// The system's own exception family. Every failure that stops an operation
// raises one of these (or a database error, passed on unchanged).
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <exception>

namespace kelpo::core {

class EBaseException : public rtl::Exception {
 public:
  explicit EBaseException(const QString& msg) : Exception(msg) {}
  // `error` is the failure that caused this one; its message is kept apart so
  // that logs can show what the platform said.
  EBaseException(const QString& msg, const std::exception* error);
  const QString& OriginalMessage() const { return fOriginalMessage; }

 private:
  QString fOriginalMessage;
};

class EKelpoException : public EBaseException {
 public:
  using EBaseException::EBaseException;
};

// Connecting or switching the schema failed; in the web API, no connection
// could be made for the request.
class EConnectionException : public EKelpoException {
 public:
  using EKelpoException::EKelpoException;
};

// A structure declaration of the data dictionary is inconsistent.
class EDBStructureException : public EKelpoException {
 public:
  using EKelpoException::EKelpoException;
};

class EArgumentoInvalido : public EKelpoException {
 public:
  using EKelpoException::EKelpoException;
};

// A payroll process code for which no calculation exists.
class EProcessoInvalido : public EKelpoException {
 public:
  using EKelpoException::EKelpoException;
};

// The message of any exception as the user reads it.
QString exceptionMessage(const std::exception& error);

}  // namespace kelpo::core
