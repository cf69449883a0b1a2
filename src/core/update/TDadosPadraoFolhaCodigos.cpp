// Code tables and the code moves of releases: set-based statements that
// skip tables a database does not have.
#include "core/update/CargaPadrao.h"
#include "core/update/TDadosPadraoFolha.h"
#include "core/update/TabelasCodigos.h"
#include "platform/db/Connection.h"

#include <vector>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

bool existe(db::Connection& conexao, const QString& tabela) {
  return tabelaExiste(conexao, tabela);
}

// One-letter incidences become two-digit codes, in both tables an event
// lives in; an event with a judicial process for it gets "91" (on a schema
// that refers to processes by identifier).
void migrarIncidencia(db::Connection& conexao, const QString& coluna, const QString& colunaProcesso,
                      const QString& casos) {
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s}) {
    if (!existe(conexao, tabela)) continue;
    const QString processo = colunaExiste(conexao, tabela, colunaProcesso)
                                 ? u"when %1 is not null then '91' "_s.arg(colunaProcesso)
                                 : QString();
    conexao.Execute(
        u"update %1 set %2 = case %3%4 end where length(trim(%2)) = 1"_s.arg(tabela, coluna, processo, casos),
        db::Params{});
  }
}

}  // namespace

void TDadosPadraoFolha::inserirMovimentacoes_S_1_3_NT_04_2025(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"tabela_movimentacoes"_s)) return;
  static const std::vector<QStringList> kLinhas = {
      {u"BG"_s,
       u"Licença Maternidade - Prorrog."_s,
       u"Prorrogação por 60 dias, Lei 15.156/2025 - Criança com deficiência permanente decorrente de "
       u"síndrome "
       u"congênita associada ao vírus Zika"_s,
       u"04"_s,
       u"S"_s,
       u"A"_s,
       u"0"_s,
       u"43"_s,
       u"0"_s,
       u"0"_s,
       u"Q2"_s,
       u"1"_s,
       u"1"_s,
       {},
       {}},
      {u"BH"_s, u"Suspensão - pleito rescisão"_s,
       u"Suspensão contratual por ajuizamento de reclamação trabalhista pleiteando rescisão indireta "
       u"(empregado "
       u"que acionou a empresa judicialmente, porém, ainda não saiu a decisão judicial)"_s,
       u"03"_s, u"S"_s, u"A"_s, u"1"_s, u"44"_s, u"0"_s, u"0"_s, u"Y"_s, u"0"_s, u"0"_s, u"0"_s, u"D"_s},
      {u"BI"_s, u"Suspensão - apur. falta grave"_s,
       u"Suspensão contratual para ajuizamento de inquérito para apuração de falta grave"_s, u"03"_s, u"S"_s,
       u"A"_s, u"1"_s, u"45"_s, u"0"_s, u"0"_s, u"Y"_s, u"0"_s, u"0"_s, u"0"_s, u"D"_s},
  };
  const QString insert =
      u"insert into tabela_movimentacoes (codigo, DescricaoResumida, descricaocompleta, codsituacao, "
      "remuespecificarestrita, caracteristica, caracsusp, codesocial, recebevaletransporte, "
      "recebevalerefeicao, "
      "codsefip, ausenciaProgramado, influenciaPonto, caracSusp_prazo, caracSusp_tipoPrazo) values (:v0, "
      ":v1, "
      ":v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12, :v13, :v14)"_s;
  for (const QStringList& linha : kLinhas) {
    // A type already there (or one that cannot go in) is left as it is.
    db::Savepoint ponto(conexao);
    try {
      db::Params params;
      for (int i = 0; i < linha.size(); ++i)
        params.set(u"v%1"_s.arg(i), linha[i].isEmpty() ? rtl::Variant() : rtl::Variant(linha[i]));
      conexao.Execute(insert, params);
      ponto.release();
    } catch (const std::exception&) {
      ponto.rollback();
    }
  }
}

void TDadosPadraoFolha::definirCodSEFIPMovimentacoesRescisorias(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"tabela_movimentacoes"_s)) return;
  static const std::pair<QStringList, QString> kCodigos[] = {
      {{u"AB"_s}, u"I1"_s},
      {{u"AC"_s, u"AD"_s}, u"J"_s},
      {{u"AE"_s, u"AF"_s, u"AG"_s, u"AH"_s, u"AJ"_s}, u"L"_s},
      {{u"AI"_s, u"AK"_s}, u"N2"_s},
      {{u"AL"_s}, u"U1"_s},
      {{u"AM"_s}, u"U3"_s},
      {{u"AN"_s}, u"H"_s},
      {{u"BD"_s, u"BE"_s, u"BF"_s}, u"L"_s},
  };
  for (const auto& [tipos, sefip] : kCodigos) {
    db::Params params;
    params.set(u"sefip"_s, sefip);
    std::vector<rtl::Variant> lista(tipos.begin(), tipos.end());
    params.setArray(u"tipos"_s, std::move(lista));
    conexao.Execute(
        u"update tabela_movimentacoes set codSefip = :sefip where codigo = any(:tipos) and "
        "coalesce(trim(codSefip), '') = ''"_s,
        params);
  }
}

void TDadosPadraoFolha::MigracaoCodHomologNet(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"rescisoes"_s)) return;
  conexao.Execute(u"update rescisoes set codHomologNet = 'I5' where codHomologNet = 'XX0'"_s, db::Params{});
}

