// The context of every formula of a user-defined file layout: the general
// context plus the object `dados` (the current row of the table a record
// reads or fills) and the texts of the current line and of the current field.
#pragma once

#include "formula/language/GeralEvaluate.h"

#include <map>

namespace kelpo::formula {

class TLayoutEvaluate : public TGeralEvaluate {
 public:
  TLayoutEvaluate(TLexico& tokens, TFormulaType resultType);

  // A table the dictionary does not declare binds none.
  void setTable(const QString& tabela);
  void setDataset(db::DataSet* dataSet);
  void setRegistroAtual(const QString& registroAtual);
  void setValorAtual(const QString& valorAtual);

 protected:
  TLayoutEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;

 private:
  TObjectSupport* objectTabela = nullptr;
  TVariable* registroAtual = nullptr;
  TVariable* valorAtual = nullptr;
};

// The field formulas of an export: one parsed context per pair of formula
// text and record table, shared by every line. Analysis errors of a formula
// reach the caller.
class TContextosLayout {
 public:
  TLayoutEvaluate& obter(const QString& formula, const QString& tabela);
  int quantidade() const { return int(contextos_.size()); }

 private:
  std::map<QString, std::unique_ptr<TLayoutEvaluate>> contextos_;
};

}  // namespace kelpo::formula
