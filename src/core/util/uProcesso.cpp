#include "core/util/uProcesso.h"

#include "core/db/uConnection.h"
#include "core/util/uCompetenciaFolha.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

namespace kelpo::core {
namespace {

const QString SELECT_PROCESSO = QStringLiteral(
    "select p.*, c.mes, c.ano, g.nome, g.tipoFolha from fp_processos p "
    "left join competencias c on c.id = p.idCompetencia "
    "left join fp_grupos_pagamento g on g.id = p.idGrupoPagamento where ");

bool flag(db::DataSet& ds, const char* campo, const char* valor = "1") {
  const db::Field* f = ds.FindField(QString::fromLatin1(campo));
  return f && f->AsString() == QLatin1String(valor);
}

QString texto(db::DataSet& ds, const char* campo) {
  const db::Field* f = ds.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}

int inteiro(db::DataSet& ds, const char* campo) {
  const db::Field* f = ds.FindField(QString::fromLatin1(campo));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

rtl::TDateTime data(db::DataSet& ds, const char* campo) {
  const db::Field* f = ds.FindField(QString::fromLatin1(campo));
  return f && !f->IsNull() ? f->AsDateTime() : rtl::kNoDate;
}

QString anoMes(int ano, int mes) {
  return QStringLiteral("%1%2").arg(ano).arg(mes, 2, 10, QLatin1Char('0'));
}

}  // namespace

TProcesso::TProcesso(db::DataSet& dataSet) {
  setPropriedades(dataSet);
}

TProcesso::TProcesso(int idProcesso) {
  carregar(QStringLiteral("p.id = :valor"), {}, idProcesso);
}

TProcesso::TProcesso(int idGrupoPagamento, TProcessoGrupoPagamento tipoMovimentacao) {
  QString condicao = QStringLiteral("p.idGrupoPagamento = :valor and p.processo = 'fol'");
  switch (tipoMovimentacao) {
    case TProcessoGrupoPagamento::tmUltimoCalculado:
      condicao += QStringLiteral(" and p.calculado = '1'");
      break;
    case TProcessoGrupoPagamento::tmUltimoAberto:
      condicao += QStringLiteral(" and p.fechado = '0'");
      break;
    case TProcessoGrupoPagamento::tmUltimoFechado:
      condicao += QStringLiteral(" and p.fechado = '1'");
      break;
  }
  carregar(condicao, QStringLiteral(" order by c.ano desc, c.mes desc, p.dataInicio"), idGrupoPagamento);
}

void TProcesso::carregar(const QString& condicao, const QString& ordem, int valor) {
  db::Query q(getConnection());
  q.SetSQL(SELECT_PROCESSO + condicao + ordem);
  q.Parameters().set(QStringLiteral("valor"), valor);
  q.Open();
  setPropriedades(q);
}

void TProcesso::setPropriedades(db::DataSet& ds) {
  if (!ds.Active() || ds.IsEmpty()) throw rtl::Exception(QStringLiteral("Processo inexistente"));
  pId = inteiro(ds, "id");
  pIdCompetencia = inteiro(ds, "idCompetencia");
  pIdGrupoPagamento = inteiro(ds, "idGrupoPagamento");
  pMes = uint8_t(inteiro(ds, "mes"));
  pAno = uint16_t(inteiro(ds, "ano"));
  pInicio = data(ds, "dataInicio");
  pFim = data(ds, "dataFim");
  pDataPagamento = data(ds, "dataPagamento");
  pDataCalculo = data(ds, "dataCalculo");
  pProcesso = texto(ds, "processo");
  pGrupoNome = texto(ds, "nome");
  pFechado = flag(ds, "fechado");
  pRateado = flag(ds, "rateado");
  pRateadoAlterado = flag(ds, "rateado", "2");
  pCalculado = flag(ds, "calculado");
  pAlterado = flag(ds, "alterado");
  pBloqueado = flag(ds, "bloqueado");
  pUltimoProcesso = flag(ds, "processoFinal");
  pComplementoDescricao = texto(ds, "complemento");
  pTipoFolhaComplementar = texto(ds, "tipoFolhaComplementar");
  pCertificado = texto(ds, "certificado");
  pTipoFolha = texto(ds, "tipoFolha");
  pCalcAdt13 = flag(ds, "calcAdt13Fol");
  pRRA = flag(ds, "rra");
  pPagamentoParcial = flag(ds, "pagamentoParcial");
  const db::Field* procPagamento = ds.FindField(QStringLiteral("idProcPagamento"));
  pIdProcPagamento = inteiro(ds, "idProcPagamento");
  pPagamentoParcialOrigem = pPagamentoParcial && (!procPagamento || procPagamento->IsNull());
  const db::Field* perc = ds.FindField(QStringLiteral("percPagamento"));
  pPercPagamentoParcial = perc && !perc->IsNull() ? perc->AsCurrency() : rtl::Currency();
  pApuracaoPontoAutomatica = flag(ds, "indPeriodoPonto");
  pApuracaoPontoInicio = data(ds, "dtInicioPonto");
  pApuracaoPontoFim = data(ds, "dtFimPonto");

  if (pMes < 2) {
    pMesAnt = 12;
    pAnoAnt = uint16_t(pAno - 1);
  } else {
    pMesAnt = uint8_t(pMes - 1);
    pAnoAnt = pAno;
  }
  pProcessoPredominante = pProcesso.left(3);
  pIdCompetenciaPagto = 0;
  if (pDataPagamento > rtl::kNoDate) {
    int ano = 0, mes = 0, dia = 0;
    rtl::DecodeDate(pDataPagamento, ano, mes, dia);
    const db::ResultSet r =
        getConnection().Query(QStringLiteral("select id from competencias where mes = :P0 and ano = :P1"),
                              {{QStringLiteral("P0"), mes}, {QStringLiteral("P1"), ano}});
    if (!r.rows.empty()) pIdCompetenciaPagto = int(r.rows[0][0].toInt64());
  }
}

bool TProcesso::isDissidio() const {
  if (pTipoFolhaComplementar.isEmpty()) return false;
  return QStringLiteral("DS,AA,BB,CC,DD,EE,FF,GG,HH,II").contains(pTipoFolhaComplementar);
}

QString TProcesso::getDescricaoProcesso() const {
  return core::getDescricaoProcesso(pProcesso, pTipoFolha, pComplementoDescricao, pCalcAdt13);
}

QString TProcesso::getMesExtenso() const {
  if (pMes < 1 || pMes > 12) return {};
  QString nome = rtl::FormatSettings().LongMonthNames[size_t(pMes - 1)];
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return nome;
}

QString TProcesso::getAnoMes() const {
  return anoMes(pAno, pMes);
}

QString TProcesso::getAnoMesAnt() const {
  return anoMes(pAnoAnt, pMesAnt);
}

QString getDescricaoProcesso(const QString& codProcesso, const QString& tipoFolha, const QString& complemento,
                             bool calcAdt13) {
  const QString cod = codProcesso.left(3);
  const QString adt13 = calcAdt13 && cod == u"fol" ? QStringLiteral(" + Adt. 13\u00B0 Sal.") : QString();
  QString d;
  if (cod == u"adt")
    d = QStringLiteral("Adiantamento");
  else if (cod == u"sem" || (tipoFolha == u"S" && cod == u"fol"))
    d = QStringLiteral("Folha semanal") + adt13;
  else if (cod == u"qui" || (tipoFolha == u"Q" && cod == u"fol"))
    d = QStringLiteral("Folha quinzenal") + adt13;
  else if (cod == u"fol")
    d = QStringLiteral("Folha mensal") + adt13;
  else if (cod == u"a13")
    d = QStringLiteral("Adiant. de 13\u00B0 Salário");
  else if (cod == u"f13")
    d = QStringLiteral("13\u00B0 Salário");
  else if (cod == u"cfo")
    d = QStringLiteral("Folha complementar");
  else if (cod == u"c13")
    d = QStringLiteral("Complemento 13\u00B0 Salário");
  if (!complemento.isEmpty()) d += QStringLiteral(" (") + complemento + u')';
  return d;
}

void alterarProcesso(int idProcesso, bool forcarBloqueado) {
  db::Connection& c = getConnection();
  const db::Params id{{QStringLiteral("id"), idProcesso}};
  c.Execute(QStringLiteral("update fp_processos set alterado = '1' where calculado = '1' and fechado = '0'") +
                (forcarBloqueado ? QString() : QStringLiteral(" and bloqueado = '0'")) +
                QStringLiteral(" and id = :id"),
            id);
  c.Execute(QStringLiteral("update fp_processos set rateado = '2' where rateado = '1' and calculado = '1' "
                           "and fechado = '0' and bloqueado = '0' and id = :id"),
            id);
}

void alterarProcessoGrupo(int idGrupoPagamento, const QString& processo) {
  db::Connection& c = getConnection();
  db::Params params{{QStringLiteral("grupo"), idGrupoPagamento},
                    {QStringLiteral("competencia"), getCompetenciaFolha()->getId()}};
  QString filtro = QStringLiteral(
      " and calculado = '1' and fechado = '0' and bloqueado = '0' and idGrupoPagamento = :grupo "
      "and idCompetencia = :competencia");
  if (!processo.isEmpty()) {
    filtro += QStringLiteral(" and substr(processo, 1, 3) = :processo");
    params.set(QStringLiteral("processo"), processo);
  }
  c.Execute(QStringLiteral("update fp_processos set alterado = '1' where true") + filtro, params);
  c.Execute(QStringLiteral("update fp_processos set rateado = '2' where rateado = '1'") + filtro, params);
}

}  // namespace kelpo::core
