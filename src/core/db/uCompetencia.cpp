#include "core/db/uCompetencia.h"

#include "core/db/uConnection.h"
#include "core/history/uTabelasHistoricas.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/FormatSettings.h"

namespace kelpo::core {

void TCompetencia::setId(int value) {
  if (value != id) fHistoricoConsultado = false;
  id = value;
}

void TCompetencia::setMes(uint8_t value) {
  if (value != mes) fHistoricoConsultado = false;
  mes = value;
}

void TCompetencia::setAno(uint16_t value) {
  if (value != ano) fHistoricoConsultado = false;
  ano = value;
}

void TCompetencia::setMesAno(uint8_t m, uint16_t a) {
  setMes(m);
  setAno(a);
}

QString TCompetencia::getAnoMes() const {
  return QStringLiteral("%1%2").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

QString TCompetencia::getAnoMesAnterior() const {
  int m = mes - 1, a = ano;
  if (m < 1) {
    m = 12;
    --a;
  }
  return QStringLiteral("%1%2").arg(a, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

rtl::TDateTime TCompetencia::getDataInicial() const {
  return rtl::EncodeDate(ano, mes, 1);
}

rtl::TDateTime TCompetencia::getDataFinal() const {
  const rtl::TDateTime ultimoDia = rtl::IncDay(rtl::IncMonth(getDataInicial(), 1), -1);
  return ultimoDia + rtl::EncodeTime(23, 59, 59, 999).dayNumber();
}

QString TCompetencia::getDescricao() const {
  if (mes == 0 || mes > 12) return QStringLiteral("indefinida");
  QString nome = rtl::FormatSettings().LongMonthNames[size_t(mes - 1)];
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return QStringLiteral("%1/%2").arg(nome).arg(ano);
}

bool TCompetencia::isCompetenciaAtual(db::Connection*) {
  return false;
}

bool TCompetencia::hasDadosHistoricos(const QStringList* processos, db::Connection* conexao) {
  if (fHistoricoConsultado) return fDadosHistoricos;
  std::vector<rtl::Variant> codigos;
  if (processos)
    for (const QString& p : *processos) codigos.emplace_back(p);
  else
    codigos.emplace_back(QStringLiteral("fol"));
  db::Params params;
  params.setArray(QStringLiteral("processos"), codigos);
  params.set(QStringLiteral("ano"), int(ano));
  params.set(QStringLiteral("mes"), int(mes));
  db::Connection& c = conexao ? *conexao : getConnection();
  const db::ResultSet r =
      c.Query(QStringLiteral("select count(*) qtd from %1 where hist_processo = any(:processos) "
                             "and hist_ano = :ano and hist_mes = :mes")
                  .arg(db::quoteName(primeiraTabelaHistorica())),
              params);
  fDadosHistoricos = r.rows.at(0).at(0).toInt64() > 0;
  fHistoricoConsultado = true;
  return fDadosHistoricos;
}

}  // namespace kelpo::core