void TDadosPadraoFolha::MigracaoIncidenciaCS(db::Connection& conexao, IProgressoAnalise*) {
  migrarIncidencia(conexao, u"baseContribSindical"_s, u"idProcContribSindical"_s,
                   u"when codeSocial = '9230' then '31' when trim(baseContribSindical) = 'S' then '11' "
                   "else '00'"_s);
}

void TDadosPadraoFolha::MigracaoIncidenciaFGTS(db::Connection& conexao, IProgressoAnalise*) {
  migrarIncidencia(conexao, u"baseFGTS"_s, u"idProcFGTS"_s,
                   u"when trim(baseFGTS) = 'S' then '11' when trim(baseFGTS) = '3' then '12' else '00'"_s);
  if (!existe(conexao, u"fp_grupos_pagamento_eventos"_s)) return;
  for (const QString& tabela : {u"fp_eventos"_s, u"hist_fp_eventos"_s})
    if (existe(conexao, tabela))
      conexao.Execute(
          u"update %1 set baseFGTS = '21' where codigo in (select g.evento from "
          "fp_grupos_pagamento_eventos g where g.chave in ('evento_decimoIndenizado', "
          "'evento_avisoPrevioInd', 'evento_decimo_ind_maternidade'))"_s.arg(tabela),
          db::Params{});
}

void TDadosPadraoFolha::inserirValoresPadroesFormaIngressao(db::Connection& conexao, IProgressoAnalise*) {
  static const TCargaPadrao carga{
      .tabela = u"forma_ingressao"_s,
      .colunas = {u"codigo"_s, u"nome"_s},
      .linhas = {{u"01"_s, u"Concurso (efetivo)"_s},
                 {u"02"_s, u"Sem Concurso"_s},
                 {u"03"_s, u"Concursado"_s},
                 {u"04"_s, u"Sem Concurso ou Reintegrado"_s},
                 {u"05"_s, u"Comissionado"_s},
                 {u"06"_s, u"Substituição de Cargo Comissionado"_s},
                 {u"07"_s, u"Contratado Temporariamente"_s},
                 {u"08"_s, u"Mandato Eletivo"_s},
                 {u"09"_s, u"A Disposição"_s},
                 {u"10"_s, u"Estagiário"_s},
                 {u"11"_s, u"Pensionista"_s},
                 {u"12"_s, u"Outros"_s}},
      .modo = TModoCarga::chavesAusentes,
  };
  carregarPadrao(conexao, carga);
}

void TDadosPadraoFolha::inserirValoresPadroesSiopeCategorias(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"configuracoes"_s) || !colunaExiste(conexao, u"configuracoes"_s, u"regimeEmpresa"_s))
    return;
  if (conexao.Query(u"select max(regimeEmpresa) from configuracoes"_s).rows.at(0).at(0).toString() != u"P"_s)
    return;
  static const TCargaPadrao carga{
      .tabela = u"kelpo_siope_categorias"_s,
      .colunas = {u"id"_s, u"codcategoria"_s, u"nomecategoria"_s, u"codtipocategoria"_s,
                  u"nometipocategoria"_s, u"estado"_s},
      .linhas = {{u"17"_s, u"17"_s, u"Serviço social"_s, u"2"_s, u"Outros profissionais da educação"_s,
                  u"PE"_s},
                 {u"18"_s, u"18"_s, u"Serviços de psicologia"_s, u"2"_s,
                  u"Outros profissionais da educação"_s, u"PE"_s}},
      .modo = TModoCarga::chavesAusentes,
  };
  carregarPadrao(conexao, carga);
}

void TDadosPadraoFolha::inserirValoresPadroesBeneficio(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"beneficios"_s)) return;
  conexao.Execute(
      u"update beneficios set competenciaApuracao = '00' where coalesce(trim(competenciaApuracao), "
      "'') = ''"_s,
      db::Params{});
  conexao.Execute(u"update beneficios set diaApuracao = 31 where diaApuracao is null"_s, db::Params{});
}

void TDadosPadraoFolha::inserirCompetenciaCSPatronal(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"fp_contrib_sindical"_s)) return;
  conexao.Execute(
      u"update fp_contrib_sindical set mes = extract(month from dtDocumento), ano = extract(year "
      "from dtDocumento) where dtDocumento is not null and (mes is null or ano is null)"_s,
      db::Params{});
}

void TDadosPadraoFolha::inserirSIGLAPETROS(db::Connection& conexao, IProgressoAnalise*) {
  if (!existe(conexao, u"tabela_paises"_s)) return;
  std::vector<rtl::Variant> codigos;
  std::vector<rtl::Variant> siglas;
  for (const auto& [codigo, sigla] : tabelascodigos::siglasPetros()) {
    codigos.emplace_back(codigo);
    siglas.emplace_back(sigla);
  }
  db::Params params;
  params.setArray(u"codigos"_s, std::move(codigos));
  params.setArray(u"siglas"_s, std::move(siglas));
  conexao.Execute(
      u"update tabela_paises p set siglaPetros = m.sigla from unnest(:codigos::text[], "
      ":siglas::text[]) as m(codigo, sigla) where p.cod_eSocial = m.codigo"_s,
      params);
}

}  // namespace kelpo::core
