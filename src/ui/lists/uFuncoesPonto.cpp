#include "ui/lists/uFuncoesPonto.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"

namespace kelpo::ui {

TPeriodoPonto::TPeriodoPonto(const db::DataSet& consulta)
    : id(consulta.FieldByName(QStringLiteral("id")).AsInteger()),
      idGrupo(consulta.FieldByName(QStringLiteral("idGrupoBatimento")).AsInteger()),
      nomeGrupo(consulta.FieldByName(QStringLiteral("nome")).AsString()),
      dataInicio(consulta.FieldByName(QStringLiteral("dataInicio")).AsDateTime()),
      dataFim(consulta.FieldByName(QStringLiteral("dataFim")).AsDateTime()),
      idCompetenciaFolha(consulta.FieldByName(QStringLiteral("idCompetenciaFolha")).AsInteger()) {}

QString TPeriodoPonto::getDescricaoPeriodo() const {
  return nomeGrupo + QStringLiteral(": ") + rtl::FormatDateTime(u"dd/mm/yyyy", dataInicio) +
         QStringLiteral(" à ") + rtl::FormatDateTime(u"dd/mm/yyyy", dataFim);
}

}  // namespace kelpo::ui
