// The eSocial classification of the payroll events: rubric natures and the
// social-security and income-tax incidence codes, derived from the older
// flags and from the role each event plays in the payment groups.
#include "core/base/CodigosSistema.h"
#include "core/db/FragmentoSql.h"
#include "core/update/CargaPadrao.h"
#include "core/update/TDadosPadraoFolha.h"
#include "core/util/NaturezasRubricas.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

void executar(db::Connection& conexao, const TFragmentoSql& sql) {
  conexao.Execute(sql.texto, sql.valores);
}

// The events bound under one of `chaves`, compared as written or upper-cased.
TFragmentoSql eventosDasChaves(const QStringList& chaves, bool maiusculas) {
  return u"codigo in (select evento from fp_grupos_pagamento_eventos where evento is not null and "_s +
         condicaoEmLista(maiusculas ? u"upper(chave)"_s : u"chave"_s, icIn, chaves) + u")"_s;
}

struct TNaturezaPorChaves {
  const char* natureza;
  QStringList chaves;
  const char* outraOrigem = nullptr;  // instead of keys: a query of event codes
  const char* tabelaOutraOrigem = nullptr;
};

// In order: the first that matches an event decides its nature.
const std::vector<TNaturezaPorChaves>& naturezasPorChaves() {
  static const std::vector<TNaturezaPorChaves> lista{
      {"1002", {}, "select evento from fp_evento_dsr", "fp_evento_dsr"},
      {"1020",
       {u"evento_ferias"_s, u"ferias_diferenca"_s, u"ferias_diferencaadicional"_s,
        u"evento_adicionalferias"_s}},
      {"1023",
       {u"ferias_abonoPecuniario"_s, u"ferias_difAbonoPecuniario"_s, u"ferias_adicionalabono"_s,
        u"ferias_difadicionalAbono"_s}},
      {"1024", {u"evento_dobro_ferias"_s, u"evento_dobro_adicionalferias"_s}},
      {"1350", {u"evento_recessoIndenizado"_s, u"evento_recesso"_s}},
      {"1402", {u"evento_pis"_s}},
      {"1409", {u"evento_salarioFamilia"_s}},
      {"2930", {u"emprestimo_provento"_s}},
      {"2999", {u"arred_provento"_s}},
      {"4050", {u"evento_salarioMaternidade"_s, u"evento_difSalMaternidade"_s}},
      {"5001", {u"evento_decimo"_s}},
      {"5001",
       {},
       "select decimo_eventoOcorrencia from fp_salario_variavel where decimo_incide = '1'",
       "fp_salario_variavel"},
      {"5501", {u"adiant_provento"_s}},
      {"5504", {u"adiant13_Provento"_s}},
      {"5504",
       {},
       "select decimo_adtEventoOcorrencia from fp_salario_variavel where decimo_incide = '1'",
       "fp_salario_variavel"},
      {"5005", {u"evento_decimoComplementar"_s}},
      {"6000", {u"evento_avisoPrevioTrab"_s, u"evento_saldoSalario"_s}},
      {"6001", {u"evento_decimoIndenizado"_s, u"evento_decimo_ind_maternidade"_s}},
      {"6002", {u"evento_decimoProporcional"_s, u"evento_decimo_maternidade_prop"_s}},
      {"6003", {u"evento_avisoPrevioInd"_s}},
      {"6004", {u"res_ferias_dobro"_s, u"res_ferias_adc_dobro"_s}},
      {"6006",
       {u"evento_feriasProporcionais"_s, u"evento_adicionalFeriasProporcional"_s, u"feriasColetivas_saldo"_s,
        u"feriasColetivas_adicional"_s, u"evento_feriasAvisoPrevInd"_s,
        u"evento_adicionalFeriasAvisoPrevInd"_s}},
      {"6007", {u"evento_feriasIndenizadas"_s, u"evento_adicionalFerInd"_s}},
      {"6102", {u"evento_indAdicional7238"_s}},
      {"6104", {u"evento_indenizacao479"_s}},
      {"6901", {u"evento_descontoAvisoPrevio"_s}},
      {"6904", {u"evento_descontoArt480"_s}},
      {"9201",
       {u"prevSocial_evento"_s, u"prevSocial_Decimo"_s, u"prevSocial_Ferias"_s, u"ferias_DiferencaInss"_s,
        u"prevPropria_Ferias"_s, u"prevPropria_Decimo"_s, u"prevPropria_Evento"_s}},
      {"9203",
       {u"irrf_Decimo"_s, u"irrf_evento"_s, u"irrf_Ferias"_s, u"ferias_DiferencaIrrf"_s, u"irrf_pl"_s,
        u"irrf_royalties"_s}},
      {"9200", {u"adiant_desconto"_s}},
      {"9209", {}, "select evento from fp_param_grupoeventos where grupo = 'FA'", "fp_param_grupoeventos"},
      {"9210", {u"evento_valeRefeicao"_s}},
      {"9213", {}, "select evento from func_pensionistas_eventos", "func_pensionistas_eventos"},
      {"9214", {u"adiant13_Desconto"_s}},
      {"9216", {u"evento_valeTransporte"_s}},
      {"9217", {u"evento_descontoSestSenat"_s, u"evento_descontoSenat"_s}},
      {"9219",
       {},
       "select e.eventoCalculo from beneficios_eventos e join beneficios b on b.codigo = e.codBeneficio "
       "where "
       "b.tipoBeneficio = 'PS'",
       "beneficios_eventos"},
      {"9221", {u"ferias_liquido"_s}},
      {"9222", {u"evento_iss"_s}},
      {"9230", {u"contribSindical_evento"_s}},
      {"9255", {u"emprestimo_desconto"_s, u"arred_desconto"_s}},
      {"9290", {u"evento_decimo_compensacao_sal_val"_s}},
  };
  return lista;
}

