// Failures that end a web-API request. Each class fixes the HTTP status, its
// short title and the standard explanation the answer carries; the message
// says what went wrong in this case.
#pragma once

#include "core/base/uExceptions.h"

namespace kelpo::core {

class EBrennResponseException : public EBaseException {
 public:
  using EBaseException::EBaseException;
  void SetStatusCode(int value) { fStatusCode = value; }
  void SetStatusTitle(const QString& value) { fStatusTitle = value; }
  void SetStatusMessage(const QString& value) { fStatusMessage = value; }
  int StatusCode() const { return fStatusCode; }
  const QString& StatusTitle() const { return fStatusTitle; }
  const QString& StatusMessage() const { return fStatusMessage; }

 private:
  int fStatusCode = 500;
  QString fStatusTitle;
  QString fStatusMessage;
};

class EInvalidRequestException : public EBrennResponseException {
 public:
  explicit EInvalidRequestException(const QString& msg, const std::exception* error = nullptr);
};

class EInvalidTokenException : public EBrennResponseException {
 public:
  explicit EInvalidTokenException(const QString& msg, const std::exception* error = nullptr);
};

class EConflictRequestException : public EBrennResponseException {
 public:
  explicit EConflictRequestException(const QString& msg, const std::exception* error = nullptr);
};

// The message is `msg`, followed by ": " and the cause's trimmed message when
// a cause is given.
class EGeneralException : public EBrennResponseException {
 public:
  explicit EGeneralException(const QString& msg, const std::exception* error = nullptr);
};

}  // namespace kelpo::core
