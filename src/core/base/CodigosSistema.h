// Codes the whole system shares, each kept in this one place.
#pragma once

#include <QString>

namespace kelpo::core {

// The module under which the basic registers and general tables are filed.
inline const QString MODULO_GERAL = QStringLiteral("Torvik");
// `configuracoes.autenticacaoModo` for the program's own login.
inline const QString AUTENTICACAO_PROPRIA = QStringLiteral("Kelpo");
// Written into `origem_cadastro` when the program's own save validated a row.
inline const QString ORIGEM_PROPRIA = QStringLiteral("TVK");

}  // namespace kelpo::core
