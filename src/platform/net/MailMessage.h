// An e-mail as the program composes it, and its MIME form (RFC 5322/2045):
// UTF-8 text or HTML, attachments, encoded headers. No field can add a
// header of its own: addresses with line breaks are refused, and line breaks
// in the subject, names and file names become blanks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelpo::net {

struct MailAttachment {
  QString fileName;        // name the recipient sees
  QByteArray data;         // contents; when empty, read from path at sending
  QString path;            // file to read the contents from
  QByteArray contentType;  // empty: application/octet-stream
};

struct MailMessage {
  QString from;     // "Name <address>" or "address"
  QString replyTo;  // optional
  QStringList to;   // each item may hold several addresses separated by ";" or ","
  QStringList cc;
  QStringList bcc;  // receive the message, never named in it
  QString subject;
  QString body;
  bool html = false;
  QList<MailAttachment> attachments;
};

struct MailAddress {
  QString name;
  QByteArray address;  // addr-spec, ASCII
};

// Splits a list such as "Ana <ana@x.com>; bob@y.com". Returns false and
// says why for an address that is not one (line breaks, blanks, no "@").
bool ParseMailAddresses(const QString& text, QList<MailAddress>& out, QString* error);

// The message as sent, CRLF line ends. Attachments must hold their data.
// Returns false and says why when an address is refused.
bool BuildMime(const MailMessage& message, QByteArray& out, QString* error);

// "=?UTF-8?B?...?=" words for non-ASCII text; ASCII text as it is.
QByteArray EncodeHeaderText(const QString& text);

}  // namespace kelpo::net