// An update of fp_eventos that also marks the row as validated by the
// program, where the table keeps that mark.
class TAtualizacaoEventos {
 public:
  explicit TAtualizacaoEventos(db::Connection& conexao)
      : conexao_(conexao),
        origem_(colunaExiste(conexao, u"fp_eventos"_s, u"origem_cadastro"_s)
                    ? u", origem_cadastro = :origem"_s
                    : QString()) {}

  void executar(const QString& atribuicao, TFragmentoSql condicao) {
    condicao.valores.set(u"origem"_s, ORIGEM_PROPRIA);
    conexao_.Execute(u"update fp_eventos set %1%2 where "_s.arg(atribuicao, origem_) + condicao.texto,
                     condicao.valores);
  }
  void executar(const QString& atribuicao, const QString& condicao) { executar(atribuicao, {condicao, {}}); }

 private:
  db::Connection& conexao_;
  QString origem_;
};

// The keys upper-cased, as AtualizarRubricaseSocial compares them.
TFragmentoSql chaves(const QStringList& nomes) {
  return eventosDasChaves(nomes, true);
}

}  // namespace

void TDadosPadraoFolha::UpdateNaturezaRubricas(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"fp_eventos"_s)) return;
  for (const auto& [evento, natureza] : NAT_RUBRICAS())
    conexao.Execute(u"update fp_eventos set codeSocial = :natRub where codigo = :codEvento"_s,
                    {{u"natRub"_s, natureza}, {u"codEvento"_s, evento}});
  conexao.Execute(u"update fp_eventos set codeSocial = '0000' where tipo = 'B' and codeSocial is null"_s);
  const bool temChaves = tabelaExiste(conexao, u"fp_grupos_pagamento_eventos"_s);
  for (const TNaturezaPorChaves& n : naturezasPorChaves()) {
    TFragmentoSql eventos;
    if (n.outraOrigem) {
      if (!tabelaExiste(conexao, QString::fromLatin1(n.tabelaOutraOrigem))) continue;
      eventos.texto = u"codigo in (%1)"_s.arg(QString::fromLatin1(n.outraOrigem));
    } else {
      if (!temChaves) continue;
      eventos = eventosDasChaves(n.chaves, false);
    }
    eventos.valores.set(u"natureza"_s, QString::fromLatin1(n.natureza));
    executar(conexao,
             u"update fp_eventos set codeSocial = :natureza where codeSocial is null and "_s + eventos);
  }
}

