// Builds an interpreter on a formula text the way every caller does: a
// carriage return appended, tokens loaded, the text parsed.
#pragma once

#include "formula/language/Evaluate.h"
#include "formula/language/Lexico.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"

#include <memory>

namespace kelpo::formula::test {

struct Compiled {
  TLexico lexer;
  std::unique_ptr<TEvaluate> evaluator;

  explicit Compiled(const QString& text, TFormulaType resultType = ftUndefined, bool parse = true)
      : lexer(text + u'\r'), evaluator(std::make_unique<TEvaluate>(lexer, resultType)) {
    if (parse) this->parse();
  }
  void parse() {
    TSemantico semantic(*evaluator);
    TSintatico().parse(lexer, semantic);
  }
  rtl::Variant run() { return evaluator->evaluate(); }
};

}  // namespace kelpo::formula::test
