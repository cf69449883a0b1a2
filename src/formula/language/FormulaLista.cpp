#include "formula/language/FormulaLista.h"

#include "core/db/FragmentoSql.h"
#include "core/db/QueryBuilder.h"
#include "formula/language/ColaboradorEvaluate.h"
#include "formula/language/FolhaEvaluate.h"
#include "formula/language/FolhaIntegracaoEvaluate.h"
#include "formula/language/PontoEvaluate.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace kelpo::formula {

TClasseFormula classeDaFinalidade(const QString& finalidade) {
  if (finalidade == QLatin1String("IN")) return classeFormula<TFolhaIntegracaoEvaluate>();
  if (finalidade == QLatin1String("CC")) return classeFormula<TColaboradorEvaluate>();
  if (finalidade == QLatin1String("CF")) return classeFormula<TFolhaEvaluate>();
  if (finalidade == QLatin1String("PT")) return classeFormula<TPontoEvaluate>();
  return classeFormula<TGeralEvaluate>();
}

TFormulaType tipoResultado(const QString& tipoRetorno) {
  if (tipoRetorno == QLatin1String("V")) return ftCurrency;
  if (tipoRetorno == QLatin1String("B")) return ftBoolean;
  if (tipoRetorno == QLatin1String("T")) return ftString;
  return ftDateTime;
}

TFormulaLista::TFormulaLista(TClasseFormula classe, const QString& finalidade,
                             const QStringList& tiposRetorno)
    : formulaClass(std::move(classe)) {
  core::TQueryBuilder builder(QStringLiteral("formulas"), QStringLiteral("f"), false);
  builder.setFields(QStringLiteral("f.codigo, f.tipoRetorno, f.formula"));
  builder.addWhere(core::condicaoEmLista(QStringLiteral("f.tipoRetorno"), core::icIn, tiposRetorno));
  if (!finalidade.isEmpty())
    builder.addWhere(QStringLiteral("and f.finalidade = :finalidade"),
                     {{QStringLiteral("finalidade"), finalidade}});
  builder.setOrderBy(QStringLiteral("f.codigo"));
  formulas = builder.CreateQuery();
}

TFormulaLista::TFormulaLista(const QString& codigo) : classePorFinalidade_(true) {
  core::TQueryBuilder builder(QStringLiteral("formulas"), QStringLiteral("f"), false);
  builder.setFields(QStringLiteral("f.codigo, f.tipoRetorno, f.formula, f.finalidade"));
  builder.addWhere(QStringLiteral("f.codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
  formulas = builder.CreateQuery();
}

TFormulaLista::~TFormulaLista() = default;

TEvaluate* TFormulaLista::getFormula(const QString& codigo) {
  const QString chave = codigo.toLower();
  if (const auto it = instancias.find(chave); it != instancias.end()) return it->second.get();
  std::unique_ptr<TEvaluate>& instancia = instancias[chave];
  if (formulas->Locate(QStringLiteral("codigo"), rtl::Variant(codigo), db::loCaseInsensitive)) {
    const TClasseFormula classe =
        classePorFinalidade_
            ? classeDaFinalidade(formulas->FieldByName(QStringLiteral("finalidade")).AsString())
            : formulaClass;
    instancia = construir(formulas->FieldByName(QStringLiteral("formula")).AsString(),
                          formulas->FieldByName(QStringLiteral("tipoRetorno")).AsString(), classe);
  }
  return instancia.get();
}

std::unique_ptr<TEvaluate> TFormulaLista::construir(const QString& texto, const QString& tipoRetorno,
                                                    const TClasseFormula& classe) const {
  try {
    TLexico lexico(texto + u'\r');
    std::unique_ptr<TEvaluate> interpretador = classe(lexico, tipoResultado(tipoRetorno));
    TSemantico semantico(*interpretador);
    TSintatico().parse(lexico, semantico);
    return interpretador;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace kelpo::formula
