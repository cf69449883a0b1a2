// The checks the parser runs at six points of the grammar, against the
// interpreter the formula will run in.
#pragma once

#include "formula/language/Token.h"

namespace kelpo::formula {

class TEvaluate;

class TSemantico {
 public:
  explicit TSemantico(TEvaluate& evaluate) : evaluate_(evaluate) {}
  // `token` is the identifier or date literal just before the action point.
  void executeAction(int action, const TToken& token);

 private:
  TEvaluate& evaluate_;
};

}  // namespace kelpo::formula
