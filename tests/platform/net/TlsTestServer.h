// A one-thread HTTPS server on loopback for client tests: it answers each
// request with 200 and a body naming the client certificate's subject, the
// method and the request body it received.
#pragma once

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace kelpo::test {

// A socket that listens on a free loopback port; nothing ever accepts, so a
// client connects and then waits for an answer that never comes.
class ListeningSocket {
 public:
  ListeningSocket() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 64) != 0)
      throw std::runtime_error("cannot listen on loopback");
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~ListeningSocket() { close(); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class TlsTestServer {
 public:
  TlsTestServer(const QString& certFile, const QString& keyFile, const QString& clientCaFile) {
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, certFile.toLocal8Bit().constData()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, keyFile.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("cannot load the server certificate");
    if (!clientCaFile.isEmpty()) {
      SSL_CTX_load_verify_locations(ctx_, clientCaFile.toLocal8Bit().constData(), nullptr);
      SSL_CTX_set_client_CA_list(ctx_, SSL_load_client_CA_file(clientCaFile.toLocal8Bit().constData()));
      SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    thread_ = std::thread([this] { serve(); });
  }

  ~TlsTestServer() {
    stopping_ = true;
    ::shutdown(socket_.fd(), SHUT_RDWR);
    thread_.join();
    SSL_CTX_free(ctx_);
  }

  QString url(const QString& path = "/") const {
    return QStringLiteral("https://localhost:%1%2").arg(socket_.port()).arg(path);
  }
  int port() const { return socket_.port(); }
  int failedHandshakes() const { return failedHandshakes_; }

 private:
  void serve() {
    while (!stopping_) {
      const int fd = ::accept(socket_.fd(), nullptr, nullptr);
      if (fd < 0) return;
      SSL* ssl = SSL_new(ctx_);
      SSL_set_fd(ssl, fd);
      if (SSL_accept(ssl) == 1)
        answer(ssl);
      else
        ++failedHandshakes_;
      SSL_shutdown(ssl);
      SSL_free(ssl);
      ::close(fd);
      ERR_clear_error();
    }
  }

  void answer(SSL* ssl) {
    QByteArray in;
    char buf[4096];
    int headerEnd = -1;
    long long length = 0;
    while (true) {
      if (headerEnd >= 0 && in.size() >= headerEnd + 4 + length) break;
      const int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) return;  // the client gave up, or its certificate was refused
      in.append(buf, n);
      if (headerEnd < 0 && (headerEnd = in.indexOf("\r\n\r\n")) >= 0) {
        const QByteArray head = in.left(headerEnd).toLower();
        const int at = head.indexOf("content-length:");
        if (at >= 0) length = head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
      }
    }
    QByteArray subject = "none";
    if (X509* peer = SSL_get1_peer_certificate(ssl)) {
      char name[512];
      X509_NAME_oneline(X509_get_subject_name(peer), name, sizeof name);
      subject = name;
      X509_free(peer);
    }
    const QByteArray method = in.left(in.indexOf(' '));
    QByteArray body = "client=" + subject + "\nmethod=" + method + "\nbody=" + in.mid(headerEnd + 4);
    if (in.contains("/big")) body = QByteArray(100'000, 'x');
    const QByteArray out =
        "HTTP/1.1 201 Created Here\r\nContent-Type: text/plain\r\nX-Test: one\r\n"
        "Connection: close\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body;
    SSL_write(ssl, out.constData(), static_cast<int>(out.size()));
  }

  SSL_CTX* ctx_ = nullptr;
  ListeningSocket socket_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> failedHandshakes_{0};
  std::thread thread_;
};

}  // namespace kelpo::test
