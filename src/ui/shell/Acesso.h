// The checks behind the login dialog's OK: the built-in administrator's
// master password, the login business object, the user's status, and the
// user object the main window takes over.
#pragma once

#include "ui/access/uUsuario.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kelpo::ui::shell {

// The master password is an installation setting holding the hash of the
// upper-cased password (KELPO_SENHA_MESTRE or [SEGURANCA] SenhaMestre of
// Config.ini), so letter case never matters. Without the setting, the hash
// of "kelpo".
bool isSenhaMestre(const QString& senha);

struct TResultadoLogin {
  std::unique_ptr<TUsuario> usuario;  // null when the login failed
  QString titulo;                     // of the box or occurrence dialog
  QStringList erros;                  // "code - text" of the business object, or the one message
  bool ok() const { return usuario != nullptr; }
};

// Logs `login` in on the context's connection with the typed password.
// A running e-mail queue is finished only when the login succeeds: the main
// window starts the new user's queue afterwards.
TResultadoLogin validarLogin(const QString& login, const QString& senha);

}  // namespace kelpo::ui::shell
