// Employer contributions of the calculation package: work-accident insurance
// (RAT and its additional rates), employer social security and the own
// pension regime of public employers.
#include "core/schema/packages/PacoteCalculos.h"

namespace kelpo::core::pacotes {

namespace {

const char16_t* const kParametros = u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric";

// The rate of a person for a family of the RAT events: RAT, R15, R20, R25.
const TRotina kAliquotaRat{
    "aliquotaRat",
    u"pIdPessoa numeric, nAno numeric, nMes numeric, pProcesso varchar, pFamilia varchar",
    u"numeric",
    u"v_hier varchar;\nv_estab bigint;\nv_atual varchar;\nh record;\nv_ajuste numeric;\nv_rat numeric;\n"
    u"v_fap numeric;",
    uR"(select pp.codhierarquia, pp.idestabelecimento, pp.hierarquiaatual into v_hier, v_estab, v_atual
  from pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso, pIdPessoa) pp;
select x.classificacaotributaria, x.opcaocontribprevrural, x.aliquotarat, x.fatorfap, x.ratagnocivo15anos,
       x.ratagnocivo20anos, x.ratagnocivo25anos into h
  from hierarquias x where x.codigo = v_atual;
if pFamilia = 'R15' then return coalesce(h.ratagnocivo15anos, 0); end if;
if pFamilia = 'R20' then return coalesce(h.ratagnocivo20anos, 0); end if;
if pFamilia = 'R25' then return coalesce(h.ratagnocivo25anos, 0); end if;
if h.classificacaotributaria in ('01', '80') or h.opcaocontribprevrural = '1' then
  return 0;
end if;
-- An establishment's adjusted rate wins over the hierarchy's rate times FAP;
-- the column's default 0 means none was set.
v_ajuste := coalesce((select nullif(he.aliquotaratajuste, 0) from hist_estabelecimentos he
                       where he.id = v_estab and he.hist_ano = nAno and he.hist_mes = nMes and he.hist_processo = pProcesso
                       limit 1),
                     (select nullif(e.aliquotaratajuste, 0) from estabelecimentos e where e.id = v_estab));
if v_ajuste is not null then
  return v_ajuste;
end if;
v_rat := coalesce((select hh.aliquotarat from hist_hierarquias hh where hh.codigo = v_hier and hh.hist_ano = nAno
                     and hh.hist_mes = nMes and hh.hist_processo = pProcesso limit 1), h.aliquotarat);
v_fap := coalesce((select hh.fatorfap from hist_hierarquias hh where hh.codigo = v_hier and hh.hist_ano = nAno
                     and hh.hist_mes = nMes and hh.hist_processo = pProcesso limit 1), h.fatorfap);
return coalesce(v_rat * v_fap, 0);)",
    vPrivate};

// The base event of a charge event, by its last letter.
const TRotina kBase{
    "eventoBase",
    u"pEvento varchar, pPrevidencia boolean",
    u"varchar",
    u"",
    uR"(return case right(pEvento, 1) when 'N' then case when pPrevidencia then 'PSNO' else 'PPNO' end
                                 when 'F' then case when pPrevidencia then 'PSFE' else 'PPFE' end
                                 else case when pPrevidencia then 'PS13' else 'PP13' end end;)",
    vPrivate};

// Hands out the cents of one family and pass of the RAT events: groups by
// establishment inscription, hierarchy, person kind and process.
const TRotina kDistribuirRat{
    "distribuirRat",
    u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric, pBases varchar[], "
    u"pEventos varchar[]",
    u"void",
    u"g record;",
    uR"(for g in
  with linhas as (
    select c.idpessoa, c.idprocesso, sum(c.valor) as valor,
           max(pck_kelpo_calculos.aliquotarat(c.idpessoa, nAno, nMes, pProcesso, left(c.evento, 3))) as aliquota,
           coalesce((select sum(b.valor) from fp_calculado b where b.idpessoa = c.idpessoa
                        and b.idprocesso = c.idprocesso and b.evento = any(pBases)), 0) as base
      from fp_calculado c
     where c.evento = any(pEventos)
       and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, false))
     group by c.idpessoa, c.idprocesso)
  select e.numinscricao as inscricao, pp.codhierarquia, pp.tipopessoa,
         round((trunc(sum(l.base) * max(l.aliquota)) / 100 - sum(l.valor)) * 100)::integer as centavos
    from linhas l
    join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = l.idpessoa
    left join estabelecimentos e on e.id = pp.idestabelecimento
   group by e.numinscricao, pp.codhierarquia, pp.tipopessoa, l.idprocesso
  having round((trunc(sum(l.base) * max(l.aliquota)) / 100 - sum(l.valor)) * 100) > 0
   order by e.numinscricao collate "C" loop
  update fp_calculado c set valor = c.valor + 0.01
    from (select x.idpessoa, x.idprocesso, max(x.evento) as evento
            from fp_calculado x
            join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = x.idpessoa
            join fp_processos pr on pr.id = x.idprocesso
            left join estabelecimentos e on e.id = pp.idestabelecimento
           where x.evento = any(pEventos)
             and x.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, false))
             and pp.codhierarquia is not distinct from g.codhierarquia and pp.tipopessoa is not distinct from g.tipopessoa
             and (nullif(trim(g.inscricao), '') is null or e.numinscricao = g.inscricao)
           group by x.idpessoa, x.idprocesso
           order by min(pp.pis) collate "C", max(pr.dataultimocalculo) desc nulls first
           limit g.centavos) k
   where c.idpessoa = k.idpessoa and c.idprocesso = k.idprocesso and c.evento = k.evento;
