#include "core/schema/customfields/ConsultasViews.h"

#include "core/base/ModeloTexto.h"

namespace kelpo::core {

namespace {

const char16_t* const kEquipes =
    uR"(with diretas as (
  select gg.idpessoa idgestor, gg.gestorsubniveis, gg.ordem, ge.id idequipe, ge.codigo codequipe
    from gpe_equipes ge left join gpe_equipes_gestores gg on gg.idequipe = ge.id),
indiretas as (
  select gg.idpessoa idgestor, ge.id idequipe, ge.codigo codequipe
    from gpe_equipes ge left join gpe_equipes_gestores gg on gg.idequipe = ge.id),
gestores as (
  select d.idgestor, min(d.gestorsubniveis) gestorsubniveis, min(d.ordem) ordemequipe,
         coalesce(i.idequipe, d.idequipe) idequipe, coalesce(i.codequipe, d.codequipe) codequipe
    from diretas d
    left join indiretas i
      on d.gestorsubniveis = '1' and i.codequipe like d.codequipe || '%'
     and ((i.idgestor = d.idgestor and i.idequipe = d.idequipe)
          or ((i.idgestor is null or i.idgestor <> d.idgestor) and i.idequipe <> d.idequipe))
   group by d.idgestor, coalesce(i.idequipe, d.idequipe), coalesce(i.codequipe, d.codequipe))
select g.idgestor, g.idequipe, g.ordemequipe ordemgestor, g.gestorsubniveis, g.codequipe, eq.nome nomeequipe,
       eq.coddepartamento coddepartamentoequipe, eqp.idequipe idequipepessoa, eq.codigo codequipepessoa,
       p.id idpessoa, {{colunasPessoa}}
  from gpe_equipes_pessoas eqp
  left join gestores g on g.idequipe = eqp.idequipe
  left join gpe_equipes eq on eq.id = eqp.idequipe
  left join pessoas p on p.id = eqp.idpessoa
 where coalesce(p.inativo, '0') <> '1' and coalesce(p.tipopessoa, ' ') <> 'C'
 order by eq.codigo, p.nome)";

// Hours are kept centesimal: every quantity goes through the conversion.
// A zero exit coefficient leaves the paid hours empty instead of failing
// every read of the view.
const char16_t* const kExtrato =
    uR"(with mov as (
  select m.id, m.idpessoa, {{banco}} idbancohoras, m.databanco, m.datavalidade, m.tipomovimentacao,
         m.datapagamento, m.datacompensacao, m.idprocessopagto, m.tipodia, m.inclusaomanual, m.coeficiente,
         m.coeficientesaida, pck_kelpo_ponto.centesimaltominute(m.qtdhoras) qtdhoras,
         pck_kelpo_ponto.centesimaltominute(m.qtdhorasreais) qtdhorasreais,
         pck_kelpo_ponto.centesimaltominute(m.qtdhorassaida) qtdhorassaida,
         pck_kelpo_ponto.centesimaltominute(coalesce(m.qtdhoraspagas, 0) / nullif(m.coeficientesaida, 0)
                                            * m.coeficiente) qtdpagasbh,
         pck_kelpo_ponto.centesimaltominute(coalesce(m.qtdhoraspagas, 0)) qtdpagasfolha
    from pt_bh_movimentacoes m),
compensando as (
  select c.idcompensando id, sum(pck_kelpo_ponto.centesimaltominute(c.qtdhoras)) qtdhoras
    from pt_bh_compensacoes c group by c.idcompensando),
compensado as (
  select c.idcompensado id, sum(pck_kelpo_ponto.centesimaltominute(c.qtdhoras)) qtdhoras
    from pt_bh_compensacoes c group by c.idcompensado),
dia as (
  select m.idpessoa, m.databanco, m.tipomovimentacao,
         coalesce(sum(compensando.qtdhoras + compensado.qtdhoras), 0) qtdhorascompensadas
    from mov m
    left join compensando on compensando.id = m.id
    left join compensado on compensado.id = m.id
   group by m.idpessoa, m.databanco, m.tipomovimentacao),
