#include "core/util/FeriadosPeriodo.h"

#include "core/base/Ganchos.h"

namespace kelpo::core {

TFeriadosPeriodo::TFeriadosPeriodo(rtl::TDateTime de, rtl::TDateTime ate)
    : de_(rtl::DateOf(de)), ate_(rtl::DateOf(ate)) {
  const auto gancho = ganchos().obter<TGanchoFeriados>();
  if (gancho && gancho->feriados) feriados_ = gancho->feriados(de_, ate_);
}

bool TFeriadosPeriodo::isFeriado(rtl::TDateTime data, const QString& estado, const QString& codMunicipio,
                                 int idSindicato) const {
  const rtl::TDateTime dia = rtl::DateOf(data);
  if (dia < de_ || dia > ate_) return false;
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(dia, y, m, d);
  for (const TFeriado& f : feriados_) {
    if (f.dia != d || f.mes != m || (f.ano != 0 && f.ano != y)) continue;
    if (!f.estado.isEmpty() && f.estado != estado) continue;
    if (!f.codMunicipio.isEmpty() && f.codMunicipio != codMunicipio) continue;
    if (f.idSindicato != -1 && f.idSindicato != idSindicato) continue;
    return true;
  }
  return false;
}

}  // namespace kelpo::core
