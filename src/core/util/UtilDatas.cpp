#include "core/util/UtilDatas.h"

#include "core/util/FeriadosPeriodo.h"

#include <QDate>
#include <cmath>

namespace kelpo::core {
namespace {

// 1 Sunday .. 7 Saturday.
int dayOfWeek(rtl::TDateTime d) {
  return rtl::ToQDate(rtl::DateOf(d)).dayOfWeek() % 7 + 1;
}

TFeriadosPeriodo carregarFeriados(rtl::TDateTime referencia) {
  if (std::floor(referencia.dayNumber()) <= 0) referencia = rtl::Now();
  return TFeriadosPeriodo(rtl::IncMonth(referencia, -12), rtl::IncMonth(referencia, 12));
}

}  // namespace

rtl::TDateTime PrimeiroDiaDoMes(rtl::TDateTime dData) {
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(dData, y, m, d);
  return rtl::EncodeDate(y, m, 1) + rtl::TimeOf(dData).dayNumber();
}

rtl::TDateTime UltimoDiaDoMes(rtl::TDateTime dData) {
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(dData, y, m, d);
  return rtl::EncodeDate(y, m, NumeroDiasDoMes(m, y));
}

int NumeroDiasDoMes(int mes, int ano) {
  if (mes < 1 || mes > 12) return 0;
  return QDate(ano, mes, 1).daysInMonth();
}

rtl::TDateTime addMes(rtl::TDateTime data, int nMeses) {
  return rtl::DateOf(rtl::IncMonth(data, nMeses));
}

rtl::TDateTime ProximoDiaUtil(rtl::TDateTime dData) {
  switch (dayOfWeek(dData)) {
    case 7:
      return dData + 2;
    case 1:
      return dData + 1;
    default:
      return dData;
  }
}

rtl::TDateTime PrevioDiaUtil(rtl::TDateTime dData) {
  switch (dayOfWeek(dData)) {
    case 7:
      return dData - 1;
    case 1:
      return dData - 2;
    default:
      return dData;
  }
}

int Idade(rtl::TDateTime nasc) {
  return Idade(rtl::Date(), nasc);
}

int Idade(rtl::TDateTime referencia, rtl::TDateTime nasc) {
  rtl::TDateTime menor = std::min(referencia, nasc), maior = std::max(referencia, nasc);
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  rtl::DecodeDate(menor, y1, m1, d1);
  rtl::DecodeDate(maior, y2, m2, d2);
  int anos = y2 - y1;
  if (m2 < m1 || (m2 == m1 && d2 < d1)) --anos;
  return std::max(anos, 0);
}

double IdadeFracionada(rtl::TDateTime referencia, rtl::TDateTime nasc) {
  return std::max(std::fabs(referencia - nasc) / 365.25, 0.0);
}

rtl::TDateTime ProximoDiaUtilNaoFeriado(rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                        const QString& estado, const QString& codMunicipio, int idSindicato) {
  const TFeriadosPeriodo feriados = carregarFeriados(dataReferencia);
  rtl::TDateTime candidato = ProximoDiaUtil(dataAlvo);
  while (feriados.isFeriado(candidato, estado, codMunicipio, idSindicato))
    candidato = ProximoDiaUtil(candidato + 1);
  return candidato;
}

rtl::TDateTime PrevioDiaUtilNaoFeriado(rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                       const QString& estado, const QString& codMunicipio, int idSindicato) {
  const TFeriadosPeriodo feriados = carregarFeriados(dataReferencia);
  rtl::TDateTime candidato = PrevioDiaUtil(dataAlvo);
  while (feriados.isFeriado(candidato, estado, codMunicipio, idSindicato))
    candidato = PrevioDiaUtil(candidato - 1);
  return candidato;
}

rtl::TDateTime ProximoNDiaUtilNaoFeriado(int nDias, rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                         const QString& estado, const QString& codMunicipio,
                                         int idSindicato) {
  rtl::TDateTime dia = ProximoDiaUtilNaoFeriado(dataAlvo, dataReferencia, estado, codMunicipio, idSindicato);
  for (int i = 1; i < nDias; ++i)
    dia = ProximoDiaUtilNaoFeriado(dia + 1, dataReferencia, estado, codMunicipio, idSindicato);
  return dia;
}

}  // namespace kelpo::core
