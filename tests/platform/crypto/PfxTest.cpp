#include "platform/crypto/Pfx.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestPki.h"

#include <gtest/gtest.h>

using namespace kelpo::crypto;
using kelpo::test::sharedPki;

namespace {

Pfx load(const QString& name, const QString& password = "segredo") {
  return Pfx::Load(sharedPki().file(name + ".pfx"), password);
}

TEST(PfxTest, EmployerCertificateFacts) {
  const CertificateInfo info = load("employer").info();
  EXPECT_EQ(info.serialNumber, "7A1B2C3D4E5F");
  EXPECT_EQ(info.subjectName,
            "CN=EMPRESA TESTE LTDA:12345678000195, OU=Certificado PJ A1, O=ICP-Brasil, C=BR");
  EXPECT_EQ(info.issuerName, "CN=Kelpo Test CA, O=Kelpo Test, C=BR");
  EXPECT_EQ(info.certificadora, "Kelpo Test CA");
  EXPECT_EQ(info.validFrom, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));
  EXPECT_EQ(info.validTo, QDateTime(QDate(2099, 6, 30), QTime(12, 0), Qt::UTC));
  EXPECT_FALSE(info.isExpired());
  EXPECT_EQ(info.holderName, "EMPRESA TESTE LTDA");
  EXPECT_EQ(info.cnpj, "12345678000195");
  EXPECT_EQ(info.cpf, "");  // the responsible person's CPF is not the holder's
  EXPECT_EQ(info.responsibleName, "FULANO DE TAL");
}

TEST(PfxTest, HolderOfPersonAndCommonNameOnlyCertificates) {
  const CertificateInfo person = load("person").info();
  EXPECT_EQ(person.holderName, "JOSÉ DA SILVA");
  EXPECT_EQ(person.cpf, "12345678909");
  EXPECT_EQ(person.cnpj, "");

  const CertificateInfo plain = load("plain").info();
  EXPECT_EQ(plain.holderName, "OUTRA EMPRESA SA");
  EXPECT_EQ(plain.cnpj, "98765432000110");
}

TEST(PfxTest, LegacyEncryptedPfxOpens) {
  EXPECT_EQ(load("employer-legacy").info().cnpj, "12345678000195");
  EXPECT_THROW(load("employer-legacy", "errada"), EPfxPasswordError);
}

TEST(PfxTest, ExpiredCertificateLoadsAndSaysSo) {
  const Pfx pfx = load("expired");
  EXPECT_EQ(pfx.info().validTo, QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_TRUE(pfx.info().isExpired());
  EXPECT_FALSE(pfx.info().isExpired(QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59), Qt::UTC)));
  EXPECT_TRUE(pfx.info().isExpired(pfx.info().validTo));
}

TEST(PfxTest, RefusalsAreDistinguishable) {
  EXPECT_THROW(load("employer", "errada"), EPfxPasswordError);
  EXPECT_THROW(load("employer", ""), EPfxPasswordError);
  try {
    Pfx::Load("not a certificate", "segredo");
    FAIL() << "garbage loaded";
  } catch (const EPfxPasswordError&) {
    FAIL() << "garbage reported as a wrong password";
  } catch (const ECryptoError& e) {
    EXPECT_TRUE(e.Message().contains("not a PFX")) << e.Message().toStdString();
  }
  try {
    Pfx::Load(sharedPki().pfxWithoutKey("employer", "segredo"), "segredo");
    FAIL() << "a PFX without a key loaded";
  } catch (const EPfxPasswordError&) {
    FAIL() << "a missing key reported as a wrong password";
  } catch (const ECryptoError& e) {
    EXPECT_TRUE(e.Message().contains("no private key")) << e.Message().toStdString();
  }
}

TEST(PfxTest, CertificateBytesMatchTheIssuedOnes) {
  const Pfx pfx = load("employer");
  const QByteArray der = sharedPki().openssl({"x509", "-in", "employer.crt", "-outform", "DER"});
  EXPECT_EQ(pfx.certificateDer(), der);
  ASSERT_EQ(pfx.chainDer().size(), 1);
  EXPECT_EQ(ReadCertificateInfo(pfx.chainDer()[0]).subjectName, "CN=Kelpo Test CA, O=Kelpo Test, C=BR");
}

}  // namespace
