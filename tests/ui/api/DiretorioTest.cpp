#include "core/base/Contexto.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "ui/api/ApiCommons.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SlapdServer.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::api;

namespace {

QByteArray diretorio() {
  return "dn: dc=kelpo,dc=test\nobjectClass: dcObject\nobjectClass: organization\no: Kelpo\ndc: kelpo\n\n"
         "dn: ou=people,dc=kelpo,dc=test\nobjectClass: organizationalUnit\nou: people\n\n"
         "dn: uid=ana,ou=people,dc=kelpo,dc=test\nobjectClass: inetOrgPerson\nuid: ana\ncn: Ana\nsn: Souza\n"
         "userPassword: Senha#1\n";
}

// A directory on loopback, the settings pointing at it and the user "ANA".
class Diretorio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    slapd_ = std::make_unique<test::SlapdServer>(test::sharedPki(), "dc=kelpo,dc=test", diretorio());
  }
  static void TearDownTestSuite() { slapd_.reset(); }
  void SetUp() override {
    qputenv("KELPO_LDAP_CA", test::sharedPki().caFile().toUtf8());
    c.Execute(QStringLiteral(
        "create table configuracoes (autenticacaoModo varchar(10), ldapServidor varchar(100), ldapPorta int,"
        " ldapDiretorio varchar(200));"
        "create table usuarios (id int primary key, usuario varchar(30), senha varchar(250));"
        "insert into usuarios values (1, 'ANA', 'antiga'), (2, 'bia', null)"));
    c.Execute(QStringLiteral("insert into configuracoes values (' ad ', '127.0.0.1', :porta, "
                             "'ou=people,dc=kelpo,dc=test')"),
              {{QStringLiteral("porta"), slapd_->port()}});
    contexto.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(contexto);
  }
  void TearDown() override {
    qunsetenv("KELPO_LDAP_CA");
    qunsetenv("KELPO_LDAP_SEM_TLS");
  }
  QString senhaGravada() {
    return test::queryText(c, QStringLiteral("select senha from usuarios where id = 1"));
  }

  static inline std::unique_ptr<test::SlapdServer> slapd_;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(Diretorio, SwitchedOnBySettings) {
  EXPECT_TRUE(TApiCommonsAuthentication::IsLDAPAtivo());
  c.Execute(QStringLiteral("update configuracoes set autenticacaoModo = 'BD'"));
  EXPECT_FALSE(TApiCommonsAuthentication::IsLDAPAtivo());
  c.Execute(QStringLiteral("alter table configuracoes drop column autenticacaoModo"));
  EXPECT_FALSE(TApiCommonsAuthentication::IsLDAPAtivo());
  c.Execute(QStringLiteral("drop table configuracoes"));
  EXPECT_FALSE(TApiCommonsAuthentication::IsLDAPAtivo());
  EXPECT_FALSE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("ana"), QStringLiteral("Senha#1")));
}

TEST_F(Diretorio, TheDirectorysPasswordBecomesTheLocalHash) {
  EXPECT_FALSE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("ana"), QStringLiteral("errada")));
  EXPECT_EQ(senhaGravada(), "antiga");
  EXPECT_FALSE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("  "), QStringLiteral("Senha#1")));

  // StartTLS on the plain port, the test CA from the installation settings
  ASSERT_TRUE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("ana"), QStringLiteral("Senha#1")));
  const QString hash = senhaGravada();
  EXPECT_TRUE(crypto::IsPasswordHash(hash));
  EXPECT_TRUE(crypto::VerifyPassword(QStringLiteral("SENHA#1"), hash));
  EXPECT_FALSE(hash.contains(QStringLiteral("SENHA")));
  // a password that still verifies is left as stored
  ASSERT_TRUE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral(" ana "), QStringLiteral("Senha#1")));
  EXPECT_EQ(senhaGravada(), hash);
  EXPECT_EQ(test::queryText(c, QStringLiteral("select coalesce(senha, '-') from usuarios where id = 2")),
            "-");

  // without the CA the server's certificate is refused; a plain bind only when allowed
  qunsetenv("KELPO_LDAP_CA");
  EXPECT_FALSE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("ana"), QStringLiteral("Senha#1")));
  qputenv("KELPO_LDAP_SEM_TLS", "1");
  EXPECT_TRUE(TApiCommonsAuthentication::AutenticarLDAP(QStringLiteral("ana"), QStringLiteral("Senha#1")));
}

TEST(TokenInfo, ColumnsTakenWhenTheDataSetHasThem) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("token_hash"), rtl::Variant::Type::String, 250);
  ds.AddField(QStringLiteral("campoLoginUsuario"), rtl::Variant::Type::String, 100);
  ds.AddField(QStringLiteral("revogado"), rtl::Variant::Type::String, 1);
  ds.CreateDataSet();
  TBrennTokenInfo info;
  info.LoadByDataSet(ds);
  EXPECT_TRUE(info.fIsEmpty);
  ds.Append();
  ds.FieldByName(QStringLiteral("token_hash")).SetAsString(QStringLiteral("h"));
  ds.FieldByName(QStringLiteral("campoLoginUsuario")).SetAsString(QStringLiteral(" semPonto "));
  ds.FieldByName(QStringLiteral("revogado")).SetAsString(QStringLiteral("1 "));
  ds.Post();
  info.LoadByDataSet(ds);
  EXPECT_FALSE(info.fIsEmpty);
  EXPECT_EQ(info.fTokenHash, "h");
  EXPECT_TRUE(info.fTabelaUsuario.isEmpty());  // no "." in the login identifier
  EXPECT_TRUE(info.fRevogado);
  EXPECT_EQ(info.fIdUsuario, 0);
  EXPECT_FALSE(info.fIsExpirado);  // no expiry column
}
