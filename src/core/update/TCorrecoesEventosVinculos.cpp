// Event groups, event keys of payment groups and payroll-linked records
// moved to later structures.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/update/CorrecoesComuns.h"
#include "core/update/TCorrecoesEventos.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

void TCorrecoesEventos::carregarEventosSalarioFamilia(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"variaveis"_s, u"fp_param_grupoeventos"_s})) return;
  const db::ResultSet r = conexao.Query(
      u"select valor from variaveis where aplicativo = 'Kelpo' and modulo = 'FOLHA' and rotina = 'SEFIP' "
      "and variavel = 'EVENTOSSALFAM'"_s);
  if (r.rows.empty()) return;
  for (const QString& evento : r.rows[0][0].toString().trimmed().split(u';', Qt::SkipEmptyParts))
    conexao.Execute(
        u"insert into fp_param_grupoeventos (grupo, evento) select 'S1', :evento where not exists "
        "(select 1 from fp_param_grupoeventos where grupo = 'S1' and evento = :evento)"_s,
        {{u"evento"_s, evento.trimmed()}});
}

void TCorrecoesEventos::SetEventoAvisoPrevioIndenizado(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"fp_param_grupoeventos"_s, u"fp_grupos_pagamento_eventos"_s},
             u"insert into fp_param_grupoeventos (grupo, evento) select distinct 'CR', g.evento "
             "from fp_grupos_pagamento_eventos g where lower(g.chave) = 'evento_avisoprevioind' "
             "and g.evento is not null and not exists (select 1 from fp_param_grupoeventos p "
             "where p.grupo = 'CR' and p.evento = g.evento)"_s,
             db::Params{});
}

void TCorrecoesEventos::corrigeChaveEventosAcordoACT(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"fp_grupos_pagamento_eventos"_s},
      u"update fp_grupos_pagamento_eventos set chave = case chave "
      "when 'prov_ac_fer_mes' then 'prov_Ac_Fer_Mes' when 'prov_ac_fer_saldo' then 'prov_Ac_Fer_Saldo' "
      "when 'prov_ac_fer_estorno' then 'prov_Ac_Fer_Estorno' else 'prov_Ac_Fer_Baixa' end "
      "where chave in ('prov_ac_fer_mes', 'prov_ac_fer_saldo', 'prov_ac_fer_estorno', "
      "'prov_ac_fer_baixa')"_s,
      db::Params{});
}

void TCorrecoesEventos::atualizarChaveReciboFerias(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"custom_textos"_s})) return;
  const db::ResultSet r = conexao.Query(
      u"select id, valor from custom_textos where lower(modulo) = 'msgavisoferias' and (strpos(valor, "
      ":tag) > 0 or strpos(valor, :quebra) > 0) order by id limit 1"_s,
      {{u"tag"_s, u"<ferias_planejamento.datarecibo>"_s}, {u"quebra"_s, u"\\n"_s}});
  if (r.rows.empty()) return;
  QString texto = r.rows[0][1].toString();
  texto.replace(u"<ferias_planejamento.datarecibo>"_s, u"<ferias_planejamento.datareciboferias>"_s)
      .replace(u"\\n"_s, u" "_s);
  conexao.Execute(u"update custom_textos set valor = :valor where id = :id"_s,
                  {{u"valor"_s, texto}, {u"id"_s, r.rows[0][0]}});
}

void TCorrecoesEventos::ajustarEventoPensionista(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"func_pensionistas_eventos.processamento"_s})) return;
  // Whole or nothing: a failure leaves the pensioners' rows as they were.
  correcoes::tentar(conexao, [&] {
    for (const QString& processamento : {u"fol"_s, u"fer"_s})
      conexao.Execute(
          u"insert into func_pensionistas_eventos (idPensionista, evento, eventoDescAdiant, "
          u"eventoDescFerFolha, "
          "eventoInfoAdiant, processamento, codFormulaCalculo, codFormulaValidacao) "
          "select f.idPensionista, f.evento, f.eventoDescAdiant, f.eventoDescFerFolha, f.eventoInfoAdiant, "
          ":processamento, f.codFormulaCalculo, f.codFormulaValidacao from func_pensionistas_eventos f "
          "where f.processamento = 'ffe' and not exists (select 1 from func_pensionistas_eventos o "
          "where o.idPensionista = f.idPensionista and o.processamento = :processamento)"_s,
          {{u"processamento"_s, processamento}});
    conexao.Execute(u"delete from func_pensionistas_eventos where processamento = 'ffe'"_s, db::Params{});
  });
}

