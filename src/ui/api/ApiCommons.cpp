#include "ui/api/ApiCommons.h"

#include "core/base/ApiUtil.h"
#include "core/base/uBrennExceptions.h"
#include "core/db/uConnection.h"
#include "platform/app/StartupConfig.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/net/LdapAuth.h"
#include "ui/api/ApiSessao.h"

#include <QRegularExpression>
#include <map>
#include <optional>

namespace kelpo::ui::api {

namespace {

const QString kTokenAnterior = QStringLiteral("Token de acesso revogado.");

rtl::TDateTime lerMomento(const rtl::Variant& v) {
  return v.isNull() ? rtl::TDateTime() : v.toDateTime();
}

}  // namespace

QString TApiCommonsAuthentication::GerarHashSHA1(const QString& texto) {
  QByteArray ascii;
  ascii.reserve(texto.size());
  for (QChar c : texto) ascii.append(c.unicode() < 128 ? char(c.unicode()) : '?');
  return QString::fromLatin1(crypto::Base64Encode(crypto::Sha1(ascii)));
}

QString TApiCommonsAuthentication::GerarTokenAPI(int pIdUsuario, const QString& pTabelaUsuario,
                                                 const QString& pCampoLogin, const QString& pDispositivo,
                                                 rtl::TDateTime pDataHora_Geracao,
                                                 rtl::TDateTime pDataHora_Expiracao) {
  try {
    db::Connection& c = core::getConnection();
    const QString identificador = pTabelaUsuario + u'.' + pCampoLogin;
    c.Execute(QStringLiteral("update api_tokens set revogado = '1' where revogado = '0' and idUsuario = :id "
                             "and campoLoginUsuario = :login and dispositivo = :dispositivo"),
              db::Params{{QStringLiteral("id"), pIdUsuario},
                         {QStringLiteral("login"), identificador},
                         {QStringLiteral("dispositivo"), pDispositivo}});
    if (rtl::IsNoDate(pDataHora_Geracao)) pDataHora_Geracao = TApiCommonsUtils::getDataHoraSrv();
    if (rtl::IsNoDate(pDataHora_Expiracao)) pDataHora_Expiracao = rtl::IncMonth(pDataHora_Geracao, 1);
    QString token;
    do {
      token = QString::fromLatin1(crypto::Base64Encode(crypto::RandomBytes(20)));
    } while (token.contains(u'/'));
    c.Execute(
        QStringLiteral("insert into api_tokens (token_hash, idUsuario, campoLoginUsuario, dispositivo, "
                       "datahora_token, datahora_exp) values (:hash, :id, :login, :dispositivo, :geracao, "
                       ":expiracao)"),
        db::Params{{QStringLiteral("hash"), GerarHashSHA1(token)},
                   {QStringLiteral("id"), pIdUsuario},
                   {QStringLiteral("login"), identificador},
                   {QStringLiteral("dispositivo"), pDispositivo},
                   {QStringLiteral("geracao"), pDataHora_Geracao},
                   {QStringLiteral("expiracao"), pDataHora_Expiracao}});
    return token;
  } catch (const std::exception& e) {
    throw core::EGeneralException(core::exceptionMessage(e));
  }
}

void TBrennTokenInfo::LoadByToken(const QString& tokenHash) {
  db::Query q(core::getConnection());
  q.SetSQL(QStringLiteral("select * from api_tokens where token_hash = :hash"));
  q.Parameters().set(QStringLiteral("hash"), tokenHash);
  q.Open();
  LoadByDataSet(q);
}

void TBrennTokenInfo::LoadByDataSet(const db::DataSet& ds) {
  *this = TBrennTokenInfo();
  if (!ds.Active() || ds.IsEmpty()) return;
  fIsEmpty = false;
  const auto coluna = [&ds](const char* nome) -> const rtl::Variant* {
    const db::Field* f = ds.FindField(QString::fromLatin1(nome));
    return f ? &f->Value() : nullptr;
  };
  if (const auto* v = coluna("token_hash")) fTokenHash = v->toString();
  if (const auto* v = coluna("campoLoginUsuario")) {
    const QString login = v->toString().trimmed();
    if (login.contains(u'.')) {
      fTabelaUsuario = login.section(u'.', 0, 0);
      fCampoLoginUsuario = login.section(u'.', 1);
    }
  }
  if (const auto* v = coluna("idUsuario")) fIdUsuario = int(v->toInt64());
  if (const auto* v = coluna("datahora_exp")) {
    fDataHoraExpiracao = lerMomento(*v);
    fIsExpirado = rtl::Now() > fDataHoraExpiracao;
  }
  if (const auto* v = coluna("datahora_token")) fDataHoraGeracao = lerMomento(*v);
  if (const auto* v = coluna("revogado")) fRevogado = v->toString().trimmed() == u"1";
  if (const auto* v = coluna("dispositivo")) fDispositivo = v->toString();
  // Table and column come from the row: only plain identifiers are read.
  static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (identificador.match(fTabelaUsuario).hasMatch() && identificador.match(fCampoLoginUsuario).hasMatch()) {
    const db::ResultSet u = core::getConnection().Query(
        QStringLiteral("select %1 from %2 where id = :id").arg(fCampoLoginUsuario, fTabelaUsuario),
        db::Params{{QStringLiteral("id"), fIdUsuario}});
    if (!u.rows.empty()) fLoginUsuario = u.rows.front()[0].toString().trimmed();
  }
}

namespace {

// The settings row read whole: a column the database lacks is empty.
std::optional<std::map<QString, rtl::Variant>> lerConfiguracoes(db::Connection& c) {
  std::optional<db::Savepoint> sp;
  if (c.InTransaction()) sp.emplace(c);
  const db::ResultSet r = c.Query(QStringLiteral("select * from configuracoes"));
  if (sp) sp->release();
  if (r.rows.empty()) return std::nullopt;
  std::map<QString, rtl::Variant> valores;
  for (size_t i = 0; i < r.columns.size(); ++i) valores[r.columns[i].name.toLower()] = r.rows.front()[i];
  return valores;
}

QString valor(const std::map<QString, rtl::Variant>& linha, const char* coluna) {
  const auto it = linha.find(QString::fromLatin1(coluna).toLower());
  return it == linha.end() ? QString() : it->second.toString().trimmed();
}

}  // namespace

bool TApiCommonsAuthentication::IsLDAPAtivo() {
  try {
    const auto linha = lerConfiguracoes(core::getConnection());
    return linha && valor(*linha, "autenticacaoModo").toUpper() == u"AD";
  } catch (const std::exception&) {
    return false;
  }
}

bool TApiCommonsAuthentication::AutenticarLDAP(const QString& pLogin, const QString& pSenha) {
  if (pLogin.trimmed().isEmpty()) return false;
  try {
    const auto linha = lerConfiguracoes(core::getConnection());
    if (!linha) return false;
    net::LdapSettings ldap;
    ldap.host = valor(*linha, "ldapServidor");
    ldap.port = valor(*linha, "ldapPorta").toInt();
    ldap.baseDn = valor(*linha, "ldapDiretorio");
    if (ldap.host.isEmpty() || ldap.port <= 0) return false;
    // The password crosses the network only encrypted: LDAPS on its port,
    // StartTLS on any other; a plain bind needs the installation's consent.
    const auto sim = [](const QString& v) { return v == u"1" || v.compare(u"S", Qt::CaseInsensitive) == 0; };
    if (ldap.port == 636)
      ldap.security = net::LdapSecurity::Ldaps;
    else if (sim(app::installationSetting("KELPO_LDAP_SEM_TLS", u"LDAP", u"PermitirSemTLS", sim)))
      ldap.security = net::LdapSecurity::Plain;
    else
      ldap.security = net::LdapSecurity::StartTls;
    ldap.caFile = app::installationSetting("KELPO_LDAP_CA", u"LDAP", u"ArquivoCA");
    if (!net::LdapBind(ldap, pLogin.trimmed(), pSenha).ok) return false;
    AtualizarSenhaKelpo(pLogin, pSenha);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TApiCommonsAuthentication::AtualizarSenhaKelpo(const QString& pLogin, const QString& pSenha) {
  db::Connection& c = core::getConnection();
  const QString senha = pSenha.toUpper();
  const db::ResultSet r =
      c.Query(QStringLiteral("select id, senha from usuarios where upper(usuario) = upper(:login)"),
              db::Params{{QStringLiteral("login"), pLogin.trimmed()}});
  for (const db::Row& row : r.rows) {
    if (crypto::VerifyPassword(senha, row[1].toString())) continue;  // already this password
    c.Execute(
        QStringLiteral("update usuarios set senha = :senha where id = :id"),
        db::Params{{QStringLiteral("senha"), crypto::HashPassword(senha)}, {QStringLiteral("id"), row[0]}});
  }
}

bool TApiCommonsAuthentication::Autenticar(const QString& pToken, rtl::TDateTime& expiracao) {
  const QString token = pToken.trimmed();
  if (token.isEmpty()) throw core::EInvalidTokenException(QStringLiteral("Token de acesso não informado."));
  try {
    const QString hash = GerarHashSHA1(token);
    TBrennTokenInfo info;
    info.LoadByToken(hash);
    if (info.fIsEmpty || !crypto::ConstantTimeEquals(info.fTokenHash.toLatin1(), hash.toLatin1()))
      throw core::EInvalidTokenException(QStringLiteral("Token de acesso inexistente."));
    if (info.fTabelaUsuario.isEmpty() || info.fCampoLoginUsuario.isEmpty())
      throw core::EInvalidTokenException(QStringLiteral("Formato da identificação do usuário inválido"));
    if (info.fRevogado) throw core::EInvalidTokenException(kTokenAnterior);
    if (info.fIsExpirado) throw core::EInvalidTokenException(QStringLiteral("Token de acesso expirado."));
    expiracao = info.fDataHoraExpiracao;
    if (TApiSessao* sessao = sessaoApiAtual()) {
      sessao->valores[QStringLiteral("usuario.login")] = info.fLoginUsuario;
      sessao->valores[QStringLiteral("usuario.id")] = QString::number(info.fIdUsuario);
    }
    return true;
  } catch (const core::EInvalidTokenException& e) {
    throw core::EInvalidTokenException(e.Message(), &e);
  } catch (const std::exception& e) {
    throw core::EGeneralException(QStringLiteral("Falha na conexão com o banco de dados"), &e);
  }
}

bool TApiCommonsAuthentication::Autenticar(const QString& token) {
  rtl::TDateTime expiracao;
  return Autenticar(token, expiracao);
}

rtl::TDateTime TApiCommonsUtils::getDataHoraSrv() {
  try {
    return core::getDataHoraServidor(core::getConnection());
  } catch (const std::exception&) {
    return rtl::Now();
  }
}

bool TApiCommonsUtils::PessoaExiste(int pIdPessoa) {
  if (pIdPessoa <= 0) return false;
  try {
    return !core::getConnection()
                .Query(QStringLiteral("select 1 from pessoas where id = :id"),
                       db::Params{{QStringLiteral("id"), pIdPessoa}})
                .rows.empty();
  } catch (const std::exception&) {
    return false;
  }
}

bool TApiCommonsUtils::TryStrDateToDateTime(const QString& strDate, rtl::TDateTime& resultDate) {
  static const QRegularExpression iso(QStringLiteral(
      R"(^([\+-]?\d{4}(?!\d{2}\b))((-?)((0[1-9]|1[0-2])(\3([12]\d|0[1-9]|3[01]))?|W([0-4]\d|5[0-2])(-?[1-7])?|(00[1-9]|0[1-9]\d|[12]\d{2}|3([0-5]\d|6[1-6])))([T\s]((([01]\d|2[0-3])((:?)[0-5]\d)?|24\:?00)([\.,]\d+(?!:))?)?(\17[0-5]\d([\.,]\d+)?)?([zZ]|([\+-])([01]\d|2[0-3]):?([0-5]\d)?)?)?)?$)"));
  resultDate = rtl::TDateTime();
  if (!iso.match(strDate).hasMatch()) return false;
  const auto numero = [&](int inicio, int tamanho, bool& ok) {
    return strDate.mid(inicio, tamanho).toInt(&ok);
  };
  bool ok1, ok2, ok3;
  const int ano = numero(0, 4, ok1), mes = numero(5, 2, ok2), dia = numero(8, 2, ok3);
  if (!ok1 || !ok2 || !ok3) return false;
  rtl::TDateTime data;
  if (!rtl::TryEncodeDate(ano, mes, dia, data)) return false;
  if (strDate.size() >= 11) {
    bool ok4, ok5, ok6;
    const int h = numero(11, 2, ok4), n = numero(14, 2, ok5), s = numero(17, 2, ok6);
    if (!ok4 || !ok5 || !ok6 || h > 23 || n > 59 || s > 59) return false;
    data += rtl::EncodeTime(h, n, s, 0).dayNumber();
  }
  resultDate = data;
  return true;
}

bool TApiCommonsUtils::VerificarExpressaoReg(const QString& str, const QString& exp) {
  const QRegularExpression re(exp);
  return re.isValid() && re.match(str).hasMatch();
}

}  // namespace kelpo::ui::api
