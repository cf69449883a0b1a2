#include "platform/net/SmtpSender.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SmtpSink.h"
#include "fixtures/TestPki.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kelpo::net;
using kelpo::test::SmtpSink;

namespace {

// Decodes the "=?UTF-8?B?...?=" words of a header value.
QString decodeWords(const QByteArray& value) {
  QByteArray bytes;
  static const QRegularExpression word("=\\?UTF-8\\?B\\?([^?]*)\\?=");
  auto it = word.globalMatch(QString::fromLatin1(value));
  while (it.hasNext()) bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
  return QString::fromUtf8(bytes);
}

// The value of a header of the message head, unfolded; empty when absent.
QByteArray header(const QByteArray& data, const QByteArray& name) {
  const QByteArray head = data.left(data.indexOf("\r\n\r\n")).replace("\r\n ", " ");
  for (const QByteArray& line : head.split('\n')) {
    const QByteArray l = line.trimmed();
    if (l.toLower().startsWith(name.toLower() + ':')) return l.mid(name.size() + 1).trimmed();
  }
  return {};
}

SmtpSettings sinkSettings(const SmtpSink& sink) {
  SmtpSettings s;
  s.host = "127.0.0.1";
  s.port = sink.port();
  return s;
}

TEST(SmtpSenderTest, HtmlMessageWithCopiesAndAttachmentReachesTheServerWhole) {
  SmtpSink sink;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("holerite.pdf");
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("%PDF-1.4\n\x00\x01\x02\xff", 13) + QByteArray(300, 'z'));
  }
  MailMessage m;
  m.from = "Kelpo RH <rh@empresa.com.br>";
  m.replyTo = "respostas@empresa.com.br";
  m.to = {"Ana Conceição <ana@empresa.com.br>; bob@empresa.com.br"};
  m.cc = {"gestor@empresa.com.br"};
  m.bcc = {"auditoria@empresa.com.br"};
  m.subject = "Aviso de férias — competência 03/2025 com um assunto bem comprido para dobrar";
  m.body = "<p>Olá, <b>Ana</b>: suas férias começam em 01/04.</p>";
  m.html = true;
  m.attachments = {{"", {}, pdf, "application/pdf"}, {"relatório.txt", "linha 1\nlinha 2", {}, "text/plain"}};

  const SmtpResult r = SmtpSend(sinkSettings(sink), m);
  ASSERT_TRUE(r.sent) << r.error;
  ASSERT_EQ(sink.messages().size(), 1);
  const SmtpSink::Received got = sink.messages().first();
  EXPECT_EQ(got.from, "rh@empresa.com.br");
  EXPECT_EQ(got.recipients, (QList<QByteArray>{"ana@empresa.com.br", "bob@empresa.com.br",
                                               "gestor@empresa.com.br", "auditoria@empresa.com.br"}));
  EXPECT_TRUE(got.auth.isEmpty());

  const QByteArray& d = got.data;
  EXPECT_EQ(decodeWords(header(d, "Subject")), m.subject);
  EXPECT_EQ(header(d, "From"), "\"Kelpo RH\" <rh@empresa.com.br>");
  EXPECT_EQ(header(d, "Reply-To"), "respostas@empresa.com.br");
  EXPECT_TRUE(header(d, "To").endsWith("<ana@empresa.com.br>, bob@empresa.com.br"))
      << header(d, "To").constData();
  EXPECT_EQ(decodeWords(header(d, "To")), "Ana Conceição");
  EXPECT_EQ(header(d, "Cc"), "gestor@empresa.com.br");
  EXPECT_EQ(header(d, "Bcc"), "");
  EXPECT_FALSE(d.contains("auditoria"));
  EXPECT_FALSE(header(d, "Date").isEmpty());
  EXPECT_FALSE(header(d, "Message-ID").isEmpty());
  EXPECT_EQ(header(d, "MIME-Version"), "1.0");

  const QByteArray type = header(d, "Content-Type");
  ASSERT_TRUE(type.startsWith("multipart/mixed; boundary=\"")) << type.constData();
  const QByteArray boundary = "--" + type.mid(type.indexOf('"') + 1).chopped(1);
  QList<QByteArray> sections;  // the parts between the boundary lines
  for (qsizetype at = d.indexOf(boundary), next; at >= 0; at = next) {
    next = d.indexOf(boundary, at + boundary.size());
    if (next < 0) break;
    sections << d.mid(at + boundary.size() + 2, next - at - boundary.size() - 2);
  }
  ASSERT_EQ(sections.size(), 3);
  const auto body = [](const QByteArray& part) {
    return QByteArray::fromBase64(part.mid(part.indexOf("\r\n\r\n") + 4));
  };
  EXPECT_EQ(header(sections[0], "Content-Type"), "text/html; charset=UTF-8");
  EXPECT_EQ(QString::fromUtf8(body(sections[0])), m.body);
  EXPECT_EQ(header(sections[1], "Content-Type"), "application/pdf");
  EXPECT_EQ(header(sections[1], "Content-Disposition"), "attachment; filename=\"holerite.pdf\"");
  EXPECT_EQ(body(sections[1]), QByteArray("%PDF-1.4\n\x00\x01\x02\xff", 13) + QByteArray(300, 'z'));
  EXPECT_EQ(header(sections[2], "Content-Disposition"), "attachment; filename*=UTF-8''relat%C3%B3rio.txt");
  EXPECT_EQ(body(sections[2]), "linha 1\nlinha 2");
  for (const QByteArray& line : d.split('\n')) EXPECT_LE(line.size(), 78) << line.constData();
}

