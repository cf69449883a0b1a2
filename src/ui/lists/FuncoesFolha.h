// States a payroll process or time period is asked in; the process queries
// themselves are in ui/folha and ui/ponto.
#pragma once

namespace kelpo::ui {

// States a process query keeps; none set: every process.
enum TEstadoProcesso : unsigned {
  pAberto = 1,  // neither closed nor locked
  pFechado = 2,
  pCalculado = 4,  // payroll: calculated; time: processed (pProcessado)
  pBloqueado = 8,
};
inline constexpr unsigned pProcessado = pCalculado;

}  // namespace kelpo::ui
