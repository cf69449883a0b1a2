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

// Signatures made by the xmlsec1 tool that leave part of the document outside their digest: one
// element only, an XSLT transform, an XPath filter that selects nothing. Changed where the digest
// does not look, each still matched its digest; only the profile the system signs is accepted.
TEST_F(XmlSignatureTest, SignaturesThatLeavePartOfTheDocumentOutAreInvalid) {
  const QByteArray env = "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>";
  const QByteArray c14n = "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>";
  struct Case {
    const char* name;
    QByteArray reference;
    const char* reason;
  };
  const Case cases[] = {
      {"one element", "<Reference URI=\"#E\"><Transforms>" + env + c14n + "</Transforms>", "whole document"},
      {"XSLT",
       "<Reference URI=\"\"><Transforms>" + env +
           "<Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xslt-19991116\"><xsl:stylesheet "
           "version=\"1.0\" "
           "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template "
           "match=\"/\">x</xsl:template></xsl:stylesheet></Transform></Transforms>",
       "transforms"},
      {"XPath false()",
       "<Reference URI=\"\"><Transforms>" + env +
           "<Transform "
           "Algorithm=\"http://www.w3.org/TR/1999/REC-xpath-19991116\"><XPath>false()</XPath></Transform>" +
           c14n + "</Transforms>",
       "transforms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray tmpl =
        "<doc><evt xml:id=\"E\"><v>1</v></evt><outro>a</outro><Signature "
        "xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
        "<SignedInfo><CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>" +
        c.reference +
        "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue/></Reference>"
        "</SignedInfo><SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>"
        "</doc>";
    kelpo::test::writeAll(sharedPki().path("template.xml"), tmpl);
    QByteArray output;
    ASSERT_EQ(kelpo::test::toolExitCode(
                  "xmlsec1",
                  {"--sign", "--pkcs12", sharedPki().path("employer.pfx"), "--pwd", "segredo", "--output",
                   sharedPki().path("made.xml"), sharedPki().path("template.xml")},
                  &output),
              0)
        << output.constData();
    QByteArray changed = sharedPki().file("made.xml");
    ASSERT_TRUE(changed.contains("<outro>a</outro>"));
    changed.replace("<outro>a</outro>", "<outro>b</outro>");
    const XmlVerification v = VerifyXml(changed);
    EXPECT_FALSE(v.valid);
    EXPECT_TRUE(v.message.contains(c.reason)) << v.message;
  }
}

}  // namespace
