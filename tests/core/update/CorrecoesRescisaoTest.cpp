// Terminations, movements and lengths of service stored by older versions,
// each correction run twice.
#include "CorrecoesTeste.h"

namespace kelpo::core::test {
namespace {

class CorrecoesRescisao : public CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* t : {"rescisoes", "rescisoes_aviso", "pessoas", "pessoas_movimentacoes",
                          "tabela_movimentacoes", "fp_processos", "competencias", "pessoas_info_competencia"})
      solta(QString::fromLatin1(t), true);
  }
  void duasVezes(const char* passo) {
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(executar(QStringLiteral("TDadosPadraoFolha.") + QLatin1String(passo)).section(';', 0, 0),
                "OK")
          << passo;
  }
};

TEST_F(CorrecoesRescisao, PaymentDatesNoticesCausesAndTheLatestTerminationMovement) {
  c().Execute(
      "insert into rescisoes (id, idPessoa, dataRescisao, avisoPrevioTrabalhado, dataPagamento, causa) "
      "values "
      "(1, 1, '2024-01-30', '2', null, '99'), (2, 2, '2024-01-30', '0', null, '10'), "
      "(3, 3, '2024-01-30', '1', '2024-03-01', '90')");
  c().Execute(
      "insert into rescisoes_aviso (idPessoa, iniciativa, avisoPrevio) values (1, 'C', 'I'), (2, 'E', 'I'), "
      "(3, 'C', "
      "'T')");
  c().Execute(
      "insert into tabela_movimentacoes (codigo, caracteristica) values ('R1', 'R'), ('T1', 'T'), ('A1', "
      "'A')");
  c().Execute(
      "insert into pessoas (id, dataRescisao) values (1, null), (2, '2020-05-05'), (3, null), (4, null)");
  // Person 1: two termination movements, the later one wins whatever the read order.
  c().Execute(
      "insert into pessoas_movimentacoes (id, idPessoa, codMovimentacao, dataInicial) values "
      "(10, 1, 'T1', '2024-02-10'), (5, 1, 'R1', '2024-01-31'), (11, 2, 'R1', '2024-03-01'), "
      "(12, 3, 'A1', '2024-03-01')");
  for (const char* p : {"ajustarDataPagamentoRescisao", "AtualizarAvisoPrevioDispensa",
                        "AtualizarCampoCausaRescisao", "ajustarDataRescisaoVazia"})
    duasVezes(p);
  EXPECT_EQ(texto("select string_agg(id || '=' || dataPagamento::date || '/' || causa, ',' order by id) from "
                  "rescisoes"),
            "1=2024-02-01/90,2=2024-02-09/10,3=2024-03-01/90");
  EXPECT_EQ(texto("select string_agg(idPessoa || avisoPrevio, ',' order by idPessoa) from rescisoes_aviso"),
            "1D,2I,3T");
  EXPECT_EQ(
      texto("select string_agg(id || '=' || coalesce(dataRescisao::date::text, '-'), ',' order by id) from "
            "pessoas"),
      "1=2024-02-10,2=2020-05-05,3=-,4=-");
}

TEST_F(CorrecoesRescisao, LengthOfServiceLosesTheExcludedDaysAndMonthlyFiguresNeverGoNegative) {
  c().Execute("insert into tabela_movimentacoes (codigo, contaTempoServico) values ('LS', '0'), ('FE', '1')");
  c().Execute("insert into competencias (id, ano, mes) values (1, 2024, 3)");
  c().Execute(
      "insert into fp_processos (id, idCompetencia, idGrupoPagamento, processo, dataInicio, dataFim, "
      "fechado) "
      "values (1, 1, 1, 'fol', '2024-03-01', '2024-03-31', '1'), (2, 1, 2, 'fol', '2024-03-16', "
      "'2024-03-31', "
      "'1')");
  // 1: one leave of 10 days; 2: two of them; 3: stored time already shorter;
  // 4: a monthly figure that would be negative.
  c().Execute(
      "insert into pessoas (id, idGrupoPagamento, dataAdmissao, dataRescisao, tempoServico) values "
      "(1, 1, '2024-01-01', null, 1000), (2, 1, '2024-01-01', null, 1000), (3, 1, '2024-01-01', null, 5), "
      "(4, 2, '2024-03-20', '2024-03-31', null)");
  c().Execute(
      "insert into pessoas_movimentacoes (id, idPessoa, codMovimentacao, dataInicial, dataFinal) values "
      "(1, 1, 'LS', '2024-03-01', '2024-03-10'), (2, 2, 'LS', '2024-03-01', '2024-03-10'), "
      "(3, 2, 'LS', '2024-03-11', '2024-03-20'), (4, 2, 'FE', '2024-03-21', '2024-03-25'), "
      "(5, 4, 'LS', '2024-03-16', null)");
  const bool historico = texto("select to_regclass('hist_pessoas') is not null") == "true";
  if (historico) {
    solta("hist_pessoas");
    c().Execute(
        "insert into hist_pessoas (id, hist_ano, hist_mes, hist_processo, idGrupoPagamento, dataAdmissao, "
        "dataRescisao) select id, 2024, 3, 'fol', idGrupoPagamento, dataAdmissao, dataRescisao from pessoas");
    c().Execute(
        "insert into pessoas_info_competencia (idPessoa, ano, mes, tempoServMesAtual) select id, 2024, 3, 99 "
        "from pessoas");
  }
  duasVezes("CorrigirTempoServicoColaboradores");
  // 91 days from 1 January to 31 March.
  EXPECT_EQ(
      texto("select string_agg(id || '=' || coalesce(tempoServico::int::text, '-'), ',' order by id) from "
            "pessoas"),
      "1=81,2=72,3=5,4=-");
  if (historico)
    EXPECT_EQ(
        texto("select string_agg(idPessoa || '=' || tempoServMesAtual::int, ',' order by idPessoa) from "
              "pessoas_info_competencia"),
        "1=21,2=11,3=31,4=0");
}

}  // namespace
}  // namespace kelpo::core::test
