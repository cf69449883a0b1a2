#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uBrennExceptions.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "ui/api/ApiCommons.h"
#include "ui/api/ApiSessao.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::api;

namespace {

// The token table as the web API's module declares it, with a user to log in.
class Tokens : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ganchos().instalar(core::TExtensoesEstrutura{.montarEstruturaBrenn = core::montarEstruturaBrenn});
    const core::TEstruturaTorvik estrutura(core::TVarianteEstrutura::Ulmec);
    for (const QString& sql : core::createTableSql(*estrutura.Estrutura().getTabela(u"api_tokens"_qs)))
      schema.connection().Execute(sql);
    schema.connection().Execute(
        u"create table usuarios (id integer primary key, usuario varchar(30));"
        "insert into usuarios values (7, ' ana ');"_qs);
    contexto.conexao = &schema.connection();
  }

  // The message of the token failure, or "ok".
  static QString verificar(const QString& token) {
    try {
      TApiCommonsAuthentication::Autenticar(token);
      return u"ok"_qs;
    } catch (const core::EInvalidTokenException& e) {
      EXPECT_EQ(e.StatusCode(), 401);
      return e.Message();
    }
  }

  test::ScratchSchema schema;
  core::TContexto contexto;
};

}  // namespace

TEST_F(Tokens, IssuedTokensAreRandomAndOnlyTheirHashIsKept) {
  core::TContextoScope escopo(contexto);
  const QString a = TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"web"_qs);
  const QString b = TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"celular"_qs);
  EXPECT_EQ(a.size(), 28);
  EXPECT_FALSE(a.contains(u'/'));
  EXPECT_NE(a, b);
  EXPECT_EQ(
      test::queryText(schema.connection(), u"select count(*) from api_tokens where token_hash in ('"_qs + a +
                                               u"', '"_qs + b + u"')"_qs),
      u"0");
  EXPECT_EQ(
      test::queryText(
          schema.connection(),
          u"select token_hash, idusuario, campologinusuario, revogado, redefinir, "
          "datahora_exp::date = (datahora_token + interval '1 month')::date from api_tokens where dispositivo = 'web'"_qs),
      TApiCommonsAuthentication::GerarHashSHA1(a) + u",7,usuarios.usuario,0,0,True"_qs);

  EXPECT_EQ(verificar(u"  "_qs + a + u" "_qs), u"ok");
  QString trocado = a;
  trocado[3] = trocado[3] == u'A' ? u'B' : u'A';
  EXPECT_EQ(verificar(trocado), u"Token de acesso inexistente.");
  EXPECT_EQ(verificar(u" "_qs), u"Token de acesso não informado.");

  // A new token for the same user, login and device revokes the old one only.
  const QString c = TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"web"_qs);
  EXPECT_EQ(verificar(a), u"Token de acesso revogado.");
  EXPECT_EQ(verificar(b), u"ok");
  EXPECT_EQ(verificar(c), u"ok");
}

TEST_F(Tokens, ChecksComeInOrderAndTheSessionTakesTheUser) {
  core::TContextoScope escopo(contexto);
  const rtl::TDateTime ontem = rtl::Now() - 1.0;
  const QString vencido =
      TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"a"_qs, ontem - 1.0, ontem);
  EXPECT_EQ(verificar(vencido), u"Token de acesso expirado.");
  TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"a"_qs, ontem - 1.0, ontem);
  EXPECT_EQ(verificar(vencido), u"Token de acesso revogado.");  // revoked wins over expired

  const QString semPonto = TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u""_qs, u"b"_qs);
  schema.connection().Execute(
      u"update api_tokens set campoLoginUsuario = 'usuarios' where dispositivo = 'b'"_qs);
  EXPECT_EQ(verificar(semPonto), u"Formato da identificação do usuário inválido");

  const QString bom = TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"c"_qs);
  TApiSessao sessao;
  TApiSessaoScope naSessao(sessao);
  EXPECT_EQ(TApiCommonsSessao::getUsuarioLogin(), u"Indefinido");
  rtl::TDateTime expiracao;
  EXPECT_TRUE(TApiCommonsAuthentication::Autenticar(bom, expiracao));
  EXPECT_GT(expiracao, rtl::Now() + 27.0);
  EXPECT_EQ(TApiCommonsSessao::getUsuarioLogin(), u"ana");
}

TEST_F(Tokens, DatabaseFailuresAreGeneralFailures) {
  core::TContextoScope escopo(contexto);
  schema.connection().Execute(u"drop table api_tokens"_qs);
  try {
    TApiCommonsAuthentication::Autenticar(u"abc"_qs);
    FAIL();
  } catch (const core::EGeneralException& e) {
    EXPECT_TRUE(e.Message().startsWith(u"Falha na conexão com o banco de dados: "));
    EXPECT_EQ(e.StatusCode(), 500);
  }
  EXPECT_THROW(TApiCommonsAuthentication::GerarTokenAPI(7, u"usuarios"_qs, u"usuario"_qs, u"a"_qs),
               core::EGeneralException);
  EXPECT_TRUE(TApiCommonsUtils::PessoaExiste(1) == false);
}
