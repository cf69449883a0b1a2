// Terminations, movements and lengths of service stored differently by
// older versions.
#include "core/update/TCorrecoesRescisao.h"

#include "core/base/Ganchos.h"
#include "core/update/CorrecoesComuns.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

// Days a person's movements that do not count as service take out up to
// `horizonte` (open ones run to `limite`), one day added once to the sum.
QString diasExcluidos(const QString& pessoa, const QString& limite) {
  return uR"((select coalesce(sum(coalesce(m.dataFinal::date, %2) - m.dataInicial::date) + 1, 0)
   from pessoas_movimentacoes m join tabela_movimentacoes t on t.codigo = m.codMovimentacao
  where m.idPessoa = %1 and t.contaTempoServico = '0'))"_s.arg(pessoa, limite);
}

}  // namespace

void TCorrecoesRescisao::ajustarDataPagamentoRescisao(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"rescisoes.dataPagamento"_s, u"rescisoes.avisoPrevioTrabalhado"_s})) return;
  conexao.Execute(
      u"update rescisoes set dataPagamento = dataRescisao + interval '2 day' "
      "where dataPagamento is null and avisoPrevioTrabalhado in ('1', '2')"_s,
      db::Params{});
  conexao.Execute(
      u"update rescisoes set dataPagamento = dataRescisao + interval '10 day' "
      "where dataPagamento is null and avisoPrevioTrabalhado = '0'"_s,
      db::Params{});
}

void TCorrecoesRescisao::AtualizarAvisoPrevioDispensa(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"rescisoes_aviso.iniciativa"_s, u"rescisoes_aviso.avisoPrevio"_s},
             u"update rescisoes_aviso set avisoPrevio = 'D' where iniciativa = 'C' and avisoPrevio = 'I'"_s,
             db::Params{});
}

void TCorrecoesRescisao::AtualizarCampoCausaRescisao(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"rescisoes.causa"_s}, u"update rescisoes set causa = '90' where causa = '99'"_s,
             db::Params{});
}

void TCorrecoesRescisao::ajustarDataRescisaoVazia(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas.dataRescisao"_s, u"pessoas_movimentacoes"_s,
                         u"tabela_movimentacoes.caracteristica"_s}))
    return;
  // The latest termination movement of a person wins: by start, then by id.
  conexao.Execute(
      uR"(
update pessoas pe set dataRescisao = u.dataInicial
  from (select distinct on (m.idPessoa) m.idPessoa, m.dataInicial
          from pessoas_movimentacoes m join tabela_movimentacoes t on t.codigo = m.codMovimentacao
         where t.caracteristica in ('R', 'T')
         order by m.idPessoa, m.dataInicial desc, m.id desc) u
 where pe.id = u.idPessoa and pe.dataRescisao is null)"_s,
      db::Params{});
}

void TCorrecoesRescisao::AjustarTextoDemissaoEmpregadorTra(db::Connection& conexao, IProgressoAnalise*) {
  const auto padrao = ganchos().obter<TTextoDemissaoEmpregadorTrabalhado>();
  if (!padrao || !padrao->texto || !existem(conexao, {u"custom_textos"_s})) return;
  const QString texto = padrao->texto();
  const db::ResultSet r =
      conexao.Query(u"select id, valor from custom_textos where modulo = :modulo order by id limit 1"_s,
                    {{u"modulo"_s, u"avisopreviodemissaoempregadortrabalhado"_s}});
  if (r.rows.empty() || r.rows[0][1].toString() == texto) return;
  conexao.Execute(u"update custom_textos set valor = :valor where id = :id"_s,
                  {{u"valor"_s, texto}, {u"id"_s, r.rows[0][0]}});
}

