// A run of the update reads the database's version as the screen shows it,
// asks before going back to an older program, and reruns after modules are
// activated without changing what is there.
#include "core/base/VersionKelpo.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "core/update/AtualizacaoBancoNovo.h"
#include "core/update/ExecucaoAtualizacao.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(Downgrade, OlderMajorOrMinorWantsThePasswordOlderReleaseOrBuildAQuestion) {
  struct Caso {
    const char* banco;
    const char* programa;
    TDowngrade esperado;
  };
  const Caso casos[] = {
      {"17.1.0", "17.0.0", TDowngrade::senhaMestre},
      {"18.0.0", "17.9.9", TDowngrade::senhaMestre},
      {"17.1.2", "17.1.0", TDowngrade::confirmar},
      {"17.1.2 Build 5", "17.1.2 Build 3", TDowngrade::confirmar},
      {"17.1.2 Beta 1", "17.1.2 Build 9", TDowngrade::confirmar},
      {"17.1.2", "17.1.2", TDowngrade::nenhum},
      {"16.2.0 Build 5", "17.0.0", TDowngrade::nenhum},
      {"", "17.0.0", TDowngrade::nenhum},
      {"Módulos ativados", "17.0.0", TDowngrade::nenhum},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.banco) + " / " + c.programa);
    EXPECT_EQ(verificarDowngrade(versaoNumerica(QString::fromUtf8(c.banco)),
                                 versaoNumerica(QString::fromUtf8(c.programa))),
              c.esperado);
  }
}

TEST(VersaoPrograma, LiesAboveEveryThresholdOfTheSchedule) {
  const TRecVersao programa = versaoNumerica(versionkelpo::TVersion().getVersaoAplicacao());
  EXPECT_TRUE(versaoMenorQue(getVersao(u"19.1.4.1009"), programa));
}

class ExecucaoAtualizacao : public test::PrimeiroInicioTeste {};

TEST_F(ExecucaoAtualizacao, ActivatedModulesRerunEveryStepAndChangeNoCount) {
  registrarAtualizacaoPrimeiroInicio();
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(versaoExibidaBanco(c()), versionkelpo::TVersion().getVersaoAplicacao());
  const QString contagens =
      "select concat_ws(',', (select count(*) from tabela_situacoes), (select count(*) from fp_eventos), "
      "(select count(*) from custom_textos), (select count(*) from tabela_contratos_clausulas), "
      "(select count(*) from tabela_grauescolaridades), (select count(*) from bancoDados), (select count(*) "
      "from tabela_movimentacoes), (select count(*) from tabela_inss_faixas), (select count(*) from "
      "tabela_irrf_faixas), (select count(*) from outras_entidades), (select count(*) from "
      "painel_notificacoes), "
      "(select count(*) from smt_tabela_exames))";
  const QString antes = texto(contagens);

  c().Execute("insert into modulos (codigo, nome, ativo) values ('FP', 'Folha', '1')");
  EXPECT_EQ(versaoExibidaBanco(c()), QString::fromUtf8(kModulosAtivados));
  TDBPostgresAnalyser analisador(c(), dicionarioPublicado().get());
  const TResultadoAtualizacao r =
      executarAtualizacao(conexao, analisador, {.pastaLogs = opcoes.pastaLogs, .sincronizar = false});
  EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.join('\n');
  EXPECT_TRUE(r.versaoGravada);
  EXPECT_EQ(texto(contagens), antes);
  EXPECT_EQ(texto("select modulosCheck from bancoDados"), "1");
  EXPECT_EQ(versaoExibidaBanco(c()), versionkelpo::TVersion().getVersaoAplicacao());
}

TEST_F(ExecucaoAtualizacao, PartnerStepsFollowTheSwitchesAndTheLoadsAlreadyDone) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  auto passos = [this] {
    QStringList nomes;
    for (const TPassoAgendado& p : passosParceiros(integracoesDoBanco(c()))) nomes << p.nome.section('.', 1);
    return nomes.join(',');
  };
  // No parameters row: every integration off.
  EXPECT_EQ(passos(),
            "TratarTriggersImportacaoMega,TratarTriggersImportacaoRFMDesativar,"
            "TratarTriggersImportacaoS3Desativar");
  soChaves("fp_parametros_gerais");
  c().Execute(
      "insert into fp_parametros_gerais (id, habilitaIntegracaoMega, realizouintegracaomega, "
      "habilitaIntegracaoRFM, dadosjainseridosnorfm, habilitaIntegracaoS3, dadosJaInseridosNoS3) values "
      "(1, '1', '1', '1', '1', '1', '0')");
  EXPECT_EQ(passos(),
            "TratarTriggersImportacaoRFMAtivar,TratarTriggersImportacaoS3Ativar,InserirDadosIntegracaoNoS3");
}

TEST_F(ExecucaoAtualizacao, OneDigitDecisionCodesOfJudicialProcessesBecomeTwoDigits) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  soChaves("tabela_processos_judiciais");
  c().Execute(
      "insert into tabela_processos_judiciais (id, indDecisao) values (1, '1'), (2, '2'), (3, '3'), (4, "
      "'4'), "
      "(5, '5'), (6, '9'), (7, '7'), (8, '01'), (9, null)");
  atualizarIndicativoProcessosJudiciais(c(), nullptr);
  atualizarIndicativoProcessosJudiciais(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(coalesce(trim(indDecisao), '-'), ',' order by id) from "
                  "tabela_processos_judiciais"),
            "90,13,01,04,14,92,7,01,-");
}

}  // namespace
}  // namespace kelpo::core
