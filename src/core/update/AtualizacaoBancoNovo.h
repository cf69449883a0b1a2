// The structure update of a new database, run headless by the first start
// once the essential structure stands: the default data, the access points
// and the version row.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

class TConnection;
class TDBAnalyser;

// Returns what to report: the failed steps ("Classe.metodo: mensagem") and
// the stages skipped for want of what they compare with.
QStringList atualizarBancoNovo(TConnection& conexao, TDBAnalyser& analisador, const QString& pastaLogs);

// Hooks atualizarBancoNovo into the first start (core::iniciarBanco).
void registrarAtualizacaoPrimeiroInicio();

}  // namespace kelpo::core
