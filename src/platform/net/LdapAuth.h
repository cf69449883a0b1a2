// Checks a login and password against an LDAP directory with a simple bind
// (libldap). Never raises: every failure is a refusal with its reason.
#pragma once

#include <QString>

namespace kelpo::net {

enum class LdapSecurity { Plain, StartTls, Ldaps };

struct LdapSettings {
  QString host;
  int port = 389;
  QString baseDn;                 // "ou=people,dc=example,dc=com"
  QString userAttribute = "uid";  // naming attribute of a user's entry under baseDn
  LdapSecurity security = LdapSecurity::Plain;
  QString caFile;  // PEM the server certificate is checked against; empty: the system's
  int timeoutMs = 10'000;
};

struct LdapResult {
  bool ok = false;
  QString error;
};

// A value written into a DN with its special characters escaped (RFC 4514).
QString LdapEscapeDnValue(const QString& value);

// The name the bind presents: a login in the "user@domain" or
// "DOMAIN\user" forms as it stands (directories accept those names),
// anything else as "<userAttribute>=<login, escaped>,<baseDn>".
QString LdapBindName(const LdapSettings& settings, const QString& login);

// An empty password is refused before any contact: the directory would take
// it as an anonymous bind and answer success.
LdapResult LdapBind(const LdapSettings& settings, const QString& login, const QString& password) noexcept;

}  // namespace kelpo::net
