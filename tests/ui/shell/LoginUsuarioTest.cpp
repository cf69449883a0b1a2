#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uBrennExceptions.h"
#include "core/base/uEncrypt.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "ui/api/ApiCommons.h"
#include "ui/shell/Acesso.h"
#include "ui/shell/LoginUsuarioBusiness.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SlapdServer.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

// ana (active, password "Senha#1" stored hashed), bia (inactive) and the
// token table as the structure declares it.
class LoginUsuario : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ganchos().instalar(core::TExtensoesEstrutura{.montarEstruturaBrenn = core::montarEstruturaBrenn});
    const core::TEstruturaTorvik estrutura(core::TVarianteEstrutura::Ulmec);
    for (const QString& sql : core::createTableSql(*estrutura.Estrutura().getTabela(u"api_tokens"_qs)))
      c.Execute(sql);
    c.Execute(
        u"create table configuracoes (autenticacaoModo varchar(10), ldapServidor varchar(100), ldapPorta int,"
        " ldapDiretorio varchar(200), ldap_sem_senha char(1));"
        "insert into configuracoes (autenticacaoModo) values ('BD');"
        "create table grupos_usuario (id int, nome varchar(40));"
        "insert into grupos_usuario values (1, 'Folha');"
        "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
        "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
        "create table hierarquias (codigo varchar(13));"
        "create table usuarios (id int primary key, idgrupo int, usuario varchar(20), nome varchar(20),"
        " email varchar(60), senha varchar(250), status char(1) default 'A' not null)"_qs);
    c.Execute(
        u"insert into usuarios values (5, 1, 'ana', 'Ana', 'ana@x', :h, 'A'), (6, 1, 'bia', 'Bia', '', :h, 'I')"_qs,
        {{u"h"_qs, crypto::HashPassword(u"SENHA#1"_qs, 1000)}});
    contexto.conexao = &c;
  }

  struct Resultado {
    QString erros;  // codes, in order
    QString token;
    int id = -1;
  };
  Resultado entrar(const QString& login, const QString& senha, const QString& token = {},
                   const QString& dispositivo = u"Plataforma Kelpo - Desktop"_qs,
                   TVarianteLogin variante = TVarianteLogin::Torvik) {
    TApiComumLoginUsuarioBusiness negocio(variante);
    negocio.addParameter(u"login"_qs, login);
    negocio.addParameter(u"senha"_qs, senha.isEmpty() ? QString() : core::Criptografar(senha));
    negocio.addParameter(u"token"_qs, token);
    negocio.addParameter(u"dispositivo"_qs, dispositivo);
    Resultado r;
    try {
      negocio.execute();
      r.token = negocio.AsString(u"token"_qs);
      r.id = negocio.AsInteger(u"id"_qs);
      EXPECT_EQ(negocio.AsString(u"login"_qs), "ana");
      EXPECT_EQ(negocio.AsString(u"nome"_qs), "Ana");
    } catch (const core::EInvalidRequestException&) {
      for (int i = 0; i < negocio.getErrors().Count(); ++i)
        r.erros += negocio.getErrors().GetItem(i)->ItemName();
    }
    return r;
  }
  QString senhaGravada() { return test::queryText(c, u"select senha from usuarios where id = 5"_qs); }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto contexto;
};

}  // namespace