void TDadosPadraoFolha::AtualizarRubricaseSocial(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"fp_eventos"_s)) return;
  TAtualizacaoEventos eventos(conexao);
  const bool temChaves = tabelaExiste(conexao, u"fp_grupos_pagamento_eventos"_s);

  // Social security.
  eventos.executar(u"codeSocialPrevidencia = '00'"_s,
                   u"codeSocialPrevidencia is null and basePrevSocial = 'N'"_s);
  eventos.executar(u"codeSocialPrevidencia = '11'"_s,
                   u"codeSocialPrevidencia is null and basePrevSocial in ('S', 'F')"_s);
  eventos.executar(u"codeSocialPrevidencia = '12'"_s,
                   u"codeSocialPrevidencia is null and basePrevSocial = '3'"_s);
  const QString previdenciaAberta = u"codeSocialPrevidencia in ('00', '11', '12') and "_s;
  const std::pair<const char*, QStringList> kPrevidencia[] = {
      {"21", {u"EVENTO_SALARIOMATERNIDADE"_s, u"EVENTO_DIFSALMATERNIDADE"_s}},
      {"22", {u"EVENTO_DECIMO_MATERNIDADE"_s}},
      {"31", {u"PREVSOCIAL_EVENTO"_s, u"PREVSOCIAL_FERIAS"_s, u"FERIAS_DIFERENCAINSS"_s}},
      {"32", {u"PREVSOCIAL_DECIMO"_s}},
      {"34", {u"EVENTO_DESCONTOSESTSENAT"_s}},
      {"35", {u"EVENTO_DESCONTOSENAT"_s}},
      {"51", {u"EVENTO_SALARIOFAMILIA"_s}},
  };
  if (temChaves)
    for (const auto& [codigo, nomes] : kPrevidencia)
      eventos.executar(u"codeSocialPrevidencia = '%1'"_s.arg(QLatin1String(codigo)),
                       previdenciaAberta + chaves(nomes));

  // Income tax.
  const std::pair<const char*, const char*> kIrrf[] = {{"00", "N"}, {"11", "S"}, {"12", "3"},
                                                       {"13", "F"}, {"14", "P"}, {"15", "R"}};
  for (const auto& [codigo, base] : kIrrf)
    eventos.executar(u"codeSocialIRRF = '%1'"_s.arg(QLatin1String(codigo)),
                     u"codeSocialIRRF is null and baseIRRF = '%1'"_s.arg(QLatin1String(base)));
  const QString irrfAberto = u"codeSocialIRRF in ('00', '11', '12', '13') and "_s;
  const std::pair<const char*, QStringList> kIrrfChaves[] = {
      {"31", {u"IRRF_EVENTO"_s}},
      {"32", {u"IRRF_DECIMO"_s}},
      {"33", {u"IRRF_FERIAS"_s, u"FERIAS_DIFERENCAIRRF"_s}},
      {"34", {u"IRRF_PL"_s}},
      {"41", {u"PREVSOCIAL_EVENTO"_s}},
      {"42", {u"PREVSOCIAL_DECIMO"_s}},
      {"43", {u"PREVSOCIAL_FERIAS"_s, u"FERIAS_DIFERENCAINSS"_s}},
  };
  if (temChaves)
    for (const auto& [codigo, nomes] : kIrrfChaves)
      eventos.executar(u"codeSocialIRRF = '%1'"_s.arg(QLatin1String(codigo)), irrfAberto + chaves(nomes));
  if (tabelaExiste(conexao, u"func_pensionistas_eventos"_s)) {
    const std::pair<const char*, QStringList> kPensionistas[] = {
        {"51", {u"fol"_s, u"cfo"_s, u"adt"_s}},
        {"52", {u"a13"_s, u"f13"_s, u"c13"_s}},
        {"53", {u"fer"_s}},
        {"54", {u"fpl"_s}},
    };
    for (const auto& [codigo, processamentos] : kPensionistas)
      eventos.executar(u"codeSocialIRRF = '%1'"_s.arg(QLatin1String(codigo)),
                       irrfAberto + u"codigo in (select evento from func_pensionistas_eventos where "_s +
                           condicaoEmLista(u"processamento"_s, icIn, processamentos) + u")"_s);
  }
  if (temChaves)
    eventos.executar(u"codeSocialIRRF = '75'"_s,
                     irrfAberto + chaves({u"FERIAS_ABONOPECUNIARIO"_s, u"FERIAS_DIFABONOPECUNIARIO"_s,
                                          u"FERIAS_ADICIONALABONO"_s, u"FERIAS_DIFADICIONALABONO"_s}));

  // Rubric table.
  eventos.executar(u"identTabRubrica = 'Kelpo'"_s,
                   u"tipo = 'B' and coalesce(trim(identTabRubrica), '') = '' and codeSocial is distinct from "
                   "'0000'"_s);
}

