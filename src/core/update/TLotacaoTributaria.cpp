#include "core/update/TLotacaoTributaria.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

#include <tuple>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::tabelaCitada;

void passo(IProgressoAnalise* progresso) {
  if (progresso) progresso->passo();
}

// The inscription a lotation takes from a department (current row or
// snapshot `d`) of lotation type `tipo`.
const QString kTipoInscricao =
    uR"(case when %1 in ('01', '10', '21', '24', '90', '91') then null
     when d.tipoInscricao = '1' then '1' when d.tipoInscricao = '2' and d.tipoCEI = '1' then '4'
     when d.tipoInscricao = '3' then '2' end)"_s;
const QString kNumInscricao =
    uR"(case when %1 in ('01', '10', '21', '24', '90', '91') then null
     when d.tipoInscricao in ('1', '3') then d.numInscricao when d.tipoInscricao = '2' and d.tipoCEI = '1'
     then d.numInscCNOCAEPF end)"_s;
const QString kNumCei = u"case when d.tipoInscricao = '2' then d.numInscricao end"_s;

// The lotation of a person (or snapshot row `p`): by the lotation
// department's code under the person's hierarchy, else the lowest of the
// department's lotation type under it.
const QString kLotacaoPessoa =
    uR"(coalesce(
  (select min(lt.id) from lotacoes_tributarias lt
    where trim(lt.codigo) = coalesce(
            (select trim(d.codigo) from departamentos d where trim(d.codigo) = trim(p.codDepartamento)
                and coalesce(d.esocial_status, 0) >= 0),
            (select trim(a.codigo) from departamentos a
              where trim(p.codDepartamento) like trim(a.codigo) || '%' and trim(a.codigo) <> trim(p.codDepartamento)
                and a.esocial_status > 0 order by length(trim(a.codigo)) desc limit 1),
            trim(p.codDepartamento))
      and trim(p.codHierarquia) like trim(lt.codHierarquia) || '%'),
  (select min(lt.id) from lotacoes_tributarias lt join departamentos d on trim(d.codigo) = trim(p.codDepartamento)
    where lt.tipo = d.tipoLotacao and trim(p.codHierarquia) like trim(lt.codHierarquia) || '%')))"_s;

void blocoBase(db::Connection& conexao) {
  conexao.Execute(u"drop table if exists base_lotacao"_s);
  conexao.Execute(
      uR"(
create table base_lotacao as
select codHierarquia, codDepartamento, id_esocial, tabela_esocial, tipo_informacao from (
  select distinct on (codigoHierarquia_kelpo, trim(chave_kelpo)) codigoHierarquia_kelpo as codHierarquia,
         trim(chave_kelpo) as codDepartamento, id_esocial, tabela_esocial, tipo_informacao
    from esocial_protocolo
   where lower(tabela_esocial) like 's1020%' and recibo is not null
   order by codigoHierarquia_kelpo, trim(chave_kelpo), dt_hr_recibo desc nulls last, id desc) b
 order by codHierarquia, codDepartamento, case tipo_informacao when 'INC' then 1 when 'ALT' then 2 else 3 end)"_s,
      db::Params{});
  correcoes::executarSe(conexao, {"esocial_eventos"},
                        u"update esocial_eventos set tabela_kelpo = 'lotacoes_tributarias' where "
                        "upper(trim(evento)) = 'S-1020'"_s);
  conexao.Execute(
      u"update esocial_protocolo set tabela_kelpo = 'lotacoes_tributarias' where lower(tabela_esocial) "
      "like 's1020%'"_s,
      db::Params{});
  correcoes::executarSe(conexao, {"esocial_validadeeventos"},
                        u"update esocial_validadeeventos set tabela_kelpo = 'lotacoes_tributarias' where "
                        "lower(trim(tabela_kelpo)) = 'departamentos'"_s);
  const db::ResultSet staging = conexao.Query(
      u"select quote_ident(c.relname) from pg_catalog.pg_class c join pg_catalog.pg_attribute a on "
      u"a.attrelid = "
      "c.oid and a.attname = 'kelpo_tabela' where c.relkind = 'r' and c.relnamespace = "
      "current_schema()::regnamespace and c.relname like 's1020%' order by 1"_s);
  for (const db::Row& t : staging.rows)
    conexao.Execute(
        u"update %1 set kelpo_tabela = case when lower(trim(kelpo_tabela)) = 'departamentos' then "
        "'lotacoes_tributarias' else 'lotacoes_processos' end"_s.arg(t[0].toString()),
        db::Params{});
}

