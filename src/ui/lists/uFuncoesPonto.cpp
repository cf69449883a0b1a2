#include "ui/lists/uFuncoesPonto.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"

#include <cmath>

namespace kelpo::ui {

rtl::TDateTime HHMM(rtl::TDateTime horas, bool incluirData) {
  const double valor = horas.dayNumber();
  const double absoluto = std::fabs(valor);
  const double dias = std::floor(absoluto);
  // Whole minutes of the day; the small margin keeps 07:00 stored as 06:59:59.999... at 07:00.
  const double minutos = std::floor((absoluto - dias) * 1440.0 + 1e-6);
  const double resultado = (incluirData ? dias : 0.0) + minutos / 1440.0;
  return rtl::TDateTime(valor < 0 ? -resultado : resultado);
}

TPeriodoPonto::TPeriodoPonto(const db::DataSet& consulta)
    : id(consulta.FieldByName(QStringLiteral("id")).AsInteger()),
      idGrupo(consulta.FieldByName(QStringLiteral("idGrupo")).AsInteger()),
      nomeGrupo(consulta.FieldByName(QStringLiteral("nome")).AsString()),
      dataInicio(consulta.FieldByName(QStringLiteral("dataInicio")).AsDateTime()),
      dataFim(consulta.FieldByName(QStringLiteral("dataFim")).AsDateTime()),
      idCompetenciaFolha(consulta.FieldByName(QStringLiteral("idCompetenciaFolha")).AsInteger()) {}

QString TPeriodoPonto::getDescricaoPeriodo() const {
  return nomeGrupo + QStringLiteral(": ") + rtl::FormatDateTime(u"dd/mm/yyyy", dataInicio) +
         QStringLiteral(" à ") + rtl::FormatDateTime(u"dd/mm/yyyy", dataFim);
}

}  // namespace kelpo::ui
