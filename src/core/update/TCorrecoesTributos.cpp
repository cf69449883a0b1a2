#include "core/update/TCorrecoesTributos.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CorrecoesComuns.h"
#include "core/update/EnvioRegistroESocial.h"
#include "core/update/EventosSistema.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

bool calculado(db::Connection& conexao) {
  return correcoes::existem(conexao, {"fp_calculado", "fp_processos", "competencias", "fp_eventos"});
}

bool haEvento(db::Connection& conexao, const QStringList& eventos) {
  std::vector<rtl::Variant> lista(eventos.begin(), eventos.end());
  return correcoes::haLinhas(conexao, u"select 1 from fp_calculado where evento = any(:e) limit 1"_s,
                             db::Params{}.setArray(u"e"_s, lista));
}

// Every employer and start of A's eSocial validity also for B, queued.
void copiarValidade(db::Connection& conexao, const char* de, const char* para) {
  correcoes::executarSe(conexao, {"esocial_validadeEventos"},
                        uR"(
insert into esocial_validadeEventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade, enviarESocial, eSocial_Status)
select distinct :para, 'fp_eventos', v.codHierarquia, v.iniValidade, '1', 5
  from esocial_validadeEventos v
 where trim(v.chave_kelpo) = :de and lower(trim(v.tabela_kelpo)) = 'fp_eventos'
   and not exists (select 1 from esocial_validadeEventos o
                    where trim(o.chave_kelpo) = :para and lower(trim(o.tabela_kelpo)) = 'fp_eventos'
                      and o.codHierarquia = v.codHierarquia and o.iniValidade = v.iniValidade))"_s,
                        {{u"de"_s, QString::fromLatin1(de)}, {u"para"_s, QString::fromLatin1(para)}});
}

void passo(IProgressoAnalise* progresso) {
  if (progresso) progresso->passo();
}

// Copies each value of the deduction to its base reducer (D65N to R65N,
// D653 to R653) where the reducer is not there yet.
void copiarRedutores(db::Connection& conexao) {
  conexao.Execute(
      uR"(
insert into fp_calculado (idProcesso, idPessoa, evento, origem, referencia, complemento, valor, tpProcOrigem,
                          idProcOrigem, dtPagamento)
select c.idProcesso, c.idPessoa, case c.evento when 'D65N' then 'R65N' else 'R653' end, c.origem, c.referencia,
       c.complemento, c.valor, c.tpProcOrigem, c.idProcOrigem, c.dtPagamento
  from fp_calculado c
 where c.evento in ('D65N', 'D653')
   and not exists (select 1 from fp_calculado r
                    where r.idProcesso = c.idProcesso and r.idPessoa = c.idPessoa
                      and r.evento = case c.evento when 'D65N' then 'R65N' else 'R653' end
                      and r.tpProcOrigem is not distinct from c.tpProcOrigem
                      and r.idProcOrigem is not distinct from c.idProcOrigem))"_s,
      db::Params{});
}

}  // namespace