// FPAS and other-entities code of the accepted staging row; empty when the
// row cannot be read.
std::pair<QString, QString> codigosStaging(db::Connection& conexao, const QString& staging,
                                           const rtl::Variant& id, bool inclusao) {
  std::pair<QString, QString> r;
  const QString tabela = tabelaCitada(conexao, staging);
  if (tabela.isEmpty()) return r;
  correcoes::tentar(conexao, [&] {
    const db::ResultSet s = conexao.Query(
        (inclusao
             ? u"select trim(fpas::text), trim(codTercs::text) from %1 where kelpo_id = :id"_s
             : u"select trim(fpas_kelpo_1::text), trim(codTercs_kelpo_1::text) from %1 where kelpo_id = :id"_s)
            .arg(tabela),
        {{u"id"_s, id}});
    if (s.rows.empty()) return;
    r = {s.rows.front()[0].toString(), s.rows.front()[1].toString()};
  });
  return r;
}

void blocoLotacoes(db::Connection& conexao) {
  const bool processos = correcoes::existem(conexao, {"departamentos_proc_adm_judic", "lotacoes_processos"});
  const db::ResultSet base = conexao.Query(
      uR"(
select b.codHierarquia, b.codDepartamento, b.id_esocial, b.tabela_esocial, b.tipo_informacao,
       trim(d.codFpas), trim(d.codTerceiros)
  from base_lotacao b join departamentos d on trim(d.codigo) = b.codDepartamento
 order by b.codHierarquia, b.codDepartamento, case b.tipo_informacao when 'INC' then 1 when 'ALT' then 2 else 3 end)"_s);
  correcoes::semTriggers(conexao, u"lotacoes_tributarias"_s, [&] {
    for (const db::Row& b : base.rows) {
      QString fpas = b[5].toString();
      QString terceiros = b[6].toString();
      if (fpas.isEmpty() || terceiros.isEmpty())
        std::tie(fpas, terceiros) =
            codigosStaging(conexao, b[3].toString(), b[2], b[4].toString().trimmed() == u"INC"_s);
      if (fpas.isEmpty() || terceiros.isEmpty()) continue;
      if (correcoes::haLinhas(
              conexao, u"select 1 from lotacoes_tributarias where trim(codigo) = :c and codHierarquia = :h"_s,
              {{u"c"_s, b[1]}, {u"h"_s, b[0]}}))
        continue;
      // The register's numbering is off with its triggers: the identifier
      // is drawn here.
      const rtl::Variant id = conexao.Query(u"select nextval('sq_lotacoes_tributarias')"_s).rows.front()[0];
      conexao.Execute(
          uR"(
insert into lotacoes_tributarias (id, codigo, codHierarquia, nome, tipo, tipoInscricao, numInscricao, numCei, fpas,
    codTerceiros, codTercSusp, cttTpInscricao, cttNumInscricao, propTpInscricao, propNumInscricao, razaoSocial,
    end_logradouro, end_complemento, end_cep, end_numero, end_bairro, end_cidade, end_uf, codMunicipio,
    codPagamentoGPS, codRecolhimento, codAtividadeEconomica, esocial_status)
select :id, :codigo, :hierarquia, substr(d.nome, 1, 50), d.tipoLotacao, )"_s +
              kTipoInscricao.arg(u"d.tipoLotacao"_s) + u", "_s + kNumInscricao.arg(u"d.tipoLotacao"_s) +
              u", "_s + kNumCei +
              uR"(, :fpas, :terceiros,
       d.codTerceirosSuspenso, d.tipoInscContratante, d.numInscContratante, d.tipoInscPropCNO, d.numInscPropCNO,
       d.razaoSocial, d.end_logradouro, d.end_complemento, d.end_cep, d.end_numero, d.end_bairro, d.end_cidade,
       d.end_uf, d.codMunicipio, d.codPagamentoGPS, d.codRecolhimento, d.codAtividadeEconomica,
       coalesce(d.esocial_status, 0)
  from departamentos d where trim(d.codigo) = :codigo)"_s,
          {{u"id"_s, id},
           {u"codigo"_s, b[1]},
           {u"hierarquia"_s, b[0]},
           {u"fpas"_s, fpas},
           {u"terceiros"_s, terceiros}});
      if (processos)
        conexao.Execute(
            u"insert into lotacoes_processos (idLotacao, codTerceiros, idProcInfo) select distinct :id, "
            "codTerceiro, idCodSuspensao from departamentos_proc_adm_judic where trim(codDepartamento) = "
            ":codigo"_s,
            {{u"id"_s, id}, {u"codigo"_s, b[1]}});
    }
  });
}

