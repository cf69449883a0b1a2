#include "platform/net/MailMessage.h"

#include "platform/crypto/Digest.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace kelpo::net {

namespace {

// Text that ends up inside a header: no line breaks or other controls.
QString flattened(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  return out;
}

bool isPlainAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

bool validAddress(const QByteArray& a) {
  const int at = a.indexOf('@');
  if (at <= 0 || at != a.lastIndexOf('@') || at == a.size() - 1) return false;
  for (char c : a)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F || c == '<' ||
        c == '>' || c == '(' || c == ')' || c == ',' || c == ';' || c == ':' || c == '"' || c == '\\' ||
        c == '[' || c == ']')
      return false;
  return true;
}

QByteArray formatAddress(const MailAddress& a) {
  if (a.name.isEmpty()) return a.address;
  const QString name = flattened(a.name);
  QByteArray shown;
  if (isPlainAscii(name) && !name.contains('"') && !name.contains('\\'))
    shown = '"' + name.toLatin1() + '"';
  else
    shown = EncodeHeaderText(name);
  return shown + " <" + a.address + '>';
}

bool addressHeader(const char* field, const QStringList& lists, QByteArray& out, QList<MailAddress>* all,
                   QString* error) {
  QList<QByteArray> parts;
  for (const QString& list : lists) {
    QList<MailAddress> parsed;
    if (!ParseMailAddresses(list, parsed, error)) return false;
    for (const MailAddress& a : parsed) {
      parts << formatAddress(a);
      if (all) all->append(a);
    }
  }
  if (!parts.isEmpty()) out += QByteArray(field) + ": " + parts.join(",\r\n ") + "\r\n";
  return true;
}

QByteArray quotedFileName(const QString& name) {
  const QString flat = flattened(name);
  if (isPlainAscii(flat) && !flat.contains('"') && !flat.contains('\\'))
    return "filename=\"" + flat.toLatin1() + '"';
  // RFC 2231 form, which mail readers decode to the accented name.
  return "filename*=UTF-8''" + flat.toUtf8().toPercentEncoding();
}

QByteArray rfc5322Date(const QDateTime& now) {
  const QLocale c = QLocale::c();
  const int offset = now.offsetFromUtc() / 60;
  const QByteArray zone = QByteArray(offset < 0 ? "-" : "+") +
                          QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0') +
                          QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0');
  return c.toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + zone;
}

}  // namespace

QByteArray EncodeHeaderText(const QString& text) {
  const QString flat = flattened(text);
  if (isPlainAscii(flat)) return flat.toLatin1();
  // Encoded words short enough for a 78-character line, never splitting a character.
  QList<QByteArray> words;
  QByteArray chunk;
  for (int i = 0; i < flat.size(); ++i) {
    const int len = flat.at(i).isHighSurrogate() && i + 1 < flat.size() ? 2 : 1;
    const QByteArray bytes = flat.mid(i, len).toUtf8();
    i += len - 1;
    if (chunk.size() + bytes.size() > 39) {
      words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
      chunk.clear();
    }
    chunk += bytes;
  }
  if (!chunk.isEmpty()) words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
  return words.join("\r\n ");
}

bool ParseMailAddresses(const QString& text, QList<MailAddress>& out, QString* error) {
  QStringList items;
  QString current;
  bool quoted = false, angled = false;
  for (QChar c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '<') angled = true;
    if (!quoted && c == '>') angled = false;
    if (!quoted && !angled && (c == ';' || c == ',')) {
      items << current;
      current.clear();
    } else {
      current += c;
    }
  }
  items << current;

  for (const QString& raw : items) {
    const QString item = raw.trimmed();
    if (item.isEmpty()) continue;
    MailAddress a;
    QString address = item;
    const int open = item.lastIndexOf('<');
    if (open >= 0 && item.endsWith('>')) {
      address = item.mid(open + 1, item.size() - open - 2).trimmed();
      a.name = item.left(open).trimmed();
      if (a.name.size() >= 2 && a.name.startsWith('"') && a.name.endsWith('"'))
        a.name = a.name.mid(1, a.name.size() - 2);
    }
    a.address = address.toUtf8();
    if (!validAddress(a.address)) {
      if (error) *error = QStringLiteral("Invalid e-mail address: \"%1\"").arg(flattened(item));
      return false;
    }
    out << a;
  }
  return true;
}

bool BuildMime(const MailMessage& m, QByteArray& out, QString* error) {
  QList<MailAddress> from;
  if (!ParseMailAddresses(m.from, from, error)) return false;
  if (from.size() != 1) {
    if (error) *error = QStringLiteral("The message needs exactly one sender address");
    return false;
  }
  QByteArray head = "Date: " + rfc5322Date(QDateTime::currentDateTime()) + "\r\n";
  head += "From: " + formatAddress(from.first()) + "\r\n";
  if (!addressHeader("Reply-To", {m.replyTo}, head, nullptr, error) ||
      !addressHeader("To", m.to, head, nullptr, error) || !addressHeader("Cc", m.cc, head, nullptr, error))
    return false;
  for (const QString& list : m.bcc) {  // checked, never written
    QList<MailAddress> bcc;
    if (!ParseMailAddresses(list, bcc, error)) return false;
  }
  head += "Subject: " + EncodeHeaderText(m.subject) + "\r\n";
  const QByteArray domain = from.first().address.mid(from.first().address.indexOf('@') + 1);
  head += "Message-ID: <" + crypto::RandomBytes(16).toHex() + '@' + domain + ">\r\n";
  head += "MIME-Version: 1.0\r\n";

  const QByteArray textPart = QByteArray("Content-Type: ") + (m.html ? "text/html" : "text/plain") +
                              "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                              crypto::Base64Encode(m.body.toUtf8(), crypto::Base64Lines::Wrap76) + "\r\n";
  if (m.attachments.isEmpty()) {
    out = head + textPart;
    return true;
  }
  const QByteArray boundary = "=_part_" + crypto::RandomBytes(12).toHex();
  out = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n" + textPart;
  for (const MailAttachment& a : m.attachments) {
    QByteArray type = a.contentType.isEmpty() ? QByteArray("application/octet-stream") : a.contentType;
    if (type.contains('\r') || type.contains('\n')) type = "application/octet-stream";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + type + "\r\n";
    out += "Content-Disposition: attachment; " + quotedFileName(a.fileName) + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += crypto::Base64Encode(a.data, crypto::Base64Lines::Wrap76) + "\r\n";
  }
  out += "--" + boundary + "--\r\n";
  return true;
}

}  // namespace kelpo::net
