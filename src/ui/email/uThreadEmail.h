// Sends one e-mail through the configured SMTP server, on a thread of its own
// or on the caller's. Mail is only really submitted from a production
// database, unless the caller asks to ignore the classification, so test and
// undefined databases never mail real people.
#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>

namespace kelpo::ui {

enum class TTipoBanco { Producao, Teste, Indefinido };

// The database's classification, installed by the program at start-up
// (core::ganchos()); without it the database counts as undefined.
struct TClassificacaoBanco {
  std::function<TTipoBanco()> tipo;
};
TTipoBanco tipoBancoAtual();
// Installs the classification the login settles (core::checarTipoBanco).
void instalarClassificacaoBanco();

class TThreadEmail : public QThread {
 public:
  TThreadEmail();
  ~TThreadEmail() override;

  void setServidorSMTP(const QString& value) { fServidorSMTP = value; }
  void setPorta(int value) { fPorta = value; }
  void setUsuario(const QString& value) { fUsuario = value; }
  void setSenha(const QString& value) { fSenha = value; }
  void setRemetente(const QString& value) { fRemetente = value; }
  void setEmailDest(const QString& value) { fEmailDest = value; }
  void setCC(const QString& value) { fCC = value; }
  void setCCO(const QString& value) { fCCO = value; }
  void setAssunto(const QString& value) { fAssunto = value; }
  void setMensagem(const QString& value) { fMensagem = value; }
  void setIgnoreInstance(bool value) { fIgnoreInstance = value; }
  // PEM bundle the server certificate is checked against; empty: the system's.
  void setCaFile(const QString& value) { fCaFile = value; }
  void addAnexo(const QString& caminho) { fAnexos << caminho; }
  bool fRequerAut = false;     // send user name and password
  bool fRequerAutSSL = false;  // TLS: SMTPS on port 465, STARTTLS on any other

  // True starts the thread; false sends at once and tells the user the
  // outcome. The result is meaningful only for the direct send.
  bool enviarEmail(bool inThread);
  bool enviarEmail(const QString& email, const QString& msg, const QString& assunto, bool inThread);
  bool getStatusEnviado() const { return fEmailEnviado; }
  QString GetErroEnvio() const { return fErroEnvio; }
  // The database is a test or undefined one.
  static bool isInternalInstance() { return tipoBancoAtual() != TTipoBanco::Producao; }

 protected:
  void run() override;
  // The send itself; never raises.
  void enviar();

  bool fInThread = true;
  std::atomic<bool> fEmailEnviado{false};
  QString fErroEnvio;
  bool fInternalInstance;

 private:
  QString fServidorSMTP;
  int fPorta = 0;
  QString fUsuario;
  QString fSenha;
  QString fRemetente;
  QString fEmailDest, fCC, fCCO;
  QString fAssunto, fMensagem;
  QStringList fAnexos;
  QString fCaFile;
  bool fIgnoreInstance = false;
};

}  // namespace kelpo::ui