void blocoProtocolos(db::Connection& conexao) {
  const db::ResultSet r = conexao.Query(
      uR"(
select p.id, lt.id, p.tabela_esocial, p.id_esocial
  from esocial_protocolo p
  join lotacoes_tributarias lt on lt.codHierarquia = p.codigoHierarquia_kelpo and trim(lt.codigo) = trim(p.chave_kelpo)
 where p.tabela_kelpo = 'lotacoes_tributarias' order by p.id)"_s);
  correcoes::semTriggers(conexao, u"esocial_protocolo"_s, [&] {
    for (const db::Row& p : r.rows) {
      const QString id = p[1].toString();
      conexao.Execute(
          u"update esocial_protocolo set campo_chave_kelpo = 'id', chave_kelpo = :chave where id = :id"_s,
          {{u"chave"_s, id}, {u"id"_s, p[0]}});
      const QString nome = p[2].toString().trimmed().toLower();
      if (!QStringList{u"s1020_0_v_2_4_01"_s, u"s1020_0_v_2_4_02"_s, u"s1020_0_v_2_5_00"_s}.contains(nome))
        continue;
      const QString staging = tabelaCitada(conexao, nome);
      if (staging.isEmpty()) continue;
      conexao.Execute(u"update %1 set kelpo_chave = :chave where kelpo_id = :id"_s.arg(staging),
                      {{u"chave"_s, id}, {u"id"_s, p[3]}});
    }
  });
}

void blocoHistorico(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"hist_departamentos", "hist_lotacoes_tributarias"})) return;
  conexao.Execute(
      uR"(
insert into hist_lotacoes_tributarias (hist_processo, hist_ano, hist_mes, id, codigo, codHierarquia, nome, tipo,
    tipoInscricao, numInscricao, numCei, fpas, codTerceiros, codTercSusp)
select d.hist_processo, d.hist_ano, d.hist_mes, lt.id, lt.codigo, lt.codHierarquia, substr(d.nome, 1, 50),
       coalesce(d.tipoLotacao, lt.tipo), )"_s +
          kTipoInscricao.arg(u"coalesce(d.tipoLotacao, lt.tipo)"_s) + u", "_s +
          kNumInscricao.arg(u"coalesce(d.tipoLotacao, lt.tipo)"_s) + u", "_s + kNumCei +
          uR"(,
       coalesce(nullif(trim(d.codFpas), ''), lt.fpas), coalesce(nullif(trim(d.codTerceiros), ''), lt.codTerceiros),
       coalesce(nullif(trim(d.codTerceirosSuspenso), ''), lt.codTercSusp)
  from hist_departamentos d join lotacoes_tributarias lt on trim(lt.codigo) = trim(d.codigo)
 where not exists (select 1 from hist_lotacoes_tributarias h
                    where h.hist_processo = d.hist_processo and h.hist_ano = d.hist_ano and h.hist_mes = d.hist_mes
                      and h.id = lt.id))"_s,
      db::Params{});
}

void blocoEstabelecimentos(db::Connection& conexao) {
  const db::ResultSet r = conexao.Query(
      uR"(
select e.id, b.codHierarquia, trim(e.codDepartamento)
  from estabelecimentos e join base_lotacao b on b.codDepartamento = trim(e.codDepartamento)
 where coalesce(trim(e.codHierarquia), '') = '' order by e.id, b.codHierarquia)"_s);
  const QString colunas = conexao
                              .Query(
                                  uR"(
select string_agg(quote_ident(attname), ', ' order by attnum) from pg_catalog.pg_attribute
 where attrelid = 'estabelecimentos'::regclass and attnum > 0 and not attisdropped
   and attname not in ('id', 'codhierarquia', 'esocial_status'))"_s)
                              .rows.front()[0]
                              .toString();
  for (const db::Row& l : r.rows) {
    const db::Params v{{u"id"_s, l[0]}, {u"h"_s, l[1]}, {u"d"_s, l[2]}};
    const bool unico = conexao
                           .Query(
                               u"select count(*) from estabelecimentos where trim(codDepartamento) = :d and "
                               "coalesce(trim(codHierarquia), '') = ''"_s,
                               v)
                           .rows.front()[0]
                           .toInt64() == 1;
    if (unico) {
      conexao.Execute(
          u"update estabelecimentos set codHierarquia = :h where id = :id and coalesce(trim(codHierarquia), "
          "'') = ''"_s,
          v);
      continue;
    }
    conexao.Execute(
        u"insert into estabelecimentos (codHierarquia, esocial_status, %1) select :h, 5, %1 from "
        "estabelecimentos where id = :id and not exists (select 1 from estabelecimentos o where "
        "trim(o.codDepartamento) = :d and o.codHierarquia = :h)"_s.arg(colunas),
        v);
  }
  conexao.Execute(
      u"update estabelecimentos set esocial_status = 0 where coalesce(trim(codHierarquia), '') = '' and "
      "esocial_status is distinct from 0"_s,
      db::Params{});
}

