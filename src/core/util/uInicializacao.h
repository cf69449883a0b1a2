// Values the whole program reads, settled once after login: the masks of
// department and cost-centre codes, the kind of database and the session
// timeout. Process-wide, main thread only.
#pragma once

#include <QString>
#include <optional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

inline const QString MASCARA_PADRAO = QStringLiteral("999\\.999\\.999\\.9999;0; ");

// The competence the user works in: month, year and whether it is still open.
struct TCompetenciaAtual {
  int mes = 0;
  int ano = 0;
  bool aberta = true;
};

// A stored mask "99.999" as an edit mask "99\.999;0; ".
QString mascaraDeEdicao(const QString& mascaraGravada);

// Database failures leave the default mask in force.
void carregarMascaraDepartamento(db::Connection& conexao);
void carregarMascaraCentroCusto(db::Connection& conexao);
// Failures of its query reach the caller.
void checarTipoBanco(db::Connection& conexao);
int getTipoBancoSchema();  // 0 test, 1 production, 2 undefined
QString getDescTipoBanco();
int getSessionTimeout();  // minutes; 0 never locks

}  // namespace kelpo::core
