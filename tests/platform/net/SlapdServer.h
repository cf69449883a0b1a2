// A private slapd on loopback for directory tests: a temporary configuration
// and database, the entries given as LDIF, plain LDAP and LDAPS listeners
// (the server certificate signed by the test CA, so StartTLS works too).
#pragma once

#include "fixtures/TestPki.h"
#include "platform/net/TlsTestServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

namespace kelpo::test {

class SlapdServer {
 public:
  SlapdServer(TestPki& pki, const QByteArray& suffix, const QByteArray& ldif) {
    const QString slapd = QStandardPaths::findExecutable("slapd", {"/usr/sbin", "/usr/local/sbin"});
    if (slapd.isEmpty())
      throw std::runtime_error("required program not installed: slapd (Debian package slapd)");
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    QDir(dir_.path()).mkdir("data");
    const QByteArray d = dir_.path().toUtf8();
    const QByteArray conf =
        "include /etc/ldap/schema/core.schema\n"
        "include /etc/ldap/schema/cosine.schema\n"
        "include /etc/ldap/schema/inetorgperson.schema\n"
        "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
        "pidfile " +
        d +
        "/slapd.pid\n"
        "TLSCertificateFile " +
        pki.path("server.crt").toUtf8() +
        "\n"
        "TLSCertificateKeyFile " +
        pki.path("server.key").toUtf8() +
        "\n"
        "TLSCACertificateFile " +
        pki.caFile().toUtf8() +
        "\n"
        "database mdb\nmaxsize 10485760\nsuffix \"" +
        suffix +
        "\"\n"
        "rootdn \"cn=admin," +
        suffix +
        "\"\n"
        "directory " +
        d + "/data\n";
    writeAll(dir_.filePath("slapd.conf"), conf);
    writeAll(dir_.filePath("data.ldif"), ldif);
    const QString slapadd = QStandardPaths::findExecutable("slapadd", {"/usr/sbin", "/usr/local/sbin"});
    runTool(slapadd.isEmpty() ? "slapadd" : slapadd,
            {"-f", dir_.filePath("slapd.conf"), "-l", dir_.filePath("data.ldif")});

    // Free ports picked now; the short race with other tests is retried below.
    for (int attempt = 0; attempt < 5; ++attempt) {
      {
        ListeningSocket a, b;
        port_ = a.port();
        tlsPort_ = b.port();
      }
      process_.setProcessChannelMode(QProcess::MergedChannels);
      process_.start(slapd,
                     {"-d", "0", "-f", dir_.filePath("slapd.conf"), "-h",
                      QStringLiteral("ldap://127.0.0.1:%1/ ldaps://127.0.0.1:%2/").arg(port_).arg(tlsPort_)});
      if (waitListening()) return;
      process_.kill();
      process_.waitForFinished();
    }
    throw std::runtime_error("slapd did not start: " + process_.readAll().toStdString());
  }

  ~SlapdServer() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished();
  }

  int port() const { return port_; }
  int tlsPort() const { return tlsPort_; }

 private:
  bool waitListening() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10'000) {
      if (process_.state() == QProcess::NotRunning) return false;
      QTcpSocket probe;
      probe.connectToHost("127.0.0.1", static_cast<quint16>(tlsPort_));
      if (probe.waitForConnected(200)) return true;
      QThread::msleep(50);
    }
    return false;
  }

  QTemporaryDir dir_;
  QProcess process_;
  int port_ = 0;
  int tlsPort_ = 0;
};

}  // namespace kelpo::test
