// A competence with explicit first and last dates; a month of a year, or the
// whole year when no month is given.
#pragma once

#include "core/db/uCompetencia.h"

namespace kelpo::core {

class TCompetenciaGeral : public TCompetencia {
 public:
  // Loads month and year of the row of `competencias`; an id without a row leaves them at zero.
  explicit TCompetenciaGeral(int AId);
  // The whole year when AMes is 0 or less; EConvertError for a month above 12.
  TCompetenciaGeral(int AAno, int AMes);

  virtual rtl::TDateTime GetDataInicial() const { return FDataInicial; }
  rtl::TDateTime GetDataFinal() const { return FDataFinal; }

 private:
  rtl::TDateTime FDataInicial;
  rtl::TDateTime FDataFinal;
};

}  // namespace kelpo::core