void TCorrecoesEventos::ajustarBeneficios(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao,
               {u"beneficios.colab_evento"_s, u"beneficios.processamento"_s, u"beneficios.totalParcelas"_s,
                u"beneficios.mesInicio"_s, u"beneficios.anoInicio"_s, u"beneficios_eventos"_s}))
    return;
  correcoes::tentar(conexao, [&] {
    conexao.Execute(
        u"insert into beneficios_eventos (codBeneficio, eventoCalculo, processamento) "
        "select b.codigo, b.colab_evento, p.processamento from beneficios b cross join lateral "
        "(select unnest(case when b.processamento = 'ffe' then array['fol', 'fer'] "
        "else array[b.processamento::text] end) as processamento) p "
        "where nullif(trim(b.colab_evento), '') is not null and nullif(trim(b.processamento), '') is not null"_s,
        db::Params{});
    conexao.Execute(
        u"update beneficios set processamento = null, colab_evento = null, totalParcelas = null, "
        "mesInicio = null, anoInicio = null where nullif(trim(colab_evento), '') is not null "
        "and nullif(trim(processamento), '') is not null"_s,
        db::Params{});
  });
}

void TCorrecoesEventos::ajustarCalculoAdto13Ferias(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao,
             {u"fp_grupos_pagamento.percentual_adto13ferias"_s, u"fp_grupos_pagamento.adiant13_Percentual"_s},
             u"update fp_grupos_pagamento set percentual_adto13ferias = adiant13_Percentual "
             "where coalesce(percentual_adto13ferias, 0) = 0"_s,
             db::Params{});
}

void TCorrecoesEventos::ajustarCodRecolhimentoSEFIP(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_sefip_processos.codRecolhimento"_s})) return;
  const QString competencia = u"s.ano::text || lpad(s.mes::text, 2, '0') = i.competencia"_s;
  executarSe(
      conexao, {u"fp_sefip_informacoes.codRecolhimento"_s},
      u"update fp_sefip_informacoes i set codRecolhimento = (select min(s.codRecolhimento) from "
      "fp_sefip_processos s where %1 and s.numInscricao = i.inscricao) where i.codRecolhimento is null"_s.arg(
          competencia),
      db::Params{});
  executarSe(conexao, {u"fp_sefip_info_tomadores.codRecolhimento"_s},
             u"update fp_sefip_info_tomadores i set codRecolhimento = (select min(s.codRecolhimento) from "
             "fp_sefip_processos s where %1 and s.numInscricao = i.inscricao and s.codHierarquia = "
             "i.codHierarquia) where i.codRecolhimento is null"_s.arg(competencia),
             db::Params{});
}

void TCorrecoesEventos::ajustarCompetencias(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"competencias"_s})) return;
  const db::ResultSet duplas = conexao.Query(
      u"select c.id, m.manter from competencias c join (select ano, mes, min(id) as manter from competencias "
      "group by ano, mes having count(*) > 1) m on m.ano = c.ano and m.mes = c.mes where c.id <> m.manter"_s);
  for (const db::Row& d : duplas.rows) {
    const db::Params params{{u"antiga"_s, d[0]}, {u"nova"_s, d[1]}};
    for (const QString& tabela : {u"fp_processos"_s, u"fp_ctb_integracoes"_s, u"fp_cus_integracoes"_s,
                                  u"ben_integracao_petros"_s, u"cs_autorizacao_criticas"_s, u"pt_periodos"_s})
      executarSe(conexao, {tabela + u".idCompetencia"_s},
                 u"update %1 set idCompetencia = :nova where idCompetencia = :antiga"_s.arg(tabela), params);
    conexao.Execute(u"delete from competencias where id = :antiga"_s, params);
  }
}