end loop;)",
    vPrivate};

// The category class of the employer groups: 1 employees, 2 and 3 the
// categories so grouped, 4 the rest.
const TRotina kClasse{"classeCategoria",
                      u"pTipoPessoa varchar, pCodCategoria varchar",
                      u"integer",
                      u"",
                      uR"(return case when pTipoPessoa = 'F' then 1
            when pCodCategoria in ('05', '11', '13', '14', '16', '22', '23') then 2
            when pCodCategoria = '15' then 3
            else 4 end;)",
                      vPrivate};

// Hands out the cents of one pass of the employer social security or own
// pension events: groups by department inscription, hierarchy and class.
const TRotina kDistribuirEmpregador{"distribuirEmpregador",
                                    u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric, "
                                    u"pBases varchar[], pEventos varchar[]",
                                    u"void",
                                    u"g record;",
                                    uR"(for g in
  with bases as (
    select b.idpessoa, sum(b.valor) as base from fp_calculado b
     where b.evento = any(pBases)
       and b.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, false))
     group by b.idpessoa),
  encargos as (
    select c.idpessoa, c.idprocesso, sum(c.valor) as valor, max(c.referencia) as aliquota
      from fp_calculado c
     where c.evento = any(pEventos)
       and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, false))
     group by c.idpessoa, c.idprocesso)
  -- A person's base joins each of its charge lines: once per process.
  select d.numinscricao as inscricao, pp.codhierarquia,
         pck_kelpo_calculos.classecategoria(pp.tipopessoa, pp.codcategoria) as classe,
         round((trunc(sum(coalesce(b.base, 0)) * max(en.aliquota)) / 100 - sum(en.valor)) * 100)::integer as centavos
    from encargos en
    left join bases b on b.idpessoa = en.idpessoa
    join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = en.idpessoa
    left join departamentos d on d.codigo = pp.coddepartamento
   group by d.numinscricao, pp.codhierarquia, pck_kelpo_calculos.classecategoria(pp.tipopessoa, pp.codcategoria)
  having round((trunc(sum(coalesce(b.base, 0)) * max(en.aliquota)) / 100 - sum(en.valor)) * 100) > 0
   order by d.numinscricao collate "C" loop
  update fp_calculado c set valor = c.valor + 0.01
    from (select x.idpessoa, x.idprocesso, max(x.evento) as evento
            from fp_calculado x
            join pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pProcesso) pp on pp.idpessoa = x.idpessoa
            join fp_processos pr on pr.id = x.idprocesso
            left join departamentos d on d.codigo = pp.coddepartamento
           where x.evento = any(pEventos)
             and x.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, false))
             and pp.codhierarquia is not distinct from g.codhierarquia
             and pck_kelpo_calculos.classecategoria(pp.tipopessoa, pp.codcategoria) = g.classe
             and (nullif(trim(g.inscricao), '') is null or d.numinscricao = g.inscricao)
           group by x.idpessoa, x.idprocesso
           order by min(pp.pis) collate "C", max(pr.dataultimocalculo) desc nulls first
           limit g.centavos) k
   where c.idpessoa = k.idpessoa and c.idprocesso = k.idprocesso and c.evento = k.evento;
end loop;)",
                                    vPrivate};

const TRotina kRAT{"ajustarEventosRAT", kParametros, u"void", u"v_familia varchar;",
                   uR"(update fp_calculado c
   set valor = trunc(coalesce((select sum(b.valor) from fp_calculado b where b.idprocesso = c.idprocesso
                                  and b.idpessoa = c.idpessoa and b.evento = pck_kelpo_calculos.eventobase(c.evento, true)), 0)
                     * pck_kelpo_calculos.aliquotarat(c.idpessoa, nAno, nMes, pProcesso, left(c.evento, 3))) / 100
 where c.evento in ('RATN', 'RATF', 'RAT3', 'R15N', 'R15F', 'R153', 'R20N', 'R20F', 'R203', 'R25N', 'R25F', 'R253')
   and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true));
