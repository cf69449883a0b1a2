// Ready-to-run formulas by code for a long operation: the stored formulas
// are read once, and each code is parsed the first time it is asked for;
// later requests return the same interpreter. A code that is missing or
// does not parse stays absent for the cache's whole life.
#pragma once

#include "formula/language/Evaluate.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace kelpo::formula {

// Makes the interpreter of one context class on a formula's tokens.
using TClasseFormula = std::function<std::unique_ptr<TEvaluate>(TLexico& tokens, TFormulaType resultType)>;

template <class T>
TClasseFormula classeFormula() {
  return [](TLexico& tokens, TFormulaType resultType) { return std::make_unique<T>(tokens, resultType); };
}

// The context class of a purpose: "IN", "CC", "CF", "PT", anything else general use.
TClasseFormula classeDaFinalidade(const QString& finalidade);
// The result type of a return-type letter: "V" money, "B" logical, "T" text, any other date.
TFormulaType tipoResultado(const QString& tipoRetorno);

class TFormulaLista {
 public:
  // The formulas of the given return-type letters (and purpose, when not
  // empty), every one made of `formulaClass`.
  TFormulaLista(TClasseFormula formulaClass, const QString& finalidade, const QStringList& tiposRetorno);
  // The one formula of that code, made of the class its purpose selects.
  explicit TFormulaLista(const QString& codigo);
  ~TFormulaLista();
  TFormulaLista(const TFormulaLista&) = delete;
  TFormulaLista& operator=(const TFormulaLista&) = delete;

  // Never raises for the formula's own errors: such a formula is null.
  TEvaluate* getFormula(const QString& codigo);

 private:
  std::unique_ptr<TEvaluate> construir(const QString& texto, const QString& tipoRetorno,
                                       const TClasseFormula& classe) const;

  std::unique_ptr<db::DataSet> formulas;
  std::map<QString, std::unique_ptr<TEvaluate>> instancias;  // by lower-case code; null: absent
  TClasseFormula formulaClass;
  bool classePorFinalidade_ = false;
};

}  // namespace kelpo::formula
