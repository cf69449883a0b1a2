#include "core/util/FeriadosPeriodo.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::core {
namespace {

QString chave(rtl::TDateTime data) {
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(data, y, m, d);
  return QStringLiteral("%1%2%3")
      .arg(y, 4, 10, QLatin1Char('0'))
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(d, 2, 10, QLatin1Char('0'));
}

int ano(rtl::TDateTime data) {
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(data, y, m, d);
  return y;
}

}  // namespace

TFeriadosPeriodo::TFeriadosPeriodo(rtl::TDateTime dataInicio, rtl::TDateTime dataFim)
    : fDataInicio(rtl::DateOf(dataInicio)), fDataFim(rtl::DateOf(dataFim)) {
  const int anoInicio = ano(fDataInicio), anoFim = ano(fDataFim);
  const db::ResultSet r = getConnection().Query(
      QStringLiteral("select id, nome, dia, mes, ano, codMunicipio, uf, idSindicato from tabela_feriados"
                     " where ano is null or ( ano >= :P0 and ano <= :P1 ) order by mes, dia"),
      {{"P0", anoInicio}, {"P1", anoFim}});
  for (const db::Row& l : r.rows) {
    TFeriado f;
    f.idFeriado = int(l[0].toInt64());
    f.nomeFeriado = l[1].toString();
    f.codMunicipio = l[5].toString().trimmed();
    f.uf = l[6].toString().trimmed();
    f.idSindicato = l[7].isNull() ? -1 : int(l[7].toInt64());
    const int dia = int(l[2].toInt64()), mes = int(l[3].toInt64());
    if (!l[4].isNull()) {
      // A holiday of a given year counts wherever it falls in that year.
      if (rtl::TryEncodeDate(int(l[4].toInt64()), mes, dia, f.data)) adicionar(f);
      continue;
    }
    for (int a = anoInicio; a <= anoFim; ++a) {
      // 29 February of a common year, or a wrong day, is skipped.
      if (!rtl::TryEncodeDate(a, mes, dia, f.data)) continue;
      if (f.data >= fDataInicio && f.data <= fDataFim) adicionar(f);
    }
  }
}

void TFeriadosPeriodo::adicionar(TFeriado feriado) {
  feriados_[chave(feriado.data)].push_back(std::move(feriado));
}

bool TFeriadosPeriodo::isFeriado(rtl::TDateTime data, const QString& uf, const QString& codMunicipio,
                                 const TFeriado** feriado) const {
  return isFeriado(data, uf, codMunicipio, -1, feriado);
}

bool TFeriadosPeriodo::isFeriado(rtl::TDateTime data, const QString& uf, const QString& codMunicipio,
                                 int idSindicato, const TFeriado** feriado) const {
  const auto it = feriados_.find(chave(rtl::DateOf(data)));
  if (it == feriados_.end()) return false;
  for (const TFeriado& f : it->second) {
    if (!f.uf.isEmpty() && f.uf != uf) continue;
    if (!f.codMunicipio.isEmpty() && f.codMunicipio != codMunicipio) continue;
    if (f.idSindicato != -1 && f.idSindicato != idSindicato) continue;
    if (feriado) *feriado = &f;
    return true;
  }
  return false;
}

}  // namespace kelpo::core
