// Errors found while scanning, parsing or running a formula. The position is
// the 1-based character index in the formula text, -1 when there is none.
#pragma once

#include "core/base/uExceptions.h"

namespace kelpo::formula {

class EAnalysisError : public core::EBaseException {
 public:
  EAnalysisError(const QString& message, int position) : core::EBaseException(message), position_(position) {}
  explicit EAnalysisError(const QString& message) : EAnalysisError(message, -1) {}
  const QString& getMessage() const { return Message(); }
  int getPosition() const { return position_; }

 private:
  int position_;
};

class ELexicalError : public EAnalysisError {
 public:
  using EAnalysisError::EAnalysisError;
};

class ESyntaticError : public EAnalysisError {
 public:
  using EAnalysisError::EAnalysisError;
};

class ESemanticError : public EAnalysisError {
 public:
  using EAnalysisError::EAnalysisError;
};

}  // namespace kelpo::formula