TEST_F(LoginUsuario, Validation) {
  core::TContextoScope escopo(contexto);
  const QString longo(251, u'x');
  struct Caso {
    QString login, senha, token, dispositivo;
    TVarianteLogin variante;
    QString erros;
  } casos[] = {
      {u"  "_qs, u"Senha#1"_qs, {}, u"d"_qs, TVarianteLogin::Torvik, u"001"_qs},
      {u"ana"_qs, u"Senha#1"_qs, {}, longo, TVarianteLogin::Torvik, u"004"_qs},
      {u"ana"_qs, u"Senha#1"_qs, {}, u" "_qs, TVarianteLogin::Torvik, u"004"_qs},
      {u"ana"_qs, {}, {}, u"d"_qs, TVarianteLogin::Torvik, u"002"_qs},
      {u"ana"_qs, {}, u"abc"_qs, u"d"_qs, TVarianteLogin::Torvik, u"002"_qs},
      {u"ana"_qs, {}, {}, u"d"_qs, TVarianteLogin::Ulmec, u"003"_qs},
      {u""_qs, {}, {}, {}, TVarianteLogin::Torvik, u"001002004"_qs},
      {u"ana"_qs, u"errada"_qs, {}, u"d"_qs, TVarianteLogin::Torvik, u"005"_qs},
      {u"bia"_qs, u"Senha#1"_qs, {}, u"d"_qs, TVarianteLogin::Torvik, u"005"_qs},  // inactive
      {u"ninguem"_qs, u"Senha#1"_qs, {}, u"d"_qs, TVarianteLogin::Torvik, u"005"_qs},
      {u" ANA "_qs, u"senha#1"_qs, {}, u"d"_qs, TVarianteLogin::Torvik, {}},  // case ignored
      {u"ana"_qs, u"Senha#1"_qs, u"nao-e-o-token"_qs, u"d"_qs, TVarianteLogin::Torvik, u"006"_qs},
      // by token alone the token must be the device's
      {u"ana"_qs, {}, u"nao-e-o-token"_qs, u"outro"_qs, TVarianteLogin::Ulmec, u"006"_qs},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.login + u'|' + k.senha + u'|' + k.token + u'|' + k.dispositivo.left(10));
    EXPECT_EQ(entrar(k.login, k.senha, k.token, k.dispositivo, k.variante).erros, k.erros);
  }
  // an undecipherable password is a wrong one
  TApiComumLoginUsuarioBusiness negocio;
  negocio.addParameter(u"login"_qs, u"ana"_qs);
  negocio.addParameter(u"senha"_qs, u"!"_qs);
  negocio.addParameter(u"dispositivo"_qs, u"d"_qs);
  EXPECT_THROW(negocio.execute(), core::EInvalidRequestException);
  EXPECT_EQ(negocio.getErrors().GetItem(0)->ItemValue(), "Login e senha inválidos.");
}

TEST_F(LoginUsuario, TokensAreRandomStoredHashedAndGivenBackWhileValid) {
  core::TContextoScope escopo(contexto);
  const Resultado primeiro = entrar(u"ana"_qs, u"Senha#1"_qs);
  ASSERT_TRUE(primeiro.erros.isEmpty());
  EXPECT_EQ(primeiro.id, 5);
  EXPECT_EQ(primeiro.token.size(), 28);
  EXPECT_EQ(test::queryText(c, u"select token_hash from api_tokens where revogado = '0'"_qs),
            ui::api::TApiCommonsAuthentication::GerarHashSHA1(primeiro.token));
  EXPECT_TRUE(c.Query(u"select 1 from api_tokens where token_hash = :t"_qs, {{u"t"_qs, primeiro.token}})
                  .rows.empty());

  // given back while valid: the same token
  EXPECT_EQ(entrar(u"ana"_qs, u"Senha#1"_qs, u" "_qs + primeiro.token + u" "_qs).token, primeiro.token);
  // the web API logs in by the token alone
  EXPECT_EQ(
      entrar(u"ana"_qs, {}, primeiro.token, u"Plataforma Kelpo - Desktop"_qs, TVarianteLogin::Ulmec).token,
      primeiro.token);
  // none given: a new one replaces it
  const Resultado segundo = entrar(u"ana"_qs, u"Senha#1"_qs);
  EXPECT_NE(segundo.token, primeiro.token);
  EXPECT_EQ(entrar(u"ana"_qs, u"Senha#1"_qs, primeiro.token).erros, "006");
  // expired: a new one although it matches
  c.Execute(u"update api_tokens set datahora_exp = now() - interval '1 day' where revogado = '0'"_qs);
  const Resultado terceiro = entrar(u"ana"_qs, u"Senha#1"_qs, segundo.token);
  EXPECT_TRUE(terceiro.erros.isEmpty());
  EXPECT_NE(terceiro.token, segundo.token);

  // without the table no token
  c.Execute(u"drop table api_tokens"_qs);
  const Resultado semTabela = entrar(u"ana"_qs, u"Senha#1"_qs);
  EXPECT_TRUE(semTabela.erros.isEmpty());
  EXPECT_TRUE(semTabela.token.isEmpty());
}

TEST_F(LoginUsuario, AnEncipheredPasswordLogsInOnceAndBecomesAHash) {
  core::TContextoScope escopo(contexto);
  c.Execute(u"update usuarios set senha = :s where id = 5"_qs, {{u"s"_qs, core::Criptografar(u"VELHA")}});
  EXPECT_EQ(entrar(u"ana"_qs, u"errada"_qs).erros, "005");
  EXPECT_FALSE(crypto::IsPasswordHash(senhaGravada()));
  EXPECT_TRUE(entrar(u"ana"_qs, u"velha"_qs).erros.isEmpty());
  EXPECT_TRUE(senhaGravada().startsWith(u"pbkdf2-sha256$"));
  EXPECT_TRUE(crypto::VerifyPassword(u"VELHA"_qs, senhaGravada()));
  EXPECT_TRUE(entrar(u"ana"_qs, u"Velha"_qs).erros.isEmpty());
  // the enciphered text itself is not a password
  c.Execute(u"update usuarios set senha = :s where id = 5"_qs, {{u"s"_qs, core::Criptografar(u"VELHA")}});
  EXPECT_EQ(entrar(u"ana"_qs, core::Criptografar(u"VELHA")).erros, "005");
}

