#include "ui/shell/LoginUsuarioBusiness.h"

#include "core/base/ApiUtil.h"
#include "core/base/uBrennExceptions.h"
#include "core/base/uEncrypt.h"
#include "core/db/uConnection.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "ui/api/ApiCommons.h"

namespace kelpo::ui::shell {

using api::TApiCommonsAuthentication;

namespace {

const QString kLoginSistema = QStringLiteral("system_kelpo");
const QString kTabelaUsuario = QStringLiteral("usuarios");
const QString kCampoLogin = QStringLiteral("usuario");

bool tabelaExiste(db::Connection& c, const QString& tabela) {
  std::optional<db::Savepoint> sp;
  if (c.InTransaction()) sp.emplace(c);
  const bool existe =
      c.Query(QStringLiteral("select to_regclass(:t) is not null"), {{QStringLiteral("t"), tabela}})
          .rows.front()[0]
          .toBool();
  if (sp) sp->release();
  return existe;
}

// One column of the first row of configuracoes, trimmed; empty when the
// table, the row or the column is missing.
QString configuracao(db::Connection& c, const QString& coluna) {
  try {
    std::optional<db::Savepoint> sp;
    if (c.InTransaction()) sp.emplace(c);
    const db::ResultSet r = c.Query(QStringLiteral("select * from configuracoes limit 1"));
    if (sp) sp->release();
    if (r.rows.empty()) return {};
    for (size_t i = 0; i < r.columns.size(); ++i)
      if (r.columns[i].name.compare(coluna, Qt::CaseInsensitive) == 0)
        return r.rows.front()[i].toString().trimmed();
  } catch (const std::exception&) {
  }
  return {};
}

}  // namespace

TApiComumLoginUsuarioBusiness::TApiComumLoginUsuarioBusiness(TVarianteLogin variante) : fVariante(variante) {}

void TApiComumLoginUsuarioBusiness::PrepareBusiness() {
  db::Connection& c = core::getConnection();
  fIsLDAPAtivo = configuracao(c, QStringLiteral("autenticacaoModo")).toUpper() == u"AD";
  fTabelaTokenOk = tabelaExiste(c, QStringLiteral("api_tokens"));
}

bool TApiComumLoginUsuarioBusiness::senhaConfere(const QString& armazenada) const {
  const QString senha = fSenhaPura.toUpper();
  if (crypto::IsPasswordHash(armazenada)) return crypto::VerifyPassword(senha, armazenada);
  // A row written before hashes: its reversibly enciphered text logs in
  // once and is then replaced by the hash.
  return !armazenada.trimmed().isEmpty() && armazenada.trimmed() == core::Criptografar(senha);
}

void TApiComumLoginUsuarioBusiness::ExecValidation() {
  fIdUsuario = -1;
  fLoginUsuario.clear();
  fNomeUsuario.clear();
  fEmailUsuario.clear();
  fSenhaPura.clear();
  fTokenHash.clear();
  fDataHoraExp = {};
  const QString login = paramAsString(QStringLiteral("login")).trimmed();
  const QString senha = paramAsString(QStringLiteral("senha")).trimmed();
  fToken = paramAsString(QStringLiteral("token")).trimmed();
  fDispositivo = paramAsString(QStringLiteral("dispositivo")).trimmed();

  if (login.isEmpty()) addError(QStringLiteral("001"), QStringLiteral("O login não foi informado."));
  // A login without a password is never accepted: an empty password binds
  // to a directory anonymously. Only the web API may log in by token alone.
  if (senha.isEmpty()) {
    if (fVariante == TVarianteLogin::Ulmec && !fIsLDAPAtivo) {
      if (fToken.isEmpty())
        addError(QStringLiteral("003"), QStringLiteral("É necessário informar uma senha ou token válido."));
    } else {
      addError(QStringLiteral("002"), QStringLiteral("É necessário informar uma senha válida."));
    }
  }
  if (fDispositivo.isEmpty() || fDispositivo.size() > 250)
    addError(QStringLiteral("004"),
             QStringLiteral("O identificador do dispositivo não foi informado ou é inválido."));
  if (hasErrors()) return;

  const QString invalido = QStringLiteral("Login e senha inválidos.");
  if (!senha.isEmpty()) {
    try {
      fSenhaPura = core::Descriptografar(senha);
    } catch (const std::exception&) {
      addError(QStringLiteral("005"), invalido);
      return;
    }
  }
  if (fIsLDAPAtivo && !TApiCommonsAuthentication::AutenticarLDAP(login, fSenhaPura)) {
    addError(QStringLiteral("005"), invalido);
    return;
  }

  db::Connection& c = core::getConnection();
  const db::ResultSet r = c.Query(QStringLiteral("select id, email, nome, senha, usuario from usuarios "
                                                 "where upper(usuario) = upper(:login) and status = 'A'"),
                                  {{QStringLiteral("login"), login}});
  if (r.rows.empty()) {
    addError(QStringLiteral("005"), invalido);
    return;
  }
  const db::Row& linha = r.rows.front();
  const QString armazenada = linha[3].toString();
  if (!fIsLDAPAtivo && !fSenhaPura.isEmpty()) {
    if (!senhaConfere(armazenada)) {
      addError(QStringLiteral("005"), invalido);
      return;
    }
    if (!crypto::IsPasswordHash(armazenada))
      TApiCommonsAuthentication::AtualizarSenhaKelpo(login, fSenhaPura);
  }
  fIdUsuario = int(linha[0].toInt64());
  fEmailUsuario = linha[1].toString();
  fNomeUsuario = linha[2].toString();
  fLoginUsuario = linha[4].toString();

  const bool sistema = login.toLower() == kLoginSistema;
  if (fTabelaTokenOk && ((sistema && fIdUsuario == 0) || (!sistema && fIdUsuario > 0))) {
    const db::ResultSet t = c.Query(
        QStringLiteral(
            "select token_hash, datahora_exp from api_tokens where idUsuario = :id and revogado = '0' "
            "and dispositivo = :dispositivo and campoLoginUsuario = :campo "
            "order by datahora_token desc limit 1"),
        {{QStringLiteral("id"), fIdUsuario},
         {QStringLiteral("dispositivo"), fDispositivo},
         {QStringLiteral("campo"), kTabelaUsuario + u'.' + kCampoLogin}});
    if (!t.rows.empty()) {
      fTokenHash = t.rows.front()[0].toString();
      if (!t.rows.front()[1].isNull()) fDataHoraExp = t.rows.front()[1].toDateTime();
    }
  }
  if (!fToken.isEmpty()) {
    const QString hash = TApiCommonsAuthentication::GerarHashSHA1(fToken);
    const bool confere =
        !fTokenHash.isEmpty() && crypto::ConstantTimeEquals(hash.toLatin1(), fTokenHash.toLatin1());
    // By token alone the token is the only credential: it must match.
    if ((!fTokenHash.isEmpty() || fSenhaPura.isEmpty()) && !confere) {
      fIdUsuario = -1;
      addError(QStringLiteral("006"), QStringLiteral("O token informado é inválido."));
    }
  }
}

void TApiComumLoginUsuarioBusiness::ExecMethod() {
  QString token;
  if (fTabelaTokenOk) {
    const rtl::TDateTime agora = api::TApiCommonsUtils::getDataHoraSrv();
    // A token is given back only when it is the device's current one and
    // still valid; tokens are random, so without one a new one is issued.
    const bool valido =
        !fToken.isEmpty() && !fTokenHash.isEmpty() && fDataHoraExp >= agora &&
        crypto::ConstantTimeEquals(TApiCommonsAuthentication::GerarHashSHA1(fToken).toLatin1(),
                                   fTokenHash.toLatin1());
    if (valido) {
      token = fToken;
    } else {
      const bool sistema = fLoginUsuario.trimmed().toLower() == kLoginSistema;
      token = TApiCommonsAuthentication::GerarTokenAPI(fIdUsuario, kTabelaUsuario, kCampoLogin, fDispositivo,
                                                       agora, rtl::IncMonth(agora, sistema ? 2400000 : 1));
    }
  }
  addResult(QStringLiteral("token"), token);
  addResult(QStringLiteral("id"), fIdUsuario);
  addResult(QStringLiteral("login"), fLoginUsuario);
  addResult(QStringLiteral("nome"), fNomeUsuario);
}

}  // namespace kelpo::ui::shell