void TCorrecoesTributos::inserirEventoIRRFEmFolha(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(6);
  if (!correcoes::existem(conexao, {"fp_eventos", "fp_grupos_pagamento", "fp_grupos_pagamento_eventos"}))
    return;
  // Without a payment group no group could name the event: nothing to make.
  if (!correcoes::haLinhas(conexao, u"select 1 from fp_grupos_pagamento limit 1"_s)) return;
  if (correcoes::haLinhas(conexao,
                          u"select 1 from fp_grupos_pagamento_eventos where chave = 'irrf_Ferias_Folha' "
                          "and coalesce(trim(evento), '') <> '' limit 1"_s))
    return;
  passo(progresso);
  const db::ResultSet livre = conexao.Query(
      uR"(
select min(n) from generate_series(2000, 9998) n
 where not exists (select 1 from fp_eventos where codigo = lpad(n::text, 4, '0')))"_s);
  passo(progresso);
  if (livre.rows.empty() || livre.rows.front()[0].isNull()) return;
  const QString codigo = u"%1"_s.arg(livre.rows.front()[0].toInt64(), 4, 10, QLatin1Char('0'));
  const db::Params c{{u"codigo"_s, codigo}};
  conexao.Execute(
      uR"(
insert into fp_eventos (codigo, nome, tipo, referencia, basePrevSocial, baseIRRF, identTabRubrica, codeSocial,
                        codeSocialPrevidencia, codeSocialIRRF, codIncCPRP, baseContribSindical, esocial_status)
values (:codigo, 'IRRF sobre férias', 'D', 'V', 'N', 'N', 'Kelpo', '9203', '00', '09', '00', '00', 5))"_s,
      c);
  passo(progresso);
  // Each certified employer's own accepted record gives the validity start.
  correcoes::executarSe(conexao, {"hierarquias", "esocial_protocolo", "esocial_validadeEventos"},
                        uR"(
insert into esocial_validadeEventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade, enviarESocial, eSocial_Status)
select distinct on (p.codigoHierarquia_kelpo) :codigo, 'fp_eventos', p.codigoHierarquia_kelpo, p.inicioValidade, '1', 5
  from hierarquias h
  join esocial_protocolo p on lower(trim(p.tabela_kelpo)) = 'hierarquias' and trim(p.chave_kelpo) = trim(h.codigo)
                          and p.recibo is not null
 where h.cert is not null
 order by p.codigoHierarquia_kelpo, p.dt_hr_recibo desc nulls last, p.id desc)"_s,
                        c);
  passo(progresso);
  conexao.Execute(
      uR"(
insert into fp_grupos_pagamento_eventos (idGrupoPagamento, chave, evento)
select g.id, 'irrf_Ferias_Folha', :codigo from fp_grupos_pagamento g
 where not exists (select 1 from fp_grupos_pagamento_eventos e
                    where e.idGrupoPagamento = g.id and e.chave = 'irrf_Ferias_Folha'))"_s,
      c);
  conexao.Execute(
      u"update fp_grupos_pagamento_eventos set evento = :codigo where chave = 'irrf_Ferias_Folha' and "
      "coalesce(trim(evento), '') = ''"_s,
      c);
  passo(progresso);
  enfileirarRegistroESocial(conexao, codigo, u"fp_eventos"_s);
  if (progresso) progresso->setMaximo(6);
}

