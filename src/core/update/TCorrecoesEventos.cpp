// Corrections of event natures, FGTS events of terminations, net-deduction
// bases and a few payroll parameters of older databases.
#include "core/update/TCorrecoesEventos.h"

#include "core/base/Ganchos.h"
#include "core/update/CorrecoesComuns.h"
#include "core/update/EnvioRegistroESocial.h"
#include "core/update/EventosSistema.h"
#include "platform/db/Connection.h"

#include <utility>
#include <vector>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

}  // namespace

void TCorrecoesEventos::garantirEvento(db::Connection& conexao, const QString& codigo) {
  garantirEventoSistema(conexao, codigo);
}

void TCorrecoesEventos::enviarRubrica(db::Connection& conexao, const QString& evento) {
  enfileirarRegistroESocial(conexao, evento, u"fp_eventos"_s);
}

void TCorrecoesEventos::replicarValidadeCIRF(db::Connection& conexao, const QString& evento) {
  executarSe(conexao, {u"esocial_validadeEventos"_s},
             u"insert into esocial_validadeEventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade, "
             "enviarESocial, eSocial_Status) "
             "select distinct :evento, 'fp_eventos', v.codHierarquia, v.iniValidade, '1', 5 "
             "from esocial_validadeEventos v where v.tabela_kelpo = 'fp_eventos' and v.chave_kelpo = 'CIRF' "
             "and not exists (select 1 from esocial_validadeEventos e where e.tabela_kelpo = 'fp_eventos' "
             "and e.chave_kelpo = :evento and e.codHierarquia = v.codHierarquia "
             "and e.iniValidade = v.iniValidade)"_s,
             {{u"evento"_s, evento}});
}

void TCorrecoesEventos::atualizarTabelaRubricas(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_eventos.codeSocial"_s})) return;
  static const std::vector<std::pair<const char*, const char*>> kPares{
      {"ES1001", "1000"},  {"ES1004", "9001"},  {"ES1006", "1804"},  {"ES1008", "1099"},  {"ES1012", "3513"},
      {"ES1013", "3513"},  {"ES1802", "1803"},  {"ES3502", nullptr}, {"ES3507", "3506"},  {"ES4002", "4001"},
      {"ES4003", "4002"},  {"ES4004", "4003"},  {"ES4005", "4004"},  {"ES4006", "4005"},  {"ES4007", nullptr},
      {"ES4008", nullptr}, {"ES5504", nullptr}, {"ES5506", nullptr}, {"ES5508", nullptr}, {"ES6005", nullptr},
      {"ES6008", nullptr}, {"ES6013", "9215"},  {"ES9001", "9214"},  {"ES9002", "9208"},  {"ES9003", "9290"},
      {"ES9004", "9210"},  {"ES9005", "9209"},  {"ES9201", "7901"},  {"ES9202", "9211"},  {"ES9203", "9211"},
      {"ES9204", "9211"},  {"ES9205", "9211"},  {"ES9206", "9201"},  {"ES9207", "9202"},  {"ES9208", "9203"},
      {"ES9209", "9204"},  {"ES9210", "9205"},  {"ES9211", "9212"},  {"ES9212", "9213"},  {"ES9214", "9213"},
      {"ES9215", "9217"}};
  for (const auto& [antigo, novo] : kPares)
    conexao.Execute(u"update fp_eventos set codeSocial = :novo where codeSocial = :antigo"_s,
                    {{u"novo"_s, novo ? rtl::Variant(QString::fromLatin1(novo)) : rtl::Variant()},
                     {u"antigo"_s, QString::fromLatin1(antigo)}});
  conexao.Execute(
      u"update fp_eventos set codeSocial = substr(codeSocial, 3, 4) where codeSocial like 'ES%'"_s,
      db::Params{});
}

