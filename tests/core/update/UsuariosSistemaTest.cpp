// The system user the scheduler logs in with, and the small switches of
// users, portal access and partner integrations.
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/crypto/PasswordHash.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class UsuariosSistema : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
    soChaves("grupos_usuario");
    soChaves("usuarios");
  }
  void TearDown() override {
    qunsetenv("KELPO_SENHA_USUARIO_SISTEMA");
    PrimeiroInicioTeste::TearDown();
  }
  // A schema whose password column holds a hash, and the setting.
  void comSenha() {
    c().Execute("alter table usuarios alter column senha type varchar(200)");
    qputenv("KELPO_SENHA_USUARIO_SISTEMA", "Segredo-Do-Agenda");
  }
  void inserir() { TDadosPadraoFolha::InsereUsuarioSystem(c(), nullptr); }
  QString usuarios() {
    return texto(
        "select string_agg(concat_ws('|', id, usuario, status, case when senha is null then 'sem senha' "
        "else 'senha' end), ',' order by id) from usuarios");
  }
  bool senhaConfere(const char* login) {
    return crypto::VerifyPassword(
        "SEGREDO-DO-AGENDA",
        texto(QStringLiteral("select senha from usuarios where usuario = '%1'").arg(QLatin1String(login))));
  }
};

TEST_F(UsuariosSistema, ANewUserTakesIdZeroInTheFirstGroupOnlyWhenAGroupExists) {
  inserir();
  EXPECT_EQ(texto("select count(*) from usuarios"), "0");

  c().Execute("insert into grupos_usuario (id) values (7), (3)");
  comSenha();
  inserir();
  EXPECT_EQ(usuarios(), "0|system_kelpo|A|senha");
  EXPECT_EQ(texto("select nome || '/' || idGrupo from usuarios"), "system_kelpo/3");
  EXPECT_TRUE(senhaConfere("system_kelpo"));

  // A password changed by hand is reset on the next run.
  c().Execute("update usuarios set senha = 'X', status = 'I'");
  inserir();
  EXPECT_EQ(usuarios(), "0|system_kelpo|A|senha");
  EXPECT_TRUE(senhaConfere("system_kelpo"));
}

TEST_F(UsuariosSistema, WithoutASettingOrRoomForAHashTheUserStaysInactiveWithNoPassword) {
  c().Execute("insert into grupos_usuario (id) values (1)");
  inserir();
  EXPECT_EQ(usuarios(), "0|system_kelpo|I|sem senha");

  // A password column too narrow for a hash (an older database) keeps the
  // user inactive even with the setting.
  c().Execute("alter table usuarios alter column senha type varchar(25)");
  qputenv("KELPO_SENHA_USUARIO_SISTEMA", "Segredo-Do-Agenda");
  c().Execute("update usuarios set senha = 'antiga', status = 'A'");
  inserir();
  EXPECT_EQ(usuarios(), "0|system_kelpo|I|sem senha");
}

TEST_F(UsuariosSistema, AnOlderSystemLoginIsRenamedOrDeactivatedBesideTheNewOne) {
  c().Execute("insert into grupos_usuario (id) values (1)");
  c().Execute(
      "insert into usuarios (id, usuario, idGrupo, senha, status) values (5, 'system', 1, 'velha', 'I')");
  comSenha();
  inserir();
  EXPECT_EQ(usuarios(), "5|system_kelpo|A|senha");
  EXPECT_TRUE(senhaConfere("system_kelpo"));

  c().Execute(
      "insert into usuarios (id, usuario, idGrupo, senha, status) values (6, 'system', 1, 'velha', 'A')");
  c().Execute("update usuarios set status = 'I' where id = 5");
  inserir();
  EXPECT_EQ(usuarios(), "5|system_kelpo|A|senha,6|system|I|sem senha");
}

TEST_F(UsuariosSistema, NamesPortalAccessAndPartnerSwitches) {
  c().Execute("insert into grupos_usuario (id) values (1)");
  c().Execute(
      "insert into usuarios (id, nome, usuario, idGrupo) values (1, null, 'ana', 1), (2, 'Bruno B.', "
      "'bruno', 1)");
  TDadosPadraoFolha::atualizarNomeUsuario(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(nome, ',' order by id) from usuarios"), "ana,Bruno B.");

  soChaves("portal_configuracao");
  c().Execute("insert into portal_configuracao (id, acesso_painel_aniv) values (1, '''F''')");
  TDadosPadraoFolha::acessoAniversariantesZizizuDoduvu(c(), nullptr);
  EXPECT_EQ(texto("select acesso_painel_aniv from portal_configuracao"),
            "'F','E','D','A','S','T','P','R','C'");

  soChaves("fp_fin_parametros");
  c().Execute("insert into fp_fin_parametros (id, origem) values (1, 'gps'), (2, 'fol'), (3, 'grf')");
  TDadosPadraoFolha::gravarPriorizacaoFornecedorQuenda(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(trim(origem) || '=' || qnd_prioridadeFornecedor, ',' order by id) "
                  "from fp_fin_parametros"),
            "gps=P,fol=C,grf=P");

  // The load flags: a column the database never had reads as not loaded.
  soChaves("fp_parametros_gerais");
  c().Execute("insert into fp_parametros_gerais (id) values (1)");
  EXPECT_FALSE(TDadosPadraoFolha::DadosJaInseridosNoS3(c()));
  c().Execute("update fp_parametros_gerais set dadosJaInseridosNoS3 = '1'");
  EXPECT_TRUE(TDadosPadraoFolha::DadosJaInseridosNoS3(c()));
  c().Execute("alter table fp_parametros_gerais drop column dadosJaInseridosNoS3");
  EXPECT_FALSE(TDadosPadraoFolha::DadosJaInseridosNoS3(c()));
  EXPECT_FALSE(TDadosPadraoFolha::dadosJaInseridosNoRFM(c()));

  TDadosPadraoFolha::inclusaoRegistrosKelpoxMEGA(c(), nullptr);
  EXPECT_EQ(texto("select realizouintegracaomega from fp_parametros_gerais"), "1");
}

}  // namespace
}  // namespace kelpo::core