void TCorrecoesTributos::inserirDeducaoSimplificada(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(7);
  if (!calculado(conexao)) return;
  // The catalogue makes the events on first use; a database without such
  // values needs none of them yet.
  if (!correcoes::haLinhas(conexao,
                           uR"(
select 1 from fp_calculado c join fp_processos p on p.id = c.idProcesso join fp_eventos e on e.codigo = c.evento
 where p.dataPagamento >= date '2023-05-01' and trim(e.codeSocialIRRF) between '40' and '69' limit 1)"_s))
    return;
  for (const char* e : {"DSNO", "DSFE", "DS13", "DLNO", "DLFE", "DL13"}) {
    garantirEventoSistema(conexao, QString::fromLatin1(e));
    passo(progresso);
  }
  conexao.Execute(
      uR"(
with valores as (
  select c.idProcesso, c.idPessoa, c.tpProcOrigem, c.idProcOrigem, c.dtPagamento, p.dataPagamento,
         substr(p.processo, 1, 3) as origem,
         case when trim(e.codeSocialIRRF) in ('41', '46', '51', '54', '61', '63', '67') then 'NO'
              when trim(e.codeSocialIRRF) in ('42', '47', '52', '62', '64') then '13'
              when trim(e.codeSocialIRRF) in ('43', '48', '53', '65', '66') then 'FE' end as tipo,
         case when e.tipo = 'D' or (e.tipo in ('I', 'B') and e.subTipo = 'D') then c.valor else -c.valor end as valor
    from fp_calculado c
    join fp_processos p on p.id = c.idProcesso
    join fp_eventos e on e.codigo = c.evento
   where p.dataPagamento >= date '2023-05-01' and trim(e.codeSocialIRRF) between '40' and '69'),
grupos as (
  select idProcesso, idPessoa, tipo, origem, tpProcOrigem, idProcOrigem, dtPagamento, sum(valor) as legais,
         case when max(dataPagamento) < date '2024-02-01' then 528.00 else 564.80 end as simplificada
    from valores where tipo is not null
   group by idProcesso, idPessoa, tipo, origem, tpProcOrigem, idProcOrigem, dtPagamento),
linhas as (
  select idProcesso, idPessoa, case when legais >= simplificada then 'DL' else 'DS' end || tipo as evento, origem,
         case when legais >= simplificada then legais else simplificada end as valor, tpProcOrigem, idProcOrigem,
         dtPagamento
    from grupos)
insert into fp_calculado (idProcesso, idPessoa, evento, origem, valor, tpProcOrigem, idProcOrigem, dtPagamento)
select l.idProcesso, l.idPessoa, l.evento, l.origem, l.valor, l.tpProcOrigem, l.idProcOrigem, l.dtPagamento
  from linhas l
 where not exists (select 1 from fp_calculado o
                    where o.idProcesso = l.idProcesso and o.idPessoa = l.idPessoa and o.evento = l.evento))"_s,
      db::Params{});
  passo(progresso);
}

void TCorrecoesTributos::inserirRedutores65anos(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(9);
  if (!calculado(conexao) || !correcoes::existem(conexao, {"pessoas"}) ||
      !haEvento(conexao, {u"D65N"_s, u"D653"_s}))
    return;
  garantirEventoSistema(conexao, u"R65N"_s);
  garantirEventoSistema(conexao, u"R653"_s);
  copiarValidade(conexao, "D65N", "R65N");
  copiarValidade(conexao, "D65N", "R653");
  passo(progresso);
  // One deduction per competence, CPF, event and origin kind: the first by
  // payment date, then by origin kind, stays.
  conexao.Execute(
      uR"(
with valores as (
  select c.ctid as linha,
         row_number() over (
           partition by p.idCompetencia, s.cpf, c.evento, case when p.processo = 'f13' then 2 else 1 end
           order by c.dtPagamento nulls last,
                    case lower(substr(c.tpProcOrigem, 1, 1)) when 'a' then 1 when 'f' then 2 when 'c' then 3 else 4 end,
                    c.idProcesso, c.idPessoa) as ordem
    from fp_calculado c
    join fp_processos p on p.id = c.idProcesso
    join pessoas s on s.id = c.idPessoa
   where c.evento in ('D65N', 'D653') and p.dataPagamento >= date '2024-01-01' and s.cpf is not null)
delete from fp_calculado where ctid in (select linha from valores where ordem > 1))"_s,
      db::Params{});
  passo(progresso);
  copiarRedutores(conexao);
  passo(progresso);
  enfileirarRegistroESocial(conexao, u"R65N"_s, u"fp_eventos"_s);
  enfileirarRegistroESocial(conexao, u"R653"_s, u"fp_eventos"_s);
}

void TCorrecoesTributos::ajustarRed65anosSemBaseIR(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(3);
  if (!calculado(conexao) || !correcoes::existem(conexao, {"pessoas"}) ||
      !haEvento(conexao, {u"R65N"_s, u"R653"_s}))
    return;
  const QString semDeducao =
      uR"(
  from fp_calculado r join fp_processos p on p.id = r.idProcesso
 where r.evento in ('R65N', 'R653') and p.dataPagamento >= date '2024-01-01'
   and not exists (select 1 from fp_calculado d
                    where d.idProcesso = r.idProcesso and d.idPessoa = r.idPessoa
                      and d.evento = case r.evento when 'R65N' then 'D65N' else 'D653' end))"_s;
  // The list of the persons concerned stays for the user; a second run
  // writes it anew.
  conexao.Execute(u"drop table if exists tmpPessoasRetific"_s);
  conexao.Execute(
      u"create table tmpPessoasRetific as select distinct s.id, s.codigo, s.nome, s.cpf from pessoas s "
      "where s.id in (select r.idPessoa "_s +
          semDeducao + u")"_s,
      db::Params{});
  passo(progresso);
  conexao.Execute(u"delete from fp_calculado where ctid in (select r.ctid "_s + semDeducao + u")"_s,
                  db::Params{});
  passo(progresso);
}

