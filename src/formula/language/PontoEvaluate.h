// The context of time-keeping formulas: the weekday and the work schedule.
#pragma once

#include "formula/language/GeralEvaluate.h"
#include "platform/rtl/DateTime.h"

namespace kelpo::formula {

class TPontoEvaluate : public TGeralEvaluate {
 public:
  TPontoEvaluate(TLexico& tokens, TFormulaType resultType);

  void setCodEscala(const QString& codigo);
  // Only the variable of the date's weekday is true.
  void setDiaSemana(rtl::TDateTime data);

 protected:
  TPontoEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;

 private:
  TVariable* dias_[7] = {};  // Monday first
};

}  // namespace kelpo::formula
