// Other-entity contributions of the calculation package: the rate of an FPAS
// and other-entity code, the amount owed entity by entity, and the
// adjustment of the other-entity events.
#include "core/schema/packages/PacoteCalculos.h"

#include <QStringList>

namespace kelpo::core::pacotes {

namespace {

// Rates in percent by FPAS and other-entity code; `reduzida` is the rate of
// the competences of the temporary halving, where it differs (negative: the
// same).
struct TAliquota {
  const char* fpas;
  const char* codigo;  // "*": any code
  double normal;
  double reduzida = -1;
};

constexpr TAliquota kTabela507[] = {
    {"507", "0001", 2.5},       {"507", "0002", 0.2},       {"507", "0004", 1, 0.5},
    {"507", "0008", 1.5, 0.75}, {"507", "0064", 0.6},       {"507", "0067", 3.3},
    {"507", "0071", 4.3, 3.8},  {"507", "0075", 4.8, 4.05}, {"507", "0079", 5.8, 4.55},
    {"507", "4096", 2.5, 1.25}, {"507", "4163", 5.8, 4.55},
};

constexpr TAliquota kTabela[] = {
    {"515", "0001", 2.5},
    {"515", "0002", 0.2},
    {"515", "0016", 1, 0.5},
    {"515", "0032", 1.5, 0.75},
    {"515", "0064", 0.6},
    {"515", "0115", 5.8, 4.55},
    {"515", "4096", 2.5, 1.25},
    {"515", "4163", 5.8, 4.55},
    {"523", "0001", 2.5},
    {"523", "0002", 0.2},
    {"523", "0003", 2.7},
    {"531", "0001", 2.5},
    {"531", "0002", 2.7},
    {"531", "0003", 5.2},
    {"540", "0001", 2.5},
    {"540", "0002", 0.2},
    {"540", "0128", 2.5},
    {"540", "0131", 5.2},
    {"558", "0001", 2.5},
    {"558", "0002", 0.2},
    {"558", "0256", 2.5},
    {"558", "0259", 5.2},
    {"566", "0001", 2.5},
    {"566", "0002", 0.2},
    {"566", "0032", 1.5, 0.75},
    {"566", "0064", 0.3},
    {"566", "0099", 4.5, 3.75},
    {"566", "4096", 2.5, 1.25},
    {"566", "4163", 5.5, 4.25},
    {"574", "0001", 2.5},
    {"574", "0002", 0.2},
    {"574", "0032", 1.5, 0.75},
    {"574", "0064", 0.3},
    {"574", "0099", 4.5, 3.75},
    {"574", "4096", 2.5, 1.25},
    {"574", "4163", 5.5, 4.25},
    {"582", "*", 0},
    {"590", "0000", 0},
    {"590", "0001", 2.5},
    {"604", "0001", 2.5},
    {"604", "0002", 0.2},
    {"604", "0003", 2.7},
    {"612", "0001", 2.5},
    {"612", "0002", 0.2},
    {"612", "0064", 0.6},
    {"612", "1024", 1.5, 0.75},
    {"612", "2048", 1, 0.5},
    {"612", "3139", 5.8, 4.55},
    {"612", "4096", 2.5, 1.25},
    {"612", "4163", 5.8, 4.55},
    {"620", "1024", 1.5, 0.75},
    {"620", "2048", 1, 0.5},
    {"620", "3072", 2.5, 1.25},
    {"639", "*", 0},
    {"647", "0001", 2.5},
    {"647", "0002", 0.2},
    {"647", "0032", 1.5, 0.75},
    {"647", "0064", 0.3},
    {"647", "0099", 4.5, 3.75},
    {"655", "0001", 2.5},
    {"680", "0001", 2.5},
    {"680", "0002", 0.2},
    {"680", "0128", 2.5},
    {"680", "0131", 5.2},
    {"736", "0001", 2.5},
    {"736", "0002", 0.2},
    {"736", "0003", 2.7},
    {"779", "*", 0},
    {"787", "0001", 2.5},
    {"787", "0002", 0.2},
    {"787", "0512", 2.5, 1.25},
    {"787", "0515", 5.2, 3.95},
    {"787", "4096", 2.5, 1.25},
    {"787", "4099", 5.2, 3.95},
    {"795", "0001", 2.5},
    {"795", "0002", 2.7},
    {"795", "4096", 2.5, 1.25},
    {"795", "4099", 7.7, 6.45},
    {"825", "0001", 2.5},
    {"825", "0002", 2.7},
    {"825", "0003", 5.2},
    {"868", "*", 0},
    {"876", "*", 0},
};

QString taxa(const TAliquota& a) {
  const QString normal = QString::number(a.normal, 'g', 6);
  if (a.reduzida < 0) return normal;
  return QStringLiteral("case when v_reduzida then %1 else %2 end")
      .arg(QString::number(a.reduzida, 'g', 6), normal);
}

// The CASE over the whole table; FPAS 833 has the rates of 507.
QString casoAliquotas() {
  QStringList linhas;
  auto linha = [&](const TAliquota& a, const char* fpas) {
    if (qstrcmp(a.codigo, "*") == 0)
      linhas << QStringLiteral("  when codFpas = '%1' then %2").arg(QLatin1String(fpas), taxa(a));
    else
      linhas << QStringLiteral("  when codFpas = '%1' and v_codigo = '%2' then %3")
                    .arg(QLatin1String(fpas), QLatin1String(a.codigo), taxa(a));
  };
  for (const TAliquota& a : kTabela507) {
    linha(a, "507");
    linha(a, "833");
  }
  for (const TAliquota& a : kTabela) linha(a, a.fpas);
  return linhas.join('\n');
}

const TRotina kAliquotaTerceiros{
    "getAliquotaTerceiros",
    u"codFpas varchar, codTerceiros varchar, tipoInscricao varchar, classifTrib varchar, competencia numeric "
    u"default null",
    u"numeric", u"v_codigo varchar := lpad(codTerceiros, 4, '0');\nv_desconto varchar;\nv_reduzida boolean;",
    uR"(select g.desc_jun2020_mp932 into strict v_desconto from fp_parametros_gerais g order by g.id desc limit 1;
v_reduzida := competencia in (202004, 202005) or (competencia = 202006 and v_desconto = '1');
if classifTrib = '01' then
  return 0;
end if;
return case
  when codFpas = '744' and v_codigo = '0512' then
    case when tipoInscricao = '3' then case when v_reduzida then 1.4 else 1.5 end
         else case when v_reduzida then 1.925 else 2.05 end end
{{tabela}}
end;)"};

const TRotina kValorTerceiros{"getValorTerceiros",
                              u"cCodFpas varchar, cCodTerceiros varchar, nBase numeric, cIndCooperativa char",
                              u"numeric", u"v_codigo bigint;",
                              uR"(begin
  v_codigo := coalesce(trim(cCodTerceiros)::numeric::bigint, 0);
exception when others then
  v_codigo := 0;
end;
if v_codigo <= 0 then
  return 0;
end if;
-- Each entity whose bits are all in the code, cut to the cent one by one.
return (select coalesce(sum(trunc(nBase * o.percentual / 100, 2)), 0) from outras_entidades o
         where o.fpas = cCodFpas and (o.codigo::bigint & v_codigo) = o.codigo::bigint);)"};

// The sum of the rates of the entities a lotation's code pays.
const TRotina kPercentualLotacao{"percentualTerceiros",
                                 u"pFpas varchar, pCodTerceiros varchar",
                                 u"numeric",
                                 u"v_codigo bigint;",
                                 uR"(begin
  v_codigo := coalesce(trim(pCodTerceiros)::numeric::bigint, 0);
exception when others then
  v_codigo := 0;
end;
return coalesce((select sum(o.percentual) from outras_entidades o
                  where o.fpas = pFpas and (o.codigo::bigint & v_codigo) = o.codigo::bigint), 0);)",
                                 vPrivate};

// The other-entity rows the distribution covers, with their base and the
// establishment, lotation and cooperative indicator of each process's own
// snapshot.
const TRotina kLinhasPOE{"linhasPOE",
                         u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric",
                         u"table (idprocesso bigint, idpessoa bigint, evento varchar, valor numeric, base "
                         u"numeric, idestabelecimento bigint, "
                         u"fpas varchar, codterceiros varchar, indcooperativa varchar)",
                         u"",
                         uR"(return query
  select c.idprocesso::bigint, c.idpessoa::bigint, c.evento::varchar, c.valor::numeric,
         coalesce((select sum(b.valor) from fp_calculado b where b.idprocesso = c.idprocesso and b.idpessoa = c.idpessoa
                      and b.evento = case c.evento when 'POEF' then 'PSFE' when 'POE3' then 'PS13' else 'PSNO' end), 0)::numeric,
         pp.idestabelecimento, l.fpas::varchar, l.codterceiros::varchar,
         coalesce(nullif(trim(h.indcooperativa), ''), '0')::varchar
    from fp_calculado c
    join fp_processos pr on pr.id = c.idprocesso
    join lateral pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pr.processo, c.idpessoa) pp on true
    left join lotacoes_tributarias l on l.id = pp.idlotacao
    left join hierarquias h on h.codigo = pp.codhierarquia
   where c.evento in ('POEF', 'POEN', 'POE3', 'POET') and pr.idcompetencia = pIdCompetencia and pr.calculado = '1'
     and case when pProcesso = 'f13' then left(pr.processo, 3) = 'f13' else left(pr.processo, 3) <> 'f13' end;)",
                         vPrivate};

