// Corrections of event natures, FGTS events of terminations, deduction bases,
// reducers and compensations: each run twice, the second changing nothing.
#include "CorrecoesTeste.h"
#include "core/update/TCorrecoesEventos.h"

namespace kelpo::core::test {
namespace {

class CorrecoesEventos : public CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* t : {"fp_eventos", "fp_calculado", "fp_processos", "competencias", "rescisoes",
                          "rescisoes_eventos", "ferias", "ferias_eventos"})
      solta(QString::fromLatin1(t));
    solta("pessoas", true);
  }
  QString calculado(const QString& evento) {
    return texto(
        QStringLiteral("select coalesce(string_agg(idPessoa || ':' || idProcesso || '=' || valor, ',' "
                       "order by idPessoa, idProcesso), '-') from fp_calculado where evento = '%1'")
            .arg(evento));
  }
};

TEST_F(CorrecoesEventos, OldRubricNaturesMoveToTheNewTableAndLoseTheirPrefix) {
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, codeSocial) values ('E1', 'a', 'V', 'ES3502'), "
      "('E2', 'b', 'V', 'ES1001'), ('E3', 'c', 'V', 'ES7777'), ('E4', 'd', 'V', '1234'), ('E5', 'e', 'V', "
      "'ES9215')");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(executar("TDadosPadraoFolha.atualizarTabelaRubricas"), "OK;");
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || coalesce(codeSocial, 'null'), ',' order by codigo) from "
            "fp_eventos where trim(codigo) like 'E_'"),
      "E1=null,E2=1000,E3=7777,E4=1234,E5=9217");
}

TEST_F(CorrecoesEventos, NetDeductionGetsTheDependantsDeductionOnce) {
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, valor) values (1, 1, 'DLNO', 100), "
      "(1, 1, 'DDNO', 20), (1, 2, 'DLNO', 50), (1, 1, 'DL13', 10), (1, 1, 'DD13', 5)");
  for (int i = 0; i < 2; ++i) {
    TCorrecoesEventos::ajustarDeducaoLiquida(c(), nullptr);  // its own mark, besides the driver's
    EXPECT_EQ(executar("TDadosPadraoFolha.ajustarDeducaoLiquida"),
              i == 0 ? "OK;" : "OK;conversão já aplicada");
  }
  EXPECT_EQ(calculado("DLNO"), "1:1=120.00,2:1=50.00");
  EXPECT_EQ(calculado("DL13"), "1:1=15.00");
}

TEST_F(CorrecoesEventos, FgtsOnTheThirteenthOfDecember2025TerminationsGoesInOnce) {
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, subTipo, baseFGTS) values ('S13', 's', 'V', null, '12'), "
      "('D13', 'd', 'D', null, '12'), ('OUT', 'o', 'V', null, '11')");
  c().Execute(
      "insert into fp_processos (id, idCompetencia, processo, dataPagamento) values (10, 1, 'res', null), "
      "(11, 1, 'f13', '2025-12-19'), (20, 2, 'res', null), (21, 2, 'f13', '2025-11-28')");
  // Person 1: December, withdrawal 01; 2: November; 3: code 05; 4: deductions above earnings.
  c().Execute(
      "insert into rescisoes (id, idPessoa, idProcesso, dataRescisao, codigoSaque) values "
      "(1, 1, 10, '2025-12-15', '01'), (2, 2, 20, '2025-11-30', '01'), (3, 3, 10, '2025-12-10', '05'), "
      "(4, 4, 10, '2025-12-31', '01')");
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, valor) values (11, 1, 'S13', 1000), "
      "(11, 1, 'D13', 200), (11, 1, 'OUT', 999), (21, 2, 'S13', 500), (11, 3, 'S13', 700), (11, 4, 'D13', "
      "80)");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(executar("TDadosPadraoFolha.ajusteNotaOrientativa13Salario"), "OK;");
  EXPECT_EQ(texto("select string_agg(idRescisao || ':' || origem || '=' || valor, ',' order by idRescisao) "
                  "from rescisoes_eventos where evento = 'FG3A'"),
            "1:f13=800.00,4:f13=0.00");
  EXPECT_EQ(texto("select string_agg(concat_ws('|', idPessoa, idProcesso, origem, valor, tpProcOrigem, "
                  "idProcOrigem, dtPagamento::date), ',' order by idPessoa) from fp_calculado where evento = "
                  "'FG3C'"),
            "1|11|res|800.00|fol|11|2025-12-19,4|11|res|0.00|fol|11|2025-12-19");
  EXPECT_EQ(
      texto("select string_agg(codigo || ':' || tipo || coalesce(subTipo, '') || baseFGTS || codeSocial, "
            "',' order by codigo) from fp_eventos where codigo in ('FG3A', 'FG3C')"),
      "FG3A:B129989,FG3C:BD129989");
}