void TCorrecoesEventos::ajusteFGMU_FGMC_FGRI(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_eventos"_s})) return;
  garantirEvento(conexao, u"FGRI"_s);
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s})
    executarSe(conexao, {tabela + u".codeSocialIRRF"_s},
               u"update %1 set codeSocial = '9989', codeSocialIRRF = '79' where codigo in ('FGMU', 'FGMC') "
               "and (codeSocialIRRF <> '79' or codeSocial <> '9989')"_s.arg(tabela),
               db::Params{});
  for (const QString& evento : {u"FGMU"_s, u"FGMC"_s, u"FGRI"_s}) replicarValidadeCIRF(conexao, evento);
  const QStringList rescisao{u"fp_calculado"_s, u"rescisoes.tipoRescisao"_s, u"rescisoes_eventos"_s};
  executarSe(conexao, rescisao,
             u"insert into rescisoes_eventos (idRescisao, evento, origem, referencia, complemento, valor) "
             "select r.id, c.evento, c.origem, c.referencia, c.complemento, c.valor from fp_calculado c "
             "join rescisoes r on r.idPessoa = c.idPessoa and r.idProcesso = c.idProcesso "
             "where c.evento in ('FGMU', 'FGMC') and r.tipoRescisao = 'N' and not exists (select 1 from "
             "rescisoes_eventos e where e.idRescisao = r.id and e.evento = c.evento)"_s,
             db::Params{});
  executarSe(conexao, {u"rescisoes_eventos"_s, u"fp_grrf_informacoes"_s},
             u"insert into rescisoes_eventos (idRescisao, evento, origem, valor) "
             "select g.idRescisao, 'FGRI', 'res', coalesce(sum(e.valor), 0) from fp_grrf_informacoes g "
             "left join rescisoes_eventos e on e.idRescisao = g.idRescisao and e.evento in ('FGNO', 'FG13') "
             "where not exists (select 1 from rescisoes_eventos f where f.idRescisao = g.idRescisao "
             "and f.evento = 'FGRI') group by g.idRescisao"_s,
             db::Params{});
  for (const QString& evento : {u"FGMU"_s, u"FGMC"_s, u"FGRI"_s}) enviarRubrica(conexao, evento);
}

void TCorrecoesEventos::ajusteNotaOrientativa13Salario(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_eventos"_s, u"rescisoes.codigoSaque"_s, u"rescisoes_eventos"_s,
                         u"fp_calculado"_s, u"fp_processos"_s}))
    return;
  garantirEvento(conexao, u"FG3A"_s);
  garantirEvento(conexao, u"FG3C"_s);
  // Terminations of December 2025 with an FGTS withdrawal, each with the
  // 13th-salary run of its own run's competence and the FGTS base of that run.
  const QString bases =
      uR"(
with bases as (
  select r.id as idRescisao, r.idPessoa, d.id as idProcesso13, d.dataPagamento,
         greatest(sum(case when e.tipo = 'D' or (e.tipo in ('I', 'B') and e.subTipo = 'D')
                           then -c.valor else c.valor end), 0) as base
    from rescisoes r
    join fp_processos p on p.id = r.idProcesso
    join fp_processos d on d.idCompetencia = p.idCompetencia and d.processo = 'f13'
    join fp_calculado c on c.idProcesso = d.id and c.idPessoa = r.idPessoa
    join fp_eventos e on e.codigo = c.evento and e.baseFGTS = '12'
   where r.dataRescisao >= date '2025-12-01' and r.dataRescisao < date '2026-01-01'
     and nullif(trim(r.codigoSaque), '') is not null and trim(r.codigoSaque) <> '05'
   group by r.id, r.idPessoa, d.id, d.dataPagamento))"_s;
  // A failure changes nothing: the pair of inserts is whole or absent.
  correcoes::tentar(conexao, [&] {
    conexao.Execute(bases +
                        uR"(
insert into rescisoes_eventos (idRescisao, evento, origem, valor)
select b.idRescisao, 'FG3A', 'f13', b.base from bases b
 where not exists (select 1 from rescisoes_eventos x where x.idRescisao = b.idRescisao and x.evento = 'FG3A'))"_s,
                    db::Params{});
    conexao.Execute(bases +
                        uR"(
insert into fp_calculado (idProcesso, idPessoa, evento, origem, valor, tpProcOrigem, idProcOrigem, dtPagamento)
select b.idProcesso13, b.idPessoa, 'FG3C', 'res', b.base, 'fol', b.idProcesso13, b.dataPagamento from bases b
 where not exists (select 1 from fp_calculado x where x.idProcesso = b.idProcesso13
                      and x.idPessoa = b.idPessoa and x.evento = 'FG3C'))"_s,
                    db::Params{});
  });
}

