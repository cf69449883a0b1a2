// The web API's shared routines: access tokens, directory login and small
// utilities.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kelpo::db {
class Connection;
class DataSet;
}  // namespace kelpo::db

namespace kelpo::ui::api {

// One row of api_tokens.
struct TBrennTokenInfo {
  QString fTokenHash;
  QString fTabelaUsuario;
  QString fCampoLoginUsuario;
  int fIdUsuario = 0;
  rtl::TDateTime fDataHoraExpiracao;
  rtl::TDateTime fDataHoraGeracao;
  bool fRevogado = false;
  QString fDispositivo;
  bool fIsEmpty = true;
  bool fIsExpirado = false;
  QString fLoginUsuario;  // read from the user's own row

  void LoadByToken(const QString& tokenHash);  // on the context's connection
  // The row the data set is on; each column taken when the data set has it.
  void LoadByDataSet(const db::DataSet& ds);
};

struct TApiCommonsAuthentication {
  // A new token: 20 random bytes in Base64 (28 characters, never "/"). Only
  // its hash is stored, so the token is returned here and nowhere else.
  // Earlier tokens of the same user, login and device are revoked. Zero
  // moments become the server's time and one month after it. Failures raise
  // EGeneralException.
  static QString GerarTokenAPI(int pIdUsuario, const QString& pTabelaUsuario, const QString& pCampoLogin,
                               const QString& pDispositivo, rtl::TDateTime pDataHora_Geracao = {},
                               rtl::TDateTime pDataHora_Expiracao = {});
  // Base64 of the SHA-1 of the text taken as 7-bit ASCII ("?" for others).
  static QString GerarHashSHA1(const QString& texto);
  // True with the expiry, or EInvalidTokenException (unknown, malformed
  // login, revoked, expired, in that order) or EGeneralException for a
  // database failure. Inside a web-API session the token's user becomes the
  // session's user.
  static bool Autenticar(const QString& token, rtl::TDateTime& expiracao);
  static bool Autenticar(const QString& token);
  // Directory login switched on: configuracoes.autenticacaoModo "AD".
  static bool IsLDAPAtivo();
  // Binds to the configured directory (ldapServidor, ldapPorta,
  // ldapDiretorio) over LDAPS on port 636, StartTLS on any other, a plain
  // bind only when the installation allows it ([LDAP] PermitirSemTLS, CA in
  // [LDAP] ArquivoCA). On success the password becomes the user's local one.
  // Never raises: any failure is false.
  static bool AutenticarLDAP(const QString& pLogin, const QString& pSenha);
  // Stores the password, upper-cased, as a salted slow hash in
  // usuarios.senha of the login's row, unless it already verifies.
  static void AtualizarSenhaKelpo(const QString& pLogin, const QString& pSenha);
};

struct TApiCommonsUtils {
  static rtl::TDateTime getDataHoraSrv();  // the local clock when the server cannot tell
  static bool PessoaExiste(int pIdPessoa);
  // Strict ISO 8601 text: the date, and the time when the text is 11
  // characters or longer (fractions and zones ignored). False and day 0 when
  // the text does not match or names no real date.
  static bool TryStrDateToDateTime(const QString& strDate, rtl::TDateTime& resultDate);
  static bool VerificarExpressaoReg(const QString& str, const QString& exp);
};

}  // namespace kelpo::ui::api
