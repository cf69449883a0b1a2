// Compensation and reducer events written into results already stored:
// calculated payrolls, vacation results and autonomous payments.
#include "core/update/CorrecoesComuns.h"
#include "core/update/TCorrecoesEventos.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

// Signed as a deduction counts: negative for "D" or a base/information event of subtype "D".
constexpr auto kSinal =
    "case when e.tipo = 'D' or (e.tipo in ('B', 'I') and e.subTipo = 'D') then -1 else 1 end";

struct TCompensacao2025 {
  QString evento;
  QString codIrrf;
  bool soFerias;   // only rows of the vacation run
  bool invertido;  // deductions positive, everything else negative
};

void compensar2025(db::Connection& conexao, const TCompensacao2025& c) {
  if (!existem(conexao, {u"fp_eventos"_s, u"fp_calculado"_s, u"fp_processos"_s})) return;
  TCorrecoesEventos::garantirEvento(conexao, c.evento);
  TCorrecoesEventos::replicarValidadeCIRF(conexao, c.evento);
  const QString sinal = c.invertido ? u"-(%1)"_s.arg(QLatin1String(kSinal)) : QString::fromLatin1(kSinal);
  conexao.Execute(
      uR"(
insert into fp_calculado (idPessoa, idProcesso, evento, origem, tpProcOrigem, idProcOrigem, dtPagamento, valor)
select c.idPessoa, c.idProcesso, :evento, c.origem, c.tpProcOrigem, c.idProcOrigem, c.dtPagamento,
       sum(c.valor * %1)
  from fp_calculado c
  join fp_processos p on p.id = c.idProcesso
  join fp_eventos e on e.codigo = c.evento
 where p.dataPagamento >= date '2025-01-01' and e.codeSocialIRRF = :codIrrf %2
   and not exists (select 1 from fp_calculado x where x.idPessoa = c.idPessoa and x.idProcesso = c.idProcesso
                      and x.evento = :evento)
 group by c.idPessoa, c.idProcesso, c.origem, c.tpProcOrigem, c.idProcOrigem, c.dtPagamento)"_s.arg(
          sinal, c.soFerias ? u"and c.origem = 'fer'"_s : QString()),
      {{u"evento"_s, c.evento}, {u"codIrrf"_s, c.codIrrf}});
  TCorrecoesEventos::enviarRubrica(conexao, c.evento);
}

// Competences of 2018: the retroactive compensations concern only them.
constexpr auto kProcessos2018 =
    "join fp_processos p on p.id = c.idProcesso join competencias k on k.id = p.idCompetencia and k.ano = "
    "2018";

}  // namespace

void TCorrecoesEventos::CompensacaoAbonoFerias(db::Connection& conexao, IProgressoAnalise*) {
  // Abono rows of other runs are no vacation compensation.
  executarSe(conexao, {u"fp_calculado"_s},
             u"delete from fp_calculado where evento = 'CABF' and origem <> 'fer'"_s, db::Params{});
  compensar2025(conexao, {u"CABF"_s, u"75"_s, true, false});
}

void TCorrecoesEventos::CompensacaoINSSFerias(db::Connection& conexao, IProgressoAnalise*) {
  compensar2025(conexao, {u"CINF"_s, u"43"_s, false, true});
}

void TCorrecoesEventos::CompensacaoOutrosFerias(db::Connection& conexao, IProgressoAnalise*) {
  compensar2025(conexao, {u"COUF"_s, u"79"_s, true, false});
}

void TCorrecoesEventos::CompensacaoIRFerias(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"ferias_eventos"_s, u"ferias.dataReciboFerias"_s, u"fp_calculado"_s,
                         u"competencias"_s, u"fp_eventos"_s}))
    return;
  garantirEvento(conexao, u"CIRF"_s);
  const db::ResultSet grupos = conexao.Query(
      uR"(
select f.id, f.idPessoa, f.idProcesso, f.dataReciboFerias,
       sum(case when e.tipo = 'D' or e.subTipo = 'D' then -fe.valor else fe.valor end)
  from ferias f
  join fp_processos p on p.id = f.idProcesso
  join competencias k on k.id = p.idCompetencia and k.ano = 2018
  join ferias_eventos fe on fe.idFerias = f.id
  join fp_eventos e on e.codigo = fe.evento and e.codeSocialIRRF = '13' and e.tipo <> 'B'
 group by f.id, f.idPessoa, f.idProcesso, f.dataReciboFerias)"_s);
  for (const db::Row& g : grupos.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"insert into fp_calculado (idPessoa, idProcesso, evento, valor, origem, tpProcOrigem, "
          u"idProcOrigem, "
          "dtPagamento) values (:pessoa, :processo, 'CIRF', :valor, 'fer', 'fer', :ferias, :data)"_s,
          {{u"pessoa"_s, g[1]},
           {u"processo"_s, g[2]},
           {u"valor"_s, g[4]},
           {u"ferias"_s, g[0]},
           {u"data"_s, g[3]}});
    });
}