TEST_F(LoginUsuario, TheDirectoryDecidesWhenSwitchedOn) {
  const test::SlapdServer slapd(
      test::sharedPki(), "dc=kelpo,dc=test",
      "dn: dc=kelpo,dc=test\nobjectClass: dcObject\nobjectClass: organization\no: Kelpo\ndc: kelpo\n\n"
      "dn: ou=people,dc=kelpo,dc=test\nobjectClass: organizationalUnit\nou: people\n\n"
      "dn: uid=ana,ou=people,dc=kelpo,dc=test\nobjectClass: inetOrgPerson\nuid: ana\ncn: Ana\nsn: Souza\n"
      "userPassword: Diretorio#2\n");
  qputenv("KELPO_LDAP_CA", test::sharedPki().caFile().toUtf8());
  c.Execute(
      u"update configuracoes set autenticacaoModo = 'AD', ldapServidor = '127.0.0.1', ldapPorta = :p, "
      "ldapDiretorio = 'ou=people,dc=kelpo,dc=test', ldap_sem_senha = '1'"_qs,
      {{u"p"_qs, slapd.port()}});
  core::TContextoScope escopo(contexto);
  EXPECT_EQ(entrar(u"ana"_qs, u"Senha#1"_qs).erros, "005");  // the local password no longer counts
  EXPECT_EQ(entrar(u"ana"_qs, {}).erros, "002");             // never an anonymous bind
  EXPECT_EQ(entrar(u"ana"_qs, {}, {}, u"d"_qs, TVarianteLogin::Ulmec).erros, "002");
  EXPECT_TRUE(entrar(u"ana"_qs, u"Diretorio#2"_qs).erros.isEmpty());
  EXPECT_TRUE(crypto::VerifyPassword(u"DIRETORIO#2"_qs, senhaGravada()));
  qunsetenv("KELPO_LDAP_CA");
}

TEST_F(LoginUsuario, DesktopLogin) {
  core::TContextoScope escopo(contexto);
  // the built-in administrator with the master password in any case, without reading usuarios
  c.Execute(u"alter table usuarios rename to usuarios_x"_qs);
  for (const QString& senha : {u"kelpo"_qs, u"KeLpO"_qs}) {
    const TResultadoLogin admin = validarLogin(u"ADMIN"_qs, senha);
    ASSERT_TRUE(admin.ok());
    EXPECT_EQ(admin.usuario->id(), -1);
    EXPECT_EQ(admin.usuario->idGrupo(), -1);
  }
  c.Execute(u"alter table usuarios_x rename to usuarios"_qs);
  EXPECT_FALSE(validarLogin(u"admin"_qs, u"outra"_qs).ok());

  // the installation's own master password replaces the default
  qputenv("KELPO_SENHA_MESTRE", crypto::HashPassword(u"NOVA"_qs, 1000).toUtf8());
  EXPECT_FALSE(isSenhaMestre(u"kelpo"_qs));
  EXPECT_TRUE(isSenhaMestre(u"Nova"_qs));
  qputenv("KELPO_SENHA_MESTRE", "NOVA");  // not a hash: ignored
  EXPECT_TRUE(isSenhaMestre(u"kelpo"_qs));
  qunsetenv("KELPO_SENHA_MESTRE");

  const TResultadoLogin ana = validarLogin(u"ana"_qs, u"senha#1"_qs);
  ASSERT_TRUE(ana.ok());
  EXPECT_EQ(ana.usuario->id(), 5);
  EXPECT_EQ(ana.usuario->Token().size(), 28);

  const TResultadoLogin errada = validarLogin(u"ana"_qs, u"x"_qs);
  EXPECT_FALSE(errada.ok());
  EXPECT_EQ(errada.titulo, "Acesso inválido");
  EXPECT_EQ(errada.erros, QStringList{u"005 - Login e senha inválidos."_qs});
  EXPECT_EQ(validarLogin(u""_qs, u""_qs).erros.size(), 2);  // 001 and 002
}
