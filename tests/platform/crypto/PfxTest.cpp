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

// Written with 65,536 iterations for its MAC and both encryptions, then each count patched in
// turn to 8,388,607: the file is refused before a single derivation runs.
TEST(PfxTest, IterationCountsAboveTheCapAreRefused) {
  sharedPki().openssl({"pkcs12", "-export", "-inkey", "employer.key", "-in", "employer.crt", "-out",
                       "iterations.pfx", "-passout", "pass:segredo", "-iter", "65536"});
  const QByteArray pfx = sharedPki().file("iterations.pfx");
  EXPECT_EQ(Pfx::Load(pfx, "segredo").info().cnpj, "12345678000195");
  const QByteArray count("\x02\x03\x01\x00\x00", 5);
  QList<qsizetype> places;
  for (qsizetype at = pfx.indexOf(count); at >= 0; at = pfx.indexOf(count, at + 1)) places << at;
  ASSERT_EQ(places.size(), 3);  // the key's and the certificates' encryption, the MAC
  for (const qsizetype at : places) {
    SCOPED_TRACE(at);
    QByteArray patched = pfx;
    patched.replace(at, count.size(), QByteArray("\x02\x03\x7f\xff\xff", 5));
    try {
      Pfx::Load(patched, "segredo");
      FAIL() << "loaded";
    } catch (const EPfxPasswordError&) {
      FAIL() << "derived keys for the patched count";
    } catch (const ECryptoError& e) {
      EXPECT_TRUE(e.Message().contains("8388607 key derivation iterations")) << e.Message().toStdString();
    }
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
