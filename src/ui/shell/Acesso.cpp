#include "ui/shell/Acesso.h"

#include "core/base/uBrennExceptions.h"
#include "core/base/uEncrypt.h"
#include "core/db/uConnection.h"
#include "platform/app/StartupConfig.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Query.h"
#include "ui/email/uThreadEmailLote.h"
#include "ui/shell/LoginUsuarioBusiness.h"

namespace kelpo::ui::shell {

namespace {

// HashPassword("KELPO"): the master password until the installation sets its own.
constexpr char kSenhaMestrePadrao[] =
    "pbkdf2-sha256$600000$kvalyyYsXzpCd+3nMzm7sQ==$NscvP3IXmBWC38YP6YKse5VhLjd0RRec94sAqnW1KEs=";

}  // namespace

bool isSenhaMestre(const QString& senha) {
  if (senha.isEmpty()) return false;
  QString hash =
      app::installationSetting("KELPO_SENHA_MESTRE", u"SEGURANCA", u"SenhaMestre", [](const QString& v) {
        return crypto::IsPasswordHash(v.trimmed());
      }).trimmed();
  if (hash.isEmpty()) hash = QString::fromLatin1(kSenhaMestrePadrao);
  return crypto::VerifyPassword(senha.toUpper(), hash);
}

TResultadoLogin validarLogin(const QString& login, const QString& senha) {
  TResultadoLogin r;
  if (login.trimmed().toLower() == u"admin" && isSenhaMestre(senha)) {
    r.usuario = std::make_unique<TUsuario>(nullptr);
  } else {
    TApiComumLoginUsuarioBusiness negocio;
    negocio.addParameter(QStringLiteral("login"), login);
    negocio.addParameter(QStringLiteral("senha"), senha.isEmpty() ? QString() : core::Criptografar(senha));
    negocio.addParameter(QStringLiteral("token"), QString());
    negocio.addParameter(QStringLiteral("dispositivo"),
                         QString::fromLatin1(TApiComumLoginUsuarioBusiness::kDispositivoDesktop));
    try {
      negocio.execute();
    } catch (const core::EInvalidRequestException&) {
      r.titulo = QStringLiteral("Acesso inválido");
      for (int i = 0; i < negocio.getErrors().Count(); ++i) {
        const auto* e = negocio.getErrors().GetItem(i);
        r.erros << e->ItemName() + QStringLiteral(" - ") + e->ItemValue();
      }
      return r;
    }
    db::Query q(core::getConnection());
    q.SetSQL(QStringLiteral("select * from usuarios where id = :id"));
    q.Parameters().set(QStringLiteral("id"), negocio.AsInteger(QStringLiteral("id")));
    q.Open();
    const db::Field* status = q.FindField(QStringLiteral("status"));
    if (q.IsEmpty() || (status && status->Value().toString().trimmed() == u"I")) {
      r.titulo = QStringLiteral("Acesso inválido");
      r.erros << QStringLiteral("Usuário inativo!");
      return r;
    }
    r.usuario = std::make_unique<TUsuario>(&q, negocio.AsString(QStringLiteral("token")));
  }
  finalizar();
  return r;
}

}  // namespace kelpo::ui::shell
