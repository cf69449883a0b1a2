// A first start gives a new database its default data and its version, and
// the default data can run again on live data without duplicating or
// overwriting anything.
#include "core/base/VersionKelpo.h"
#include "core/update/AtualizacaoBancoNovo.h"
#include "core/update/RegistroPassos.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace kelpo::core {
namespace {

class BancoNovo : public test::PrimeiroInicioTeste {
 protected:
  void iniciarComAtualizacao() {
    registrarAtualizacaoPrimeiroInicio();
    iniciar();
  }
  QString log() {
    QFile f(QDir(opcoes.pastaLogs).filePath(TAtualizacaoEstrutura::kArquivoLog));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }
  QString contagens() {
    return texto(
        "select concat_ws(',', (select count(*) from tabela_situacoes), (select count(*) from fp_eventos), "
        "(select count(*) from custom_textos), (select count(*) from tabela_contratosTrabalho), "
        "(select count(*) from tabela_contratos_clausulas where codContrato = '00'), "
        "(select count(*) from tabela_contratos_clausulas where codContrato = '01'), "
        "(select count(*) from tabela_grauescolaridades), (select count(*) from "
        "fp_grupos_pagamento_eventos), (select count(*) from modelo_emails), (select count(*) from layouts), "
        "(select count(*) from layouts_campos), (select count(*) from tabela_paises), (select count(*) from "
        "tipo_logradouro), (select count(*) from tabela_cid))");
  }
  // Movements, INSS tables and bands, IRRF tables, other entities, panel
  // groups, notifications and calendar, exam types.
  QString contagensAnuaisPainel() {
    return texto(
        "select concat_ws(',', (select count(*) from tabela_movimentacoes), (select count(*) from "
        "tabela_inss), "
        "(select count(*) from tabela_inss_faixas), (select count(*) from tabela_irrf), (select count(*) "
        "from "
        "outras_entidades), (select count(*) from painel_grupos_notificacoes), (select count(*) from "
        "painel_notificacoes), (select count(*) from painel_calendario), (select count(*) from "
        "smt_tabela_exames))");
  }
  void inserirGCIFixo() { TDadosPadraoFolha::inserirGCIFixo(c(), nullptr); }
};

TEST_F(BancoNovo, FirstStartFillsTheFixedRowsRecordsTheVersionAndARerunAddsNothing) {
  iniciarComAtualizacao();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(contagens(), "8,28,13,2,9,10,11,0,13,2,68,242,179,59");
  EXPECT_EQ(contagensAnuaisPainel(), "95,8,32,3,68,6,30,11,60");
  EXPECT_EQ(
      texto("select string_agg(ano || '/' || mes || '=' || arrecadacaoDispensada || '|' || redutor65Anos, "
            "',' order by ano, mes) from tabela_irrf"),
      "2023/5=10.00|1903.98,2024/2=10.00|1903.98,2025/5=10.00|1903.98");
  EXPECT_EQ(texto("select string_agg(codigo || '=' || coalesce(codESocial, '-') || '/' || "
                  "coalesce(diasRemuneracao::text, "
                  "'-'), ',' order by codigo) from tabela_movimentacoes where codigo in ('43', '51', '59')"),
            "43=-/-,51=41/0,59=33/0");
  EXPECT_EQ(texto("select versao from bancoDados"), versionkelpo::TVersion().getVersaoAplicacao());
  EXPECT_EQ(texto("select count(*) from bancoDados"), "1");
  // Steps not built yet stay pending; nothing failed.
  const QStringList linhas = log().split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(linhas.filter(";ERRO;").size(), 0) << linhas.filter(";ERRO;").join('\n');
  // Every queued step that is built ran; several thresholds queue the fixed
  // rows.
  int registrados = 0;
  for (const QString& l : linhas) {
    const TPasso* passo = passoRegistrado(l.section(';', 1, 1));
    registrados += passo && passo->executar ? 1 : 0;
    if (!passo) EXPECT_EQ(l.section(';', 2, 2), "PENDENTE") << l;
  }
  EXPECT_EQ(linhas.filter(";OK;").size(), registrados);
  EXPECT_GE(registrados, 17);
  EXPECT_EQ(linhas.filter("2;TDadosPadraoFolha.inserirGCIFixo;OK;").size(), 3);
  EXPECT_EQ(linhas.filter(QRegularExpression("^P;")).size(), 3);
  EXPECT_EQ(
      texto("select concat_ws('|', tipo, coeficiente, referencia, basePrevSocial, coalesce(basePIS, '-'), "
            "imprimeReciboPag) from fp_eventos where codigo = 'IR13'"),
      "B|1.0000|V|N|-|1");
  EXPECT_TRUE(texto("select valor from custom_textos where modulo = 'msgavisoferias'")
                  .endsWith("ao departamento de Pessoal para as anotações necessárias."));
  EXPECT_TRUE(
      texto("select cabecalho from tabela_contratosTrabalho where codigo = '01'").endsWith("desta última. "));

  inserirGCIFixo();
  EXPECT_EQ(contagens(), "8,28,13,2,9,10,11,0,13,2,68,242,179,59");
  EXPECT_EQ(contagensAnuaisPainel(), "95,8,32,3,68,6,30,11,60");
}

TEST_F(BancoNovo, LiveDataKeepsItsRowsAndGainsOnlyWhatIsMissing) {
  iniciar();  // the essential structure alone: every table empty
  ASSERT_FALSE(HasFatalFailure());
  c().Execute("insert into tabela_situacoes (codigo, descricao, sistema) values ('50', 'Própria', '0')");
  c().Execute("insert into custom_textos (modulo, valor) values ('contracheque', 'meu texto')");
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, basePrevSocial, baseIRRF, basePIS) values "
      "('S001', 'Salário', 'P', '1', 'N', null), ('S002', 'Ajuda', 'P', 'N', 'N', null)");
  c().Execute("insert into fp_grupos_pagamento (id, nome, inativo) values (1, 'Mensal', '1')");

  inserirGCIFixo();
  EXPECT_EQ(texto("select string_agg(codigo, ',' order by codigo) from tabela_situacoes"), "50");
  EXPECT_EQ(texto("select count(*) from custom_textos"), "13");
  EXPECT_EQ(texto("select valor from custom_textos where modulo = 'contracheque'"), "meu texto");
  EXPECT_EQ(texto("select count(*) from fp_eventos"), "2");  // not empty: no base events
  EXPECT_EQ(
      texto(
          "select string_agg(codigo || '=' || coalesce(basePIS, '-'), ',' order by codigo) from fp_eventos"),
      "S001=1,S002=-");
  EXPECT_EQ(texto("select count(*) from fp_grupos_pagamento_eventos where idGrupoPagamento = 1"), "156");
  // The group's column "inativo" names no event: that key goes in empty
  // when the others are in.
  EXPECT_EQ(texto("select count(evento) from fp_grupos_pagamento_eventos where idGrupoPagamento = 1"), "0");

  // A group made later gets its keys with no events; a user's later PIS
  // incidence is not overwritten.
  c().Execute("insert into fp_grupos_pagamento (id, nome) values (2, 'Semanal')");
  c().Execute("update fp_eventos set basePIS = '2' where codigo = 'S001'");
  inserirGCIFixo();
  EXPECT_EQ(texto("select count(*) || ',' || count(evento) from fp_grupos_pagamento_eventos "
                  "where idGrupoPagamento = 2"),
            "156,0");
  EXPECT_EQ(texto("select count(*) from fp_grupos_pagamento_eventos"), "312");
  EXPECT_EQ(texto("select trim(basePIS) from fp_eventos where codigo = 'S001'"), "2");
}