void TCorrecoesTributos::inserirSaldo65anosEliminado(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(3);
  if (!calculado(conexao) || !correcoes::existem(conexao, {"pessoas"}) ||
      !haEvento(conexao, {u"D65N"_s, u"D653"_s}))
    return;
  conexao.Execute(
      uR"(
with bases as (
  select c.idProcesso, c.idPessoa, c.valor, c.origem, c.tpProcOrigem, c.idProcOrigem, c.dtPagamento,
         p.idCompetencia, s.cpf, case c.evento when 'IRLN' then 'D65N' else 'D653' end as deducao
    from fp_calculado c
    join fp_processos p on p.id = c.idProcesso
    join pessoas s on s.id = c.idPessoa
   where c.evento in ('IRLN', 'IRL3') and p.dataPagamento >= date '2024-01-01' and s.cpf is not null),
usadas as (
  select distinct on (b.idCompetencia, b.cpf, b.deducao)
         b.idCompetencia, b.cpf, b.deducao, d.idProcesso, d.idPessoa, d.valor as usado
    from bases b
    join fp_calculado d on d.idProcesso = b.idProcesso and d.idPessoa = b.idPessoa and d.evento = b.deducao
   where (select count(*) from bases o
           where o.idCompetencia = b.idCompetencia and o.cpf = b.cpf and o.deducao = b.deducao) > 1
   order by b.idCompetencia, b.cpf, b.deducao, d.idProcesso, d.idPessoa)
insert into fp_calculado (idProcesso, idPessoa, evento, origem, valor, tpProcOrigem, idProcOrigem, dtPagamento)
select b.idProcesso, b.idPessoa, b.deducao, b.origem, least(1903.98 - u.usado, b.valor), b.tpProcOrigem,
       b.idProcOrigem, b.dtPagamento
  from usadas u
  join bases b on b.idCompetencia = u.idCompetencia and b.cpf = u.cpf and b.deducao = u.deducao
              and b.idPessoa <> u.idPessoa and b.idProcesso <> u.idProcesso
 where u.usado < 1903.98 and least(1903.98 - u.usado, b.valor) > 0
   and not exists (select 1 from fp_calculado o
                    where o.idProcesso = b.idProcesso and o.idPessoa = b.idPessoa and o.evento = b.deducao))"_s,
      db::Params{});
  passo(progresso);
  garantirEventoSistema(conexao, u"R65N"_s);
  garantirEventoSistema(conexao, u"R653"_s);
  copiarRedutores(conexao);
  passo(progresso);
}

