// The calculation package: after a payroll calculation it recomputes each
// person's charges cut to the cent and hands out the cents that make the
// per-person amounts add up to the charge on the total base.
#include "core/schema/packages/PacoteCalculos.h"
#include "core/schema/packages/PackageCollection.h"

namespace kelpo::core {

namespace {

using pacotes::TRotina;

const char16_t* const kParametros = u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric";

// Processes of the competence that an adjustment covers: a complementary or
// 13th-salary code covers its own processes, any other code all the rest.
const TRotina kProcessos{"processos",      u"pIdCompetencia numeric, pProcesso varchar, pCalculados boolean",
                         u"setof bigint",  u"",
                         uR"(return query
  select pr.id::bigint from fp_processos pr
   where pr.idcompetencia = pIdCompetencia and (not pCalculados or pr.calculado = '1')
     and case when pProcesso in ('cfo', 'f13', 'c13') then left(pr.processo, 3) = pProcesso
              else left(pr.processo, 3) not in ('cfo', 'f13', 'c13') end;)", vPrivate};

// Every person with the hierarchy, establishment, department and tax
// lotation of the period: the monthly snapshot of the process when there is
// one, else the current record.
const TRotina kPessoasPeriodo{
    "pessoasPeriodo",
    u"nAno numeric, nMes numeric, pProcesso varchar, pIdPessoa numeric default null",
    u"table (idpessoa bigint, pis varchar, tipopessoa varchar, codcategoria varchar, codcategoriaesocial "
    u"varchar, "
    u"codhierarquia varchar, idestabelecimento bigint, coddepartamento varchar, idlotacao bigint, "
    u"hierarquiaatual varchar)",
    u"",
    uR"(return query
  select p.id::bigint, p.pis::varchar, p.tipopessoa::varchar, p.codcategoria::varchar, p.codcategoriaesocial::varchar,
         (case when h.id is null then p.codhierarquia else h.codhierarquia end)::varchar,
         (case when h.id is null then p.idestabelecimento else h.idestabelecimento end)::bigint,
         (case when h.id is null then p.coddepartamento else h.coddepartamento end)::varchar,
         (case when h.id is null then p.idlotacao else h.idlotacao end)::bigint,
         p.codhierarquia::varchar
    from pessoas p
    left join hist_pessoas h on h.id = p.id and h.hist_ano = nAno and h.hist_mes = nMes and h.hist_processo = pProcesso
   where pIdPessoa is null or p.id = pIdPessoa;)",
    vPrivate};

const TRotina kFGTS{"ajustarEventosFGTS",
                    kParametros,
                    u"void",
                    u"v_taxa numeric;\nv_aprendiz numeric;\nv_raiz varchar;\nv_eh_aprendiz boolean;\nv_cent "
                    u"integer;\nk record;",
                    uR"(if to_char(nAno, 'fm0000') || to_char(nMes, 'fm00') >= '202403' then
  return;
end if;
select g.fgts_percentual / 100, g.fgts_percentualaprendiz / 100 into v_taxa, v_aprendiz
  from fp_parametros_gerais g order by g.id limit 1;
update fp_calculado c
   set valor = trunc(c.referencia * case when (select p.codcategoriaesocial from pessoas p where p.id = c.idpessoa)
                                              in ('103', '107', '108') then v_aprendiz else v_taxa end, 2)
 where c.evento in ('FGNO', 'FG13', 'FG3G', 'FGNG')
   and c.idprocesso in (select pr.id from fp_processos pr where pr.idcompetencia = pIdCompetencia
                           and pr.calculado = '1' and pr.processo = pProcesso);
for v_raiz in select distinct case when h.codcentralizacao = '0' then h.numinscricao
                                   else pck_kelpo_esocial.getnuminscricaohierarquia(h.codnaturezajuridica, h.numinscricao) end
                from hierarquias h loop
  foreach v_eh_aprendiz in array array[true, false] loop
    select round((trunc(sum(c.referencia) * case when v_eh_aprendiz then v_aprendiz else v_taxa end, 2) - sum(c.valor)) * 100)
      into v_cent
      from fp_calculado c
      join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = c.idpessoa
      join hierarquias h on h.codigo = pp.codhierarquia
     where c.evento in ('FGNO', 'FG13')
       and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true))
       and (coalesce(pp.codcategoria, '') = '07') = v_eh_aprendiz
       and case when h.codcentralizacao = '0' then h.numinscricao
                else pck_kelpo_esocial.getnuminscricaohierarquia(h.codnaturezajuridica, h.numinscricao) end = v_raiz
       and not exists (select 1 from rescisoes r join fp_grrf_informacoes g on g.idrescisao = r.id
                        where r.idpessoa = c.idpessoa and r.idprocesso = c.idprocesso);
    continue when coalesce(v_cent, 0) <= 0;
    for k in select c.idpessoa, max(c.evento) as evento, max(c.idprocesso) as idprocesso, min(pp.pis) as pis
               from fp_calculado c
               join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = c.idpessoa
               join hierarquias h on h.codigo = pp.codhierarquia
              where c.evento in ('FGNO', 'FG13')
                and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true))
                and (coalesce(pp.codcategoria, '') = '07') = v_eh_aprendiz
                and case when h.codcentralizacao = '0' then h.numinscricao
                         else pck_kelpo_esocial.getnuminscricaohierarquia(h.codnaturezajuridica, h.numinscricao) end = v_raiz
                and not exists (select 1 from rescisoes r join fp_grrf_informacoes g on g.idrescisao = r.id
                                 where r.idpessoa = c.idpessoa and r.idprocesso = c.idprocesso)
              group by c.idpessoa
              order by min(pp.pis) collate "C", c.idpessoa
              limit v_cent loop
      update fp_calculado c set valor = c.valor + 0.01
       where c.idpessoa = k.idpessoa and c.idprocesso = k.idprocesso
         and c.evento in (k.evento, case k.evento when 'FGNO' then 'FGNG' else 'FG3G' end);
    end loop;
  end loop;
