// A payroll process as the process lists carry it, built from the current
// row of a process query.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

class TProcesso {
 public:
  explicit TProcesso(const db::DataSet& consulta);
  int id = 0;
  QString processo;  // "fol", "adt", ...
  QString tipoFolhaComplementar;
  int idGrupoPagamento = 0;
  QString nomeGrupo;
  rtl::TDateTime dataInicio;
  rtl::TDateTime dataFim;
  rtl::TDateTime dataPagamento;
  // The description of the process code ("Folha mensal"); the code itself
  // when it is not a known process.
  QString getDescricaoProcesso() const;
};

// "dd/mm/yyyy", or the two-digit day alone when `inicio` falls in the month
// and year of `fim`.
QString textoInicio(rtl::TDateTime inicio, rtl::TDateTime fim);
// The short month name, "/", the four-digit year.
QString mesPagamento(rtl::TDateTime data);

}  // namespace kelpo::ui