foreach v_familia in array array['RAT', 'R15', 'R20', 'R25'] loop
  perform pck_kelpo_calculos.distribuirrat(pIdCompetencia, pProcesso, nAno, nMes, array['PSNO', 'PSFE'],
                                           array[v_familia || 'N', v_familia || 'F']);
end loop;
foreach v_familia in array array['RAT', 'R15', 'R20', 'R25'] loop
  perform pck_kelpo_calculos.distribuirrat(pIdCompetencia, pProcesso, nAno, nMes, array['PS13'],
                                           array[v_familia || '3']);
end loop;)"};

const TRotina kPEM{"ajustarEventosPEM", kParametros, u"void", u"",
                   uR"(-- The payroll-tax relief of 2024 to 2027 lowers the employer's rate.
if nAno between 2024 and 2027 then
  update fp_calculado c
     set referencia = case when c.evento = 'PEM3' then 0
                           else case nAno when 2024 then 0 when 2025 then 5 when 2026 then 10 else 15 end end
   where c.evento in ('PEMF', 'PEMN', 'PEM3')
     and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true))
     and exists (select 1 from pessoas p join competencias_esocial ce on ce.codhierarquia = left(p.codhierarquia, 2)
                  where p.id = c.idpessoa and ce.evento = 'S-1280' and ce.ano = nAno and ce.mes = nMes
                    and ce.indsubstpatr = '1');
end if;
perform pck_kelpo_calculos.recalcularempregador(pIdCompetencia, pProcesso, array['PEMN', 'PEMF', 'PEM3'], true);
perform pck_kelpo_calculos.distribuirempregador(pIdCompetencia, pProcesso, nAno, nMes, array['PSNO', 'PSFE'],
                                                array['PEMN', 'PEMF']);
perform pck_kelpo_calculos.distribuirempregador(pIdCompetencia, pProcesso, nAno, nMes, array['PS13'], array['PEM3']);)"};

// Each charge row: its base times its own rate, cut to the cent.
const TRotina kRecalcular{
    "recalcularEmpregador",
    u"pIdCompetencia numeric, pProcesso varchar, pEventos varchar[], pPrevidencia boolean",
    u"void",
    u"",
    uR"(update fp_calculado c
   set valor = trunc(coalesce((select sum(b.valor) from fp_calculado b where b.idprocesso = c.idprocesso
                                  and b.idpessoa = c.idpessoa
                                  and b.evento = pck_kelpo_calculos.eventobase(c.evento, pPrevidencia)), 0)
                     * coalesce(c.referencia, 0)) / 100
 where c.evento = any(pEventos)
   and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true));)",
    vPrivate};

const char16_t* const kRPPS =
    uR"(perform pck_kelpo_calculos.recalcularempregador(pIdCompetencia, pProcesso,
                                                array['{{p}}N', '{{p}}F', '{{p}}3'], false);
perform pck_kelpo_calculos.distribuirempregador(pIdCompetencia, pProcesso, nAno, nMes, array['PPNO', 'PPFE'],
                                                array['{{p}}N', '{{p}}F']);
perform pck_kelpo_calculos.distribuirempregador(pIdCompetencia, pProcesso, nAno, nMes, array['PP13'],
                                                array['{{p}}3']);)";

}  // namespace

void adicionarAuxiliaresEmpregador(TPackage& pacote) {
  adicionar(pacote, kAliquotaRat);
  adicionar(pacote, kBase);
  adicionar(pacote, kDistribuirRat);
  adicionar(pacote, kClasse);
  adicionar(pacote, kDistribuirEmpregador);
  adicionar(pacote, kRecalcular);
}

void adicionarRAT(TPackage& pacote) {
  adicionar(pacote, kRAT);
}
void adicionarPEM(TPackage& pacote) {
  adicionar(pacote, kPEM);
}

void adicionarRPPS(TPackage& pacote) {
  adicionar(pacote, {"ajustarEventosRPPSEnte", kParametros, u"void", u"", kRPPS},
            {{QStringLiteral("p"), "RPP"}});
  adicionar(pacote, {"ajustarEventosRPPSSuplementar", kParametros, u"void", u"", kRPPS},
            {{QStringLiteral("p"), "RPS"}});
}

}  // namespace kelpo::core::pacotes