movimentos as (
  select m.idpessoa, m.idbancohoras, m.databanco, m.databanco datafiltro, m.tipomovimentacao, max(m.id) id,
         min(m.datavalidade) datavalidade, cast(null as oracle.date) datapagamento, m.datapagamento datapagtoref,
         m.idprocessopagto, m.tipodia::text tipodia, m.inclusaomanual::text inclusaomanual,
         max(m.coeficiente) coeficiente, max(m.coeficientesaida) coeficientesaida, sum(m.qtdhoras) qtdhoras,
         0::numeric qtdhoraspagasbh, 0::numeric qtdhoraspagasfolha, sum(m.qtdpagasbh) qtdhoraspagasbhref,
         sum(m.qtdpagasfolha) qtdhoraspagasfolharef, max(d.qtdhorascompensadas) qtdhorascompensadas,
         sum(m.qtdhorasreais) qtdhorasreais, sum(m.qtdhorassaida) qtdhorassaida, 0 ispagamento
    from mov m
    left join dia d on d.idpessoa = m.idpessoa and d.databanco = m.databanco
                   and d.tipomovimentacao = m.tipomovimentacao
   where m.datacompensacao is null
   group by m.idpessoa, m.idbancohoras, m.databanco, m.tipomovimentacao, m.datapagamento, m.idprocessopagto,
            m.tipodia, m.inclusaomanual
  union all
  select m.idpessoa, m.idbancohoras, m.datapagamento, m.databanco, m.tipomovimentacao, min(m.id),
         min(m.datavalidade), m.datapagamento, m.datapagamento, m.idprocessopagto, ' ', '0', max(m.coeficiente),
         max(m.coeficientesaida), 0, sum(m.qtdpagasbh), sum(m.qtdpagasfolha), sum(m.qtdpagasbh),
         sum(m.qtdpagasfolha), 0, 0, 0, 1
    from mov m
   where m.datapagamento is not null
   group by m.idpessoa, m.idbancohoras, m.datapagamento, m.idprocessopagto, m.databanco, m.tipomovimentacao),
uniao as (
  select u.idpessoa, u.idbancohoras, u.databanco, u.datafiltro, u.tipomovimentacao, u.datapagamento,
         u.datapagtoref, max(u.tipodia) tipodia, max(u.inclusaomanual) inclusaomanual, max(u.id) id,
         min(u.id) idanterior, max(u.datavalidade) datavalidade, max(u.idprocessopagto) idprocessopagto,
         max(u.coeficiente) coeficiente, max(u.coeficientesaida) coeficientesaida, sum(u.qtdhoras) qtdhoras,
         sum(u.qtdhoraspagasbh) qtdhoraspagasbh, sum(u.qtdhoraspagasfolha) qtdhoraspagasfolha,
         sum(u.qtdhoraspagasbhref) qtdhoraspagasbhref, sum(u.qtdhoraspagasfolharef) qtdhoraspagasfolharef,
         sum(u.qtdhorascompensadas) qtdhorascompensadas, sum(u.qtdhorasreais) qtdhorasreais,
         sum(u.qtdhorassaida) qtdhorassaida, max(u.ispagamento) ispagamento
    from movimentos u
   group by u.idpessoa, u.idbancohoras, u.databanco, u.datafiltro, u.tipomovimentacao, u.datapagamento,
            u.datapagtoref),
detalhe as (
  select c.idcompensando id, mc.databanco datacompensando, mc.tipomovimentacao tipocompensando,
         sum(pck_kelpo_ponto.centesimaltominute(c.qtdhoras)) qtdhorascompensando
    from pt_bh_compensacoes c join pt_bh_movimentacoes mc on mc.id = c.idcompensado
   where pck_kelpo_ponto.centesimaltominute(c.qtdhoras) <> 0
   group by c.idcompensando, mc.databanco, mc.tipomovimentacao),
detalhado as (
  select u.*, d.datacompensando, coalesce(d.qtdhorascompensando, 0) qtdhorascompensando, d.tipocompensando,
         case d.tipocompensando when 'C' then 'Crédito' when 'D' then 'Débito' else '' end txttipocompensando,
         case when row_number() over (partition by u.idpessoa, u.databanco, u.tipomovimentacao, u.inclusaomanual,
                                                   u.datapagamento, u.datapagtoref, u.datafiltro
                                          order by u.idpessoa, u.databanco, u.tipomovimentacao,
                                                   d.datacompensando) = 1
              then 1 else 0 end isregistropai
    from uniao u left join detalhe d on d.id = u.id and u.ispagamento = 0)
