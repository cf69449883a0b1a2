// Expressions of report components and visibility rules: literals ('text',
// 12, 1.5, true, false, null), names (a field "pipeline.field" or "field",
// or a parameter), + - * /, comparisons (= <> < <= > >=), and, or, not,
// parentheses and calls of registered script functions. Parsed once per
// render; evaluating never changes the expression, so a parsed expression
// may be shared by the renders of one thread.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <functional>
#include <memory>

namespace kelpo::report {

class Expression {
 public:
  using Resolver = std::function<rtl::Variant(const QString& name)>;

  // EReportError on a syntax error or a call of an unknown function.
  explicit Expression(const QString& text);
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  const QString& text() const { return text_; }
  rtl::Variant evaluate(const Resolver& resolve) const;

  struct Node;

 private:
  QString text_;
  std::unique_ptr<Node> root_;
};

// Truth of a value as visibility rules read it: null and empty text are
// false, numbers are true unless zero, "T"/"true"/"1" texts are true.
bool isTrue(const rtl::Variant& value);

}  // namespace kelpo::report