TEST_F(BancoNovo, AFailingStepIsRolledBackLoggedAndListedWhileTheRunGoesOn) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  // The last table the step fills cannot take its rows.
  c().Execute("alter table tabela_grauescolaridades drop column ordem");
  TAtualizacaoEstrutura atualizacao(c(), opcoes.pastaLogs);
  atualizacao.enfileirar(TFase::segunda, "TDadosPadraoFolha.inserirGCIFixo", "9.1.1.9999");
  atualizacao.enfileirar(TFase::segunda, "TDadosPadraoNada.naoExiste", "9.1.1.9999");
  atualizacao.executarFila();
  atualizacao.gravarVersao("19.2.0 Build 1", 17, rtl::kNoDate);

  ASSERT_EQ(atualizacao.falhas().size(), 1);
  EXPECT_TRUE(atualizacao.falhas()[0].startsWith("TDadosPadraoFolha.inserirGCIFixo: "));
  EXPECT_EQ(texto("select count(*) from tabela_situacoes"), "0");  // whole or absent
  const QStringList linhas = log().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_TRUE(linhas[0].startsWith("2;TDadosPadraoFolha.inserirGCIFixo;ERRO;")) << linhas[0];
  EXPECT_FALSE(linhas[0].section(';', 3).isEmpty());
  EXPECT_EQ(linhas[1], "2;TDadosPadraoNada.naoExiste;PENDENTE;passo desconhecido");
  EXPECT_EQ(texto("select versao || '/' || modulosCheck from bancoDados"), "19.2.0 Build 1/17");

  atualizacao.gravarVersao("19.2.1", 21, rtl::kNoDate);
  EXPECT_EQ(texto("select count(*) || '/' || max(versao) || '/' || max(modulosCheck) from bancoDados"),
            "1/19.2.1/21");

  EXPECT_FALSE(atualizacao.conversaoMarcada("13.2.3.9999", "TDadosPadraoFolha.UpdateMovimetacao_MP936"));
  atualizacao.marcarConversao("13.2.3.9999", "TDadosPadraoFolha.UpdateMovimetacao_MP936");
  atualizacao.marcarConversao("13.2.3.9999", "TDadosPadraoFolha.UpdateMovimetacao_MP936");
  EXPECT_TRUE(atualizacao.conversaoMarcada("13.2.3.9999", "TDadosPadraoFolha.UpdateMovimetacao_MP936"));
  EXPECT_FALSE(atualizacao.conversaoMarcada("13.2.4.9999", "TDadosPadraoFolha.UpdateMovimetacao_MP936"));
}

TEST(ModulosCheckSum, SquaresOfThePositionsOfTheActiveModules) {
  struct Caso {
    QStringList ativos;
    int soma;
  };
  const Caso casos[] = {
      {{}, 0},
      {{"GPE"}, 0},  // the general module alone does not count as an activation
      {{"GPE", "FP", "PTE"}, 17},
      {{"fp", "SMT"}, 5},
      {{"GPE", "FP", "SMT", "CS", "PTE", "SEL", "BEN", "TRE", "GR"}, 204},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ativos.join(','));
    EXPECT_EQ(modulosCheckSum(caso.ativos), caso.soma);
  }
}

}  // namespace
}  // namespace kelpo::core