end loop;)",
                    vPrivate};

const TRotina kPIS{"ajustarEventosPIS", kParametros, u"void", u"", uR"(update fp_calculado c
   set valor = trunc(coalesce(c.referencia, 0) * coalesce((select h.aliquotapis from pessoas p join hierarquias h
                                                              on h.codigo = p.codhierarquia where p.id = c.idpessoa), 0)) / 100
 where c.evento in ('PIS3', 'PISN', 'PISF')
   and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true));
with linhas as (
  select c.idpessoa, c.evento, c.valor, coalesce(c.referencia, 0) as base, pp.pis, pp.codhierarquia,
         coalesce((select h.aliquotapis from hierarquias h where h.codigo = pp.hierarquiaatual), 0) as aliquota
    from fp_calculado c
    join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = c.idpessoa
   where c.evento in ('PIS3', 'PISN', 'PISF')
     and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true))),
hierarquia as (
  select l.codhierarquia, round((trunc(sum(l.base) * max(l.aliquota)) / 100 - sum(l.valor)) * 100) as centavos
    from linhas l group by l.codhierarquia),
grupos as (
  select l.codhierarquia, max(l.idpessoa) as idpessoa, max(l.evento) as evento,
         row_number() over (partition by l.codhierarquia order by l.pis collate "C") as numero
    from linhas l group by l.codhierarquia, l.pis)
update fp_calculado c set valor = c.valor + 0.01
  from grupos g join hierarquia h on h.codhierarquia is not distinct from g.codhierarquia
 where g.numero <= h.centavos and c.idpessoa = g.idpessoa and c.evento = g.evento
   and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true));)", vPublic};

const TRotina kDriver{
    "ajustarEventosDeBase", u"pIdCompetencia numeric, pProcesso varchar", u"void",
    u"nAno numeric;\nnMes numeric;",
    uR"(select c.ano, c.mes into strict nAno, nMes from competencias c where c.id = pIdCompetencia;
perform pck_kelpo_calculos.ajustareventosrat(pIdCompetencia, pProcesso, nAno, nMes);
perform pck_kelpo_calculos.ajustareventospis(pIdCompetencia, pProcesso, nAno, nMes);
perform pck_kelpo_calculos.ajustareventosfgts(pIdCompetencia, pProcesso, nAno, nMes);
perform pck_kelpo_calculos.ajustareventospoe(pIdCompetencia, pProcesso, nAno, nMes);
perform pck_kelpo_calculos.ajustareventospem(pIdCompetencia, pProcesso, nAno, nMes);
-- The own pension regime only for public employers that run one.
if exists (select 1 from configuracoes c where c.regimeempresa = 'P') then
  perform pck_kelpo_calculos.ajustareventosrppsente(pIdCompetencia, pProcesso, nAno, nMes);
  perform pck_kelpo_calculos.ajustareventosrppssuplementar(pIdCompetencia, pProcesso, nAno, nMes);
end if;)"};

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::GetPackageCalculo() {
  auto p = std::make_unique<TPackage>(QStringLiteral("calculos"));
  pacotes::adicionar(*p, kProcessos);
  pacotes::adicionar(*p, kPessoasPeriodo);
  pacotes::adicionarAuxiliaresEmpregador(*p);
  pacotes::adicionarAuxiliaresTerceiros(*p);
  pacotes::adicionar(*p, kFGTS);
  pacotes::adicionarRAT(*p);
  pacotes::adicionar(*p, kPIS);
  pacotes::adicionarPOE(*p);
  pacotes::adicionarPEM(*p);
  pacotes::adicionarRPPS(*p);
  pacotes::adicionar(*p, kDriver);
  pacotes::adicionarTerceiros(*p);
  return p;
}

}  // namespace kelpo::core
