#include "platform/crypto/XmlSignature.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestPki.h"
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

using namespace kelpo::crypto;
using kelpo::test::sharedPki;

namespace {

const QByteArray kEvent =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
    "<evtInfoEmpregador Id=\"ID1123456780000002025010112000000001\"><ideEvento><tpAmb>2</tpAmb>"
    "<procEmi>1</procEmi><verProc>Kelpo 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
    "<nrInsc>12345678</nrInsc></ideEmpregador><infoEmpregador><inclusao><idePeriodo><iniValid>2025-01</"
    "iniValid>"
    "</idePeriodo><infoCadastro><classTrib>99</classTrib><nmRazao>CONSTRUÇÃO &amp; "
    "CIA</nmRazao></infoCadastro>"
    "</inclusao></infoEmpregador></evtInfoEmpregador></eSocial>";

// Result of the xmlsec1 command's own verification, trusting the test CA.
int xmlsecVerify(const QByteArray& xml, QByteArray* output) {
  const QString file = sharedPki().path("signed.xml");
  kelpo::test::writeAll(file, xml);
  return kelpo::test::toolExitCode("xmlsec1", {"--verify", "--trusted-pem", sharedPki().caFile(), file},
                                   output);
}

class XmlSignatureTest : public ::testing::Test {
 protected:
  Pfx pfx_ = Pfx::Load(sharedPki().file("employer.pfx"), "segredo");
};

TEST_F(XmlSignatureTest, SignedEventVerifiesHereAndWithXmlsec) {
  const QByteArray signed_ = SignXml(kEvent, pfx_);

  // The content is untouched and the signature is the root's last child, without any whitespace.
  const QByteArray open = kEvent.left(kEvent.size() - QByteArray("</eSocial>").size());
  EXPECT_TRUE(signed_.startsWith(open + "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"))
      << signed_.constData();
  EXPECT_TRUE(signed_.endsWith("</Signature></eSocial>"));
  EXPECT_FALSE(signed_.contains('\n'));
  EXPECT_FALSE(signed_.contains("> <"));

  for (const char* part :
       {"<Reference URI=\"\">",
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
        "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>",
        "<Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
        "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>",
        "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"}) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(signed_.contains(part));
  }
  EXPECT_TRUE(signed_.contains("<KeyInfo><X509Data><X509Certificate>" + Base64Encode(pfx_.certificateDer()) +
                               "</X509Certificate></X509Data></KeyInfo>"));

  const XmlVerification mine = VerifyXml(signed_, sharedPki().caFile());
  EXPECT_TRUE(mine.valid) << mine.message;
  EXPECT_EQ(mine.signer.cnpj, "12345678000195");
  EXPECT_TRUE(VerifyXml(signed_).valid);

  QByteArray output;
  EXPECT_EQ(xmlsecVerify(signed_, &output), 0) << output.constData();
}

TEST_F(XmlSignatureTest, OneChangedCharacterBreaksBothVerifications) {
  QByteArray tampered = SignXml(kEvent, pfx_);
  tampered.replace("<nrInsc>12345678</nrInsc>", "<nrInsc>12345679</nrInsc>");

  const XmlVerification mine = VerifyXml(tampered, sharedPki().caFile());
  EXPECT_FALSE(mine.valid);
  EXPECT_FALSE(mine.message.isEmpty());
  EXPECT_FALSE(VerifyXml(tampered).valid);
  QByteArray output;
  EXPECT_NE(xmlsecVerify(tampered, &output), 0) << output.constData();
}

TEST_F(XmlSignatureTest, IndentedDocumentKeepsItsLayoutAndDeclaration) {
  const QByteArray indented =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial>\n  <evt Id=\"A1\">\n"
      "    <valor>1</valor>\n  </evt>\n</eSocial>";
  const QByteArray signed_ = SignXml(indented, pfx_);
  EXPECT_TRUE(signed_.startsWith(indented.left(indented.size() - 10) + "<Signature")) << signed_.constData();
  QByteArray output;
  EXPECT_EQ(xmlsecVerify(signed_, &output), 0) << output.constData();
}

TEST_F(XmlSignatureTest, RefusesWhatCannotBeSignedOrChecked) {
  EXPECT_THROW(SignXml("<eSocial><open></eSocial>", pfx_), ECryptoError);
  EXPECT_FALSE(VerifyXml(kEvent).valid);  // unsigned
  EXPECT_FALSE(VerifyXml("not xml").valid);

  // A signature from a certificate outside the trusted authority is intact but not trusted.
  kelpo::test::TestPki other;
  kelpo::test::TestPki::Issue stranger;
  stranger.name = "stranger";
  stranger.subject = "/CN=STRANGER:11222333000181";
  stranger.serialHex = "99";
  other.issue(stranger);
  const QByteArray signedByStranger = SignXml(kEvent, Pfx::Load(other.file("stranger.pfx"), "segredo"));
  EXPECT_TRUE(VerifyXml(signedByStranger).valid);
  EXPECT_FALSE(VerifyXml(signedByStranger, sharedPki().caFile()).valid);
}

}  // namespace
