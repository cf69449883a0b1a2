#include "platform/net/LdapAuth.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SlapdServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>

using namespace kelpo::net;
using kelpo::test::sharedPki;

namespace {

// Two people; the second one's name needs escaping inside a DN.
QByteArray directory() {
  return "dn: dc=kelpo,dc=test\nobjectClass: dcObject\nobjectClass: organization\no: Kelpo\ndc: kelpo\n\n"
         "dn: ou=people,dc=kelpo,dc=test\nobjectClass: organizationalUnit\nou: people\n\n"
         "dn: uid=ana,ou=people,dc=kelpo,dc=test\nobjectClass: inetOrgPerson\nuid: ana\ncn: Ana\nsn: Souza\n"
         "userPassword: Senha#1\n\n"
         "dn:: " +
         QByteArray("uid=João Silva\\, Jr.,ou=people,dc=kelpo,dc=test").toBase64() +
         "\n"
         "objectClass: inetOrgPerson\nuid:: " +
         QByteArray("João Silva, Jr.").toBase64() +
         "\n"
         "cn: Joao\nsn: Silva\nuserPassword: outra\n";
}

class LdapAuthTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    slapd_ = std::make_unique<kelpo::test::SlapdServer>(sharedPki(), "dc=kelpo,dc=test", directory());
  }
  static void TearDownTestSuite() { slapd_.reset(); }

  static LdapSettings settings(LdapSecurity security = LdapSecurity::Plain) {
    LdapSettings s;
    s.host = "127.0.0.1";  // libldap checks "localhost" against the machine's own name
    s.port = security == LdapSecurity::Ldaps ? slapd_->tlsPort() : slapd_->port();
    s.baseDn = "ou=people,dc=kelpo,dc=test";
    s.security = security;
    s.caFile = sharedPki().caFile();
    s.timeoutMs = 3000;
    return s;
  }

  static inline std::unique_ptr<kelpo::test::SlapdServer> slapd_;
};

TEST_F(LdapAuthTest, RightPasswordBindsWrongOneDoesNot) {
  struct Case {
    const char* login;
    const char* password;
    bool ok;
  };
  const Case cases[] = {
      {"ana", "Senha#1", true},
      {" ana ", "Senha#1", true},
      {"ana", "senha#1", false},
      {"João Silva, Jr.", "outra", true},
      {"João Silva, Jr.", "Senha#1", false},
      {"ana,ou=people,dc=kelpo,dc=test", "Senha#1", false},  // cannot reshape the DN
      {"ninguem", "Senha#1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    const LdapResult r = LdapBind(settings(), QString::fromUtf8(c.login), QString::fromUtf8(c.password));
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      EXPECT_TRUE(r.error.contains("refused")) << r.error;
    }
  }
}

TEST_F(LdapAuthTest, EmptyPasswordIsRefusedWithoutContactingTheServer) {
  LdapSettings s = settings();
  s.host = "192.0.2.1";  // unreachable: a contact would hang until the time-out
  s.timeoutMs = 5000;
  QElapsedTimer clock;
  clock.start();
  const LdapResult r = LdapBind(s, "ana", "");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Empty password");
  EXPECT_FALSE(LdapBind(s, "  ", "Senha#1").ok);
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(LdapAuthTest, TlsBindsCheckTheServerCertificate) {
  for (LdapSecurity security : {LdapSecurity::StartTls, LdapSecurity::Ldaps}) {
    SCOPED_TRACE(static_cast<int>(security));
    LdapResult r = LdapBind(settings(security), "ana", "Senha#1");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(LdapBind(settings(security), "ana", "errada").ok);

    LdapSettings untrusted = settings(security);
    untrusted.caFile = sharedPki().path("employer.crt");  // not the server's authority
    r = LdapBind(untrusted, "ana", "Senha#1");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
  }
}

TEST(LdapNameTest, DnValuesAreEscaped) {
  LdapSettings s;
  s.baseDn = "ou=people,dc=kelpo,dc=test";
  EXPECT_EQ(LdapBindName(s, "ana"), "uid=ana,ou=people,dc=kelpo,dc=test");
  EXPECT_EQ(LdapBindName(s, "a,b+c=\"d\"<e>;f"),
            "uid=a\\,b\\+c\\=\\\"d\\\"\\<e\\>\\;f,ou=people,dc=kelpo,dc=test");
  EXPECT_EQ(LdapEscapeDnValue("f\\g"), "f\\\\g");
  // Only plain account names pass unescaped in the two directory login forms.
  EXPECT_EQ(LdapBindName(s, "cn=admin\\,x@y"), "uid=cn\\=admin\\\\\\,x@y,ou=people,dc=kelpo,dc=test");
  EXPECT_EQ(LdapBindName(s, "a\\b\\c"), "uid=a\\\\b\\\\c,ou=people,dc=kelpo,dc=test");
  EXPECT_EQ(LdapEscapeDnValue("#x y "), "\\#x y\\ ");
  EXPECT_EQ(LdapEscapeDnValue(QString("a") + QChar(0) + "b"), "a\\00b");
  EXPECT_EQ(LdapBindName(s, "ana@kelpo.test"), "ana@kelpo.test");
  EXPECT_EQ(LdapBindName(s, "KELPO\\ana"), "KELPO\\ana");
}

}  // namespace
