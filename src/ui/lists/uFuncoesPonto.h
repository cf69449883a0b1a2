// The time-keeping helpers the pick lists need: a working day of a schedule
// as date-times, and time periods read from a period query.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/ponto/uFuncoesPonto.h"

#include <QString>
#include <array>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

// One working day of a schedule: entry and exit of the day and of up to four
// periods (horarios[0] and [1] the first period, and so on).
struct THorarioTrabalho {
  int id = 0;
  rtl::TDateTime entrada;
  rtl::TDateTime saida;
  rtl::TDateTime ch_diaria;
  std::array<rtl::TDateTime, 8> horarios{};
};

using ponto::HHMM;

// A time period of one clock group, from the current row of a period query.
class TPeriodoPonto {
 public:
  explicit TPeriodoPonto(const db::DataSet& consulta);
  int id = 0;
  int idGrupo = 0;
  QString nomeGrupo;
  rtl::TDateTime dataInicio;
  rtl::TDateTime dataFim;
  int idCompetenciaFolha = 0;
  // "<clock group>: <start> à <end>"
  QString getDescricaoPeriodo() const;
};

}  // namespace kelpo::ui
