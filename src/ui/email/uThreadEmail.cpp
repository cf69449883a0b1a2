#include "ui/email/uThreadEmail.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/util/uInicializacao.h"
#include "platform/net/SmtpSender.h"

#include <QFileInfo>

namespace kelpo::ui {

TTipoBanco tipoBancoAtual() {
  const auto gancho = core::ganchos().obter<TClassificacaoBanco>();
  return gancho && gancho->tipo ? gancho->tipo() : TTipoBanco::Indefinido;
}

void instalarClassificacaoBanco() {
  core::ganchos().instalar(TClassificacaoBanco{.tipo = [] {
    switch (core::getTipoBancoSchema()) {
      case 0:
        return TTipoBanco::Teste;
      case 1:
        return TTipoBanco::Producao;
      default:
        return TTipoBanco::Indefinido;
    }
  }});
}

TThreadEmail::TThreadEmail() : fInternalInstance(isInternalInstance()) {}

TThreadEmail::~TThreadEmail() {
  wait();
}

bool TThreadEmail::enviarEmail(bool inThread) {
  fInThread = inThread;
  if (inThread)
    start();
  else
    enviar();
  return fEmailEnviado;
}

bool TThreadEmail::enviarEmail(const QString& email, const QString& msg, const QString& assunto,
                               bool inThread) {
  fEmailDest = email;
  fMensagem = msg;
  fAssunto = assunto;
  return enviarEmail(inThread);
}

void TThreadEmail::run() {
  enviar();
}

void TThreadEmail::enviar() {
  fEmailEnviado = false;
  fErroEnvio.clear();
  const QString aviso = QStringLiteral("Aviso");
  const bool producao = !fInternalInstance;
  if (!producao && !fIgnoreInstance) {
    fErroEnvio = QStringLiteral("A base atual do sistema não é de produção.");
    if (!fInThread)
      core::mostrarMensagem(QStringLiteral("A base atual não é de produção. O e-mail não foi enviado."),
                            aviso);
    return;
  }
  net::MailMessage m;
  m.from = fRemetente.trimmed().isEmpty() ? fUsuario : fRemetente;
  if (!fRemetente.trimmed().isEmpty()) m.replyTo = fRemetente;
  m.to << fEmailDest;
  if (!fCC.trimmed().isEmpty()) m.cc << fCC;
  if (!fCCO.trimmed().isEmpty()) m.bcc << fCCO;
  m.subject = fAssunto;
  m.body = fMensagem;
  for (const QString& caminho : fAnexos)
    m.attachments.append({QFileInfo(caminho).fileName(), {}, caminho, {}});
  net::SmtpSettings s;
  s.host = fServidorSMTP;
  s.port = fPorta;
  s.security = !fRequerAutSSL  ? net::SmtpSecurity::None
               : fPorta == 465 ? net::SmtpSecurity::Tls
                               : net::SmtpSecurity::StartTls;
  s.authenticate = fRequerAut;
  if (fRequerAut) {
    s.user = fUsuario;
    s.password = fSenha;
  }
  s.caFile = fCaFile;
  s.connectTimeoutMs = 10'000;
  const net::SmtpResult r = net::SmtpSend(s, m);
  fEmailEnviado = r.sent;
  if (!r.sent) {
    fErroEnvio = r.error;
    if (!fInThread)
      core::mostrarMensagem(QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o e-mail: ") + r.error,
                            aviso);
    return;
  }
  if (!fInThread)
    core::mostrarMensagem(
        producao ? QStringLiteral("E-mail enviado com sucesso.")
                 : QStringLiteral("E-mail de testes enviado com sucesso fora da instância de produção."),
        aviso);
}

}  // namespace kelpo::ui