void TDadosPadraoFolha::definirIncidenciaEventosHistoricos(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"hist_fp_eventos"_s) || !tabelaExiste(conexao, u"fp_eventos"_s)) return;
  conexao.Execute(
      u"update hist_fp_eventos h set codeSocial = coalesce(h.codeSocial, e.codeSocial), codeSocialIRRF = "
      "coalesce(h.codeSocialIRRF, e.codeSocialIRRF), codeSocialPrevidencia = "
      "coalesce(h.codeSocialPrevidencia, "
      "e.codeSocialPrevidencia) from fp_eventos e where e.codigo = h.codigo and (h.codeSocial is null or "
      "h.codeSocialIRRF is null or h.codeSocialPrevidencia is null)"_s);
  if (!tabelaExiste(conexao, u"fp_grupos_pagamento_eventos"_s)) return;
  const std::pair<const char*, QStringList> kChaves[] = {
      {"31", {u"irrf_Evento"_s}},
      {"32", {u"irrf_Decimo"_s}},
      {"33", {u"irrf_Ferias"_s, u"ferias_DiferencaIrrf"_s}},
      {"34", {u"irrf_pl"_s}},
  };
  for (const auto& [codigo, nomes] : kChaves) {
    TFragmentoSql sql =
        u"update hist_fp_eventos set codeSocialIRRF = :codigo where "_s + eventosDasChaves(nomes, false);
    sql.valores.set(u"codigo"_s, QString::fromLatin1(codigo));
    executar(conexao, sql);
  }
}

void TDadosPadraoFolha::corrigirIncIRRF(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"fp_eventos"_s)) return;
  executar(conexao,
           u"update fp_eventos set codeSocialIRRF = '00' where codeSocialIRRF is distinct from '00' and "_s +
               condicaoEmLista(u"codigo"_s, icIn,
                               {u"DDNO"_s, u"DDFE"_s, u"IRNO"_s, u"IRFE"_s, u"IR13"_s, u"DD13"_s, u"IRON"_s,
                                u"IRO3"_s, u"IRPL"_s, u"IRPB"_s, u"IRRO"_s, u"IRLN"_s, u"IRLF"_s, u"IRL3"_s,
                                u"IRBN"_s, u"IRBF"_s, u"IRB3"_s}));
}

void TDadosPadraoFolha::definirPadraoEventosInativos(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s})
    if (tabelaExiste(conexao, tabela))
      conexao.Execute(u"update %1 set inativo = '0' where inativo is null"_s.arg(tabela));
}

void TDadosPadraoFolha::definirPadraoEventosImprimirReciboPag(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s})
    if (tabelaExiste(conexao, tabela))
      conexao.Execute(u"update %1 set imprimeReciboPag = '1' where imprimeReciboPag is null"_s.arg(tabela));
}

}  // namespace kelpo::core
