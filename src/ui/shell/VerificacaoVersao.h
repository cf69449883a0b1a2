// The checks of the database's version row after every login: new modules,
// another version than the program's, a recreated schema, and a minimum
// version the program must reach.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::ui::shell {

// Whether the database's version is newer than the program's: major, minor
// and patch first; when equal, a program build above 0 against database
// build 0, or a lower program build.
bool isBancoVersaoMaior(const QString& versaoBanco, const QString& versaoPrograma);

// Whether the login starts the e-mail queue: a production database (kind 1)
// whose version is 5.1.1 or later.
bool iniciaFilaEmail(int tipoBanco, const QString& versaoBanco);

// The notice a build with adjustments ("Build") or a test build ("Beta",
// "RC") shows at start; empty for a release.
QString avisoVersaoBetaRC(const QString& versao);

struct TVerificacaoVersao {
  bool atualizarEstruturas = false;  // the user is to be taken to the structure update
  bool terminar = false;             // the program may not go on
};

// Reads the first row of `bancodados` and talks through the context's
// interaction. `dataSchema` gives the connection's schema date (0 when it
// cannot tell).
TVerificacaoVersao verificarVersaoCompleta(db::Connection& conexao, const QString& versaoPrograma,
                                           int modulosCheckSum,
                                           const std::function<rtl::TDateTime()>& dataSchema);

}  // namespace kelpo::ui::shell