void TCorrecoesEventos::CompensacaoBaseAutonomoTransportador(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_calculado"_s, u"pessoas.codCategoria"_s, u"competencias"_s, u"fp_eventos"_s}))
    return;
  garantirEvento(conexao, u"RIRT"_s);
  garantirEvento(conexao, u"RCPT"_s);
  const QString categorias = u"pe.codCategoria in ('15', '16', '18', '23', '25')"_s;
  // Passenger and freight carriers, by the function's occupation, else the position's.
  QString transportador = u"true"_s;
  if (existem(conexao,
              {u"pessoas.codFuncao"_s, u"funcoes.codCBO"_s, u"pessoas.codCargo"_s, u"cargos.codCBO"_s}))
    transportador =
        u"coalesce((select substr(fu.codCBO, 1, 4) from funcoes fu where fu.codigo = pe.codFuncao), "
        "(select substr(ca.codCBO, 1, 4) from cargos ca where ca.codigo = pe.codCargo)) in ('7823', '7824', "
        "'7825')"_s;
  const QString sinalPrev =
      u"case when e.tipo = 'D' or e.subTipo = 'D' or e.codigo = 'PSNO' then -1 else 1 end"_s;
  const QString sinalIr =
      u"case when e.tipo = 'D' or e.subTipo = 'D' or e.codigo = 'IRBN' then -1 else 1 end"_s;
  const QString prev = u"((e.basePrevSocial = 'S' and e.tipo <> 'B') or e.codigo = 'PSNO')"_s;
  const QString ir = u"((e.codeSocialIRRF = '11' and e.tipo <> 'B') or e.codigo = 'IRBN')"_s;
  const QString folha =
      u"from fp_calculado c %1 join pessoas pe on pe.id = c.idPessoa "
      "join fp_eventos e on e.codigo = c.evento where %2 and "_s.arg(QLatin1String(kProcessos2018),
                                                                     categorias);
  const db::ResultSet q1 = conexao.Query(
      u"select c.idPessoa, c.idProcesso, sum(c.valor * %1), max(c.origem), max(c.tpProcOrigem), "
      "max(c.idProcOrigem), max(c.dtPagamento) %2 %3 group by c.idPessoa, c.idProcesso"_s.arg(sinalPrev,
                                                                                              folha, prev));
  for (const db::Row& r : q1.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"insert into fp_calculado (idPessoa, idProcesso, evento, valor, origem, tpProcOrigem, "
          u"idProcOrigem, "
          "dtPagamento) values (:pessoa, :processo, 'RCPT', :valor, :origem, :tp, :idOrigem, :data)"_s,
          {{u"pessoa"_s, r[0]},
           {u"processo"_s, r[1]},
           {u"valor"_s, r[2]},
           {u"origem"_s, r[3]},
           {u"tp"_s, r[4]},
           {u"idOrigem"_s, r[5]},
           {u"data"_s, r[6]}});
    });
  const db::ResultSet q2 = conexao.Query(
      u"select c.idPessoa, c.idProcesso, sum(c.valor * %1) %2 %3 and %4 group by c.idPessoa, "
      "c.idProcesso"_s.arg(sinalIr, folha, ir, transportador));
  for (const db::Row& r : q2.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"update fp_calculado set evento = 'RIRT', valor = :valor where idPessoa = :pessoa and idProcesso "
          u"= "
          ":processo and evento = 'REDN'"_s,
          {{u"pessoa"_s, r[0]}, {u"processo"_s, r[1]}, {u"valor"_s, r[2]}});
    });
  if (!existem(conexao,
               {u"fp_movim_autonomos.idProcesso"_s, u"fp_movim_autonomos_eventos.idMovimAutonomo"_s}))
    return;
  const QString autonomos =
      u"from fp_movim_autonomos m %1 join pessoas pe on pe.id = m.idPessoa join fp_movim_autonomos_eventos c "
      "on c.idMovimAutonomo = m.id join fp_eventos e on e.codigo = c.evento where %2 and "_s.arg(
          u"join fp_processos p on p.id = m.idProcesso join competencias k on k.id = p.idCompetencia "
          "and k.ano = 2018"_s,
          categorias);
  const db::ResultSet q3 = conexao.Query(
      u"select m.id, sum(c.valor * %1), max(c.origem) %2 %3 group by m.id"_s.arg(sinalPrev, autonomos, prev));
  for (const db::Row& r : q3.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"insert into fp_movim_autonomos_eventos (idMovimAutonomo, evento, valor, origem) "
          "values (:id, 'RCPT', :valor, :origem)"_s,
          {{u"id"_s, r[0]}, {u"valor"_s, r[1]}, {u"origem"_s, r[2]}});
    });
  const db::ResultSet q4 = conexao.Query(u"select m.id, sum(c.valor * %1) %2 %3 and %4 group by m.id"_s.arg(
      sinalIr, autonomos, ir, transportador));
  for (const db::Row& r : q4.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"update fp_movim_autonomos_eventos set evento = 'RIRT', valor = :valor where idMovimAutonomo = "
          u":id "
          "and evento = 'REDN'"_s,
          {{u"id"_s, r[0]}, {u"valor"_s, r[1]}});
    });
}