TEST_F(CorrecoesEventos, FgtsFineEventsGetTheirValidityTerminationRowsAndTheRescissionFgts) {
  solta("esocial_validadeEventos");
  solta("fp_grrf_informacoes");
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, codeSocial, codeSocialIRRF) values "
      "('FGMU', 'm', 'B', '1000', '09'), ('FGMC', 'c', 'B', null, null)");
  c().Execute(
      "insert into esocial_validadeEventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade) values "
      "('CIRF', 'fp_eventos', 'H1', '2025-01'), ('CIRF', 'fp_eventos', 'H2', '2025-03'), "
      "('FGMU', 'fp_eventos', 'H1', '2025-01')");
  c().Execute(
      "insert into rescisoes (id, idPessoa, idProcesso, tipoRescisao) values (1, 1, 10, 'N'), (2, 2, 10, "
      "'C')");
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, origem, valor) values (10, 1, 'FGMU', 'res', "
      "400), "
      "(10, 2, 'FGMU', 'res', 300)");
  c().Execute("insert into fp_grrf_informacoes (idRescisao) values (1)");
  c().Execute(
      "insert into rescisoes_eventos (idRescisao, evento, origem, valor) values (1, 'FGNO', 'res', 80), "
      "(1, 'FG13', 'res', 20)");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(executar("TDadosPadraoFolha.ajusteFGMU_FGMC_FGRI"), "OK;");
  EXPECT_EQ(texto("select string_agg(codigo || '=' || coalesce(codeSocial, '-') || '/' || "
                  "coalesce(codeSocialIRRF, '-'), ',' order by codigo) from fp_eventos where codigo in "
                  "('FGMU', 'FGMC', 'FGRI')"),
            "FGMC=-/-,FGMU=9989/79,FGRI=9989/79");  // both codes null: left alone
  EXPECT_EQ(texto("select string_agg(chave_kelpo || '@' || codHierarquia || '/' || iniValidade || '/' || "
                  "coalesce(esocial_status::text, '-'), ',' order by chave_kelpo, codHierarquia) from "
                  "esocial_validadeEventos where chave_kelpo <> 'CIRF'"),
            "FGMC@H1/2025-01/5,FGMC@H2/2025-03/5,FGMU@H1/2025-01/0,FGMU@H2/2025-03/5,FGRI@H1/2025-01/5,"
            "FGRI@H2/2025-03/5");
  EXPECT_EQ(texto("select string_agg(idRescisao || ':' || evento || '=' || valor, ',' order by idRescisao, "
                  "evento) from rescisoes_eventos where evento in ('FGMU', 'FGRI')"),
            "1:FGMU=400.00,1:FGRI=100.00");
}

TEST_F(CorrecoesEventos, IncomeTaxReducersGoWhereThe65DeductionIsAndReducersAreRecomputed) {
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, valor) values (1, 1, 'REDN', 10), "
      "(1, 1, 'D65N', 10), (1, 2, 'REDN', 5), (1, 3, 'RED3', 7), (1, 3, 'D653', 7)");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(executar("TDadosPadraoFolha.removerEventoRedNeRed3Duplicado"), "OK;");
  EXPECT_EQ(texto("select string_agg(idPessoa || evento, ',' order by idPessoa, evento) from fp_calculado"),
            "1D65N,2REDN,3D653");

  // The reducer is the net base, not below zero, not above the table's reducer.
  solta("tabela_irrf");
  c().Execute("insert into competencias (id, ano, mes) values (1, 2024, 3)");
  c().Execute("insert into fp_processos (id, idCompetencia) values (1, 1)");
  c().Execute(
      "insert into tabela_irrf (id, ano, mes, redutor65Anos) values (1, 2024, 1, 1903.98), (2, 2025, 1, "
      "9999)");
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, subTipo, baseIRRF) values ('SAL', 's', 'V', null, 'S'), "
      "('DES', 'd', 'D', null, 'S')");
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, valor) values (1, 2, 'SAL', 5000), "
      "(1, 4, 'REDN', 3), (1, 4, 'SAL', 100), (1, 4, 'DES', 300)");
  EXPECT_EQ(executar("TDadosPadraoFolha.AjustarEventosRedutoresIRPF"), "OK;");
  EXPECT_EQ(calculado("REDN"), "2:1=1903.98,4:1=0.00");
}

