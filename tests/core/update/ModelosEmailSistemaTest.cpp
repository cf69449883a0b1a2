// The system e-mail models: each goes in while no row carries its system
// code, with the next free model code; nothing present is changed.
#include "core/update/TDadosPadraoFolha.h"
#include "core/update/TDadosPadraoGestaoPessoas.h"
#include "core/update/TDadosPadraoSelecao.h"
#include "core/update/TDadosPadraoTreinamento.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class ModelosEmailSistema : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  void todos() {
    TDadosPadraoGestaoPessoas::inserirModeloEmailLembrarSenhaPadrao(c(), nullptr);
    TDadosPadraoGestaoPessoas::inserirModeloEmailBoasVindas(c(), nullptr);
    TDadosPadraoGestaoPessoas::inserirModeloEmailQuadroAvisos(c(), nullptr);
    TDadosPadraoTreinamento::inserirModeloEmailParticipantesTurma(c(), nullptr);
    TDadosPadraoTreinamento::inserirModeloEmailListaEsperaTurma(c(), nullptr);
    TDadosPadraoSelecao::inserirModeloEmailProcessoEtapa(c(), nullptr);
    TDadosPadraoFolha::inserirModelosEmail(c());
  }
  QString pares() {
    return texto(
        "select string_agg(codigo || '=' || coalesce(codigoSistema, '-'), ',' order by codigo) from "
        "modelo_emails");
  }
  void modeloProprio(const char* codigo) {
    c().Execute(
        "insert into modelo_emails (codigo, nome, rotina, assunto, texto) values (:c, 'Meu', 'X', 'A', 'T')",
        {{"c", QString::fromLatin1(codigo)}});
  }
};

TEST_F(ModelosEmailSistema, AnEmptyTableGetsTheThirteenInStepOrderAndARerunAddsNone) {
  todos();
  EXPECT_EQ(pares(),
            "0001=0001,0002=0002,0003=0009,0004=0012,0005=0010,0006=0011,0007=0004,0008=0003,0009=0006,"
            "0010=0005,0011=0007,0012=0008,0013=0013");
  // Lines are parted by carriage returns; trailing blanks stay.
  EXPECT_EQ(
      texto("select texto from modelo_emails where codigoSistema = '0001'"),
      "<pessoas.nome>, \rConforme solicitado, estamos enviando a sua senha de acesso ao Portal Torvik.\r\r"
      "Senha de acesso: <pessoas.portal_senha>\r\r"
      "Informamos que a senha de acesso ao Portal é pessoal e intransferível.");
  EXPECT_EQ(texto("select rotina || '|' || assunto from modelo_emails where codigoSistema = '0013'"),
            "EMAIL_INATIVACAO_USUARIO|Desligamento de colaborador");
  EXPECT_EQ(texto("select count(*) from modelo_emails where rotina = 'PROCESSO_SELETIVO'"), "2");

  // An edited model stays as it is; a deleted one comes back with the code
  // above the lowest whose successor is free: its own old one here.
  c().Execute("update modelo_emails set assunto = 'Meu assunto' where codigoSistema = '0009'");
  c().Execute("delete from modelo_emails where codigoSistema = '0012'");
  todos();
  EXPECT_EQ(texto("select count(*) from modelo_emails"), "13");
  EXPECT_EQ(texto("select assunto from modelo_emails where codigoSistema = '0009'"), "Meu assunto");
  EXPECT_EQ(texto("select codigo from modelo_emails where codigoSistema = '0012'"), "0004");
}

TEST_F(ModelosEmailSistema, TheCodeIsOneAboveTheLowestWhoseSuccessorIsFree) {
  for (const char* c : {"0001", "0002", "0005"}) modeloProprio(c);
  TDadosPadraoTreinamento::inserirModeloEmailParticipantesTurma(c(), nullptr);
  TDadosPadraoTreinamento::inserirModeloEmailListaEsperaTurma(c(), nullptr);
  TDadosPadraoGestaoPessoas::inserirModeloEmailBoasVindas(c(), nullptr);
  EXPECT_EQ(pares(), "0001=-,0002=-,0003=0010,0004=0011,0005=-,0006=0009");

  c().Execute("delete from modelo_emails");
  modeloProprio("0002");
  TDadosPadraoGestaoPessoas::inserirModeloEmailQuadroAvisos(c(), nullptr);
  EXPECT_EQ(pares(), "0002=-,0003=0012");  // the gap below is not filled
}

TEST_F(ModelosEmailSistema, ThePortalPointsAtANewReminderOnlyWhereItNamesNone) {
  soChaves("portal_configuracao");
  modeloProprio("0001");
  modeloProprio("0002");
  c().Execute("insert into portal_configuracao (id, codEmailColaborador) values (1, '0002')");
  TDadosPadraoGestaoPessoas::inserirModeloEmailLembrarSenhaPadrao(c(), nullptr);
  EXPECT_EQ(pares(), "0001=-,0002=-,0003=0001,0004=0002");
  EXPECT_EQ(texto("select codEmailColaborador || '/' || codEmailCandidato from portal_configuracao"),
            "0002/0004");
}

}  // namespace
}  // namespace kelpo::core