const TRotina kPOE{"ajustarEventosPOE",
                   u"pIdCompetencia numeric, pProcesso varchar, nAno numeric, nMes numeric", u"void",
                   u"d record;\nr record;\nv_cent integer;\nv_achou boolean;",
                   uR"(-- Lotation and hierarchy of the snapshot of each process's own code.
update fp_calculado c
   set valor = coalesce(pck_kelpo_calculos.getvalorterceiros(
                 l.fpas, l.codterceiros,
                 coalesce((select sum(b.valor) from fp_calculado b where b.idprocesso = c.idprocesso
                              and b.idpessoa = c.idpessoa
                              and b.evento = case c.evento when 'POEF' then 'PSFE' when 'POE3' then 'PS13' else 'PSNO' end), 0),
                 coalesce(nullif(trim(h.indcooperativa), ''), '0')), 0),
       referencia = (select pck_kelpo_calculos.percentualterceiros(lf.fpas, lf.codterceiros)
                       from pck_kelpo_calculos.pessoasperiodo(nAno, nMes, 'fol', c.idpessoa) pf
                       left join lotacoes_tributarias lf on lf.id = pf.idlotacao)
  from fp_processos pr
  join lateral pck_kelpo_calculos.pessoasperiodo(nAno, nMes, pr.processo, null) pp on true
  left join lotacoes_tributarias l on l.id = pp.idlotacao
  left join hierarquias h on h.codigo = pp.codhierarquia
 where pr.id = c.idprocesso and pp.idpessoa = c.idpessoa
   and c.evento in ('POEF', 'POEN', 'POE3', 'POET')
   and c.idprocesso in (select pck_kelpo_calculos.processos(pIdCompetencia, pProcesso, true));
for d in
  with esperado as (
    select t.idestabelecimento, t.fpas, t.codterceiros,
           pck_kelpo_calculos.getvalorterceiros(t.fpas, t.codterceiros, sum(t.base), t.indcooperativa) as valor
      from pck_kelpo_calculos.linhaspoe(pIdCompetencia, pProcesso, nAno, nMes) t
     group by t.idestabelecimento, t.fpas, t.codterceiros, t.indcooperativa),
  gravado as (
    select t.idestabelecimento, t.fpas, t.codterceiros, sum(t.valor) as valor
      from pck_kelpo_calculos.linhaspoe(pIdCompetencia, pProcesso, nAno, nMes) t
     group by t.idestabelecimento, t.fpas, t.codterceiros)
  select e.idestabelecimento, e.valor - g.valor as diferenca
    from esperado e join gravado g on g.idestabelecimento is not distinct from e.idestabelecimento
     and g.fpas is not distinct from e.fpas and g.codterceiros is not distinct from e.codterceiros
   where e.valor - g.valor > 0
   order by e.valor - g.valor desc loop
  v_cent := round(d.diferenca * 100)::integer;
  -- Pass after pass over the establishment's rows, largest first, a cent each.
  while v_cent > 0 loop
    v_achou := false;
    for r in select t.idprocesso, t.idpessoa, t.evento
               from pck_kelpo_calculos.linhaspoe(pIdCompetencia, pProcesso, nAno, nMes) t
              where t.idestabelecimento is not distinct from d.idestabelecimento and t.valor > 0
              order by t.valor desc loop
      update fp_calculado c set valor = c.valor + 0.01
       where c.idprocesso = r.idprocesso and c.idpessoa = r.idpessoa and c.evento = r.evento;
      v_achou := true;
      v_cent := v_cent - 1;
      exit when v_cent = 0;
    end loop;
    exit when not v_achou;
  end loop;
end loop;)"};

}  // namespace

void adicionarAuxiliaresTerceiros(TPackage& pacote) {
  adicionar(pacote, kPercentualLotacao);
  adicionar(pacote, kLinhasPOE);
}

void adicionarPOE(TPackage& pacote) {
  adicionar(pacote, kPOE);
}

void adicionarTerceiros(TPackage& pacote) {
  adicionar(pacote, kAliquotaTerceiros, {{QStringLiteral("tabela"), casoAliquotas()}});
  adicionar(pacote, kValorTerceiros);
}

}  // namespace kelpo::core::pacotes
