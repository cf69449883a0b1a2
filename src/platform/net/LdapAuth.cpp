#include "platform/net/LdapAuth.h"

#include <ldap.h>

#include <QByteArray>
#include <QRegularExpression>

namespace kelpo::net {

namespace {

class Handle {
 public:
  ~Handle() {
    if (ld_) ldap_unbind_ext_s(ld_, nullptr, nullptr);
  }
  LDAP*& get() { return ld_; }

 private:
  LDAP* ld_ = nullptr;
};

QString ldapText(int rc, LDAP* ld) {
  QString text = QString::fromUtf8(ldap_err2string(rc));
  char* detail = nullptr;
  if (ld && ldap_get_option(ld, LDAP_OPT_DIAGNOSTIC_MESSAGE, &detail) == LDAP_OPT_SUCCESS && detail) {
    if (*detail) text += QStringLiteral(" (%1)").arg(QString::fromUtf8(detail));
    ldap_memfree(detail);
  }
  return text;
}

LdapResult bind(const LdapSettings& s, const QString& login, const QString& password) {
  LdapResult result;
  if (login.trimmed().isEmpty()) {
    result.error = QStringLiteral("Empty login");
    return result;
  }
  if (password.isEmpty()) {
    result.error = QStringLiteral("Empty password");
    return result;
  }
  if (s.host.isEmpty() || s.host.contains('/') || s.host.contains(' ') || s.host.contains('@')) {
    result.error = QStringLiteral("Invalid directory server \"%1\"").arg(s.host);
    return result;
  }

  const QByteArray uri = QStringLiteral("%1://%2:%3")
                             .arg(s.security == LdapSecurity::Ldaps ? "ldaps" : "ldap", s.host)
                             .arg(s.port)
                             .toUtf8();
  Handle h;
  int rc = ldap_initialize(&h.get(), uri.constData());
  if (rc != LDAP_SUCCESS) {
    result.error = QStringLiteral("Cannot reach the directory %1: %2")
                       .arg(QString::fromUtf8(uri), ldapText(rc, nullptr));
    return result;
  }
  LDAP* ld = h.get();
  const int version = LDAP_VERSION3;
  ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
  ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  timeval timeout{s.timeoutMs / 1000, (s.timeoutMs % 1000) * 1000};
  ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
  ldap_set_option(ld, LDAP_OPT_TIMEOUT, &timeout);
  if (s.security != LdapSecurity::Plain) {
    const int demand = LDAP_OPT_X_TLS_DEMAND;
    const int tls12 = LDAP_OPT_X_TLS_PROTOCOL_TLS1_2;
    ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand);
    ldap_set_option(ld, LDAP_OPT_X_TLS_PROTOCOL_MIN, &tls12);
    const QByteArray ca = s.caFile.toLocal8Bit();
    if (!ca.isEmpty()) ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTFILE, ca.constData());
    const int server = 0;
    ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &server);  // apply the settings above to this handle
  }
  if (s.security == LdapSecurity::StartTls && (rc = ldap_start_tls_s(ld, nullptr, nullptr)) != LDAP_SUCCESS) {
    result.error = QStringLiteral("StartTLS with the directory failed: %1").arg(ldapText(rc, ld));
    return result;
  }

  QByteArray dn = LdapBindName(s, login).toUtf8();
  QByteArray pass = password.toUtf8();
  berval cred{static_cast<ber_len_t>(pass.size()), pass.data()};
  rc = ldap_sasl_bind_s(ld, dn.constData(), LDAP_SASL_SIMPLE, &cred, nullptr, nullptr, nullptr);
  pass.fill('\0');
  if (rc != LDAP_SUCCESS) {
    result.error = QStringLiteral("The directory refused the login: %1").arg(ldapText(rc, ld));
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace

QString LdapEscapeDnValue(const QString& value) {
  QString out;
  for (int i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    const bool edgeSpace = c == ' ' && (i == 0 || i == value.size() - 1);
    if (QStringLiteral(",+\"\\<>;=").contains(c) || edgeSpace || (c == '#' && i == 0)) {
      out += '\\';
      out += c;
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      out += QStringLiteral("\\%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out;
}

QString LdapBindName(const LdapSettings& settings, const QString& login) {
  const QString name = login.trimmed();
  // "user@domain" and "DOMAIN\user" made of plain name characters only.
  static const QRegularExpression accountForm(QStringLiteral(
      "^(?:[^\\\\@,=+<>#;\"\\s]+@[^\\\\@,=+<>#;\"\\s]+|[^\\\\@,=+<>#;\"\\s]+\\\\[^\\\\@,=+<>#;\"\\s]+)$"));
  if (accountForm.match(name).hasMatch()) return name;
  QString dn = settings.userAttribute + '=' + LdapEscapeDnValue(name);
  if (!settings.baseDn.isEmpty()) dn += ',' + settings.baseDn;
  return dn;
}

LdapResult LdapBind(const LdapSettings& settings, const QString& login, const QString& password) noexcept {
  try {
    return bind(settings, login, password);
  } catch (...) {
    return {false, QStringLiteral("The directory login failed")};
  }
}

}  // namespace kelpo::net
