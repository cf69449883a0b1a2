// A minimal SMTP server on loopback that keeps every message it accepts.
// Recipients whose address contains "recusado" are refused with 550. Given a
// certificate it speaks STARTTLS, or TLS from the first byte (SMTPS).
#pragma once

#include "platform/net/TlsTestServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace kelpo::test {

class SmtpSink {
 public:
  struct Received {
    QByteArray from;
    QList<QByteArray> recipients;
    QByteArray data;
    QByteArray auth;  // the AUTH line's argument, empty without one
    bool tls = false;
  };
  enum class Mode { Plain, StartTls, Smtps };

  explicit SmtpSink(Mode mode = Mode::Plain, const QString& certFile = {}, const QString& keyFile = {})
      : mode_(mode) {
    if (mode != Mode::Plain) {
      ctx_ = SSL_CTX_new(TLS_server_method());
      if (SSL_CTX_use_certificate_chain_file(ctx_, certFile.toLocal8Bit().constData()) != 1 ||
          SSL_CTX_use_PrivateKey_file(ctx_, keyFile.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("cannot load the SMTP server certificate");
    }
    thread_ = std::thread([this] { serve(); });
  }
  ~SmtpSink() {
    ::shutdown(socket_.fd(), SHUT_RDWR);
    thread_.join();
    if (ctx_) SSL_CTX_free(ctx_);
  }

  int port() const { return socket_.port(); }
  QList<Received> messages() const {
    QMutexLocker lock(&mutex_);
    return messages_;
  }

 private:
  void serve() {
    while (true) {
      const int fd = ::accept(socket_.fd(), nullptr, nullptr);
      if (fd < 0) return;
      session(fd);
      ::close(fd);
    }
  }

  struct Channel {
    int fd;
    SSL* ssl = nullptr;
    ~Channel() {
      if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
      }
    }
    bool startTls(SSL_CTX* ctx) {
      ssl = SSL_new(ctx);
      SSL_set_fd(ssl, fd);
      return SSL_accept(ssl) == 1;
    }
    ssize_t read(char* buffer, int size) {
      return ssl ? SSL_read(ssl, buffer, size) : ::read(fd, buffer, size);
    }
  };

  static void say(Channel& c, const QByteArray& line) {
    if (c.ssl)
      SSL_write(c.ssl, line.constData(), static_cast<int>(line.size()));
    else
      (void)::write(c.fd, line.constData(), line.size());
  }

  void session(int socket) {
    Channel fd{socket};
    if (mode_ == Mode::Smtps && !fd.startTls(ctx_)) return;
    say(fd, "220 sink ESMTP\r\n");
    QByteArray buffer;
    Received current;
    bool inData = false;
    bool awaitingCredentials = false;
    char chunk[8192];
    while (true) {
      const ssize_t n = fd.read(chunk, sizeof chunk);
      if (n <= 0) return;
      buffer.append(chunk, n);
      while (true) {
        if (inData) {
          const int end = buffer.indexOf("\r\n.\r\n");
          if (end < 0) break;
          current.data = buffer.left(end + 2);
          current.tls = fd.ssl != nullptr;
          buffer.remove(0, end + 5);
          inData = false;
          {
            QMutexLocker lock(&mutex_);
            messages_ << current;
          }
          current = Received{};
          say(fd, "250 2.0.0 queued\r\n");
          continue;
        }
        const int eol = buffer.indexOf("\r\n");
        if (eol < 0) break;
        const QByteArray line = buffer.left(eol);
        buffer.remove(0, eol + 2);
        const QByteArray verb = line.left(4).toUpper();
        if (awaitingCredentials) {
          awaitingCredentials = false;
          current.auth += ' ' + line;
          say(fd, "235 2.7.0 accepted\r\n");
        } else if (verb == "EHLO") {
          say(fd, mode_ == Mode::StartTls && !fd.ssl
                      ? "250-sink\r\n250-STARTTLS\r\n250-AUTH PLAIN\r\n250 SIZE 10000000\r\n"
                      : "250-sink\r\n250-AUTH PLAIN\r\n250 SIZE 10000000\r\n");
        } else if (line.toUpper() == "STARTTLS" && mode_ == Mode::StartTls && !fd.ssl) {
          say(fd, "220 2.0.0 ready\r\n");
          if (!fd.startTls(ctx_)) return;
          buffer.clear();
        } else if (verb == "AUTH") {
          current.auth = line.mid(5);
          if (current.auth.contains(' ')) {
            say(fd, "235 2.7.0 accepted\r\n");
          } else {  // the credentials follow on a line of their own
            awaitingCredentials = true;
            say(fd, "334 \r\n");
          }
        } else if (verb == "MAIL") {
          const QByteArray auth = current.auth;
          current = Received{};
          current.auth = auth;
          current.from = line.mid(line.indexOf('<') + 1, line.indexOf('>') - line.indexOf('<') - 1);
          say(fd, "250 2.1.0 ok\r\n");
        } else if (verb == "RCPT") {
          const QByteArray to = line.mid(line.indexOf('<') + 1, line.indexOf('>') - line.indexOf('<') - 1);
          if (to.contains("recusado")) {
            say(fd, "550 5.1.1 <" + to + ">: Recipient address rejected: User unknown\r\n");
          } else {
            current.recipients << to;
            say(fd, "250 2.1.5 ok\r\n");
          }
        } else if (verb == "DATA") {
          inData = true;
          say(fd, "354 go ahead\r\n");
        } else if (verb == "QUIT") {
          say(fd, "221 2.0.0 bye\r\n");
          return;
        } else {
          say(fd, "250 2.0.0 ok\r\n");
        }
      }
    }
  }

  Mode mode_;
  SSL_CTX* ctx_ = nullptr;
  ListeningSocket socket_;
  mutable QMutex mutex_;
  QList<Received> messages_;
  std::thread thread_;
};

}  // namespace kelpo::test
