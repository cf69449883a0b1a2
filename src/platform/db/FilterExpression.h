// The filter texts code writes for client-side filters:
//   (tipo = 'V') or (id >= 3)     nome like 'Jo%'     data >= #01/02/2024#
//   [Valor Bruto] <> 1,5          not (obs is null)
// Field names ignore case and may be [bracketed]; strings escape ' as '';
// numbers take a decimal point or comma. A comparison with a null value is
// false. Never build a filter text from user input: use a predicate.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kelpo::db {

class FilterExpression {
 public:
  // EDatabaseError (Kind::Usage) when the text is malformed.
  static std::shared_ptr<FilterExpression> parse(const QString& text);
  ~FilterExpression();

  // Resolves field names to positions in a row; `indexOf` raises for an unknown name.
  void bind(const std::function<int(const QString&)>& indexOf);
  bool evaluate(const std::vector<rtl::Variant>& row) const;

  struct Node;

 private:
  explicit FilterExpression(std::unique_ptr<Node> root);
  std::unique_ptr<Node> root_;
};

}  // namespace kelpo::db
