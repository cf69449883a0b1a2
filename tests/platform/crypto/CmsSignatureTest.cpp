#include "platform/crypto/CmsSignature.h"

#include "fixtures/TestPki.h"

#include <gtest/gtest.h>

using namespace kelpo::crypto;
using kelpo::test::sharedPki;
using kelpo::test::toolExitCode;
using kelpo::test::writeAll;

namespace {

int opensslVerify(const QString& content, const QString& signature, QByteArray* output) {
  return toolExitCode("openssl",
                      {"cms", "-verify", "-binary", "-inform", "DER", "-in", signature, "-content", content,
                       "-CAfile", sharedPki().caFile(), "-purpose", "any", "-out", "/dev/null"},
                      output);
}

TEST(CmsSignatureTest, DetachedSignatureVerifiesWithOpenssl) {
  const Pfx pfx = Pfx::Load(sharedPki().file("employer.pfx"), "segredo");
  const QString content = sharedPki().path("AEJ12345678000195.txt");
  const QString signature = content + ".p7s";
  writeAll(content, "01|1|12345678000195|Ação\r\n99|1|0\r\n");
  writeAll(signature, CmsSignFileDetached(content, pfx));

  QByteArray output;
  EXPECT_EQ(opensslVerify(content, signature, &output), 0) << output.constData();

  // SHA-256, no signed attributes, and only the signer's certificate.
  toolExitCode("openssl", {"cms", "-cmsout", "-print", "-inform", "DER", "-in", signature}, &output);
  EXPECT_TRUE(output.contains("algorithm: sha256")) << output.constData();
  EXPECT_TRUE(output.contains("signedAttrs:\n          <ABSENT>")) << output.constData();
  EXPECT_EQ(output.count("d.certificate:"), 1) << output.constData();
  EXPECT_TRUE(output.contains("subject: C=BR, O=ICP-Brasil, OU=Certificado PJ A1, CN=EMPRESA TESTE LTDA"));
  EXPECT_TRUE(output.contains("unsignedAttrs:\n          <ABSENT>")) << output.constData();

  writeAll(content, "01|1|12345678000195|Acao\r\n99|1|0\r\n");
  EXPECT_NE(opensslVerify(content, signature, &output), 0);

  EXPECT_THROW(CmsSignFileDetached(sharedPki().path("missing.txt"), pfx), kelpo::rtl::EInOutError);
}

}  // namespace