void TCorrecoesEventos::ajustarDeducaoLiquida(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_calculado"_s, u"variaveis"_s})) return;
  const db::ResultSet marca =
      conexao.Query(u"select valor from variaveis where variavel = 'ajustarDeducaoLiquida'"_s);
  if (!marca.rows.empty() && marca.rows[0][0].toString().trimmed() == u"1"_s) return;
  conexao.Execute(
      u"update fp_calculado l set valor = l.valor + d.valor from fp_calculado d "
      "where d.idProcesso = l.idProcesso and d.idPessoa = l.idPessoa and d.evento = "
      "case l.evento when 'DLNO' then 'DDNO' when 'DLFE' then 'DDFE' else 'DD13' end "
      "and l.evento in ('DLNO', 'DLFE', 'DL13') and d.valor is not null"_s,
      db::Params{});
  conexao.Execute(
      u"insert into variaveis (aplicativo, modulo, rotina, variavel, valor) "
      "values ('Torvik', 'Folha', 'Atualização', 'ajustarDeducaoLiquida', '1')"_s,
      db::Params{});
}

void TCorrecoesEventos::ajusteEventoProvisaoFerias(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"ferias_eventos.provisao"_s, u"fp_grupos_pagamento_eventos"_s},
             u"update ferias_eventos set provisao = '1' where evento in (select evento from "
             "fp_grupos_pagamento_eventos where chave = 'ferias_prov_descontos')"_s,
             db::Params{});
}

void TCorrecoesEventos::ajustarEventosFixo(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"fp_eventos_fixos.ano"_s, u"fp_eventos_fixos.mes"_s},
             u"update fp_eventos_fixos set ano = 2010 where mes is not null and ano is null"_s, db::Params{});
}

void TCorrecoesEventos::AjustarGruposPagamentos(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"fp_grupos_pagamento_eventos"_s},
      u"insert into fp_grupos_pagamento_eventos (idGrupoPagamento, chave, evento) "
      "select distinct on (g.idGrupoPagamento) g.idGrupoPagamento, 'evento_decimoProporcional', g.evento "
      "from fp_grupos_pagamento_eventos g where g.chave = 'evento_decimo' and g.evento is not null "
      "and not exists (select 1 from fp_grupos_pagamento_eventos p where p.idGrupoPagamento = "
      "g.idGrupoPagamento and p.chave = 'evento_decimoProporcional' and p.evento is not null) "
      "order by g.idGrupoPagamento, g.id"_s,
      db::Params{});
}

void TCorrecoesEventos::replicarParametroEventoContribSindicalParaSindicatos(db::Connection& conexao,
                                                                             IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_parametros_gerais.fin_evento_contribSindical_fun"_s,
                         u"sindicatos.fin_evento_contribSindical"_s}))
    return;
  const db::ResultSet r =
      conexao.Query(u"select fin_evento_contribSindical_fun from fp_parametros_gerais order by id limit 1"_s);
  if (r.rows.empty() || r.rows[0][0].toString().trimmed().isEmpty()) return;
  conexao.Execute(u"update sindicatos set fin_evento_contribSindical = :evento"_s,
                  {{u"evento"_s, r.rows[0][0].toString().trimmed()}});
}

void TCorrecoesEventos::ajustarDiasUltimoAnoAvisoPrevio(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"fp_parametros_gerais.qtdDiasUltimoAnoAviso"_s},
             u"update fp_parametros_gerais set qtdDiasUltimoAnoAviso = 0"_s, db::Params{});
}

void TCorrecoesEventos::zerarFaturamentoCompetencia13(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"hierarquias_faturamento.valorFaturamento"_s},
             u"update hierarquias_faturamento set valorFaturamento = 0 where mes = 13"_s, db::Params{});
}

void TCorrecoesEventos::valorFeriasEmDobro(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"painel_notificacoes.qtdAlerta"_s},
             u"update painel_notificacoes set qtdAlerta = 1 where codigo in ('203', '204')"_s, db::Params{});
}

void TCorrecoesEventos::atualizarTelaRelacaoAnaliticaFGTS(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"relatorios.formulario"_s},
             u"update relatorios set formulario = 'TFormScrRelacaoAnaliticaFGTS' "
             "where nomeArquivo = 'RptRelacaoFGTS'"_s,
             db::Params{});
}

}  // namespace kelpo::core
