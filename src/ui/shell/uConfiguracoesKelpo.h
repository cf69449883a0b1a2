// The web-API and eSocial settings of `configuracoes` the desktop reads,
// held once for the program; and the state of the eSocial sending service
// as the web API reports it.
#pragma once

#include <QString>
#include <mutex>

namespace kelpo::db {
class Connection;
}

namespace kelpo::ui::shell {

class TConfiguracoesKelpo {
 public:
  TConfiguracoesKelpo() = default;  // empty until loaded
  // The program's instance, created and loaded on first use, on a session of its own.
  static TConfiguracoesKelpo& GetInstance();
  static void ReleaseInstance();

  void Reload();
  // Loads from this session: the settings of the unified eSocial's main
  // schema when a hierarchy names one, else the session's own.
  void carregar(db::Connection& conexao);

  QString UrlBrenn() const;
  QString UrlEsocial() const;
  QString TokenSystem() const;
  QString eSocialAmbiente() const;

 private:
  mutable std::mutex guarda_;
  QString urlBrenn_, urlEsocial_, tokenSystem_, ambiente_;
};

struct TStatusServicoESocial {
  QString Versao = QStringLiteral("Sem versão...");
  int ServicoSituacao = -1;
  QString ServicoData = QStringLiteral("Sem informações...");
  QString ServicoMsg = QStringLiteral("Sem informações...");
  int UltExecSituacao = -1;
  QString UltExecData = QStringLiteral("Sem informações...");
  QString UltExecMsg = QStringLiteral("Sem informações...");
  int ProxExecSituacao = -1;
  QString ProxExecData = QStringLiteral("Sem informações...");
  QString ProxExecMsg = QStringLiteral("Sem informações...");
};

// Asks the web API at `urlBrenn` once; the defaults without an address or
// on any failure.
TStatusServicoESocial consultarStatusServicoESocial(const QString& urlBrenn, const QString& tokenSystem);

}  // namespace kelpo::ui::shell
