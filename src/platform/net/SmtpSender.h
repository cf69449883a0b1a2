// Sends one e-mail through an SMTP server (libcurl). Every failure, the
// server's refusal included, comes back as text; nothing is raised.
#pragma once

#include "platform/net/MailMessage.h"

#include <QString>

namespace kelpo::net {

enum class SmtpSecurity { None, StartTls, Tls };  // Tls: SMTPS, TLS from the first byte

struct SmtpSettings {
  QString host;
  int port = 25;
  SmtpSecurity security = SmtpSecurity::None;
  bool authenticate = false;  // send user and password
  QString user;
  QString password;
  QString caFile;  // PEM bundle the server certificate is checked against; empty: the system's
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 300'000;
};

struct SmtpResult {
  bool sent = false;
  QString error;  // the server's answer when it refused, else what failed
};

SmtpResult SmtpSend(const SmtpSettings& settings, const MailMessage& message) noexcept;

}  // namespace kelpo::net
