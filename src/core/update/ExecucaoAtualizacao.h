// One run of the structure update without a window: the first phase of the
// schedule, the synchroniser, the partner steps and the second phase, the
// access points, and the version row when the synchroniser succeeded.
#pragma once

#include "core/base/uControleVersao.h"
#include "core/update/CronogramaAtualizacao.h"

#include <QString>
#include <QStringList>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TConnection;
class TDBAnalyser;
class IProgressoAnalise;

// What a run must ask before it brings a database back to an older program.
enum class TDowngrade {
  nenhum,       // same or newer program
  senhaMestre,  // older major or minor: only with the master password
  confirmar,    // older release or build: a question, No by default
};
TDowngrade verificarDowngrade(const TRecVersao& banco, const TRecVersao& programa);

inline constexpr auto kModulosAtivados = "Módulos ativados";

// The database's version as the screen shows it: bancodados.versao, empty
// without a row, "Módulos ativados" when modules were activated since.
QString versaoExibidaBanco(db::Connection& conexao);
// That text in numbers: "Módulos ativados" and empty read 0.0.0.0.
TRecVersao versaoNumerica(const QString& versaoExibida);

struct TOpcoesAtualizacao {
  QString pastaLogs;
  bool sincronizar = true;  // a first start has just built the structure
  IProgressoAnalise* progresso = nullptr;
};

struct TResultadoAtualizacao {
  QStringList falhas;       // failed steps
  QStringList ocorrencias;  // the synchroniser's warnings and the skipped stages
  bool erroSincronizador = false;
  QString mensagemErro;
  bool versaoGravada = false;
};

// A step the update screen owns: the one-digit decision codes of the
// judicial processes become the two-digit codes.
void atualizarIndicativoProcessosJudiciais(db::Connection& conexao, IProgressoAnalise* progresso);

// The partner switches of the general payroll parameters and the marks of
// the initial loads that already ran: what decides the partner steps.
TIntegracoesParceiros integracoesDoBanco(db::Connection& conexao);

TResultadoAtualizacao executarAtualizacao(TConnection& conexao, TDBAnalyser& analisador,
                                          const TOpcoesAtualizacao& opcoes);

}  // namespace kelpo::core