TEST(SmtpSenderTest, RefusalsComeBackAsText) {
  SmtpSink sink;
  MailMessage m;
  m.from = "rh@empresa.com.br";
  m.to = {"ana@empresa.com.br", "recusado@empresa.com.br"};
  m.subject = "Teste";
  m.body = "corpo";

  SmtpResult r = SmtpSend(sinkSettings(sink), m);
  EXPECT_FALSE(r.sent);
  EXPECT_TRUE(r.error.contains("550 5.1.1 <recusado@empresa.com.br>: Recipient address rejected")) << r.error;
  EXPECT_TRUE(sink.messages().isEmpty());

  kelpo::test::ListeningSocket closed;
  SmtpSettings nowhere = sinkSettings(sink);
  nowhere.port = closed.port();
  closed.close();
  m.to = {"ana@empresa.com.br"};
  r = SmtpSend(nowhere, m);
  EXPECT_FALSE(r.sent);
  EXPECT_FALSE(r.error.isEmpty());

  MailMessage missingFile = m;
  missingFile.attachments = {{"", {}, "/nonexistent/arquivo.pdf", {}}};
  r = SmtpSend(sinkSettings(sink), missingFile);
  EXPECT_FALSE(r.sent);
  EXPECT_TRUE(r.error.contains("/nonexistent/arquivo.pdf")) << r.error;
}

TEST(SmtpSenderTest, LineBreaksCannotAddHeaders) {
  SmtpSink sink;
  MailMessage m;
  m.from = "rh@empresa.com.br";
  m.to = {"ana@empresa.com.br"};
  m.subject = "Oi\r\nBcc: vitima@fora.com";
  m.body = "corpo";
  m.attachments = {{"a.txt\r\nX-Evil: 1", "x", {}, "text/plain\r\nX-Evil: 2"}};
  SmtpResult r = SmtpSend(sinkSettings(sink), m);
  ASSERT_TRUE(r.sent) << r.error;
  const QByteArray d = sink.messages().first().data;
  EXPECT_EQ(header(d, "Subject"), "Oi  Bcc: vitima@fora.com");
  EXPECT_EQ(header(d, "Bcc"), "");
  EXPECT_FALSE(d.contains("\nX-Evil"));

  for (const char* bad : {"ana@empresa.com.br\r\nBcc: vitima@fora.com", "Ana <ana@x.com>\nCc: v@f.com",
                          "sem-arroba", "a b@x.com"}) {
    SCOPED_TRACE(bad);
    MailMessage injected = m;
    injected.attachments.clear();
    injected.cc = {bad};
    r = SmtpSend(sinkSettings(sink), injected);
    EXPECT_FALSE(r.sent);
    EXPECT_TRUE(r.error.startsWith("Invalid e-mail address")) << r.error;
  }
  EXPECT_EQ(sink.messages().size(), 1);
}

TEST(SmtpSenderTest, CredentialsGoOnlyWhenAuthenticationIsAsked) {
  SmtpSink sink;
  MailMessage m;
  m.from = "rh@empresa.com.br";
  m.to = {"ana@empresa.com.br"};
  m.subject = "Teste";
  m.body = "corpo";
  SmtpSettings s = sinkSettings(sink);
  s.user = "rh@empresa.com.br";
  s.password = "s3nha";
  SmtpResult r = SmtpSend(s, m);
  ASSERT_TRUE(r.sent) << r.error;
  s.authenticate = true;
  r = SmtpSend(s, m);
  ASSERT_TRUE(r.sent) << r.error;
  ASSERT_EQ(sink.messages().size(), 2);
  EXPECT_TRUE(sink.messages()[0].auth.isEmpty());
  const QByteArray plain = sink.messages()[1].auth;
  ASSERT_TRUE(plain.startsWith("PLAIN ")) << plain.constData();
  EXPECT_EQ(QByteArray::fromBase64(plain.mid(6)), QByteArray("\0rh@empresa.com.br\0s3nha", 24));
}

TEST(SmtpSenderTest, TlsModesCheckTheServerCertificate) {
  auto& pki = kelpo::test::sharedPki();
  MailMessage m;
  m.from = "rh@empresa.com.br";
  m.to = {"ana@empresa.com.br"};
  m.subject = "Teste";
  m.body = "corpo";

  for (auto [mode, security] : {std::pair{SmtpSink::Mode::StartTls, SmtpSecurity::StartTls},
                                std::pair{SmtpSink::Mode::Smtps, SmtpSecurity::Tls}}) {
    SCOPED_TRACE(static_cast<int>(security));
    SmtpSink sink(mode, pki.path("server.crt"), pki.path("server.key"));
    SmtpSettings s = sinkSettings(sink);
    s.host = "localhost";
    s.security = security;
    s.caFile = pki.caFile();
    SmtpResult r = SmtpSend(s, m);
    ASSERT_TRUE(r.sent) << r.error;
    EXPECT_TRUE(sink.messages().first().tls);

    s.caFile = pki.path("employer.crt");  // not the server's authority
    r = SmtpSend(s, m);
    EXPECT_FALSE(r.sent);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(sink.messages().size(), 1);
  }

  // A server that does not offer STARTTLS gets nothing in the clear.
  SmtpSink plain;
  SmtpSettings s = sinkSettings(plain);
  s.security = SmtpSecurity::StartTls;
  s.authenticate = true;
  s.user = "rh";
  s.password = "s3nha";
  EXPECT_FALSE(SmtpSend(s, m).sent);
  EXPECT_TRUE(plain.messages().isEmpty());
}

}  // namespace
