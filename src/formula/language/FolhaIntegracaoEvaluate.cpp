#include "formula/language/FolhaIntegracaoEvaluate.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"

namespace kelpo::formula {

using rtl::Variant;

TFolhaIntegracaoEvaluate::TFolhaIntegracaoEvaluate(TLexico& tokens, TFormulaType resultType)
    : TFolhaIntegracaoEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TFolhaIntegracaoEvaluate::TFolhaIntegracaoEvaluate(TFormulaType resultType, DeferLoad)
    : TGeralEvaluate(resultType, DeferLoad{}) {}

void TFolhaIntegracaoEvaluate::loadDefs() {
  TGeralEvaluate::loadDefs();
  addVariable(QStringLiteral("valorinformado"), ftCurrency, Variant(rtl::Currency()));
  addVariable(QStringLiteral("codigocentrocusto"), ftString, Variant(QString()));
  addVariable(QStringLiteral("codigohierarquia"), ftString, Variant(QString()));
  addVariable(QStringLiteral("idPrestacaoServico"), ftInteger, Variant(QString()));
  evento_ = &addObject(QStringLiteral("evento"));
  if (const auto dicionario = core::dicionarioPublicado())
    evento_->table = dicionario->getTabela(QStringLiteral("fp_eventos"));
}

void TFolhaIntegracaoEvaluate::setValor(rtl::Currency valor) {
  getVariable(QStringLiteral("valorinformado"))->value = Variant(valor);
}

void TFolhaIntegracaoEvaluate::setCodCentroCusto(const QString& codigo) {
  getVariable(QStringLiteral("codigocentrocusto"))->value = Variant(codigo);
}

void TFolhaIntegracaoEvaluate::setCodHieraquia(const QString& codigo) {
  getVariable(QStringLiteral("codigohierarquia"))->value = Variant(codigo);
}

void TFolhaIntegracaoEvaluate::setIdPrestacaoServico(int id) {
  getVariable(QStringLiteral("idprestacaoservico"))->value = Variant(id);
}

void TFolhaIntegracaoEvaluate::setEvento(db::DataSet* dataSet) {
  evento_->query = dataSet;
}

}  // namespace kelpo::formula
