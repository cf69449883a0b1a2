#include "core/util/uCompetenciaGeral.h"

#include "core/db/QueryBuilder.h"
#include "platform/db/Query.h"

namespace kelpo::core {
namespace {

rtl::TDateTime ultimoDia(int ano, int mes) {
  return rtl::IncDay(rtl::IncMonth(rtl::EncodeDate(ano, mes, 1), 1), -1);
}

}  // namespace

TCompetenciaGeral::TCompetenciaGeral(int AId) {
  setId(AId);
  if (!isDefined()) return;
  TQueryBuilder builder(QStringLiteral("competencias"), QStringLiteral("c"), true);
  builder.setFields(QStringLiteral("c.mes, c.ano"));
  builder.addWhere(QStringLiteral("c.id = :id"));
  builder.setParameter(0, AId, rtl::TFieldType::ftInteger);
  auto q = builder.CreateQuery();
  if (q->IsEmpty()) return;
  const int mes = q->FieldByName(QStringLiteral("mes")).AsInteger();
  const int ano = q->FieldByName(QStringLiteral("ano")).AsInteger();
  setMesAno(uint8_t(mes), uint16_t(ano));
  FDataInicial = rtl::EncodeDate(ano, mes, 1);
  FDataFinal = ultimoDia(ano, mes);
}

TCompetenciaGeral::TCompetenciaGeral(int AAno, int AMes) {
  setId(-1);
  setAno(uint16_t(AAno));
  setMes(uint8_t(AMes <= 0 ? 0 : AMes));
  if (AMes <= 0) {
    FDataInicial = rtl::EncodeDate(AAno, 1, 1);
    FDataFinal = rtl::EncodeDate(AAno, 12, 31);
    return;
  }
  FDataInicial = rtl::EncodeDate(AAno, AMes, 1);
  FDataFinal = ultimoDia(AAno, AMes);
}

}  // namespace kelpo::core
