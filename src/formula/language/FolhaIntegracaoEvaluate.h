// The context of integration formulas: accounting and financial postings
// and movement imports.
#pragma once

#include "formula/language/GeralEvaluate.h"
#include "platform/rtl/Currency.h"

namespace kelpo::formula {

class TFolhaIntegracaoEvaluate : public TGeralEvaluate {
 public:
  TFolhaIntegracaoEvaluate(TLexico& tokens, TFormulaType resultType);

  void setValor(rtl::Currency valor);
  void setCodCentroCusto(const QString& codigo);
  void setCodHieraquia(const QString& codigo);
  void setIdPrestacaoServico(int id);
  void setEvento(db::DataSet* dataSet);

 protected:
  TFolhaIntegracaoEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;

 private:
  TObjectSupport* evento_ = nullptr;
};

}  // namespace kelpo::formula
