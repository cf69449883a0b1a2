#include "platform/net/SmtpSender.h"

#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <QFile>
#include <memory>

namespace kelpo::net {

namespace {

struct Upload {
  QByteArray data;
  qsizetype offset = 0;
  QByteArray refusal;  // the server's latest 4xx or 5xx answer
};

size_t onRead(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  const qsizetype n = qMin<qsizetype>(static_cast<qsizetype>(size * count), u->data.size() - u->offset);
  memcpy(buffer, u->data.constData() + u->offset, static_cast<size_t>(n));
  u->offset += n;
  return static_cast<size_t>(n);
}

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_IN) return 0;
  const QByteArray line = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
  if (line.size() >= 3 && (line[0] == '4' || line[0] == '5')) static_cast<Upload*>(user)->refusal = line;
  return 0;
}

bool loadAttachments(MailMessage& m, QString& error) {
  for (MailAttachment& a : m.attachments) {
    if (!a.data.isEmpty() || a.path.isEmpty()) continue;
    QFile f(a.path);
    if (!f.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("Cannot open file \"%1\". %2").arg(a.path, f.errorString());
      return false;
    }
    a.data = f.readAll();
    if (a.fileName.isEmpty()) a.fileName = a.path.section('/', -1);
  }
  return true;
}

using SlistPtr = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Hands the message to the server; empty when it took it, else why not.
QString deliver(const SmtpSettings& s, const QByteArray& mailFrom, const QList<MailAddress>& recipients,
                Upload& upload) {
  EnsureCurlGlobal();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return QStringLiteral("Cannot start an SMTP transfer");
  CURL* h = curl.get();
  SlistPtr rcpt(nullptr, &curl_slist_free_all);
  for (const MailAddress& a : recipients) {
    curl_slist* next = curl_slist_append(rcpt.get(), ('<' + a.address + '>').constData());
    rcpt.release();
    rcpt.reset(next);
  }
  const QByteArray url = QStringLiteral("%1://%2:%3")
                             .arg(s.security == SmtpSecurity::Tls ? "smtps" : "smtp", s.host)
                             .arg(s.port)
                             .toUtf8();
  const QByteArray user = s.user.toUtf8(), password = s.password.toUtf8(), caFile = s.caFile.toLocal8Bit();
  char errbuf[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.constData());
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &onRead);
  curl_easy_setopt(h, CURLOPT_READDATA, &upload);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);  // feeds onDebug, which keeps only the server's lines
  curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &onDebug);
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, &upload);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeoutMs));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeoutMs));
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
  if (s.security == SmtpSecurity::StartTls)
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (s.authenticate) {
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
  }

  const CURLcode code = curl_easy_perform(h);
  if (code == CURLE_OK) return {};
  const QString detail =
      QString::fromUtf8(errbuf[0] ? QByteArray(errbuf) : QByteArray(curl_easy_strerror(code)));
  // The server's own refusal says more than curl's summary of it.
  if (!upload.refusal.isEmpty())
    return QStringLiteral("The SMTP server refused the message: %1").arg(QString::fromUtf8(upload.refusal));
  return QStringLiteral("Sending the e-mail through %1:%2 failed: %3").arg(s.host).arg(s.port).arg(detail);
}

SmtpResult send(const SmtpSettings& s, const MailMessage& original) {
  SmtpResult result;
  MailMessage m = original;
  if (!loadAttachments(m, result.error)) return result;

  Upload upload;
  if (!BuildMime(m, upload.data, &result.error)) return result;

  QList<MailAddress> sender, recipients;
  ParseMailAddresses(m.from, sender, nullptr);
  for (const QStringList* lists : {&m.to, &m.cc, &m.bcc})
    for (const QString& list : *lists) ParseMailAddresses(list, recipients, nullptr);
  if (recipients.isEmpty()) {
    result.error = QStringLiteral("The message has no recipient");
    return result;
  }
  if (s.host.isEmpty() || s.host.contains('/') || s.host.contains('@') || s.host.contains(QLatin1Char(' '))) {
    result.error = QStringLiteral("Invalid SMTP server \"%1\"").arg(s.host);
    return result;
  }

  const QString failure = deliver(s, '<' + sender.first().address + '>', recipients, upload);
  result.sent = failure.isEmpty();
  result.error = failure;
  return result;
}

}  // namespace

SmtpResult SmtpSend(const SmtpSettings& settings, const MailMessage& message) noexcept {
  try {
    return send(settings, message);
  } catch (const std::exception& e) {
    return {false, QString::fromUtf8(e.what())};
  } catch (...) {
    return {false, QStringLiteral("Sending the e-mail failed")};
  }
}

}  // namespace kelpo::net
