// Root of every exception the program raises, in place of the run-time
// library's Exception: a message, as the user reads it.
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace kelpo::rtl {

class Exception : public std::exception {
 public:
  explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
  const QString& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  QString message_;
  std::string utf8_;
};

// A value that cannot be converted to the type asked for ("abc" as a number,
// a date out of range, a null as a number where the caller forbids it).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Arithmetic that has no result (division by zero, overflow of Currency).
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace kelpo::rtl
