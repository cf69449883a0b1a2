// Which eSocial layout versions count as active. A version is active when
// its row of esocial_versao has `ativo` "1"; an inactive version still counts
// as active while one of its staging tables is also listed for an active one.
#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace kelpo::core::esocial {

// "02_04_02", "02.04.02" and "02.04.02 " all name the version "02.04.02".
QString normalizarVersao(const QString& versao);

// Whether the version (with points or underscores) is active.
bool versaoAtiva(db::Connection& conexao, const QString& versao);

// Whether some active version lists the staging table (any case).
bool tabelaDeVersaoAtiva(db::Connection& conexao, const QString& tabela);

}  // namespace kelpo::core::esocial
