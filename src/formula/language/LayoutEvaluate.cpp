#include "formula/language/LayoutEvaluate.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"

namespace kelpo::formula {

using rtl::Variant;

TLayoutEvaluate::TLayoutEvaluate(TLexico& tokens, TFormulaType resultType)
    : TLayoutEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TLayoutEvaluate::TLayoutEvaluate(TFormulaType resultType, DeferLoad)
    : TGeralEvaluate(resultType, DeferLoad{}) {}

void TLayoutEvaluate::loadDefs() {
  TGeralEvaluate::loadDefs();
  objectTabela = &addObject(QStringLiteral("dados"));
  registroAtual = &addVariable(QStringLiteral("registroAtual"), ftString, Variant(QString()));
  valorAtual = &addVariable(QStringLiteral("valorAtual"), ftString, Variant(QString()));
}

void TLayoutEvaluate::setTable(const QString& tabela) {
  const auto dicionario = core::dicionarioPublicado();
  objectTabela->table = dicionario ? dicionario->getTabela(tabela) : nullptr;
}

void TLayoutEvaluate::setDataset(db::DataSet* dataSet) {
  objectTabela->query = dataSet;
}

void TLayoutEvaluate::setRegistroAtual(const QString& texto) {
  registroAtual->value = Variant(texto);
}

void TLayoutEvaluate::setValorAtual(const QString& texto) {
  valorAtual->value = Variant(texto);
}

TLayoutEvaluate& TContextosLayout::obter(const QString& formula, const QString& tabela) {
  std::unique_ptr<TLayoutEvaluate>& contexto = contextos_[formula + QStringLiteral("##") + tabela];
  if (!contexto) {
    TLexico lexico(formula + u'\r');
    auto novo = std::make_unique<TLayoutEvaluate>(lexico, ftString);
    novo->setTable(tabela);
    TSemantico semantico(*novo);
    TSintatico().parse(lexico, semantico);
    contexto = std::move(novo);
  }
  return *contexto;
}

}  // namespace kelpo::formula