void TCorrecoesTributos::ajustarBaseCalculoPisJan2024(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(2);
  if (!calculado(conexao)) return;
  conexao.Execute(
      uR"(
update fp_calculado c
   set referencia = coalesce((select b.valor from fp_calculado b
                               where b.idProcesso = c.idProcesso and b.idPessoa = c.idPessoa
                                 and b.evento = case c.evento when 'PISN' then 'PSNO' when 'PISF' then 'PSFE'
                                                              when 'PIS3' then 'PS13' end
                               limit 1), 0)
  from fp_processos p join competencias m on m.id = p.idCompetencia
 where p.id = c.idProcesso and m.ano = 2024 and m.mes = 1 and c.evento like 'PIS%')"_s,
      db::Params{});
  passo(progresso);
  if (!correcoes::existem(conexao, {"hierarquias"}) ||
      !correcoes::haLinhas(conexao, u"select 1 from hierarquias where aliquotaPIS > 0 limit 1"_s) ||
      !correcoes::haLinhas(conexao,
                           u"select 1 from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = "
                           "p.pronamespace where n.nspname = 'pck_kelpo_calculos' and p.proname = "
                           "'ajustareventospis'"_s))
    return;
  const db::ResultSet processos = conexao.Query(
      u"select distinct p.idCompetencia from fp_processos p join competencias m on m.id = p.idCompetencia "
      u"where "
      "m.ano = 2024 and m.mes = 1 and p.processo = 'fol' order by 1"_s);
  for (const db::Row& p : processos.rows)
    conexao.Query(u"select pck_kelpo_calculos.ajustarEventosPIS(:competencia, 'fol', 2024, 1)"_s,
                  {{u"competencia"_s, p[0]}});
  passo(progresso);
}

void TCorrecoesTributos::ajustarBaseCalculoPisNaoFunc(db::Connection& conexao, IProgressoAnalise*) {
  if (!calculado(conexao) || !correcoes::existem(conexao, {"pessoas"})) return;
  // Workers without employment bond: every category but those of employees
  // and of public servants with a bond.
  conexao.Execute(
      uR"(
delete from fp_calculado c
 using fp_processos p, competencias m, pessoas s
 where p.id = c.idProcesso and m.id = p.idCompetencia and s.id = c.idPessoa and c.evento like 'PIS%'
   and m.ano = 2024 and m.mes <= 2 and coalesce(trim(s.codCategoriaeSocial), '') <> ''
   and trim(s.codCategoriaeSocial) not in ('101', '102', '103', '104', '105', '106', '107', '108', '111', '301',
                                           '302', '303', '306', '307', '309', '310', '312'))"_s,
      db::Params{});
}

void TCorrecoesTributos::ajustarBaseCalculoPisFev132024(db::Connection& conexao,
                                                        IProgressoAnalise* progresso) {
  if (!calculado(conexao)) return;
  conexao.Execute(
      uR"(
update fp_calculado c
   set referencia = coalesce((select b.valor from fp_calculado b
                               where b.idProcesso = c.idProcesso and b.idPessoa = c.idPessoa and b.evento = 'PS13'
                               limit 1), 0)
  from fp_processos p join competencias m on m.id = p.idCompetencia
 where p.id = c.idProcesso and m.ano = 2024 and m.mes = 2 and c.evento = 'PIS3')"_s,
      db::Params{});
  passo(progresso);
}

void TCorrecoesTributos::inserirCompensacaoPISFerias(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(4);
  if (!correcoes::existem(conexao, {"fp_eventos", "ferias", "ferias_eventos"}) ||
      !correcoes::haLinhas(conexao,
                           u"select 1 from ferias where dataReciboFerias >= date '2024-01-01' limit 1"_s))
    return;
  garantirEventoSistema(conexao, u"CPIS"_s);
  copiarValidade(conexao, "PSNO", "CPIS");
  passo(progresso);
  conexao.Execute(
      uR"(
insert into ferias_eventos (idFerias, evento, origem, valor)
select f.id, 'CPIS', 'fer', sum(v.valor)
  from ferias f
  join ferias_eventos v on v.idFerias = f.id
  join fp_eventos e on e.codigo = v.evento and trim(e.codeSocial) = '1016' and e.tipo = 'V'
 where f.dataReciboFerias >= date '2024-01-01'
   and not exists (select 1 from ferias_eventos o where o.idFerias = f.id and o.evento = 'CPIS')
 group by f.id)"_s,
      db::Params{});
  passo(progresso);
  enfileirarRegistroESocial(conexao, u"CPIS"_s, u"fp_eventos"_s);
}

}  // namespace kelpo::core
