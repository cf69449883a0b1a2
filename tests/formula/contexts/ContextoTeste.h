// A context of class T built on a formula text the way callers build it: a
// carriage return appended, names declared, the text parsed.
#pragma once

#include "formula/language/FormulaValue.h"
#include "formula/language/Lexico.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"

#include <memory>

namespace kelpo::formula::test {

template <class T>
struct Contexto {
  TLexico lexer;
  std::unique_ptr<T> ctx;

  explicit Contexto(const QString& text, TFormulaType resultType = ftUndefined)
      : lexer(text + u'\r'), ctx(std::make_unique<T>(lexer, resultType)) {
    TSemantico semantic(*ctx);
    TSintatico().parse(lexer, semantic);
  }
  T* operator->() { return ctx.get(); }
  rtl::Variant run() { return ctx->evaluate(); }
  // Runs in validation mode, as the formula screens check a text.
  rtl::Variant validar() {
    ctx->setDebug(true);
    return ctx->evaluate();
  }
};

}  // namespace kelpo::formula::test