void TCorrecoesEventos::compensarLicencaMaternidade13(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_calculado"_s, u"competencias"_s, u"fp_grupos_pagamento_eventos"_s})) return;
  const db::ResultSet grupos = conexao.Query(
      uR"(
select c.idPessoa, c.idProcesso, max(c.valor), max(c.dtPagamento), max(c.origem), max(c.tpProcOrigem),
       max(c.idProcOrigem)
  from fp_calculado c %1
 where c.evento = 'LM13'
   and not exists (select 1 from fp_calculado m where m.idPessoa = c.idPessoa and m.idProcesso = c.idProcesso
                      and m.evento in (select evento from fp_grupos_pagamento_eventos where chave in
                          ('evento_decimo_maternidade', 'evento_decimo_maternidade_prop',
                           'evento_decimo_ind_maternidade')))
 group by c.idPessoa, c.idProcesso)"_s.arg(QLatin1String(kProcessos2018)));
  if (grupos.rows.empty()) return;
  garantirEvento(conexao, u"CLM3"_s);
  for (const db::Row& g : grupos.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"insert into fp_calculado (idPessoa, idProcesso, evento, valor, dtPagamento, origem, "
          u"tpProcOrigem, "
          "idProcOrigem) values (:pessoa, :processo, 'CLM3', :valor, :data, :origem, :tp, :idOrigem)"_s,
          {{u"pessoa"_s, g[0]},
           {u"processo"_s, g[1]},
           {u"valor"_s, g[2]},
           {u"data"_s, g[3]},
           {u"origem"_s, g[4]},
           {u"tp"_s, g[5]},
           {u"idOrigem"_s, g[6]}});
    });
}

void TCorrecoesEventos::ajustarRubricasRedutorasDeBase(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_eventos"_s})) return;
  for (const QString& e : {u"PRNO"_s, u"PR13"_s, u"FRNO"_s, u"FR13"_s, u"PRVN"_s}) garantirEvento(conexao, e);
  static const std::pair<const char*, const char*> kNomes[] = {{"PRNO", "Redutor Base Prev. mensal"},
                                                               {"PR13", "Redutor Base Prev. 13º sal."},
                                                               {"FRNO", "Redutor Base FGTS mensal"},
                                                               {"FR13", "Redutor Base FGTS 13º sal."}};
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s}) {
    if (!existem(conexao, {tabela + u".codeSocialIRRF"_s})) continue;
    for (const auto& [codigo, nome] : kNomes)
      conexao.Execute(
          u"update %1 set nome = :nome, codeSocial = '9989', codeSocialIRRF = '09' "
          "where codigo = :codigo"_s.arg(tabela),
          {{u"nome"_s, QString::fromUtf8(nome)}, {u"codigo"_s, QString::fromLatin1(codigo)}});
  }
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s})
    executarSe(conexao, {tabela}, u"update %1 set subTipo = 'V' where codigo = 'PRVN'"_s.arg(tabela),
               db::Params{});
  if (!existem(conexao, {u"ferias_eventos.valorPrimeiroMes"_s, u"ferias.dataInicioGozo"_s})) return;
  const QString provento = u"(e.tipo = 'V' or (e.tipo in ('B', 'I') and e.subTipo = 'V'))"_s;
  const QString proventoPrev = u"(e.tipo = 'V' or (e.tipo = 'B' and e.subTipo = 'V'))"_s;
  struct TRedutor {
    const char* evento;
    QString filtro;
    QString positivo;
    bool inverso;
  };
  const TRedutor redutores[] = {{"FRNO", u"e.baseFGTS = '11'"_s, provento, false},
                                {"FR13", u"e.baseFGTS = '12'"_s, provento, false},
                                {"PRNO", u"e.codeSocialPrevidencia = '11'"_s, proventoPrev, false},
                                {"PR13", u"e.codeSocialPrevidencia = '12'"_s, proventoPrev, false},
                                {"PRVN", u"e.codeSocialPrevidencia = '31'"_s, proventoPrev, true}};
  for (const TRedutor& r : redutores)
    conexao.Execute(
        uR"(
insert into ferias_eventos (idFerias, evento, origem, valor, valorPrimeiroMes)
select s.idFerias, :evento, 'fer', s.soma, s.soma from (
  select f.id as idFerias, sum(case when %2 then fe.valor else -fe.valor end) * %3 as soma
    from ferias f
    join ferias_eventos fe on fe.idFerias = f.id
    join fp_eventos e on e.codigo = fe.evento
   where to_char(f.dataInicioGozo, 'YYYYMM') >= '202107' and %1
   group by f.id) s
 where s.soma > 0
   and not exists (select 1 from ferias_eventos x where x.idFerias = s.idFerias and x.evento = :evento))"_s
            .arg(r.filtro, r.positivo, r.inverso ? u"-1"_s : u"1"_s),
        {{u"evento"_s, QString::fromLatin1(r.evento)}});
}

