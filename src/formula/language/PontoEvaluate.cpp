#include "formula/language/PontoEvaluate.h"

namespace kelpo::formula {

using rtl::Variant;

TPontoEvaluate::TPontoEvaluate(TLexico& tokens, TFormulaType resultType)
    : TPontoEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TPontoEvaluate::TPontoEvaluate(TFormulaType resultType, DeferLoad)
    : TGeralEvaluate(resultType, DeferLoad{}) {}

void TPontoEvaluate::loadDefs() {
  TGeralEvaluate::loadDefs();
  const char* nomes[7] = {"segunda", "terca", "quarta", "quinta", "sexta", "sabado", "domingo"};
  for (int i = 0; i < 7; ++i)
    dias_[i] = &addVariable(QString::fromLatin1(nomes[i]), ftBoolean, Variant(false));
  addVariable(QStringLiteral("codEscala"), ftString, Variant(QString()));
}

void TPontoEvaluate::setCodEscala(const QString& codigo) {
  getVariable(QStringLiteral("codescala"))->value = Variant(codigo);
}

void TPontoEvaluate::setDiaSemana(rtl::TDateTime data) {
  const int isoDia = rtl::ToQDate(data).dayOfWeek();  // 1 = Monday
  for (int i = 0; i < 7; ++i) dias_[i]->value = Variant(i + 1 == isoDia);
}

}  // namespace kelpo::formula
