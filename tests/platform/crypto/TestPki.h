// A throwaway certificate authority made with the openssl command at run
// time: a CA, a server certificate for localhost and employer certificates
// packed as PFX, all inside a temporary folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

namespace kelpo::test {

// Runs a command that must exist and succeed; a missing binary or a failure
// raises with the command's own output, so the test says what went wrong.
inline QByteArray runTool(const QString& program, const QStringList& args, const QString& workDir = {},
                          const QByteArray& input = {}) {
  if (QStandardPaths::findExecutable(program).isEmpty())
    throw std::runtime_error(("required program not installed: " + program).toStdString());
  QProcess p;
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start(program, args);
  if (!p.waitForStarted()) throw std::runtime_error(("cannot start " + program).toStdString());
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(60'000);
  const QByteArray out = p.readAllStandardOutput();
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error((program + " " + args.join(' ') + " failed:\n").toStdString() +
                             out.toStdString() + p.readAllStandardError().toStdString());
  return out;
}

// Exit code of a command that may fail (a verification expected to reject).
inline int toolExitCode(const QString& program, const QStringList& args, QByteArray* output = nullptr) {
  if (QStandardPaths::findExecutable(program).isEmpty())
    throw std::runtime_error(("required program not installed: " + program).toStdString());
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(60'000);
  if (output) *output = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
  return f.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(("cannot write " + path).toStdString());
  f.write(bytes);
}

class TestPki {
 public:
  struct Issue {
    QString name;       // files <name>.key, <name>.crt, <name>.pfx
    QString subject;    // "/C=BR/O=.../CN=..."
    QString serialHex;  // serial number given to the certificate
    QString startDate = "20240101000000Z";
    QString endDate = "20991231235959Z";
    QStringList otherNames;  // "2.16.76.1.3.3;OCTETSTRING:12345678000195"
    QStringList dnsNames;
    QStringList ipAddresses;
    bool serverAuth = false;
    QString pfxPassword = "segredo";
  };

  TestPki() {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    writeAll(path("index.txt"), {});
    writeAll(path("ca.cnf"), caConfig());
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days",
             "3650", "-subj", "/C=BR/O=Kelpo Test/CN=Kelpo Test CA", "-addext",
             "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
  }

  QString path(const QString& name) const { return dir_.filePath(name); }
  QString caFile() const { return path("ca.crt"); }

  // Issues a certificate signed by the CA and packs it with its key as a PFX.
  void issue(const Issue& c) {
    openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", c.name + ".key", "-out",
             c.name + ".csr", "-subj", c.subject, "-utf8"});
    QStringList san;
    for (int i = 0; i < c.otherNames.size(); ++i)
      san << QStringLiteral("otherName.%1 = %2").arg(i).arg(c.otherNames[i]);
    for (int i = 0; i < c.dnsNames.size(); ++i)
      san << QStringLiteral("DNS.%1 = %2").arg(i).arg(c.dnsNames[i]);
    for (int i = 0; i < c.ipAddresses.size(); ++i)
      san << QStringLiteral("IP.%1 = %2").arg(i).arg(c.ipAddresses[i]);
    QString ext = "[ext]\nbasicConstraints = CA:FALSE\n";
    ext += c.serverAuth ? "keyUsage = digitalSignature,keyEncipherment\nextendedKeyUsage = serverAuth\n"
                        : "keyUsage = digitalSignature,nonRepudiation,keyEncipherment\n"
                          "extendedKeyUsage = clientAuth,emailProtection\n";
    if (!san.isEmpty()) ext += "subjectAltName = @san\n[san]\n" + san.join('\n') + '\n';
    writeAll(path(c.name + ".ext"), ext.toUtf8());
    writeAll(path("serial"), c.serialHex.toLatin1() + '\n');
    openssl({"ca", "-config", "ca.cnf", "-batch", "-notext", "-utf8", "-in", c.name + ".csr", "-out",
             c.name + ".crt", "-startdate", c.startDate, "-enddate", c.endDate, "-extfile", c.name + ".ext",
             "-extensions", "ext"});
    openssl({"pkcs12", "-export", "-inkey", c.name + ".key", "-in", c.name + ".crt", "-certfile", "ca.crt",
             "-out", c.name + ".pfx", "-passout", "pass:" + c.pfxPassword});
  }

  // A PFX holding only the certificate, without its private key.
  QByteArray pfxWithoutKey(const QString& name, const QString& password) {
    openssl({"pkcs12", "-export", "-nokeys", "-in", name + ".crt", "-out", name + "-nokey.pfx", "-passout",
             "pass:" + password});
    return readAll(path(name + "-nokey.pfx"));
  }

  QByteArray file(const QString& name) const { return readAll(path(name)); }
  QByteArray openssl(const QStringList& args) const { return runTool("openssl", args, dir_.path()); }

 private:
  QByteArray caConfig() const {
    return "[ca]\ndefault_ca = testca\n"
           "[testca]\n"
           "dir = " +
           dir_.path().toUtf8() +
           "\n"
           "database = $dir/index.txt\nnew_certs_dir = $dir\nserial = $dir/serial\n"
           "certificate = $dir/ca.crt\nprivate_key = $dir/ca.key\n"
           "default_md = sha256\npolicy = anything\nunique_subject = no\ncopy_extensions = none\n"
           "[anything]\ncountryName = optional\norganizationName = optional\n"
           "organizationalUnitName = optional\ncommonName = supplied\n";
  }

  QTemporaryDir dir_;
};

// One authority for the whole test program, with the certificates the tests
// share: "employer" (a company certificate carrying the holder's data in its
// alternative names), "server" (localhost), "expired", "person" (a person's
// certificate) and "plain" (a company named only by its common name).
inline TestPki& sharedPki() {
  static TestPki pki;  // its folder goes when the program ends
  static const bool issued = [] {
    TestPki* p = &pki;
    TestPki::Issue employer;
    employer.name = "employer";
    employer.subject = "/C=BR/O=ICP-Brasil/OU=Certificado PJ A1/CN=EMPRESA TESTE LTDA:12345678000195";
    employer.serialHex = "7A1B2C3D4E5F";
    employer.startDate = "20250102030405Z";
    employer.endDate = "20990630120000Z";
    employer.otherNames = {"2.16.76.1.3.4;OCTETSTRING:01011980123456789090000000000000000000000000000",
                           "2.16.76.1.3.2;OCTETSTRING:FULANO DE TAL",
                           "2.16.76.1.3.3;OCTETSTRING:12345678000195",
                           "2.16.76.1.3.7;OCTETSTRING:000000000000"};
    p->issue(employer);
    // The same certificate the way older programs export it (RC2 and 3DES).
    p->openssl({"pkcs12", "-export", "-legacy", "-inkey", "employer.key", "-in", "employer.crt", "-certfile",
                "ca.crt", "-out", "employer-legacy.pfx", "-passout", "pass:segredo"});
    TestPki::Issue server;
    server.name = "server";
    server.subject = "/CN=localhost";
    server.serialHex = "1001";
    server.dnsNames = {"localhost"};
    server.ipAddresses = {"127.0.0.1"};
    server.serverAuth = true;
    p->issue(server);
    TestPki::Issue expired = employer;
    expired.name = "expired";
    expired.serialHex = "2002";
    expired.startDate = "20200101000000Z";
    expired.endDate = "20210101000000Z";
    p->issue(expired);
    TestPki::Issue person;
    person.name = "person";
    person.subject = "/C=BR/O=ICP-Brasil/CN=JOSÉ DA SILVA:12345678909";
    person.serialHex = "3003";
    person.otherNames = {"2.16.76.1.3.1;OCTETSTRING:01011980123456789090000000000000000000000000000"};
    p->issue(person);
    TestPki::Issue plain;
    plain.name = "plain";
    plain.subject = "/C=BR/CN=OUTRA EMPRESA SA:98765432000110";
    plain.serialHex = "4004";
    p->issue(plain);
    return true;
  }();
  (void)issued;
  return pki;
}

}  // namespace kelpo::test