void TCorrecoesEventos::AjustarEventosRedutoresIRPF(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_calculado"_s, u"fp_eventos"_s, u"fp_processos"_s, u"competencias"_s,
                         u"tabela_irrf.redutor65Anos"_s}))
    return;
  for (const auto& [evento, bases] : {std::pair{u"RED3"_s, u"'3'"_s}, std::pair{u"REDN"_s, u"'S', 'F'"_s}})
    conexao.Execute(
        uR"(
update fp_calculado r set valor = coalesce(least(greatest(b.base, 0), coalesce(t.redutor, 0)), 0)
  from fp_calculado r2
  join fp_processos p on p.id = r2.idProcesso
  join competencias k on k.id = p.idCompetencia
  left join lateral (
    select sum(case when e.tipo = 'V' or (e.tipo in ('B', 'I') and e.subTipo = 'V') then c.valor
                    when e.tipo = 'D' or (e.tipo in ('B', 'I') and e.subTipo = 'D') then -c.valor
                    else 0 end) as base
      from fp_calculado c join fp_eventos e on e.codigo = c.evento and e.baseIRRF in (%1)
     where c.idPessoa = r2.idPessoa and c.idProcesso = r2.idProcesso) b on true
  left join lateral (
    select max(redutor65Anos) as redutor from tabela_irrf ti
     where ti.ano * 100 + ti.mes <= k.ano * 100 + k.mes) t on true
 where r2.evento = :evento and r.evento = r2.evento and r.idPessoa = r2.idPessoa
   and r.idProcesso = r2.idProcesso)"_s.arg(bases),
        {{u"evento"_s, evento}});
}

void TCorrecoesEventos::removerEventoRedNeRed3Duplicado(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_calculado"_s})) return;
  const db::ResultSet pares = conexao.Query(
      uR"(
select distinct r.idProcesso, r.idPessoa, r.evento from fp_calculado r
 where (r.evento = 'REDN' and exists (select 1 from fp_calculado d where d.idPessoa = r.idPessoa
                                         and d.idProcesso = r.idProcesso and d.evento = 'D65N'))
    or (r.evento = 'RED3' and exists (select 1 from fp_calculado d where d.idPessoa = r.idPessoa
                                         and d.idProcesso = r.idProcesso and d.evento = 'D653')))"_s);
  for (const db::Row& p : pares.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"delete from fp_calculado where idProcesso = :processo and idPessoa = :pessoa and evento = :evento"_s,
          {{u"processo"_s, p[0]}, {u"pessoa"_s, p[1]}, {u"evento"_s, p[2]}});
    });
}

void TCorrecoesEventos::ajustarCentavosEventosDeBase(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"competencias"_s})) return;
  // The stored payroll routines are installed with the packages; a schema without them has nothing to adjust.
  const bool rotina = !conexao
                           .Query(
                               u"select 1 from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on "
                               "n.oid = p.pronamespace where n.nspname = 'pck_kelpo_calculos' "
                               "and p.proname = 'ajustareventosdebase'"_s)
                           .rows.empty();
  if (!rotina) return;
  for (const db::Row& k :
       conexao.Query(u"select id from competencias where ano = 2019 and mes in (8, 9) order by id"_s).rows)
    conexao.Execute(u"select pck_kelpo_calculos.ajustarEventosDeBase(:competencia, 'fol')"_s,
                    {{u"competencia"_s, k[0]}});
}

}  // namespace kelpo::core