void TCorrecoesRescisao::CorrigirTempoServicoColaboradores(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao,
               {u"pessoas.tempoServico"_s, u"pessoas_movimentacoes"_s,
                u"tabela_movimentacoes.contaTempoServico"_s, u"fp_processos.bloqueado"_s, u"competencias"_s}))
    return;
  // Snapshots of 2015 whose run of the month is blocked.
  if (existem(conexao, {u"hist_pessoas.tempoServico"_s, u"hist_pessoas.hist_ano"_s,
                        u"hist_pessoas.idGrupoPagamento"_s}))
    conexao.Execute(
        uR"(
update hist_pessoas h set tempoServico = s.calculado
  from (select h2.id, h2.hist_ano, h2.hist_mes,
               (coalesce(h2.dataRescisao, p.dataFim)::date - h2.dataAdmissao::date + 1)
               - %1 as calculado
          from hist_pessoas h2
          join competencias k on k.ano = h2.hist_ano and k.mes = h2.hist_mes
          join fp_processos p on p.idCompetencia = k.id and p.idGrupoPagamento = h2.idGrupoPagamento
           and p.bloqueado = '1'
         where h2.hist_ano = 2015 and h2.dataAdmissao::date <= coalesce(h2.dataRescisao, p.dataFim)::date) s
 where h.id = s.id and h.hist_ano = s.hist_ano and h.hist_mes = s.hist_mes and s.calculado < h.tempoServico)"_s
            .arg(diasExcluidos(u"h2.id"_s,
                               u"least(coalesce(h2.dataRescisao, p.dataFim)::date, p.dataFim::date)"_s)),
        db::Params{});
  conexao.Execute(
      uR"(
update pessoas pe set tempoServico = s.calculado
  from (select x.id, (x.e - x.dataAdmissao::date + 1) - %1 as calculado
          from (select pe2.id, pe2.dataAdmissao,
                       coalesce(pe2.dataRescisao::date, f.fim) as e, f.fim
                  from pessoas pe2
                  left join lateral (select max(p.dataFim)::date as fim from fp_processos p
                                      where p.idGrupoPagamento = pe2.idGrupoPagamento and p.fechado = '1') f on true) x
         where x.dataAdmissao::date <= x.e) s
 where pe.id = s.id and s.calculado < pe.tempoServico)"_s.arg(
          diasExcluidos(u"x.id"_s, u"least(x.e, coalesce(x.fim, x.e))"_s)),
      db::Params{});
  // Days of service in each month, within the month's run of the person's
  // payment group; each excluded movement is clipped to the run's period.
  if (!existem(conexao, {u"pessoas_info_competencia.tempoServMesAtual"_s, u"hist_pessoas.hist_processo"_s,
                         u"hist_pessoas.idGrupoPagamento"_s}))
    return;
  conexao.Execute(
      uR"(
update pessoas_info_competencia i set tempoServMesAtual = greatest(s.dias, 0)
  from (select distinct on (h.id, h.hist_ano, h.hist_mes) h.id, h.hist_ano, h.hist_mes,
               (least(coalesce(h.dataRescisao::date, p.dataFim::date), p.dataFim::date)
                - greatest(h.dataAdmissao::date, p.dataInicio::date) + 1)
               - coalesce((select sum(greatest(least(coalesce(m.dataFinal::date,
                                                              least(coalesce(h.dataRescisao::date, p.dataFim::date),
                                                                    p.dataFim::date)), p.dataFim::date)
                                             - greatest(m.dataInicial::date, p.dataInicio::date) + 1, 0))
                             from pessoas_movimentacoes m join tabela_movimentacoes t on t.codigo = m.codMovimentacao
                            where m.idPessoa = h.id and t.contaTempoServico = '0'
                              and m.dataInicial::date <= p.dataFim::date
                              and coalesce(m.dataFinal::date, p.dataFim::date) >= p.dataInicio::date), 0) as dias
          from hist_pessoas h
          join competencias k on k.ano = h.hist_ano and k.mes = h.hist_mes
          join fp_processos p on p.idCompetencia = k.id and p.idGrupoPagamento = h.idGrupoPagamento
         where h.hist_processo = 'fol' and h.dataAdmissao::date <= coalesce(h.dataRescisao, p.dataFim)::date
         order by h.id, h.hist_ano, h.hist_mes, (p.processo = 'fol') desc, p.id) s
 where i.idPessoa = s.id and i.ano = s.hist_ano and i.mes = s.hist_mes)"_s,
      db::Params{});
}