void TCorrecoesEventos::corrigirEmprestimosRescisao(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"ben_emprestimos_parcelas.idRescisao"_s, u"rescisoes"_s})) return;
  conexao.Execute(
      u"update ben_emprestimos_parcelas p set idRescisao = null where idRescisao is not null and "
      "not exists (select 1 from rescisoes r where r.id = p.idRescisao)"_s,
      db::Params{});
  conexao.Execute(
      u"update ben_emprestimos_parcelas p set idProcessoDesconto = (select r.idProcesso from "
      "rescisoes r where r.id = p.idRescisao) where p.idRescisao is not null and "
      "p.idProcessoDesconto is null"_s,
      db::Params{});
}

void TCorrecoesEventos::ajustarLicencaRemunerada(db::Connection& conexao, IProgressoAnalise*) {
  const auto licenca = ganchos().obter<TLicencaRemuneradaAtualizacao>();
  if (licenca && licenca->atualizar) {
    licenca->atualizar(conexao);
    return;
  }
  // Without the paid-leave module the entitlements cannot be recomputed: say
  // so where there were some to recompute.
  if (!existem(conexao, {u"fp_grupos_pagamento.licencaRemunerada_controla"_s, u"pessoas.idGrupoPagamento"_s}))
    return;
  const bool afetados = !conexao
                             .Query(
                                 u"select 1 from pessoas pe join fp_grupos_pagamento g on g.id = "
                                 "pe.idGrupoPagamento where g.licencaRemunerada_controla = '1' and "
                                 "pe.inativo = '0' limit 1"_s)
                             .rows.empty();
  if (afetados)
    mostrarMensagem(
        u"A licença remunerada dos colaboradores não foi recalculada nesta atualização: "
        "a rotina de licença remunerada não está disponível."_s,
        u"Atualização de estrutura"_s);
}

void TCorrecoesEventos::AtualizarSaldoFGTSColaboradores(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas.saldoFGTS_mes"_s, u"pessoas_info_competencia.saldoFGTS_mes"_s,
                         u"fp_processos.calculado_criticas"_s}))
    return;
  const QString alvo =
      uR"(
select distinct pe.id as idPessoa, k.ano, k.mes, pe.saldoFGTS_total, pe.saldoFGTS_mes
  from pessoas pe
  join fp_processos p on p.idGrupoPagamento = pe.idGrupoPagamento and p.calculado = '1' and p.fechado = '0'
   and p.calculado_criticas = '0'
  join competencias k on k.id = p.idCompetencia
 where pe.saldoFGTS_mes > 0)"_s;
  conexao.Execute(
      u"with a as (%1) update pessoas_info_competencia i set saldoFGTS_total = a.saldoFGTS_total, "
      "saldoFGTS_mes = a.saldoFGTS_mes from a where i.idPessoa = a.idPessoa and i.ano = a.ano "
      "and i.mes = a.mes"_s.arg(alvo),
      db::Params{});
  conexao.Execute(
      u"insert into pessoas_info_competencia (idPessoa, ano, mes, saldoFGTS_total, saldoFGTS_mes) "
      "select a.idPessoa, a.ano, a.mes, a.saldoFGTS_total, a.saldoFGTS_mes from (%1) a where not "
      "exists (select 1 from pessoas_info_competencia i where i.idPessoa = a.idPessoa and i.ano = "
      "a.ano and i.mes = a.mes)"_s.arg(alvo),
      db::Params{});
}

void TCorrecoesEventos::AtualizarDependentesMovimentacoes(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"ben_movimentacao_mensal.idDependente"_s, u"pessoas_dependentes"_s},
      u"update ben_movimentacao_mensal m set idDependente = null where idDependente is not null and not "
      "exists (select 1 from pessoas_dependentes d where d.id = m.idDependente)"_s,
      db::Params{});
}

}  // namespace kelpo::core
