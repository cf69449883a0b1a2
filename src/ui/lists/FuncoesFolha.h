// The process queries the process lists read: payroll processes of a
// competence and time periods of a time-keeping competence.
#pragma once

#include <QStringList>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::ui {

// States a process query keeps; none set: every process.
enum TEstadoProcesso : unsigned {
  pAberto = 1,  // neither closed nor locked
  pFechado = 2,
  pCalculado = 4,  // payroll: calculated; time: processed (pProcessado)
  pBloqueado = 8,
};
inline constexpr unsigned pProcessado = pCalculado;

// Payroll processes of competence `idCompetencia` (the current payroll
// competence when below 1; no row when none is set) with their competence's
// month and year, the payment group's name and kind, `ordem` and
// `dataReferencia`; `idGrupo` -1 for every payment group; `processos`, when
// not empty, the process codes kept (first three letters). With
// `lTratarMesAnoPagamento` and not `DARFPISSelecionado`, the processes paid
// in the competence's month are taken instead.
std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QStringList& processos,
                                             int idCompetencia, bool lTratarMesAnoPagamento,
                                             bool DARFPISSelecionado);

// Time periods of time-keeping competence `idCompetencia` (the current one
// when below 1), with the clock group's name and the payroll competence's
// month and year (mesFol, anoFol).
std::unique_ptr<db::Query> consultaPeriodos(unsigned estado, int idGrupo, int idCompetencia);

}  // namespace kelpo::ui