TEST_F(CorrecoesEventos, BaseReducersOfVacationsFromJuly2021) {
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, subTipo, baseFGTS, codeSocialPrevidencia) values "
      "('SAL', 's', 'V', null, '11', '11'), ('FAL', 'f', 'D', null, '11', '00'), ('INS', 'i', 'D', null, "
      "'00', '31')");
  c().Execute(
      "insert into ferias (id, idPessoa, dataInicioGozo) values (1, 1, '2021-06-30'), (2, 1, '2021-07-01')");
  c().Execute(
      "insert into ferias_eventos (idFerias, evento, valor) values (1, 'SAL', 1000), (2, 'SAL', 1000), "
      "(2, 'FAL', 100), (2, 'INS', 80)");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(executar("TDadosPadraoFolha.ajustarRubricasRedutorasDeBase"),
              i == 0 ? "OK;" : "OK;conversão já aplicada");
  EXPECT_EQ(
      texto("select string_agg(idFerias || evento || '=' || valor || '/' || valorPrimeiroMes || '/' || "
            "origem, ',' order by idFerias, evento) from ferias_eventos where evento in ('FRNO', 'FR13', "
            "'PRNO', 'PR13', 'PRVN')"),
      "2FRNO=900.00/900.00/fer,2PRNO=1000.00/1000.00/fer,2PRVN=80.00/80.00/fer");
  EXPECT_EQ(
      texto("select nome || '|' || subTipo || codeSocial || codeSocialIRRF from fp_eventos where codigo = "
            "'FRNO'"),
      "Redutor Base FGTS mensal|D998909");
}

TEST_F(CorrecoesEventos, VacationCompensationsOf2025ByRunAndOrigin) {
  solta("esocial_validadeEventos");
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, subTipo, codeSocialIRRF) values ('ABO', 'a', 'V', null, "
      "'75'), ('INF', 'i', 'D', null, '43')");
  c().Execute(
      "insert into fp_processos (id, idCompetencia, dataPagamento) values (1, 1, '2025-02-05'), (2, 1, "
      "'2024-12-20')");
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, evento, origem, valor) values (1, 1, 'ABO', 'fer', "
      "300), "
      "(1, 2, 'ABO', 'fol', 200), (2, 3, 'ABO', 'fer', 100), (1, 2, 'INF', 'fol', 50), (1, 2, 'CABF', 'fol', "
      "9)");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(executar("TDadosPadraoFolha.CompensacaoAbonoFerias"), "OK;");
    EXPECT_EQ(executar("TDadosPadraoFolha.CompensacaoINSSFerias"), "OK;");
  }
  EXPECT_EQ(calculado("CABF"), "1:1=300.00");
  EXPECT_EQ(calculado("CINF"), "2:1=50.00");
}

TEST_F(CorrecoesEventos, PayrollLinkedRecordsMoveToTheirNewShapes) {
  solta("variaveis");
  solta("fp_param_grupoeventos");
  solta("func_pensionistas_eventos");
  c().Execute(
      "insert into variaveis (aplicativo, modulo, rotina, variavel, valor) values ('Kelpo', 'FOLHA', "
      "'SEFIP', 'EVENTOSSALFAM', ' SF1;SF2 ')");
  c().Execute("insert into fp_param_grupoeventos (grupo, evento) values ('S1', 'SF1')");
  c().Execute(
      "insert into func_pensionistas_eventos (idPensionista, evento, processamento) values (1, 'P1', 'ffe'), "
      "(1, 'P9', 'fol'), (2, 'P2', 'ffe')");
  // Three competences of March 2019 become the first.
  c().Execute(
      "insert into competencias (id, ano, mes) values (5, 2019, 3), (6, 2019, 3), (7, 2019, 3), (8, 2019, "
      "4)");
  c().Execute("insert into fp_processos (id, idCompetencia) values (1, 6), (2, 7), (3, 8)");
  for (int i = 0; i < 2; ++i)
    for (const char* passo :
         {"carregarEventosSalarioFamilia", "ajustarEventoPensionista", "ajustarCompetencias"})
      EXPECT_EQ(executar(QStringLiteral("TDadosPadraoFolha.") + QLatin1String(passo)), "OK;") << passo;
  EXPECT_EQ(
      texto("select string_agg(evento, ',' order by evento) from fp_param_grupoeventos where grupo = 'S1'"),
      "SF1,SF2");
  EXPECT_EQ(texto("select string_agg(idPensionista || evento || processamento, ',' order by idPensionista, "
                  "processamento, evento) from func_pensionistas_eventos"),
            "1P1fer,1P9fol,2P2fer,2P2fol");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from competencias"), "5,8");
  EXPECT_EQ(texto("select string_agg(id || '>' || idCompetencia, ',' order by id) from fp_processos"),
            "1>5,2>5,3>8");
}

}  // namespace
}  // namespace kelpo::core::test
