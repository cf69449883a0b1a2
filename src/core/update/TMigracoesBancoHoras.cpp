#include "core/update/TMigracoesBancoHoras.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;

// The time package, when this database has it.
bool pacotePonto(db::Connection& conexao, const char* rotina) {
  return correcoes::haLinhas(
      conexao,
      u"select 1 from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = p.pronamespace where "
      "n.nspname = 'pck_kelpo_ponto' and p.proname = lower(:r)"_s,
      {{u"r"_s, QString::fromLatin1(rotina)}});
}

}  // namespace

void TMigracoesBancoHoras::atualizarEventoEntradaBH(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"pt_bh_movimentacoes"},
      u"update pt_bh_movimentacoes set eventoEntrada = evento where coalesce(trim(eventoEntrada), '') = "
      "'' and evento is not null"_s);
  executarSe(
      conexao, {"pt_bh_movimentacoes"},
      u"update pt_bh_movimentacoes set coeficienteSaida = coeficiente where coalesce(coeficienteSaida, "
      "0) = 0 and coeficiente is not null"_s);
}

void TMigracoesBancoHoras::atualizarEnvioFaltasAutomatico(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"pt_bancosHoras"},
             u"update pt_bancosHoras set bh_enviar_atrasos_auto = bh_enviar_faltas_auto where "
             "bh_enviar_atrasos_auto is distinct from bh_enviar_faltas_auto"_s);
}

void TMigracoesBancoHoras::corrigirPagamentosNovos(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_bh_movimentacoes", "fp_processos"})) return;
  if (!correcoes::haLinhas(conexao,
                           u"select 1 from pt_bh_movimentacoes where idProcessoPagto is not null and "
                           "dataPagamento is null limit 1"_s))
    return;
  conexao.Execute(
      uR"(
update pt_bh_movimentacoes m
   set dataPagamento = coalesce((select max(o.dataPagamento) from pt_bh_movimentacoes o
                                  where o.idProcessoPagto = m.idProcessoPagto),
                                (select p.dataFim from fp_processos p where p.id = m.idProcessoPagto))
 where m.idProcessoPagto is not null and m.dataPagamento is null)"_s,
      db::Params{});
}

void TMigracoesBancoHoras::ajustarPagamentosAntigos(db::Connection& conexao) {
  if (!pacotePonto(conexao, "ajustarPagamentosAntigos")) return;
  // Its failures are collected, not shown.
  correcoes::tentar(conexao, [&] { conexao.Query(u"select pck_kelpo_ponto.ajustarPagamentosAntigos()"_s); });
}

void TMigracoesBancoHoras::atualizarPagamentosAntigos(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"pt_bh_movimentacoes"},
             u"update pt_bh_movimentacoes set qtdHorasPagas = 0, dataPagamento = null where dataPagamento is "
             "not null and coalesce(qtdHorasPagas, 0) <> 0 and idProcessoPagto is null"_s);
  ajustarPagamentosAntigos(conexao);
}

void TMigracoesBancoHoras::doRecompensarBH(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"pt_bh_movimentacoes"}) || !pacotePonto(conexao, "compensarBH")) return;
  const db::ResultSet pares = conexao.Query(
      u"select distinct idPessoa, idBancoHoras from pt_bh_movimentacoes where idBancoHoras is not null order "
      "by 1, 2"_s);
  for (const db::Row& p : pares.rows)
    conexao.Query(u"select pck_kelpo_ponto.compensarBH(:pessoa, :banco)"_s,
                  {{u"pessoa"_s, p[0]}, {u"banco"_s, p[1]}});
}

void TMigracoesBancoHoras::recompensarBancoHoras(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) {
    progresso->setTitulo(u"Recompensando banco de horas"_s);
    progresso->setSubTitulo(u"Este processo pode demorar alguns minutos. Aguarde..."_s);
  }
  doRecompensarBH(conexao);
}

int TMigracoesBancoHoras::doCompatibilizarSaldosBancosFechados(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"pt_bh_movimentacoes", "pt_bancosHoras"}) ||
      !pacotePonto(conexao, "centesimalToMinute"))
    return 0;
  // The open balance of each (closed bank, person) up to its last movement,
  // in whole minutes; a settlement dated that day brings it to zero, so a
  // second run finds nothing to settle.
  return int(
      conexao.Execute(uR"(
with pares as (
  select m.idBancoHoras, m.idPessoa, max(m.dataBanco) as dataFim
    from pt_bh_movimentacoes m join pt_bancosHoras b on b.id = m.idBancoHoras
   where b.status = 'F'
   group by m.idBancoHoras, m.idPessoa),
saldos as (
  select p.idBancoHoras, p.idPessoa, p.dataFim,
         (select coalesce(sum(pck_kelpo_ponto.centesimalToMinute(coalesce(m.qtdHoras, 0))), 0)
                 - coalesce(sum(pck_kelpo_ponto.centesimalToMinute(coalesce(m.qtdHorasPagas, 0))), 0)
            from pt_bh_movimentacoes m
           where m.idPessoa = p.idPessoa and m.idBancoHoras = p.idBancoHoras and m.dataCompensacao is null
             and m.dataBanco <= p.dataFim) as saldo
    from pares p)
insert into pt_bh_movimentacoes (dataBanco, idPessoa, qtdHoras, qtdHorasReais, qtdHorasSaida, coeficiente,
                                 coeficienteSaida, tipoMovimentacao, dataValidade, evento, eventoEntrada,
                                 tipoDia, inclusaoManual, idBancoHoras, acertoSaldo)
select s.dataFim::date, s.idPessoa, -s.saldo / 60.0, -s.saldo / 60.0, -s.saldo / 60.0, 1, 1,
       case when s.saldo > 0 then 'D' else 'C' end,
       case when upper(trim(b.bh_limitePeriodo_tipo)) = 'M'
            then b.dataFim::date + make_interval(months => coalesce(b.bh_limitePeriodo_num, 0)::int)
            else b.dataFim::date + coalesce(b.bh_limitePeriodo_num, 0) end::date,
       case when s.saldo > 0 then b.bh_eventoDebito else b.bh_eventoCredito end,
       case when s.saldo > 0 then b.bh_eventoDebito else b.bh_eventoCredito end,
       'N', '0', s.idBancoHoras, '1'
  from saldos s join pt_bancosHoras b on b.id = s.idBancoHoras
 where s.saldo <> 0
 order by s.dataFim, s.idBancoHoras, s.idPessoa)"_s,
                      db::Params{}));
}

void TMigracoesBancoHoras::compatibilizarSaldosBancosFechados(db::Connection& conexao,
                                                              IProgressoAnalise* progresso) {
  if (progresso) {
    progresso->setTitulo(u"Otimizando banco de horas"_s);
    progresso->setSubTitulo(u"Este processo pode demorar vários minutos. Aguarde..."_s);
  }
  doCompatibilizarSaldosBancosFechados(conexao);
}

}  // namespace kelpo::core