void TCorrecoesRescisao::atualizarDataRescisaoColaboradores(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas_movimentacoes.dataFinal"_s, u"tabela_movimentacoes.caracteristica"_s}))
    return;
  // Touching the rows makes the movement trigger set the person's termination date again.
  conexao.Execute(
      u"update pessoas_movimentacoes m set dataInicial = dataInicial where dataFinal is null and "
      "exists (select 1 from tabela_movimentacoes t where t.codigo = m.codMovimentacao "
      "and t.caracteristica = 'R')"_s,
      db::Params{});
  executarSe(conexao, {u"hist_pessoas.dataRescisao"_s, u"hist_pessoas.hist_ano"_s},
             u"update hist_pessoas h set dataRescisao = pe.dataRescisao from pessoas pe where pe.id = h.id "
             "and h.hist_ano in (2013, 2014) and h.dataRescisao is null and pe.dataRescisao is not null "
             "and to_char(pe.dataRescisao, 'YYYYMM') <= lpad(h.hist_ano::text, 4, '0') || "
             "lpad(h.hist_mes::text, 2, '0')"_s,
             db::Params{});
}

void TCorrecoesRescisao::definirIdMovimentacaoOrigem(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"pessoas_movimentacoes.idMovimentacaoOrigem"_s, u"tabela_movimentacoes.codSefip"_s},
             uR"(
update pessoas_movimentacoes m set idMovimentacaoOrigem = (
  select max(o.id) from pessoas_movimentacoes o join tabela_movimentacoes t on t.codigo = o.codMovimentacao
   where o.idPessoa = m.idPessoa and o.dataInicial < m.dataInicial and t.codSefip in ('P3', 'P1', 'O3', 'O1'))
 where m.idMovimentacaoOrigem is null
   and exists (select 1 from tabela_movimentacoes t where t.codigo = m.codMovimentacao
                  and t.codSefip in ('P2', 'O2')))"_s,
             db::Params{});
}

void TCorrecoesRescisao::atualizarMovimentacaoESocial(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"tabela_movimentacoes.codESocial"_s},
      u"update tabela_movimentacoes set codESocial = case codigo when '05' then '01' when '06' then '05' "
      "when '09' then '02' when '10' then '06' when '12' then '07' when '13' then '27' when '29' then "
      "'20' when '31' then '10' when '32' then '09' when '34' then '11' else '13' end "
      "where codigo in ('05', '06', '09', '10', '12', '13', '29', '31', '32', '34', '35')"_s,
      db::Params{});
}

void TCorrecoesRescisao::movimentacoesImpRegistroEmpregados(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"tabela_movimentacoes.impRegistroEmpregado"_s},
             u"update tabela_movimentacoes set impRegistroEmpregado = '1' where caracteristica = 'A'"_s,
             db::Params{});
}

void TCorrecoesRescisao::ajustarCaracterizacaoSuspensao(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"tabela_movimentacoes.caracSusp_tipoPrazo"_s})) return;
  conexao.Execute(
      u"update tabela_movimentacoes set caracSusp = '1', caracSusp_prazo = 0, caracSusp_tipoPrazo = "
      "'D' where codigo in ('16', '18', '27', '30')"_s,
      db::Params{});
  conexao.Execute(u"update tabela_movimentacoes set caracSusp_prazo = 15 where codigo = '16'"_s,
                  db::Params{});
}

void TCorrecoesRescisao::ajustarCodHomolognetRescisao(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao,
      {u"rescisoes.codHomologNet"_s, u"rescisoes.idPessoasMovimentacoes"_s,
       u"tabela_movimentacoes.codHomologNet"_s},
      u"update rescisoes r set codHomologNet = (select t.codHomologNet from pessoas_movimentacoes m join "
      "tabela_movimentacoes t on t.codigo = m.codMovimentacao where m.id = r.idPessoasMovimentacoes)"_s,
      db::Params{});
}

void TCorrecoesRescisao::ajustarCodigoSaqueReformaTrabalhista(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"rescisoes.codigoSaque"_s, u"rescisoes.versao"_s},
             u"update rescisoes set codigoSaque = '07X' where codigoSaque = '07' and versao < 1"_s,
             db::Params{});
}

void TCorrecoesRescisao::preencherDataMolestiaGrave(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"beneficiarios.dataMolestiaGrave"_s, u"pessoas_movimentacoes.molestiaGrave"_s},
             uR"(
update beneficiarios b set dataMolestiaGrave = g.inicio
  from (select pe.cpf, min(m.dataInicial) as inicio from pessoas_movimentacoes m join pessoas pe on pe.id = m.idPessoa
         where m.molestiaGrave = '1' and pe.tipoPessoa in ('T', 'P') group by pe.cpf) g
 where b.cpf = g.cpf and b.dataOcorrencia >= g.inicio)"_s,
             db::Params{});
}

}  // namespace kelpo::core