select p.id, p.idpessoa, p.idbancohoras, p.databanco, p.datavalidade, p.tipomovimentacao,
       case p.tipomovimentacao when 'C' then 'Crédito' else 'Débito' end txttipomovimentacao, p.datapagamento,
       p.datapagtoref, p.datafiltro, p.idprocessopagto, p.qtdhoras, p.qtdhorasreais, p.qtdhorassaida,
       case when p.isregistropai = 1 then p.qtdhoraspagasbh else 0 end qtdhoraspagasbh,
       case when p.isregistropai = 1 then p.qtdhoraspagasfolha else 0 end qtdhoraspagasfolha,
       case when p.isregistropai = 1 then p.qtdhoraspagasbhref else 0 end qtdhoraspagasbhref,
       case when p.isregistropai = 1 then p.qtdhoraspagasfolharef else 0 end qtdhoraspagasfolharef,
       p.datacompensando, p.qtdhorascompensando, p.tipocompensando, p.txttipocompensando, p.qtdhorascompensadas,
       case when exists (select 1 from mov a where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                                               and a.datacompensacao is null and a.databanco < p.databanco)
            then coalesce((select sum(a.qtdhoras) from mov a
                            where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                              and a.datacompensacao is null and a.databanco < p.databanco), 0)
                 - coalesce((select sum(a.qtdpagasbh) from mov a
                              where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                                and a.datapagamento < p.databanco), 0)
            else 0 end qtdsaldoanterior,
       case when exists (select 1 from mov a where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                                               and a.datacompensacao is null and a.databanco <= p.databanco)
            then coalesce((select sum(a.qtdhoras) from mov a
                            where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                              and a.datacompensacao is null
                              and (a.databanco < p.databanco or (a.databanco = p.databanco and p.ispagamento = 0))), 0)
                 - coalesce((select sum(a.qtdpagasbh) from mov a
                              where a.idpessoa = p.idpessoa and a.idbancohoras = p.idbancohoras
                                and a.datapagamento <= p.databanco), 0)
            else 0 end qtdsaldoatual,
       p.tipodia, p.inclusaomanual, p.isregistropai, p.ispagamento
  from detalhado p)";

const char16_t* const kPorEvento =
    uR"(select m.id, m.idpessoa, m.idbancohoras, m.databanco, m.datavalidade, m.tipomovimentacao,
       case m.tipomovimentacao when 'C' then 'Crédito' else 'Débito' end txttipomovimentacao, m.idprocessopagto,
       m.datapagamento, m.eventoentrada, m.evento eventosaida, m.coeficiente coeficienteentrada, m.coeficientesaida,
       pck_kelpo_ponto.centesimaltominute(m.qtdhoras) qtdhoras,
       pck_kelpo_ponto.centesimaltominute(m.qtdhorasreais) qtdhorasreais,
       pck_kelpo_ponto.centesimaltominute(m.qtdhorassaida) qtdhorassaida,
       coalesce(cp.qtd, 0) qtdhorascompensando, coalesce(cd.qtd, 0) qtdhorascompensadas,
       coalesce(cp.qtd, 0) + coalesce(cd.qtd, 0) qtdcompensacoes,
       pck_kelpo_ponto.centesimaltominute(coalesce(m.qtdhoraspagas, 0) / nullif(m.coeficientesaida, 0)
                                          * m.coeficiente) qtdhoraspagasbh,
       pck_kelpo_ponto.centesimaltominute(m.qtdhoraspagas) qtdhoraspagasfolha, m.tipodia
  from pt_bh_movimentacoes m
  left join (select c.idcompensando id, sum(pck_kelpo_ponto.centesimaltominute(c.qtdhoras)) qtd
               from pt_bh_compensacoes c where pck_kelpo_ponto.centesimaltominute(c.qtdhoras) <> 0
              group by c.idcompensando) cp on cp.id = m.id
  left join (select c.idcompensado id, sum(pck_kelpo_ponto.centesimaltominute(c.qtdhoras)) qtd
               from pt_bh_compensacoes c where pck_kelpo_ponto.centesimaltominute(c.qtdhoras) <> 0
              group by c.idcompensado) cd on cd.id = m.id
 where m.datacompensacao is null
 order by m.idpessoa, m.databanco, m.id)";

const char16_t* const kCalculadoESocial =
    uR"(select c.idprocesso, c.idpessoa, c.evento::text evento, c.referencia, c.valor, c.dtpagamento, c.provisao::text provisao
  from fp_calculado c where c.provisao = '0'
union
select e.idprocesso, e.idpessoa, e.codrubr::text, e.qtdrubr, e.vrrubr, e.dtpagamento, '0'
  from fp_calculado_esocial e)";

}  // namespace

QString consultaEquipes(const QStringList& colunasPessoa) {
  QStringList colunas;
  for (const QString& c : colunasPessoa) colunas << QStringLiteral("p.") + c;
  return preencherModelo(kEquipes, {{QStringLiteral("colunasPessoa"), colunas.join(QStringLiteral(", "))}});
}

QString consultaExtratoBancoHoras(bool porBanco) {
  return preencherModelo(kExtrato, {{QStringLiteral("banco"), porBanco ? QStringLiteral("m.idbancohoras")
                                                                       : QStringLiteral("1::bigint")}});
}

QString consultaExtratoPorEvento() {
  return QString::fromUtf16(kPorEvento);
}

QString consultaCalculadoESocial() {
  return QString::fromUtf16(kCalculadoESocial);
}

}  // namespace kelpo::core
