#include "ui/shell/ControleOcioso.h"

#include "core/base/uBrennExceptions.h"
#include "core/base/uEncrypt.h"
#include "ui/shell/Acesso.h"
#include "ui/shell/LoginUsuarioBusiness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace kelpo::ui::shell {

namespace {

qint64 relogioMonotonico() {
  static QElapsedTimer inicio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return inicio.elapsed();
}

}  // namespace

TControleOcioso::TControleOcioso(std::function<qint64()> relogio, QObject* parent)
    : QObject(parent), relogio_(relogio ? std::move(relogio) : relogioMonotonico) {
  ultimaEntrada_ = relogio_();
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TControleOcioso::~TControleOcioso() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void TControleOcioso::registrarEntrada() {
  ultimaEntrada_ = relogio_();
}

qint64 TControleOcioso::minutosOcioso() const {
  return (relogio_() - ultimaEntrada_) / 60000;
}

bool TControleOcioso::deveBloquear(int timeoutMinutos) const {
  return timeoutMinutos >= 1 && minutosOcioso() >= timeoutMinutos;
}

bool TControleOcioso::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      registrarEntrada();
      break;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

QStringList verificarSenhaBloqueio(const QString& login, bool administrador, const QString& senha) {
  if (administrador)
    return isSenhaMestre(senha) ? QStringList()
                                : QStringList{QStringLiteral("005 - Login e senha inválidos.")};
  TApiComumLoginUsuarioBusiness negocio;
  negocio.addParameter(QStringLiteral("login"), login);
  negocio.addParameter(QStringLiteral("senha"), senha.isEmpty() ? QString() : core::Criptografar(senha));
  negocio.addParameter(QStringLiteral("token"), QString());
  negocio.addParameter(QStringLiteral("dispositivo"),
                       QString::fromLatin1(TApiComumLoginUsuarioBusiness::kDispositivoDesktop));
  try {
    negocio.execute();
    return {};
  } catch (const core::EInvalidRequestException&) {
    QStringList erros;
    for (int i = 0; i < negocio.getErrors().Count(); ++i)
      erros << negocio.getErrors().GetItem(i)->ItemName() + QStringLiteral(" - ") +
                   negocio.getErrors().GetItem(i)->ItemValue();
    return erros;
  }
}

}  // namespace kelpo::ui::shell
