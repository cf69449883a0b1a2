// The schedule queues, for a database's version, the steps the rows above it
// still owe, with their conditions and the partner steps of every run.
#include "core/update/CronogramaAtualizacao.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QSet>

namespace kelpo::core {
namespace {

// Every condition holds: the one table a row wants absent is absent.
const TCondicoesCronograma kTudoVerdadeiro{
    .tabelaExiste = [](const QString& t) { return t != "smt_cat_partes_atingidas"; },
    .processosJudiciaisSemId = [] { return true; },
};

int vezes(const std::vector<TPassoAgendado>& fila, const QString& passo) {
  return int(
      std::count_if(fila.begin(), fila.end(), [&](const TPassoAgendado& p) { return p.nome == passo; }));
}

TEST(Cronograma, HoldsTheRowsAndStepsOfBothPhases) {
  QSet<int> linhas1, linhas2;
  QSet<QString> nomes;
  for (const TEntradaCronograma& e : entradasCronograma()) {
    (e.fase == '1' ? linhas1 : linhas2).insert(e.linha);
    nomes.insert(QString::fromLatin1(e.passo));
  }
  EXPECT_EQ(linhas1.size(), 31);
  EXPECT_EQ(linhas2.size(), 170);
  EXPECT_EQ(nomes.size(), 304);
  EXPECT_EQ(passosDaFase(TFase::primeira, {}, kTudoVerdadeiro).size(), 46u);
  EXPECT_EQ(passosDaFase(TFase::segunda, {}, kTudoVerdadeiro).size(), 270u);
}

TEST(Cronograma, QueuesWhatTheVersionStillOwes) {
  struct Caso {
    const char* versao;
    TFase fase;
    const char* passo;
    int vezes;
  };
  const Caso casos[] = {
      {"15.9.11.0", TFase::primeira, "TDadosPadrao_eSocial.inserirVersao_S10Reintegracao", 1},
      {"15.9.11.0", TFase::segunda, "TDadosPadrao_eSocial.inserirVersao_S10Reintegracao", 1},
      {"15.9.11.0", TFase::primeira, "TDadosPadrao_eSocial.inserirVersao_S10Cessao", 0},
      {"13.2.3.5", TFase::segunda, "TDadosPadraoFolha.UpdateMovimetacao_MP936", 2},
      {"13.2.4.0", TFase::segunda, "TDadosPadraoFolha.UpdateMovimetacao_MP936", 1},
      {"5.8.3.0", TFase::segunda, "TDadosPadraoMedicina.insCodMovSuplNaoSuplEmpregador", 0},
      {"5.8.3.1003", TFase::segunda, "TDadosPadraoMedicina.insCodMovSuplNaoSuplEmpregador", 1},
      {"5.8.3.1005", TFase::segunda, "TDadosPadraoMedicina.insCodMovSuplNaoSuplEmpregador", 0},
      {"5.8.2.0", TFase::segunda, "TDadosPadraoMedicina.insCodMovSuplNaoSuplEmpregador", 1},
      {"5.6.3.0", TFase::segunda,
       "TDadosPadraoGestaoPessoas.inicializar_conceito_formaCalculo_avaliacao_pesquisa", 0},
      {"5.6.2.0", TFase::segunda,
       "TDadosPadraoGestaoPessoas.inicializar_conceito_formaCalculo_avaliacao_pesquisa", 1},
      {"5.6.3.1004", TFase::segunda,
       "TDadosPadraoGestaoPessoas.inicializar_conceito_formaCalculo_avaliacao_pesquisa", 1},
      {"16.2.0.1005", TFase::primeira, "TDadosPadraoFolha.remocaoColunasEnvioCalcESocial", 1},
      {"16.2.2.0", TFase::primeira, "TDadosPadraoFolha.remocaoColunasEnvioCalcESocial", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 fase %2 %3").arg(c.versao).arg(char(c.fase)).arg(c.passo).toStdString());
    EXPECT_EQ(vezes(passosDaFase(c.fase, getVersao(QString::fromLatin1(c.versao)), kTudoVerdadeiro),
                    QString::fromLatin1(c.passo)),
              c.vezes);
  }
  EXPECT_TRUE(passosDaFase(TFase::primeira, getVersao(u"19.1.4.1009"), kTudoVerdadeiro).empty());
  EXPECT_TRUE(passosDaFase(TFase::segunda, getVersao(u"19.1.4.1009"), kTudoVerdadeiro).empty());
}

TEST(Cronograma, ConditionsGuardTheirStepsOnly) {
  const TCondicoesCronograma nada{
      .tabelaExiste = [](const QString&) { return false; },
      .processosJudiciaisSemId = [] { return false; },
  };
  const auto primeira = passosDaFase(TFase::primeira, {}, nada);
  EXPECT_EQ(vezes(primeira, "TDadosPadraoFolha.TruncarTabelaMediasSV"), 0);
  EXPECT_EQ(vezes(primeira, "TDadosPadraoMedicina.AtualizaPartesCorpoAtingidasPre"), 1);  // table absent
  EXPECT_EQ(vezes(primeira, "TDadosPadraoFolha.AtualizaTabelaProcessosJudiciaisPreUpdate"), 0);
  EXPECT_EQ(vezes(primeira, "TFormAtualizaEstruturas.ChecarSeAtualizaPessoaSemVinculo"), 1);
  const auto segunda = passosDaFase(TFase::segunda, {}, nada);
  EXPECT_EQ(vezes(segunda, "TDadosPadraoTreinamento.inserirModeloEmailListaEsperaTurma"), 1);
  EXPECT_EQ(vezes(segunda, "TDadosPadraoMedicina.AtualizaRegistrosAcidente"), 0);
  EXPECT_EQ(segunda.size(), 270u - 3u);
}

TEST(Cronograma, PartnerStepsFollowTheSwitches) {
  auto nomes = [](const TIntegracoesParceiros& i) {
    QStringList out;
    for (const TPassoAgendado& p : passosParceiros(i)) out << p.nome.section('.', 1);
    return out.join(',');
  };
  EXPECT_EQ(nomes({}),
            "TratarTriggersImportacaoMega,TratarTriggersImportacaoRFMDesativar,"
            "TratarTriggersImportacaoS3Desativar");
  EXPECT_EQ(nomes({.megaAtiva = true, .rfmAtiva = true, .s3Ativa = true, .s3DadosInseridos = true}),
            "inclusaoRegistrosKelpoxMEGA,TratarTriggersImportacaoRFMAtivar,inserirDadosIntegracaoNoRFM,"
            "TratarTriggersImportacaoS3Ativar");
  EXPECT_EQ(nomes({.megaAtiva = true, .megaRealizada = true}),
            "TratarTriggersImportacaoRFMDesativar,TratarTriggersImportacaoS3Desativar");
}

}  // namespace
}  // namespace kelpo::core
