#include "formula/screens/ValidacaoFormula.h"

#include "formula/language/AnalysisError.h"
#include "formula/language/ColaboradorEvaluate.h"
#include "formula/language/FolhaEvaluate.h"
#include "formula/language/FolhaIntegracaoEvaluate.h"
#include "formula/language/PontoEvaluate.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "platform/rtl/Exception.h"

namespace kelpo::formula {

TResultadoValidacao validarFormula(const QString& texto, TFormulaType tipoResultado,
                                   const TClasseFormula& classe) {
  TResultadoValidacao r;
  try {
    TLexico lexico(texto + u'\r');
    std::unique_ptr<TEvaluate> contexto = classe(lexico, tipoResultado);
    contexto->setDebug(true);
    TSemantico semantico(*contexto);
    TSintatico().parse(lexico, semantico);
    contexto->evaluate();
    r.correta = true;
  } catch (const ESemanticError& e) {
    r.posicao = e.getPosition();
    r.mensagem = e.getMessage();
  } catch (const EAnalysisError& e) {  // lexical and syntax errors
    r.posicao = e.getPosition();
  } catch (const rtl::Exception&) {
  }
  return r;
}

TClasseFormula classeValidacaoGeral(const QString& finalidade) {
  if (finalidade.isEmpty() || finalidade == QLatin1String("UG")) return classeFormula<TGeralEvaluate>();
  if (finalidade == QLatin1String("IN")) return classeFormula<TFolhaIntegracaoEvaluate>();
  return classeFormula<TPontoEvaluate>();
}

TClasseFormula classeValidacaoFolha(const QString& finalidade) {
  if (finalidade == QLatin1String("CF")) return classeFormula<TFolhaEvaluate>();
  if (finalidade == QLatin1String("CC")) return classeFormula<TColaboradorEvaluate>();
  if (finalidade == QLatin1String("IN")) return classeFormula<TFolhaIntegracaoEvaluate>();
  return classeFormula<TGeralEvaluate>();
}

QString completarCodigoFormula(const QString& codigo, int tamanho) {
  bool numero = false;
  const qlonglong valor = codigo.trimmed().toLongLong(&numero);
  if (!numero || valor <= 0) return codigo;
  return QString::number(valor).rightJustified(tamanho, u'0');
}

}  // namespace kelpo::formula