void blocoPessoas(db::Connection& conexao) {
  correcoes::semTriggers(conexao, u"pessoas"_s, [&] {
    conexao.Execute(
        uR"(
update pessoas p set
  idEstabelecimento = coalesce(
    (select min(e.id) from estabelecimentos e
      where (coalesce(trim(p.codDepartamento), '') <> '' and trim(e.codDepartamento) = trim(p.codDepartamento)
             and e.codHierarquia = p.codHierarquia)
         or (coalesce(trim(p.codDepartamento), '') = '' and e.codHierarquia = p.codHierarquia)),
    (select min(e.id) from estabelecimentos e join hierarquias h on h.codigo = p.codHierarquia
      where e.codHierarquia = p.codHierarquia and e.tipoInscricao = h.tipoInscricao and e.numInscricao = h.numInscricao)),
  idLotacao = )"_s +
            kLotacaoPessoa +
            uR"(
 where p.dataRescisao is null or p.dataRescisao >= date '2018-01-01')"_s,
        db::Params{});
  });
}

void blocoRegistros(db::Connection& conexao) {
  correcoes::executarSe(conexao, {"pessoas_registroAlteracao"},
                        uR"(
insert into pessoas_registroAlteracao (idPessoa, tipo, valorAnterior, dataAlteracao)
select r.idPessoa, 'L', lt.id::text, r.dataAlteracao
  from pessoas_registroAlteracao r
  join pessoas p on p.id = r.idPessoa
  join lotacoes_tributarias lt on lt.id = p.idLotacao and lt.codHierarquia = p.codHierarquia
 where r.tipo = 'D' and trim(r.valorAnterior) = trim(lt.codigo)
   and not exists (select 1 from pessoas_registroAlteracao o
                    where o.idPessoa = r.idPessoa and o.tipo = 'L' and o.valorAnterior = lt.id::text
                      and o.dataAlteracao = r.dataAlteracao))"_s);
}

void blocoValidades(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"esocial_validadeeventos"})) return;
  conexao.Execute(
      uR"(
update esocial_validadeeventos v set chave_kelpo = 'lt:' || lt.id
  from lotacoes_tributarias lt
 where v.tabela_kelpo = 'lotacoes_tributarias' and v.codHierarquia = lt.codHierarquia
   and trim(v.chave_kelpo) = trim(lt.codigo))"_s,
      db::Params{});
  conexao.Execute(
      u"update esocial_validadeeventos set chave_kelpo = 'bk:' || trim(chave_kelpo) where tabela_kelpo "
      "= 'lotacoes_tributarias' and chave_kelpo not like 'lt:%'"_s,
      db::Params{});
  conexao.Execute(
      u"update esocial_validadeeventos set chave_kelpo = substr(chave_kelpo, 4) where tabela_kelpo = "
      "'lotacoes_tributarias' and chave_kelpo like 'lt:%'"_s,
      db::Params{});
}

void blocoTomadores(db::Connection& conexao) {
  correcoes::executarSe(conexao, {"fp_sefip_info_tomadores"},
                        uR"(
with pares as (
  select distinct trim(codDepartamento) as dep, trim(codHierarquia) as hier from fp_sefip_info_tomadores
   where coalesce(trim(codDepartamento), '') <> '' and coalesce(trim(codHierarquia), '') <> ''),
codigos as (
  select p.dep, p.hier,
         (select max(trim(lt.codigo)) from lotacoes_tributarias lt
           where (trim(lt.codigo) = p.dep and trim(lt.codHierarquia) = p.hier)
              or (p.dep like trim(lt.codigo) || '%' and p.hier like trim(lt.codHierarquia) || '%')) as codigo
    from pares p),
achadas as (
  select c.dep, c.hier, min(lt.id) as id, count(*) as quantas
    from codigos c join lotacoes_tributarias lt on trim(lt.codigo) = c.codigo and c.hier like trim(lt.codHierarquia) || '%'
   group by c.dep, c.hier)
update fp_sefip_info_tomadores t set idLotacao = a.id
  from achadas a
 where a.quantas = 1 and trim(t.codDepartamento) = a.dep and trim(t.codHierarquia) = a.hier)"_s);
}

void blocoHistoricoPessoas(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"hist_pessoas"}) ||
      !colunaExiste(conexao, u"hist_pessoas"_s, u"idLotacao"_s))
    return;
  conexao.Execute(
      uR"(
update hist_pessoas p set
  idEstabelecimento = (select min(e.id) from estabelecimentos e
                        where trim(p.codDepartamento) like trim(e.codDepartamento) || '%'
                           or trim(p.codHierarquia) like trim(e.codHierarquia) || '%'),
  idLotacao = )"_s +
          kLotacaoPessoa +
          uR"(
 where p.hist_ano >= 2018)"_s,
      db::Params{});
}

}  // namespace

bool TLotacaoTributaria::migrada(db::Connection& conexao) {
  return correcoes::existem(conexao, {"esocial_eventos"}) &&
         correcoes::haLinhas(conexao,
                             u"select 1 from esocial_eventos where upper(trim(evento)) = 'S-1020' and "
                             "lower(trim(tabela_kelpo)) = 'lotacoes_tributarias'"_s);
}

void TLotacaoTributaria::alternarJobEnvio(db::Connection& conexao, bool ativo) {
  if (!correcoes::haLinhas(conexao,
                           u"select 1 from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = "
                           "p.pronamespace where n.nspname = 'cron' and p.proname = 'alter_job'"_s))
    return;
  conexao.Query(
      u"select cron.alter_job(jobid, active := :ativo) from cron.job where jobname = 'S_CTENV_ESOCIAL'"_s,
      {{u"ativo"_s, ativo}});
}

void TLotacaoTributaria::migrarS1020NovaTabelaPre(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(1);
  alternarJobEnvio(conexao, false);
  for (const char* t : {"departamentos", "departamentos_proc_adm_judic"}) {
    const QString tabela = tabelaCitada(conexao, QString::fromLatin1(t));
    if (tabela.isEmpty()) continue;
    const db::ResultSet r = conexao.Query(
        u"select quote_ident(tgname) from pg_catalog.pg_trigger where tgrelid = :t::regclass and not tgisinternal"_s,
        {{u"t"_s, tabela}});
    for (const db::Row& g : r.rows) conexao.Execute(u"drop trigger %1 on %2"_s.arg(g[0].toString(), tabela));
  }
  for (const char* t :
       {"tr_depto_estabelecimento", "tr_hier_estabelecimento_ariud", "tr_hier_estabelecimento_asiud"})
    correcoes::tentar(conexao, [&] { correcoes::removerTrigger(conexao, QString::fromLatin1(t)); });
  passo(progresso);
}

void TLotacaoTributaria::migrarS1020NovaTabelaPos(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(10);
  const bool pronta = correcoes::existem(
      conexao, {"lotacoes_tributarias", "esocial_protocolo", "departamentos", "estabelecimentos", "pessoas"});
  if (pronta && !migrada(conexao)) {
    correcoes::tentar(conexao,
                      [&] { correcoes::removerTrigger(conexao, u"tr_depto_estabelecimento_briud"_s); });
    // The first phase stopped the sender; each block works in the step's
    // transaction, so a failure leaves no trigger off.
    blocoBase(conexao);
    passo(progresso);
    blocoLotacoes(conexao);
    passo(progresso);
    blocoProtocolos(conexao);
    passo(progresso);
    blocoHistorico(conexao);
    passo(progresso);
    blocoEstabelecimentos(conexao);
    passo(progresso);
    blocoPessoas(conexao);
    passo(progresso);
    blocoRegistros(conexao);
    passo(progresso);
    blocoValidades(conexao);
    passo(progresso);
    blocoTomadores(conexao);
    passo(progresso);
    blocoHistoricoPessoas(conexao);
    passo(progresso);
  }
  // The sender runs again once the lotations are in place; a failure here
  // fails the step.
  alternarJobEnvio(conexao, true);
}

}  // namespace kelpo::core
